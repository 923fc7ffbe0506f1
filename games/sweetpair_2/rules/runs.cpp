/*
 * Finds runs of matching pieces on a grid of types, and tells whether a swap could make one. run
 * walks from a start cell in one direction; lookForMatches starts it along the rows and then the
 * columns and keeps results of three or more. lookForPossibles works apart from that, with plain
 * type equality and fixed cell patterns, so wildcards get no special treatment there.
 */
#include "games/sweetpair_2/rules/runs.h"

#include <initializer_list>
#include <utility>

namespace sweetpair_2::rules {

namespace {

constexpr int kNone = 0;  // a run whose type is not known yet

int typeAt(const Types& types, Cell c) { return onBoard(c) ? types[c.col][c.row] : 0; }

// The two finders differ only in direction and in how a wildcard after the first piece is taken.
std::vector<Cell> run(const Types& types, Cell start, Cell step, bool vertical) {
    std::vector<Cell> found;
    int first = typeAt(types, start);
    if (first == 0) return found;
    found.push_back(start);
    int t = isWildcard(first) ? kNone : first;
    for (Cell c{start.col + step.col, start.row + step.row}; onBoard(c); c = {c.col + step.col, c.row + step.row}) {
        int type = typeAt(types, c);
        if (type == 0) break;
        // Until an ordinary piece turns up, wildcards of any kind are taken, so three wildcards in
        // a row already make a run.
        if (t == kNone) {
            found.push_back(c);
            t = isWildcard(type) ? kNone : type;
        } else if (type == t) {
            found.push_back(c);
        } else if (isWildcard(type) && !(vertical && type == first)) {
            // Types 9, 3, 3, 9 give four cells across but three downwards, where the last 9 equals
            // the first piece and ends the run.
            found.push_back(c);
        } else {
            break;
        }
    }
    return found;
}

bool matchType(const Types& types, int col, int row, int t) { return onBoard({col, row}) && types[col][row] == t; }

bool matchPattern(const Types& types, int col, int row, std::pair<int, int> mustHave,
                  std::initializer_list<std::pair<int, int>> needOne) {
    int t = types[col][row];
    if (!matchType(types, col + mustHave.first, row + mustHave.second, t)) return false;
    for (auto [dc, dr] : needOne)
        if (matchType(types, col + dc, row + dr, t)) return true;
    return false;
}

}  // namespace

bool onBoard(Cell c) { return c.col >= 0 && c.col < maxCols && c.row >= 0 && c.row < maxRows; }

std::vector<Cell> matchHoriz(const Types& types, int col, int row) { return run(types, {col, row}, {1, 0}, false); }

std::vector<Cell> matchVert(const Types& types, int col, int row) { return run(types, {col, row}, {0, 1}, true); }

std::vector<std::vector<Cell>> lookForMatches(const Types& types) {
    std::vector<std::vector<Cell>> runs;
    for (int row = 0; row < maxRows; ++row)
        for (int col = 0; col < maxCols;) {
            auto found = matchHoriz(types, col, row);
            if (found.size() >= 3) {
                // Goes on after the whole run, so its tail is not reported again and a closing
                // wildcard cannot open the next run in this row.
                col = found.back().col + 1;
                runs.push_back(std::move(found));
            } else {
                ++col;
            }
        }
    for (int col = 0; col < maxCols; ++col)
        for (int row = 0; row < maxRows;) {
            auto found = matchVert(types, col, row);
            if (found.size() >= 3) {
                row = found.back().row + 1;
                runs.push_back(std::move(found));
            } else {
                ++row;
            }
        }
    return runs;
}

bool lookForPossibles(const Types& types) {
    for (int col = 0; col < maxCols; ++col)
        for (int row = 0; row < maxRows; ++row) {
            // A pair side by side needs a third piece that one swap brings to column -1 or +2; the
            // next pattern is a pair with a gap, filled from above or below.
            if (matchPattern(types, col, row, {1, 0}, {{-2, 0}, {-1, -1}, {-1, 1}, {2, -1}, {2, 1}, {3, 0}}))
                return true;
            if (matchPattern(types, col, row, {2, 0}, {{1, -1}, {1, 1}})) return true;
            if (matchPattern(types, col, row, {0, 1}, {{0, -2}, {-1, -1}, {1, -1}, {-1, 2}, {1, 2}, {0, 3}}))
                return true;
            if (matchPattern(types, col, row, {0, 2}, {{-1, 1}, {1, 1}})) return true;
        }
    return false;
}

}  // namespace sweetpair_2::rules
