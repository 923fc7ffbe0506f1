/*
 * Maps walker types and lanes to fixed lower-case names; the views point to string literals, so
 * they stay valid for the whole run.
 */
#include "games/Perky_Pemma/rules/walker_record.h"

namespace perky_pemma::rules {

std::string_view typeName(WalkerType type) {
    switch (type) {
        case WalkerType::Teacher:
            return "teacher";
        case WalkerType::Geek:
            return "geek";
        case WalkerType::HotGuy:
            return "hotguy";
        case WalkerType::Queen:
            return "queen";
        case WalkerType::CheerLeader:
            return "cheerleader";
        case WalkerType::FamousFour:
            return "famousfour";
        case WalkerType::SpecialBoy:
            return "specialboy";
    }
    // Reached by a value that has no case above, so a new type needs its own case or it gets an
    // empty name.
    return "";
}

std::string_view laneName(Lane lane) {
    switch (lane) {
        case Lane::First:
            return "first";
        case Lane::Second:
            return "second";
        case Lane::Third:
            return "third";
    }
    return "";
}

}  // namespace perky_pemma::rules
