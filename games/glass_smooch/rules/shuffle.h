#pragma once
#include <array>
#include <string>
#include <vector>

namespace glass_smooch {

/// One move: the two slots whose contents change places, and the heading each box takes (degrees,
/// clockwise from the x axis) so that its slide points at the other slot.
struct Exchange {
    unsigned m = 0, n = 0;
    double headingM = 0, headingN = 0;
    bool operator==(const Exchange&) const = default;
};

/// The shuffle of one play of a level: the level tables, the model of which character is in which
/// slot, and the per-frame pacing of the moves. Fresh for every play; levels count from 1.
class Shuffle {
public:
    enum class Step { Wait, Move, Done };

    explicit Shuffle(unsigned level);

    /// Winning characters: 3, 4, 5 and 6.
    static bool wins(unsigned id) { return id > 2 && id < 7; }
    /// The two slots a draw of i and j exchanges at a level, with their headings over `angle`.
    static Exchange exchangeFor(unsigned level, unsigned i, unsigned j, const std::vector<double>& angle);

    /// The shuffle begins: the level's headings and last slot are taken up.
    void begin();
    /// One frame of the shuffle. Move: a move is due now (already counted and marked running; make
    /// it with makeMove). Done: the first frame after the last move was started.
    Step step();
    /// Draws i from every slot and j from the other slots (r1, r2 in [0, 1)), exchanges the two
    /// contents in the model and returns the exchange; its two slides then run.
    Exchange makeMove(double r1, double r2);
    /// One slide of move `move` (1 for the first) finished; the move is complete once both of its
    /// own slides have. A slide of any other move changes nothing.
    void slideComplete(unsigned move);
    /// From now on each slot's entry of `_objBox` is the id of the character in it.
    void finish();

    [[nodiscard]] unsigned level() const { return _level; }
    [[nodiscard]] unsigned boxes() const { return _totalBoxLvl[_level - 1]; }
    [[nodiscard]] unsigned characterIn(unsigned slot) const;
    [[nodiscard]] const std::vector<unsigned>& characters() const { return _obxChar[_level - 1]; }
    [[nodiscard]] const std::vector<std::string>& boxNames() const { return _objBox[_level - 1]; }
    [[nodiscard]] double moveSeconds() const { return speeds[_level - 1]; }

    // The level tables, index = level - 1.
    std::array<unsigned, 4> _totalBoxLvl{3, 4, 5, 6};
    std::array<std::vector<std::string>, 4> _objBox{{{"a", "b", "c"},
                                                     {"a", "b", "c", "d"},
                                                     {"a", "b", "c", "d", "e"},
                                                     {"a", "b", "c", "d", "e", "f"}}};
    std::array<std::vector<unsigned>, 4> _obxChar{{{7, 1, 3}, {1, 9, 7, 4}, {1, 9, 2, 7, 5}, {1, 9, 8, 2, 7, 6}}};
    std::array<std::vector<double>, 4> _boxRotation{{{0, 120, -120},
                                                     {-60, 60, 120, -120},
                                                     {-60, 0, 120, 120, -120},
                                                     {-60, -60, 60, 120, 120, -120}}};
    std::array<unsigned, 4> pauseTime{10, 6, 3, 1};  // frames between the end of one move and the next
    std::array<double, 4> speeds{0.6, 0.5, 0.4, 0.3};  // seconds per move

    unsigned _level;
    unsigned totalMoves;          // 10 + 2 x level
    unsigned moveCount = 0;       // moves started
    bool moveComplete = true;     // no move is running
    unsigned _timer = 0;          // frames counted since the last move completed
    std::vector<double> angle;    // the level's headings, from begin()
    unsigned _total = 0;          // the last slot, from begin()

private:
    unsigned slidesLeft_ = 0;  // of move moveCount
};

}  // namespace glass_smooch
