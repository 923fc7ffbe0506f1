/*
 * Moves the game's progress between the stored JSON and the in-memory record. initProgress() comes
 * first: it repairs the store, then either loads it into the record or, on a first run, fills it
 * from the record. The key previouslyViewed marks an initialised store, and writeRecord() refuses
 * to write without it. levelOpen() and geekAttacked() read the JSON directly, so a change made to
 * the record alone does not reach them.
 */
#include "games/mighty_beau/rules/progress.h"

#include <cmath>

namespace mighty_beau::rules {

namespace {

constexpr size_t kLength = 4;

// A float without a fraction passes too, so 3.0 is a valid count and 2.5 is not.
bool wholeNumber(const nlohmann::json& v) {
    return v.is_number_integer() || (v.is_number_float() && std::floor(v.get<double>()) == v.get<double>());
}

// Keeps the entries of the right type at their index; anything else takes the record's default.
template <class T, class Valid>
bool repairArray(nlohmann::json& data, const char* key, const std::array<T, kLength>& defaults, Valid valid) {
    // A missing key is created here as null, which then fails the array test and ends up as four
    // defaults.
    nlohmann::json& value = data[key];
    bool changed = false;
    if (!value.is_array()) {
        value = nlohmann::json::array();
        changed = true;
    }
    if (value.size() > kLength) {
        value.erase(value.begin() + kLength, value.end());
        changed = true;
    }
    // A levelScore of [5, "x"] becomes [5, 0, 0, 0]: the 5 stays, the string is replaced and the
    // two missing entries are appended.
    for (size_t i = 0; i < kLength; ++i) {
        if (i >= value.size()) {
            value.push_back(defaults[i]);
            changed = true;
        } else if (!valid(value[i])) {
            value[i] = defaults[i];
            changed = true;
        }
    }
    return changed;
}

bool isNumber(const nlohmann::json& v) { return v.is_number(); }
bool isBoolean(const nlohmann::json& v) { return v.is_boolean(); }

}  // namespace

bool repairProgress(nlohmann::json& data) {
    if (!data.is_object() || !data.contains("previouslyViewed")) return false;
    const NL_GameObj defaults;
    bool changed = false;
    if (!data["previouslyViewed"].is_boolean()) {
        data["previouslyViewed"] = true;
        changed = true;
    }
    changed |= repairArray(data, "levelScore", defaults._levelScore, isNumber);
    changed |= repairArray(data, "bestScore", defaults._bestScore, isNumber);
    changed |= repairArray(data, "levelCompleted", defaults._levelCompleted, isBoolean);
    nlohmann::json& count = data["geekAttacked"];
    if (!wholeNumber(count) || count.get<double>() < 0) {
        count = defaults._geekAttacked;
        changed = true;
    }
    return changed;
}

bool initProgress(nlohmann::json& data, NL_GameObj& record) {
    if (!data.is_object()) data = nlohmann::json::object();
    bool repaired = repairProgress(data);
    // A stored false also counts as a first run, so the record then overwrites the stored arrays.
    if (data.contains("previouslyViewed") && data["previouslyViewed"] == true) {
        for (size_t i = 0; i < kLength; ++i) {
            record._levelScore[i] = data["levelScore"][i].get<double>();
            record._bestScore[i] = data["bestScore"][i].get<double>();
            record._levelCompleted[i] = data["levelCompleted"][i].get<bool>();
        }
        record._geekAttacked = static_cast<int>(data["geekAttacked"].get<double>());
        return repaired;
    }
    // Must come before writeRecord(), which writes nothing until this key exists.
    data["previouslyViewed"] = true;
    writeRecord(data, record);
    data["geekAttacked"] = record._geekAttacked;
    return true;
}

bool writeRecord(nlohmann::json& data, const NL_GameObj& record) {
    if (!data.is_object() || !data.contains("previouslyViewed")) return false;
    data["levelScore"] = record._levelScore;
    data["bestScore"] = record._bestScore;
    data["levelCompleted"] = record._levelCompleted;
    return true;
}

bool levelOpen(const nlohmann::json& data, int level) {
    // contains() has to pass first, since operator[] on a const object needs the key to exist.
    if (level < 1 || !data.is_object() || !data.contains("levelCompleted")) return false;
    const nlohmann::json& flags = data["levelCompleted"];
    size_t index = static_cast<size_t>(level - 1);
    return flags.is_array() && index < flags.size() && flags[index] == true;
}

int geekAttacked(const nlohmann::json& data) {
    if (!data.is_object() || !data.contains("geekAttacked") || !data["geekAttacked"].is_number()) return 0;
    return static_cast<int>(data["geekAttacked"].get<double>());
}

}  // namespace mighty_beau::rules
