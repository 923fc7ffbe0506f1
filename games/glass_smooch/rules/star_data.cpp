/*
 * Keeps the progress data usable and applies wins and losses to it. repair() completes the JSON in
 * place, record() reads it without changing it, and recordWin() repairs first so that it can index
 * the levels directly. All changes stay in memory; the caller writes them out, guided by the
 * result of repair() or by Win::write.
 */
#include "games/glass_smooch/rules/star_data.h"

#include <cmath>

namespace glass_smooch {

namespace {

// A whole number of stars from 0 to 3; 2.0 counts, "2" and 2.5 do not.
bool validStars(const nlohmann::json& stars) {
    if (!stars.is_number()) return false;
    double v = stars.get<double>();
    return v >= 0 && v <= StarData::kMaxStars && std::floor(v) == v;
}

}  // namespace

nlohmann::json StarData::firstRunRecord(unsigned level) { return {{"lock", level != 1}, {"stars", 0}}; }

bool StarData::repair(nlohmann::json& data) {
    bool changed = false;
    if (!data.is_object()) {
        data = nlohmann::json::object();
        changed = true;
    }
    nlohmann::json& levels = data["levels"];  // made null when missing
    if (!levels.is_array()) {
        levels = nlohmann::json::array();
        changed = true;
    }
    for (unsigned level = 1; level <= kLevels; ++level) {
        // The array grows by at most one record per pass, so levels[level - 1] exists from here
        // on. Two stored records, for example, get levels 3 and 4 appended, both locked; entries
        // past the fourth are left alone.
        if (levels.size() < level) {
            levels.push_back(firstRunRecord(level));
            changed = true;
            continue;
        }
        nlohmann::json& r = levels[level - 1];
        if (!r.is_object()) {
            r = firstRunRecord(level);
            changed = true;
            continue;
        }
        if (!r.contains("lock") || !r["lock"].is_boolean()) {
            r["lock"] = level != 1;
            changed = true;
        }
        if (!r.contains("stars") || !validStars(r["stars"])) {
            r["stars"] = 0;
            changed = true;
        }
    }
    if (!data.contains("lose") || !data["lose"].is_boolean()) {
        data["lose"] = false;
        changed = true;
    }
    return changed;
}

StarData::Record StarData::record(const nlohmann::json& data, unsigned level) {
    Record out{.lock = level != 1, .stars = 0};
    // The order matters: a const JSON value may only be indexed by a key it has, so contains()
    // comes first, and level 0 is turned away before level - 1 could wrap.
    if (level < 1 || !data.is_object() || !data.contains("levels") || !data["levels"].is_array()) return out;
    const nlohmann::json& levels = data["levels"];
    if (levels.size() < level || !levels[level - 1].is_object()) return out;
    const nlohmann::json& r = levels[level - 1];
    if (r.contains("lock") && r["lock"].is_boolean()) out.lock = r["lock"].get<bool>();
    if (r.contains("stars") && validStars(r["stars"])) out.stars = static_cast<int>(r["stars"].get<double>());
    return out;
}

unsigned StarData::starsFor(unsigned seconds) { return seconds < 3 ? 3 : seconds < 5 ? 2 : 1; }

StarData::Win StarData::recordWin(nlohmann::json& data, unsigned level, unsigned stars) {
    repair(data);
    nlohmann::json& levels = data["levels"];
    Win win;
    if (level < 1 || level > kLevels) return win;
    // Index `level` is the record of the following level: winning level 1 opens levels[1], which
    // is level 2. The last level has no successor.
    if (level < kLevels) levels[level]["lock"] = false;
    if (record(data, level).stars < static_cast<int>(stars)) {
        levels[level - 1]["stars"] = stars;
        win.write = true;  // the first win of a level always brings its unlock with it
    }
    if (level == kLevels) win.keys.emplace_back("ACH_2");
    // Tested after the stars are stored, so a first win of level 4 already counts. While `lose` is
    // false, later wins of any level name the key again.
    if (record(data, kLevels).stars > 0 && !data["lose"].get<bool>()) win.keys.emplace_back("ACH_3");
    return win;
}

void StarData::setLose(nlohmann::json& data, bool lose) {
    // Setting a key on an array or a number would throw, so any other shape is replaced first; the
    // level records are left to repair().
    if (!data.is_object()) data = nlohmann::json::object();
    data["lose"] = lose;
}

}  // namespace glass_smooch
