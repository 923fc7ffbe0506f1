#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace bistrobuss {

/// The rules of the progress store "starData": `levels`, one record {lock, stars} per level index.
class StarData {
public:
    struct Record {
        bool lock = true;
        int stars = 0;
    };

    /// The first-run record of a level index: only index 0 is open.
    static nlohmann::json firstRunRecord(unsigned level);
    /// Repairs what is wrong to its first-run value and keeps what is valid; a valid store is left
    /// exactly as it is. True when anything changed.
    static bool repair(nlohmann::json& data);
    /// A level's record as the level select shows it; first-run values for anything unreadable.
    static Record record(const nlohmann::json& data, unsigned level);
    /// A win with `stars` stars: opens the next level, replaces the level's stars, and returns the
    /// achievement keys it earns, in the order they are sent.
    static std::vector<std::string> recordWin(nlohmann::json& data, unsigned level, unsigned stars);
};

}  // namespace bistrobuss
