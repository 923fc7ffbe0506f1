#pragma once
#include <optional>
#include <vector>

namespace perky_pemma::rules {

inline constexpr double kWidthPerPlayer = 50;
inline constexpr double kFollowersSlot = 100;

/// The spawn slots of a level: hallway-relative x values 562, 612, ... 50 px apart; each one taken
/// leaves the list. An emptied list answers nothing and removing from it does nothing.
class SpawnSlots {
public:
    /// floor((W - 1024) / 50) slots; slot i holds 512 + 50 * (i + 1).
    void fill(double schoolWidth);
    void clear() { slots_.clear(); }
    /// Takes the slot at floor(u * size) for a draw u in [0, 1).
    std::optional<double> takeAt(double u);
    std::optional<double> takeFirst();
    std::optional<double> takeLast();
    [[nodiscard]] const std::vector<double>& values() const { return slots_; }
    [[nodiscard]] int size() const { return static_cast<int>(slots_.size()); }

private:
    std::optional<double> take(size_t index);
    std::vector<double> slots_;
};

/// The follower slots: slot k (0 right behind the heroine) lies 100 * (k + 1) px behind her, for any k.
class FollowerSlots {
public:
    [[nodiscard]] double distance(int slot) const { return kFollowersSlot * (slot + 1); }
};

}  // namespace perky_pemma::rules
