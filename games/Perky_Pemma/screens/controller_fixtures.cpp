/*
 * Puts one walker on the floor of a running level from four words of text. All arguments and the
 * level state are checked before a walker is made, so bad input or a wrong state changes nothing
 * but the error text. The new walker is then entered in the lists that the rest of the controller
 * uses and given its type's movement.
 */
#include <charconv>

#include "games/Perky_Pemma/screens/controller.h"

namespace perky_pemma {

using rules::Lane;
using rules::WalkerType;

namespace {

// One row per word the command accepts. typeGuy is meaningful for hot guys and 0 for the others;
// "hotguy" and "hotguy1" give the same walker.
struct Kind {
    std::string_view name, className;
    WalkerType type;
    int typeGuy;
};

constexpr Kind kKinds[] = {
    {"teacher", "Teacher", WalkerType::Teacher, 0},       {"geek", "Geek", WalkerType::Geek, 0},
    {"hotguy", "Guy1", WalkerType::HotGuy, 1},            {"hotguy1", "Guy1", WalkerType::HotGuy, 1},
    {"hotguy2", "Guy2", WalkerType::HotGuy, 2},           {"hotguy3", "Guy3", WalkerType::HotGuy, 3},
    {"queen", "PromQueen", WalkerType::Queen, 0},         {"cheerleader", "CheerLeader", WalkerType::CheerLeader, 0},
};

}  // namespace

// For example, "hotguy2 300 first left" makes a Guy2 in the first lane, 300 from the hallway's
// left edge, heading left. On false, error holds the reason.
bool Controller::placeWalker(const std::vector<std::string>& args, std::string& error) {
    const char* usage = "usage: fixture place teacher|geek|hotguy[1-3]|queen|cheerleader X first|second|third left|right";
    const Kind* kind = nullptr;
    for (const Kind& k : kKinds)
        if (args.size() == 4 && args[0] == k.name) kind = &k;
    double x = 0;
    // The number must use up the whole word: "12px" stops at the p and is rejected.
    bool xOk = args.size() == 4 &&
               std::from_chars(args[1].data(), args[1].data() + args[1].size(), x).ptr == args[1].data() + args[1].size();
    std::optional<Lane> lane;
    for (Lane l : {Lane::First, Lane::Second, Lane::Third})
        if (args.size() == 4 && args[2] == rules::laneName(l)) lane = l;
    bool dirOk = args.size() == 4 && (args[3] == "left" || args[3] == "right");
    if (!kind || !xOk || !lane || !dirOk) {
        error = usage;
        return false;
    }
    if (!levelRunning || !player) {
        error = "no level is running";
        return false;
    }
    // promQueen holds a single walker, so a second queen would push the first out of the reference
    // through which she is stopped and attacked.
    if (kind->type == WalkerType::Queen && promQueen) {
        error = "a prom queen is already on the floor";
        return false;
    }
    double ownSpeed = 0;
    switch (kind->type) {
        case WalkerType::Teacher: ownSpeed = teacherSpeed; break;
        case WalkerType::Geek: ownSpeed = geekSpeed; break;
        case WalkerType::HotGuy: ownSpeed = guySpeed; break;
        case WalkerType::Queen: ownSpeed = promSpeed; break;
        default: ownSpeed = cheerSpeed; break;
    }
    Walker* w = makeWalker(kind->className, kind->type, *lane, ownSpeed);
    if (!w) {
        error = "no lane layer or no library clip for a " + std::string(kind->name);
        return false;
    }
    w->setX(schoolX() + x);  // x from the hallway's left edge, as the spawn slots are
    setDirection(*w, args[3] == "right" ? rules::Towards::Right : rules::Towards::Left);
    // Listing the walker matters as much as moving it: removeAllListener finds walkers through
    // these references, and an unlisted one would keep its handler after the level ends.
    switch (kind->type) {
        case WalkerType::Teacher:
            teachersArray.emplace_back(w);
            createTeacherMovement(*w);
            break;
        case WalkerType::Geek:
            geeksArray.emplace_back(w);
            createGeekMovement(*w);
            break;
        case WalkerType::HotGuy:
            // Later picks the follower's class name and becomes lastKilledType when he dies, so it
            // must be set for hot guys.
            w->typeGuy = kind->typeGuy;
            addMouseEvent(*w);
            hotGuysArray.emplace_back(w);
            createGuyMovement(*w);
            break;
        case WalkerType::Queen:
            promQueen = rt::Ref<Walker>(w);
            createPromQueenMovement(*w);
            break;
        default:
            cheerLeadersArray.emplace_back(w);
            createCheerMovement(*w);
            break;
    }
    return true;
}

}  // namespace perky_pemma
