/*
 * Keeps the saved progress usable and applies wins to it. repair() changes the JSON in place,
 * record() reads it without touching it, and recordWin() repairs first so that it can index the
 * levels directly. repair() and record() share validStars() and the same first-run defaults, so a
 * damaged value reads the same before and after a repair.
 */
#include "games/BistroBuss/rules/star_data.h"

#include <cmath>

#include "games/BistroBuss/rules/game_constants.h"

namespace bistrobuss {

namespace {

constexpr int kMaxStars = 3;
// 3 stars on each of 4 levels: 12.
constexpr int kAllStars = kMaxStars * static_cast<int>(GameConstants::MAX_LEVELS);

// A whole number of stars from 0 to 3; 2.0 counts, "2" and 2.5 do not.
bool validStars(const nlohmann::json& stars) {
    if (!stars.is_number()) return false;
    double v = stars.get<double>();
    return v >= 0 && v <= kMaxStars && std::floor(v) == v;
}

}  // namespace

nlohmann::json StarData::firstRunRecord(unsigned level) { return {{"lock", level != 0}, {"stars", 0}}; }

bool StarData::repair(nlohmann::json& data) {
    // A replaced root has no levels, so the array test below reports the change.
    if (!data.is_object()) data = nlohmann::json::object();
    nlohmann::json& levels = data["levels"];  // made null when missing
    bool changed = false;
    if (!levels.is_array()) {
        levels = nlohmann::json::array();
        changed = true;
    }
    for (unsigned level = 0; level < GameConstants::MAX_LEVELS; ++level) {
        if (levels.size() <= level) {
            // Earlier passes have filled every lower index, so the new record lands exactly at
            // this level.
            levels.push_back(firstRunRecord(level));
            changed = true;
            continue;
        }
        nlohmann::json& record = levels[level];
        if (!record.is_object()) {
            record = firstRunRecord(level);
            changed = true;
            continue;
        }
        // Lock and stars are repaired separately: a record with a bad lock keeps its valid stars,
        // and other fields stay as they are.
        if (!record.contains("lock") || !record["lock"].is_boolean()) {
            record["lock"] = level != 0;
            changed = true;
        }
        if (!record.contains("stars") || !validStars(record["stars"])) {
            record["stars"] = 0;
            changed = true;
        }
    }
    return changed;
}

StarData::Record StarData::record(const nlohmann::json& data, unsigned level) {
    Record out{.lock = level != 0, .stars = 0};
    // Each key is tested before it is read, because operator[] on a const JSON object must not be
    // given a missing key.
    if (!data.is_object() || !data.contains("levels") || !data["levels"].is_array()) return out;
    const nlohmann::json& levels = data["levels"];
    if (levels.size() <= level || !levels[level].is_object()) return out;
    const nlohmann::json& r = levels[level];
    if (r.contains("lock") && r["lock"].is_boolean()) out.lock = r["lock"].get<bool>();
    if (r.contains("stars") && validStars(r["stars"])) out.stars = static_cast<int>(r["stars"].get<double>());
    return out;
}

std::vector<std::string> StarData::recordWin(nlohmann::json& data, unsigned level, unsigned stars) {
    repair(data);
    nlohmann::json& levels = data["levels"];
    bool last = level + 1 >= GameConstants::MAX_LEVELS;
    if (!last) levels[level + 1]["lock"] = false;
    levels[level]["stars"] = stars;  // the last win counts, even below an earlier one

    int sum = 0;
    // Runs after the new stars are stored, so this win counts. With 3 stars on all levels, a
    // last-level win returns ACH_21, ACH_23, ACH_22.
    for (unsigned l = 0; l < GameConstants::MAX_LEVELS; ++l) sum += record(data, l).stars;
    std::vector<std::string> keys;
    if (last) keys.emplace_back("ACH_21");
    if (sum >= kAllStars) keys.emplace_back("ACH_23");
    if (stars >= static_cast<unsigned>(kMaxStars)) keys.emplace_back("ACH_22");
    return keys;
}

}  // namespace bistrobuss
