#pragma once
#include <string_view>

#include "runtime/timeline/clip.h"

namespace sweetpair_2 {

/// One gift piece of the board: its cell, its type with the type's picture in `pieces_loader`,
/// and the selection highlight `select`.
class Piece : public rt::Clip {
public:
    static constexpr std::string_view kClassName = "Piece";
    Piece(rt::Movie& movie, const rt::ClipDef* def);

    /// Puts the type's picture into the holder (replacing any before).
    void showType(int newType);
    void setSelected(bool on);

    int col = 0, row = 0;
    int type = 1;
    bool ismoving = false;
};

/// The picture clip of a piece type: cho, flower, heart, lips, teddy, champ, fix, TimeBonus, BonusMeter.
[[nodiscard]] std::string_view pictureOf(int type);

}  // namespace sweetpair_2
