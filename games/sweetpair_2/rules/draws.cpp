/*
 * Turns uniform random values into a level's fixed cells and into the type of a new piece, reading
 * the generator through the callable passed in, so the order of the calls decides the result.
 */
#include "games/sweetpair_2/rules/draws.h"

#include <algorithm>
#include <cmath>

namespace sweetpair_2::rules {

int drawCeil(double r, int n, int add, int least) {
    return std::max(least, static_cast<int>(std::ceil(n * r + add)));
}

bool FixedCells::holds(int col, int row) const {
    Cell c{col, row};
    return (first && *first == c) || (second && *second == c);
}

FixedCells drawFixedCells(int level, const Draw& r) {
    FixedCells cells;
    if (level == 1) {
        int row = drawCeil(r(), 9, 0, 1);
        int col = drawCeil(r(), 7, 0, 1);
        cells.first = Cell{col, row};
    } else if (level == 2) {
        int row1 = drawCeil(r(), 4, 0, 1);
        int col1 = drawCeil(r(), 3, 0, 1);
        // The offsets keep the two cells apart: rows 1 to 4 against 6 to 9, columns 1 to 3 against
        // 5 to 7.
        int row2 = drawCeil(r(), 4, 5, 6);
        int col2 = drawCeil(r(), 3, 4, 5);
        cells.first = Cell{col1, row1};
        cells.second = Cell{col2, row2};
    }
    return cells;
}

int mostBlocks(int level) {
    switch (level) {
        case 1: return 3;
        case 2: return 7;
        default: return 0;
    }
}

int drawPieceType(PieceDrawState& state, int col, int row, const Draw& r) {
    if (state.bonusStatus) {
        // The bonus is spent on one piece and comes before the fixed-cell test, so it uses up no
        // block.
        state.bonusStatus = false;
        return drawCeil(r(), 4, 0, 1) == 1 ? kTimeBonus : kBonusMeter;
    }
    if ((state.level == 1 || state.level == 2) && state.fixed.holds(col, row) &&
        state.blockadded < mostBlocks(state.level)) {
        ++state.blockadded;
        return kFixedBlock;
    }
    return drawCeil(r(), 6, 0, 1);
}

}  // namespace sweetpair_2::rules
