/*
 * Brings stored JSON progress into a known shape, then reads and updates it by level. openProgress
 * comes first, building or repairing the lists that levelOpen and recordWin index. Levels count
 * from 1 and list entries from 0, so level n sits at n - 1. Nothing here saves: the bool results
 * tell the caller when to flush.
 */
#include "games/heart_tangle/rules/progress.h"

#include <array>
#include <string>

namespace heart_tangle::rules {

namespace {

using Entries = std::array<int, kLevelCount>;

const Entries kCompletedFirstRun{0, 0, 0};
const Entries kUnlockedFirstRun{1, 0, 0};
const Entries kStarsFirstRun{0, 0, 0};

bool flag(const nlohmann::json& v) { return v.is_number() && (v == 0 || v == 1); }
bool anyNumber(const nlohmann::json& v) { return v.is_number(); }

/// A list of three entries; each invalid or missing entry takes its first-run value, longer lists
/// are cut to three. True when anything changed.
template <class Valid>
bool repairList(nlohmann::json& data, const char* key, const Entries& firstRun, Valid valid) {
    // Indexing adds a missing key as null, which fails the array test below and so yields the full
    // first-run list.
    nlohmann::json& list = data[key];
    nlohmann::json repaired = nlohmann::json::array();
    for (size_t i = 0; i < firstRun.size(); ++i) {
        // The order matters: the type and size tests must pass before list[i] is read. With flag,
        // a completed list of [1, 7] becomes [1, 0, 0].
        bool keep = list.is_array() && i < list.size() && valid(list[i]);
        repaired.push_back(keep ? list[i] : nlohmann::json(firstRun[i]));
    }
    if (repaired == list) return false;
    list = std::move(repaired);
    return true;
}

nlohmann::json* entry(nlohmann::json& data, const char* key, int level) {
    auto it = data.find(key);
    if (it == data.end() || !it->is_array() || level < 1 || static_cast<size_t>(level) > it->size()) return nullptr;
    return &(*it)[static_cast<size_t>(level - 1)];
}

}  // namespace

bool openProgress(nlohmann::json& data) {
    if (!data.is_object()) data = nlohmann::json::object();
    auto viewed = data.find("previouslyViewed");
    // Only a boolean true counts; a stored number 1 is treated as a first run and resets all
    // progress.
    if (viewed == data.end() || *viewed != true) {
        data["previouslyViewed"] = true;
        data["levelCompleted"] = kCompletedFirstRun;
        data["levelUnlocked"] = kUnlockedFirstRun;
        data["stars"] = kStarsFirstRun;
        return true;
    }
    bool changed = repairList(data, "levelCompleted", kCompletedFirstRun, flag);
    // The |= still runs each repair after an earlier one reported a change; a short-circuiting ||
    // would skip it.
    changed |= repairList(data, "levelUnlocked", kUnlockedFirstRun, flag);
    changed |= repairList(data, "stars", kStarsFirstRun, anyNumber);
    // flag accepts 0 here, so level 1 needs its own check; the repair above guarantees the entry
    // exists.
    if (data["levelUnlocked"][0] != 1) {
        data["levelUnlocked"][0] = 1;
        changed = true;
    }
    return changed;
}

bool levelOpen(const nlohmann::json& data, int level) {
    auto it = data.find("levelUnlocked");
    if (it == data.end() || !it->is_array() || level < 1 || static_cast<size_t>(level) > it->size()) return false;
    const nlohmann::json& v = (*it)[static_cast<size_t>(level - 1)];
    return v.is_number() && v != 0;
}

bool recordWin(nlohmann::json& data, int won) {
    if (nlohmann::json* done = entry(data, "levelCompleted", won)) *done = 1;
    // Winning level 3 stops here with its mark already set. Winning 1 or 2 returns true even if
    // the next level was open before.
    if (won < 1 || won >= kLevelCount) return false;
    if (nlohmann::json* next = entry(data, "levelUnlocked", won + 1)) *next = 1;
    return true;
}

}  // namespace heart_tangle::rules
