#pragma once
#include <functional>
#include <optional>

#include "games/sweetpair_2/rules/runs.h"

namespace sweetpair_2::rules {

/// A uniform draw in [0, 1), taken anew for each value.
using Draw = std::function<double()>;

/// ceil(n r + add), never below `least`: r = 0 would otherwise give a value outside the range.
[[nodiscard]] int drawCeil(double r, int n, int add, int least);

/// The level's fixed cells: none on level index 0, one on 1, two on 2; rows may be 9 (below the board).
struct FixedCells {
    std::optional<Cell> first, second;
    [[nodiscard]] bool holds(int col, int row) const;
};
[[nodiscard]] FixedCells drawFixedCells(int level, const Draw& r);
/// Blocks a board may get on a level: 0, 3 and 7.
[[nodiscard]] int mostBlocks(int level);

/// The state a new piece's type depends on; the draw changes `bonusStatus` and `blockadded`.
struct PieceDrawState {
    int level = 0;
    FixedCells fixed;
    bool bonusStatus = false;
    int blockadded = 0;
};
/// The type of a piece made at a cell: the pending wildcard (type 9 three times in four), else a
/// fixed block on a fixed cell while the level allows one more, else an ordinary type 1 to 6.
[[nodiscard]] int drawPieceType(PieceDrawState& state, int col, int row, const Draw& r);

}  // namespace sweetpair_2::rules
