#pragma once
#include <string>
#include <string_view>

namespace perky_pemma::rules {

enum class WalkerType { Teacher, Geek, HotGuy, Queen, CheerLeader, FamousFour, SpecialBoy };
/// "first" is the far lane 1, "second" the heroine's lane 2, "third" the near lane 3.
enum class Lane { First, Second, Third };
enum class Towards { Left, Right };

[[nodiscard]] std::string_view typeName(WalkerType type);  // "teacher", "geek", "hotguy", ...
[[nodiscard]] std::string_view laneName(Lane lane);        // "first", "second", "third"

/// The rule state every walking character carries; it stays readable after the character has
/// been won, lost, thrown or taken off its lane.
struct WalkerRecord {
    WalkerType type = WalkerType::HotGuy;
    Lane currentLane = Lane::Second;
    double speed = 0;        // signed px per frame, scroll-corrected while the hallway moves
    double actualSpeed = 0;  // the kind's own speed
    Towards moveTowards = Towards::Right;
    bool removed = false, thrown = false, isDead = false;
    bool isAttacking = false;  // a rival girl in a duel
    bool isAttacked = false;   // a guy being flirted
    bool canVanish = false;    // a rival girl fading out
    std::string preLabel;
    int typeGuy = 0;  // 1 to 3 for a hot guy; 0 for the special boy
    int damageDone = 1;
    std::string currlabel;
    bool makeFollower = false;
    bool minibarCreated = false;
    int fadeSteps = 0;  // unpaused frames of fading so far

    [[nodiscard]] bool towardsRight() const { return moveTowards == Towards::Right; }
};

/// The heroine's rule state.
struct PlayerRecord {
    std::string type = "player";
    Lane currentLane = Lane::Second;
    double oriY = 30.5;  // her y on the lane line; dodged she stands 150 px lower
    bool moveRight = false, moveLeft = false;
    bool canMove = true;
    std::string walkType;
    bool godMode = false;
    bool crashed = false;
    int guysAttracted = 0;
    bool removed = false;
    std::string currLabel, preLabel;
};

/// A won guy walking behind the heroine.
struct FollowerRecord {
    int type = 0;         // the guy's typeGuy
    int currentSlot = 0;  // 0: right behind her
    bool removed = false;
};

}  // namespace perky_pemma::rules
