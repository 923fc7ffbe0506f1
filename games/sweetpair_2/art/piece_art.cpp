/*
 * Defines the board's piece in two layers: a clip shared by all types, and one picture clip per
 * type to go with it. Both are drawn around their origin, so a piece is positioned by its centre.
 */
#include <string>
#include <tuple>

#include "games/sweetpair_2/art/art_parts.h"
#include "games/sweetpair_2/art/library_art.h"

namespace sweetpair_2::art {

// The loader is an empty holder without art. The highlight starts hidden; at 66 px with an offset
// of -33 it is centred on the origin and fits inside a 69 px cell.
rt::ClipDef pieceArt() {
    return {.className = "Piece",
            .frameCount = 1,
            .placed = {{.name = "pieces_loader", .frames = {1, 1}},
                       {.name = "select",
                        .frames = {1, 1},
                        .art = rt::RectArt{66, 66, 0xFFFFFF50, 0xFFD000FF, -33, -33},
                        .visible = false}},
            .stopped = true};
}

std::vector<rt::ClipDef> pictureArt() {
    std::vector<rt::ClipDef> defs;
    // Class name, face colour, label: one picture per piece type, in type order.
    for (auto [name, fill, label] : {std::tuple{"cho", 0x7B4A2AFFu, "Choc"}, {"flower", 0xF07AC0FFu, "Rose"},
                                     {"heart", 0xE0202EFFu, "Heart"}, {"lips", 0xC8146EFFu, "Lips"},
                                     {"teddy", 0xC89050FFu, "Teddy"}, {"champ", 0x3A9A6AFFu, "Fizz"},
                                     {"fix", 0x707078FFu, "Block"}, {"TimeBonus", 0x2A7AD8FFu, "+10s"},
                                     {"BonusMeter", 0xF0A010FFu, "+5"}}) {
        // 62 px across with an offset of -31, so the picture is centred and the 66 px highlight
        // shows 2 px around it. The list order carries the type number: "fix" is seventh, matching
        // kFixedBlock.
        defs.push_back({.className = name,
                        .frameCount = 1,
                        .art = rt::RoundRect{62, 62, 14, fill, 0x30101CFF, label, 0xFFFFFFFF, -31, -31},
                        .stopped = true});
    }
    return defs;
}

}  // namespace sweetpair_2::art
