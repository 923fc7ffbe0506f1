#pragma once
#include <array>
#include <vector>

#include "games/sweetpair_2/rules/board_constants.h"

namespace sweetpair_2::rules {

struct Cell {
    int col = 0, row = 0;
    bool operator==(const Cell&) const = default;
};

/// Piece types by cell, types[col][row]; 0 is an empty cell.
using Types = std::array<std::array<int, maxRows>, maxCols>;

[[nodiscard]] bool onBoard(Cell c);

/// The run from a start cell to the right: a wildcard start takes the type of the first ordinary
/// piece after it, and wildcards join any run.
[[nodiscard]] std::vector<Cell> matchHoriz(const Types& types, int col, int row);
/// The run from a start cell downwards: as to the right, except that a wildcard of the same type
/// as the run's first piece ends the run.
[[nodiscard]] std::vector<Cell> matchVert(const Types& types, int col, int row);
/// Every run of three or more: the rows first (top to bottom, left to right), then the columns.
[[nodiscard]] std::vector<std::vector<Cell>> lookForMatches(const Types& types);
/// Whether one swap somewhere would make a run (plain equality of type; used while building).
[[nodiscard]] bool lookForPossibles(const Types& types);

}  // namespace sweetpair_2::rules
