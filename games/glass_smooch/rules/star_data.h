#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace glass_smooch {

/// The rules of the progress store "starData": `levels`, one record {lock, stars} per level in
/// order, and `lose`, set when a level was lost since the module was opened. Levels count from 1.
class StarData {
public:
    static constexpr unsigned kLevels = 4;
    static constexpr int kMaxStars = 3;

    struct Record {
        bool lock = true;
        int stars = 0;
    };
    struct Win {
        bool write = false;              // the store must be written out now
        std::vector<std::string> keys;   // achievement keys, in the order they are sent
    };

    /// The first-run record of a level: only level 1 is open.
    static nlohmann::json firstRunRecord(unsigned level);
    /// Repairs what is of the wrong shape to its first-run value and keeps every valid entry; a
    /// valid store is left exactly as it is. True when anything changed.
    static bool repair(nlohmann::json& data);
    /// A level's record as the level select shows it; first-run values for anything unreadable.
    static Record record(const nlohmann::json& data, unsigned level);
    /// Stars for the whole seconds the pick took: under 3 three, under 5 two, else one.
    static unsigned starsFor(unsigned seconds);
    /// A win of `level` with `stars`: opens the next level, keeps the best stars (the write is
    /// asked only when they improved), and names the achievement keys the win earns.
    static Win recordWin(nlohmann::json& data, unsigned level, unsigned stars);
    /// Sets `lose`: true at every loss, false at every module start.
    static void setLose(nlohmann::json& data, bool lose);
};

}  // namespace glass_smooch
