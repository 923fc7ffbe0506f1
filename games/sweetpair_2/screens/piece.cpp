/*
 * Shows a board piece by filling its holder with the library clip that pictureOf names for the
 * type, and toggles its highlight.
 */
#include "games/sweetpair_2/screens/piece.h"

#include <array>

#include "runtime/movie/movie.h"

namespace sweetpair_2 {

Piece::Piece(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {}

std::string_view pictureOf(int type) {
    static constexpr std::array<std::string_view, 9> kPictures{"cho",   "flower", "heart",     "lips",      "teddy",
                                                               "champ", "fix",    "TimeBonus", "BonusMeter"};
    // Types count from 1 and the array from 0, so type 7 reads index 6, "fix"; other values give
    // an empty name.
    if (type < 1 || type > 9) return {};
    return kPictures[static_cast<size_t>(type - 1)];
}

void Piece::showType(int newType) {
    type = newType;
    auto* holder = dynamic_cast<rt::Container*>(childByName("pieces_loader"));
    if (!holder) return;
    while (holder->numChildren() > 0) holder->destroyChild(*holder->childAt(0));
    // If the library makes no picture, the holder stays empty although type has already changed.
    if (auto picture = movie().library().make(pictureOf(type))) holder->add(std::move(picture));
}

void Piece::setSelected(bool on) {
    if (auto* highlight = childByName("select")) highlight->setVisible(on);
}

}  // namespace sweetpair_2
