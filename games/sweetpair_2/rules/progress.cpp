/*
 * Repairs the saved progress when it is opened, then answers and records which levels are open or
 * completed. openProgress brings the JSON to three lists of numbers; levelOpen and the two record
 * functions check the shape again for themselves, so an index out of range reads as locked and
 * writes nothing. Saving is left to the caller.
 */
#include "games/sweetpair_2/rules/progress.h"

#include <array>
#include <string>

#include "games/sweetpair_2/rules/board_constants.h"

namespace sweetpair_2::rules {

namespace {

using Defaults = std::array<int, kLevelCount>;

bool repairList(nlohmann::json& data, const std::string& key, const Defaults& defaults) {
    auto it = data.find(key);
    bool valid = it != data.end() && it->is_array() && it->size() == kLevelCount;
    for (size_t i = 0; valid && i < kLevelCount; ++i) valid = (*it)[i].is_number();
    if (valid) return false;
    // Built apart from the store and assigned last, because `it` still reads the old list while
    // this one fills. A stored [1, "x"] with defaults [0, 0, 0] becomes [1, 0, 0].
    nlohmann::json repaired = nlohmann::json::array();
    for (size_t i = 0; i < kLevelCount; ++i) {
        bool keep = it != data.end() && it->is_array() && i < it->size() && (*it)[i].is_number();
        repaired.push_back(keep ? (*it)[i] : nlohmann::json(defaults[i]));
    }
    data[key] = std::move(repaired);
    return true;
}

void setEntry(nlohmann::json& data, const char* key, int level) {
    if (level < 0 || level >= kLevelCount) return;
    auto it = data.find(key);
    if (it == data.end() || !it->is_array() || it->size() <= static_cast<size_t>(level)) return;
    (*it)[static_cast<size_t>(level)] = 1;
}

}  // namespace

bool openProgress(nlohmann::json& data) {
    bool changed = false;
    if (!data.is_object()) {
        data = nlohmann::json::object();
        changed = true;
    }
    if (data.value("previouslyViewed", nlohmann::json()) != true) {
        data["previouslyViewed"] = true;
        changed = true;
    }
    // The |= runs each repair even when an earlier step has already set `changed`.
    changed |= repairList(data, "levelCompleted", {0, 0, 0});
    changed |= repairList(data, "levelUnlocked", {1, 0, 0});
    changed |= repairList(data, "stars", {0, 0, 0});
    if (data["levelUnlocked"][0] == 0) {  // a store that locks level 1 would leave nothing to play
        data["levelUnlocked"][0] = 1;
        changed = true;
    }
    return changed;
}

bool levelOpen(const nlohmann::json& data, int level) {
    auto it = data.find("levelUnlocked");
    if (it == data.end() || !it->is_array() || level < 0 || static_cast<size_t>(level) >= it->size()) return false;
    const nlohmann::json& v = (*it)[static_cast<size_t>(level)];
    return v.is_number() && v != 0;
}

void recordLevelUp(nlohmann::json& data, int level) {
    setEntry(data, "levelCompleted", level);
    // After the last level the index is 3, which setEntry ignores.
    setEntry(data, "levelUnlocked", level + 1);
}

void recordWin(nlohmann::json& data, int level) { setEntry(data, "levelCompleted", level); }

}  // namespace sweetpair_2::rules
