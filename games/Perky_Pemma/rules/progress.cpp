#include "games/Perky_Pemma/rules/progress.h"

namespace perky_pemma::rules {

namespace {

bool validEntry(const nlohmann::json& v) { return v.is_number() && (v == 0 || v == 1); }

bool validUnlocks(const nlohmann::json& list) {
    if (!list.is_array() || list.size() < kUnlockCount) return false;
    for (size_t i = 0; i < kUnlockCount; ++i)
        if (!validEntry(list[i])) return false;
    return list[0] == 1;
}

}  // namespace

bool openProgress(nlohmann::json& data) {
    if (!data.is_object()) data = nlohmann::json::object();
    // A flag that is missing or not true is written anew, but the unlocks beside it are kept as far
    // as they are valid: a returning player keeps progress. On a first run they are missing.
    bool changed = false;
    if (auto viewed = data.find("previouslyViewed"); viewed == data.end() || *viewed != true) {
        data["previouslyViewed"] = true;
        changed = true;
    }
    auto it = data.find("levelUnlocked");
    if (it != data.end() && validUnlocks(*it)) return changed;
    nlohmann::json repaired = nlohmann::json::array();
    for (size_t i = 0; i < kUnlockCount; ++i) {
        bool keep = it != data.end() && it->is_array() && i < it->size() && validEntry((*it)[i]);
        repaired.push_back(keep ? (*it)[i].get<int>() : 0);
    }
    repaired[0] = 1;
    data["levelUnlocked"] = std::move(repaired);
    return true;
}

bool levelPlayable(const nlohmann::json& data, int level) {
    auto it = data.find("levelUnlocked");
    if (it == data.end() || !it->is_array() || level < 1 || static_cast<size_t>(level) > it->size()) return false;
    return (*it)[static_cast<size_t>(level - 1)] == 1;
}

void unlockLevel(nlohmann::json& data, int level) {
    auto it = data.find("levelUnlocked");
    if (it == data.end() || !it->is_array() || level < 1 || static_cast<size_t>(level) > it->size()) return;
    (*it)[static_cast<size_t>(level - 1)] = 1;
}

}  // namespace perky_pemma::rules
