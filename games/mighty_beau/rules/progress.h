#pragma once
#include <array>

#include <nlohmann/json.hpp>

namespace mighty_beau::rules {

/// The game record: the store's name and the progress the module keeps between runs.
struct NL_GameObj {
    static constexpr const char* _qvxGameId = "1343";
    std::array<double, 4> _levelScore{0, 0, 0, 0};
    std::array<double, 4> _bestScore{10000, 10000, 10000, 10000};
    std::array<bool, 4> _levelCompleted{true, false, false, false};
    int _geekAttacked = 0;
};

/// Puts every key of a stored "1343" that has the wrong type or length back into shape, keeping the
/// valid entries; returns whether anything changed. A store without `previouslyViewed` is a first
/// run and is left alone.
bool repairProgress(nlohmann::json& data);

/// The title's store initialisation: a later run takes the stored progress into the record, a first
/// run writes the record out. Returns whether the store must be flushed (first run or repaired).
bool initProgress(nlohmann::json& data, NL_GameObj& record);

/// The record's three arrays written under their keys, when the store was initialised.
bool writeRecord(nlohmann::json& data, const NL_GameObj& record);

/// Whether the stored flags open level 1 to 4 (its entry at index level - 1).
bool levelOpen(const nlohmann::json& data, int level);

/// The stored count of duels won, 0 when absent.
int geekAttacked(const nlohmann::json& data);

}  // namespace mighty_beau::rules
