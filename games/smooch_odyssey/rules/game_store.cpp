/*
 * Keeps the player's progress in a JSON object of three five-entry lists, and reads and changes it
 * by level index. open() comes first: it repairs the lists, so the later calls find five valid
 * entries. The readers still check type and length and fall back to a default, while the record
 * calls refuse a list that is too short and return whether they wrote anything.
 */
#include "games/smooch_odyssey/rules/game_store.h"

#include <cmath>
#include <cstring>

#include "games/smooch_odyssey/rules/game_constants.h"

namespace smooch_odyssey {

namespace {

constexpr unsigned kLevels = GameConstants::MAX_LEVELS;

// A whole number from 0 to max; 1.0 counts, "1", true and 0.5 do not.
bool wholeUpTo(const nlohmann::json& v, double max) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    return d >= 0 && d <= max && std::floor(d) == d;
}

double maxEntry(const char* list) { return std::strcmp(list, "stars") == 0 ? GameConstants::kMaxStars : 1; }

// Keeps every valid entry of the first five; the rest, and a list that is no list, from the first run.
bool repairList(nlohmann::json& data, const char* list) {
    nlohmann::json first = GameStore::firstRun(list);
    // A missing list is created here as null, which is no array, so it is replaced just below.
    nlohmann::json& stored = data[list];
    if (!stored.is_array()) {
        stored = first;
        return true;
    }
    bool changed = stored.size() != kLevels;
    nlohmann::json kept = nlohmann::json::array();
    for (unsigned i = 0; i < kLevels; ++i) {
        // For stars, [1, 7] becomes [1, 0, 0, 0, 0]: 7 is over 3, and the missing entries come
        // from the first run.
        bool valid = i < stored.size() && wholeUpTo(stored[i], maxEntry(list));
        changed = changed || !valid;
        kept.push_back(valid ? nlohmann::json(stored[i].get<int>()) : first[i]);
    }
    if (changed) stored = std::move(kept);
    return changed;
}

}  // namespace

nlohmann::json GameStore::firstRun(const char* list) {
    nlohmann::json out = nlohmann::json::array();
    for (unsigned i = 0; i < kLevels; ++i) out.push_back(std::strcmp(list, "levelUnlocked") == 0 && i == 0 ? 1 : 0);
    return out;
}

// Pointers to the lists have to be taken after this call, since a root that is no object is
// replaced.
bool GameStore::open(nlohmann::json& data) {
    if (!data.is_object()) data = nlohmann::json::object();
    // contains() comes first because operator[] would insert a missing key.
    bool seen = data.contains("previouslyViewed") && data["previouslyViewed"] == true;
    for (const char* list : {"levelCompleted", "levelUnlocked", "stars"}) repairList(data, list);
    if (seen) return false;
    data["previouslyViewed"] = true;
    return true;
}

bool GameStore::unlocked(const nlohmann::json& levelUnlocked, unsigned level) {
    if (!levelUnlocked.is_array() || level >= levelUnlocked.size()) return level == 0;
    const nlohmann::json& v = levelUnlocked[level];
    return v.is_number() && v.get<double>() != 0;
}

unsigned GameStore::starsOf(const nlohmann::json& stars, unsigned level) {
    if (!stars.is_array() || level >= stars.size() || !wholeUpTo(stars[level], GameConstants::kMaxStars)) return 0;
    return stars[level].get<unsigned>();
}

unsigned GameStore::starTotal(const nlohmann::json& stars) {
    unsigned sum = 0;
    for (unsigned i = 0; i < kLevels; ++i) sum += starsOf(stars, i);
    return sum;
}

std::string GameStore::starText(const nlohmann::json& stars) {
    return std::to_string(starTotal(stars)) + "/" + std::to_string(kLevels * GameConstants::kMaxStars);
}

bool GameStore::recordProgress(nlohmann::json& levelUnlocked, nlohmann::json& levelCompleted, unsigned level) {
    if (level + 1 >= kLevels || !levelUnlocked.is_array() || !levelCompleted.is_array()) return false;
    // Checked before either write, since indexing past the end of a JSON array would lengthen it
    // with nulls.
    if (levelUnlocked.size() <= level + 1 || levelCompleted.size() <= level) return false;
    levelUnlocked[level + 1] = 1;
    levelCompleted[level] = 1;
    return true;
}

// won must be at most 3: starsOf() reads a larger stored value as 0.
bool GameStore::recordStars(nlohmann::json& stars, unsigned level, unsigned won) {
    if (!stars.is_array() || level >= stars.size() || starsOf(stars, level) >= won) return false;
    stars[level] = won;
    return true;
}

std::vector<std::string> GameStore::achievementKeys(unsigned level) {
    if (level + 1 >= kLevels) return {"ACH_12", "ACH_7"};
    // Index 0 gives ACH_8 and index 3 gives ACH_11.
    return {"ACH_" + std::to_string(8 + level)};
}

}  // namespace smooch_odyssey
