// The board of the level being played: building, touch and swap, settling, removal and refill,
// countdown and the level's end.
#include <algorithm>
#include <unordered_set>

#include "games/sweetpair_2/rules/draws.h"
#include "games/sweetpair_2/rules/touch.h"
#include "games/sweetpair_2/screens/document_class.h"
#include "games/sweetpair_2/screens/piece.h"
#include "kit/sound/sound_manager.h"
#include "runtime/core/trace.h"
#include "runtime/display/stage.h"
#include "runtime/display/text_field.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/time/random.h"
#include "runtime/time/tweens.h"

namespace sweetpair_2 {

namespace {

constexpr int kFramesAfterWin = 25;
constexpr double kMoveSeconds = 0.2;
constexpr double kFadeSeconds = 0.5;
constexpr double kSwapBackMs = 200;
constexpr double kShownFromY = -40;
constexpr int kMostBoardTries = 1000;  // a fixed list of random values could repeat one board for ever

// A piece's resting place in pixels. movePieces compares positions with these results exactly, so
// slides must aim at the same expression.
double homeX(int col) { return col * rules::spacing + rules::offsetX; }
double homeY(int row) { return row * rules::spacing + rules::offsetY; }

}  // namespace

// Resets what the last game left, builds the board and only then starts the frame listener and the
// clock, so movePieces does not run on a half-built grid.
void DocumentClass::startsweetpair(int level) {
    for (auto& pending : swapBacks_) pending.cancel();
    swapBacks_.clear();
    gamelevel = level;
    gameCompleteStatus = false;
    nextActionCounter = 0;
    lovemeterpoint = 0;
    timeLeft = rules::kLevelTime;
    if (auto* cover = playClip("tessar_btn")) cover->gotoAndStop(1);
    showTime(rules::kLevelTime);
    removedfirst = false;
    for (auto& column : grid) column.fill({});

    if (auto* bg = playClip("bg_mc")) bg->gotoAndStop(level + 1);
    rules::FixedCells cells = rules::drawFixedCells(level, [this] { return movie().random().next(); });
    fixrow1 = cells.first ? cells.first->row : -1;
    fixcol1 = cells.first ? cells.first->col : -1;
    fixrow2 = cells.second ? cells.second->row : -1;
    fixcol2 = cells.second ? cells.second->col : -1;

    setUpGrid();
    isDropping = false;
    isSwapping = false;

    addEventListener(rt::events::kEnterFrame, rt::Handler::bind<&DocumentClass::movePieces>(*this));
    countdownTimer->reset();
    countdownTimer->start();
}

// Makes a piece at its resting place, owned by the layer and only referenced by the grid. Returns
// null and leaves the cell as it was when the piece cannot be made or there is no layer. During a
// refill, addNewPieces then lifts the piece above the board.
Piece* DocumentClass::addPiece(int col, int row) {
    auto made = movie().library().make<Piece>(Piece::kClassName);
    rt::Clip* layer = gameSprite.get();
    if (!made || !layer) return nullptr;
    made->col = col;
    made->row = row;
    made->setPosition(homeX(col), homeY(row));

    rules::PieceDrawState draw{.level = gamelevel, .bonusStatus = bonusStatus, .blockadded = blockadded};
    if (fixrow1 >= 0) draw.fixed.first = rules::Cell{fixcol1, fixrow1};
    if (fixrow2 >= 0) draw.fixed.second = rules::Cell{fixcol2, fixrow2};
    int type = rules::drawPieceType(draw, col, row, [this] { return movie().random().next(); });
    // The draw works on a copy of the state, so a spent bonus and a counted block must be copied
    // back, or the next piece would be drawn from the old values.
    bonusStatus = draw.bonusStatus;
    blockadded = draw.blockadded;

    made->showType(type);
    if (type != rules::kFixedBlock)
        made->addEventListener(rt::events::kMouseDown, rt::Handler::bind<&DocumentClass::onPiecePress>(*this));
    made->setSelected(false);
    made->setVisible(made->y() >= kShownFromY);
    Piece& piece = layer->add(std::move(made));
    grid[col][row] = rt::Ref<Piece>(&piece);
    return &piece;
}

// Deals whole boards until one has no ready run and at least one possible swap. Each try fills a
// fresh layer that joins the container only once the loop has settled on it; discarded layers go
// to destroyLater.
void DocumentClass::setUpGrid() {
    std::unique_ptr<rt::Clip> layer;
    for (int attempt = 1;; ++attempt) {
        if (layer) runtime().destroyLater(std::move(layer));
        layer = std::make_unique<rt::Clip>(movie());
        layer->setName("gameSprite");
        // addPiece puts pieces into gameSprite, so this must point at the new layer before the
        // cells are filled.
        gameSprite = rt::Ref<rt::Clip>(layer.get());
        // Each try counts its own blocks; otherwise discarded boards would use up the level's
        // allowance.
        blockadded = 0;
        for (int col = 0; col < rules::maxCols; ++col)
            for (int row = 0; row < rules::maxRows; ++row) addPiece(col, row);
        rules::Types types = boardTypes();
        if (rules::lookForMatches(types).empty() && rules::lookForPossibles(types)) break;
        if (attempt >= kMostBoardTries) {
            runtime().trace().write("game", "board kept after " + std::to_string(attempt) + " tries");
            break;
        }
    }
    if (auto* container = playClip("container_mc"))
        container->add(std::move(layer));
    else
        runtime().destroyLater(std::move(layer));
}

rules::Types DocumentClass::boardTypes() const {
    rules::Types types{};
    for (int col = 0; col < rules::maxCols; ++col)
        for (int row = 0; row < rules::maxRows; ++row)
            if (Piece* p = grid[col][row].get()) types[col][row] = p->type;
    return types;
}

// Gives the pieces rather than the cells, since removing one piece shifts others to new rows while
// the runs are still being worked through.
std::vector<std::vector<rt::Ref<Piece>>> DocumentClass::lookForMatches() const {
    std::vector<std::vector<rt::Ref<Piece>>> runs;
    for (const auto& cells : rules::lookForMatches(boardTypes())) {
        auto& run = runs.emplace_back();
        for (rules::Cell c : cells) run.push_back(grid[c.col][c.row]);
    }
    return runs;
}

// The game's step for each frame. It ends the level if that is due, starts a slide for pieces away
// from their resting place, and looks for runs only when no slide is pending. A removal refills
// the board and sets isDropping, so falling and searching repeat until a search finds nothing.
void DocumentClass::movePieces() {
    if (gameCompleteStatus && ++nextActionCounter >= kFramesAfterWin) {
        levelWon();
        return;
    }
    if (timeLeft <= 0) {
        levelLost();
        return;
    }
    for (int row = 0; row < rules::maxRows; ++row)
        for (int col = 0; col < rules::maxCols; ++col) {
            Piece* piece = grid[col][row].get();
            if (!piece) continue;
            if (piece->y() >= kShownFromY) piece->setVisible(true);
            // One axis at a time, y first; a piece already sliding is left until its slide ends,
            // even if its cell has changed meanwhile.
            if (!piece->ismoving && piece->y() != homeY(piece->row))
                startMove(*piece, rt::Prop::Y, homeY(piece->row));
            else if (!piece->ismoving && piece->x() != homeX(piece->col))
                startMove(*piece, rt::Prop::X, homeX(piece->col));
        }
    if (madeMove) return;
    if (isDropping) {
        isDropping = false;
        findAndRemoveMatches();
    } else if (isSwapping) {
        isSwapping = false;
        findAndRemoveMatches();
    }
}

// The time is the same for any distance, so pieces that start together also land together, whether
// they fall one row or five.
void DocumentClass::startMove(Piece& piece, rt::Prop prop, double to) {
    piece.ismoving = true;
    if (auto* cover = playClip("tessar_btn")) cover->gotoAndStop(2);
    madeMove = true;
    rt::Ref<Piece> moved(&piece);
    (void)runtime().tweens().to(piece, {.seconds = kMoveSeconds,
                                        .to = {{prop, to}},
                                        .ease = rt::Ease::Linear,
                                        .onComplete = [this, moved] {
                                            if (Piece* p = moved.get()) p->ismoving = false;
                                            madeMove = false;
                                            if (auto* cover = playClip("tessar_btn")) cover->gotoAndStop(1);
                                        }});
}

// Removes the pieces of the runs found in one search, then refills. passCount goes on across the
// runs, so two separate runs of three reach the five that earn a bonus piece.
void DocumentClass::findAndRemoveMatches() {
    auto runs = lookForMatches();
    size_t longest = 0;
    for (const auto& run : runs) longest = std::max(longest, run.size());
    std::unordered_set<const Piece*> handled;  // a piece in a run across and a run down goes once
    int passCount = 0;
    for (const auto& run : runs)
        for (const auto& ref : run) {
            Piece* piece = ref.get();
            if (!piece || !handled.insert(piece).second) continue;
            removePiece(*piece, passCount);
        }
    // The couple reacts to the first search after a press, not to the later ones of the same
    // cascade.
    if (!removedfirst) {
        removedfirst = true;
        kisstime = 0;
        if (auto frame = rules::reactionFrame(gamelevel, static_cast<int>(longest))) showCouple(*frame);
    }
    addNewPieces();
}

// Scores one piece and takes it out of the grid. A kBonusMeter piece gives 6 points and any other
// 1, so a run of three with one of them gives 8.
void DocumentClass::removePiece(Piece& piece, int& passCount) {
    ++lovemeterpoint;
    // Tested with ==, so one search earns at most one bonus; the refill that follows spends it on
    // the first piece it makes.
    if (++passCount == 5) bonusStatus = true;
    if (piece.type == rules::kTimeBonus) timeLeft = rules::withTimeBonus(timeLeft);
    if (piece.type == rules::kBonusMeter) lovemeterpoint += 5;

    // It leaves the game now and the board when its fade ends, taking no touch meanwhile.
    piece.removeEventListener(rt::events::kMouseDown, rt::Handler::bind<&DocumentClass::onPiecePress>(*this));
    piece.setMouseEnabled(false);
    piece.setMouseChildren(false);
    rt::Ref<Piece> fading(&piece);
    (void)runtime().tweens().to(piece, {.seconds = kFadeSeconds,
                                        .to = {{rt::Prop::Alpha, 0}},
                                        .ease = rt::Ease::ElasticOut,
                                        .onComplete = [fading] {
                                            Piece* p = fading.get();
                                            if (p && p->parent()) p->parent()->destroyChild(*p);
                                        }});
    // The slot must be empty before affectAbove shifts the column into it. With rows 4, 5 and 6
    // removed in that order, the pieces from rows 0 to 3 end in rows 3 to 6.
    grid[piece.col][piece.row].reset();
    affectAbove(piece);
    kit::SoundManager::callBack(movie()).playSound("match", false);

    if (lovemeterpoint >= rules::levelcompletescore) {
        countdownTimer->stop();
        gameCompleteStatus = true;
    }
    if (auto* meter = playClip("lovemeter_mc")) meter->gotoAndStop(lovemeterpoint);
}

// Goes upwards from the gap, so the slot below is already free whenever a piece moves down. Only
// the grid and the row numbers change here; movePieces slides the pieces on screen later.
void DocumentClass::affectAbove(const Piece& piece) {
    auto& column = grid[piece.col];
    for (int row = piece.row - 1; row >= 0; --row) {
        Piece* above = column[row].get();
        if (!above) continue;
        ++above->row;
        column[row + 1] = column[row];
        column[row].reset();
    }
}

void DocumentClass::addNewPieces() {
    for (int col = 0; col < rules::maxCols; ++col) {
        int k = 0;
        // Fills from the bottom up. With gaps in rows 0 to 2, the piece for row 2 starts one
        // spacing above zero, row 1 two and row 0 three, so they keep their order as they fall.
        for (int row = rules::maxRows - 1; row >= 0; --row) {
            if (grid[col][row]) continue;
            Piece* piece = addPiece(col, row);
            if (!piece) continue;
            piece->setY(-rules::spacing * (k + 1));
            piece->setVisible(false);
            ++k;
            isDropping = true;
        }
    }
}

// A removed piece keeps its col and row while it fades, so the grid entry decides whether it is
// still in play.
bool DocumentClass::holdsOwnCell(const Piece& piece) const {
    return rules::onBoard({piece.col, piece.row}) && grid[piece.col][piece.row].get() == &piece;
}

void DocumentClass::exchange(Piece& p1, Piece& p2) {
    std::swap(p1.col, p2.col);
    std::swap(p1.row, p2.row);
    grid[p1.col][p1.row] = rt::Ref<Piece>(&p1);
    grid[p2.col][p2.row] = rt::Ref<Piece>(&p2);
}

// Swaps first and then searches the board. With a run, movePieces removes it after the slide;
// without one, a delayed call swaps the cells back. Whether the pieces are neighbours is not
// tested here: trySwipe passes an adjacent cell.
void DocumentClass::makeSwap(Piece& p1, Piece& p2) {
    if (p1.type == rules::kFixedBlock || p2.type == rules::kFixedBlock) return;
    if (!holdsOwnCell(p1) || !holdsOwnCell(p2)) return;  // a piece already on its way out
    exchange(p1, p2);
    if (!lookForMatches().empty()) {
        isSwapping = true;
        return;
    }
    rt::Ref<Piece> r1(&p1), r2(&p2);
    rules::Cell c1{p1.col, p1.row}, c2{p2.col, p2.row};
    swapBacks_.push_back(runtime().scheduler().callLater(*this, kSwapBackMs, [this, r1, r2, c1, c2] {
        Piece* a = r1.get();
        Piece* b = r2.get();
        // Only when nothing has moved either piece since the swap.
        if (!a || !b || rules::Cell{a->col, a->row} != c1 || rules::Cell{b->col, b->row} != c2) return;
        if (!holdsOwnCell(*a) || !holdsOwnCell(*b)) return;
        exchange(*a, *b);
    }));
}

// Shows the time before taking a second off: the tick that shows 1 leaves 0, and unless a time
// bonus comes first, the next movePieces ends the level.
void DocumentClass::onCountdown() {
    showTime(timeLeft);
    --timeLeft;
    if (kisstime && *kisstime > rules::maxkisstime) showCouple(rules::restingFrame(gamelevel));
    if (kisstime) ++*kisstime;
}

void DocumentClass::onPiecePress(rt::PointerEvent& e) {
    auto* piece = dynamic_cast<Piece*>(e.currentTarget());
    rt::Stage* s = stage();
    if (!piece || !s || piece->type == rules::kFixedBlock) return;
    s->addEventListener(rt::events::kMouseMove, rt::Handler::bind<&DocumentClass::onStageMove>(*this));
    s->addEventListener(rt::events::kMouseUp, rt::Handler::bind<&DocumentClass::onStageRelease>(*this));
    startPoint = piece->localToGlobal({0, 0});
    piece->setSelected(true);
    firstPiece = rt::Ref<Piece>(piece);
    kit::SoundManager::callBack(movie()).playSound("click", false);
    removedfirst = false;
    kisstime = 3;
}

void DocumentClass::onStageMove(rt::PointerEvent& e) { trySwipe(e.stage); }

void DocumentClass::onStageRelease(rt::PointerEvent& e) {
    if (!trySwipe(e.stage)) endTouch();
}

// Returns true when the touch is finished, which includes a neighbour that is empty or cannot be
// swapped. False leaves it open for the next move. The cell is read anew each time, as the piece
// may have fallen since the press.
bool DocumentClass::trySwipe(rt::Point p) {
    Piece* touched = firstPiece.get();
    if (!touched) return false;
    auto to = rules::swipeTarget({touched->col, touched->row}, startPoint, p);
    if (!to) return false;
    Piece* target = grid[to->col][to->row].get();
    if (target) makeSwap(*touched, *target);
    endTouch();
    return true;
}

void DocumentClass::endTouch() {
    if (Piece* touched = firstPiece.get()) touched->setSelected(false);
    firstPiece.reset();
    if (rt::Stage* s = stage()) {
        s->removeEventListener(rt::events::kMouseMove, rt::Handler::bind<&DocumentClass::onStageMove>(*this));
        s->removeEventListener(rt::events::kMouseUp, rt::Handler::bind<&DocumentClass::onStageRelease>(*this));
    }
}

// Both endings call this first, so no frame step, tick or swap back acts on the board while the
// next screen shows.
void DocumentClass::endLevel() {
    removeEventListener(rt::events::kEnterFrame, rt::Handler::bind<&DocumentClass::movePieces>(*this));
    countdownTimer->stop();
    for (auto& pending : swapBacks_) pending.cancel();
    swapBacks_.clear();
}

void DocumentClass::levelWon() {
    endLevel();
    if (gamelevel == 0) {
        showCouple(5);
        gotoAndStop("levelUp");
    } else if (gamelevel == 1) {
        showCouple(10);
        gotoAndStop("levelUp");
    } else {
        gotoAndStop("win");
    }
}

void DocumentClass::levelLost() {
    endLevel();
    if (rt::Clip* layer = gameSprite.get(); layer && layer->parent()) layer->parent()->destroyChild(*layer);
    if (auto* backdrop = childByName("gamebg")) destroyChild(*backdrop);
    gotoAndStop("lose");
}

void DocumentClass::showCouple(int frame) {
    if (auto* couple = playClip("couple_mc")) couple->gotoAndStop(frame);
}

void DocumentClass::showTime(int seconds) {
    if (auto* field = dynamic_cast<rt::TextField*>(childByName("time_txt"))) field->setText(std::to_string(seconds));
}

// Checks everything before it changes a piece, so a refused list leaves the board as it was. The
// list runs row by row, while the grid is indexed by column first.
bool DocumentClass::fixtureBoard(const std::vector<int>& types) {
    if (types.size() != static_cast<size_t>(rules::maxCols * rules::maxRows) || !gameSprite) return false;
    if (std::any_of(types.begin(), types.end(), [](int t) { return t < 1 || t > 9; })) return false;
    for (const auto& column : grid)
        for (const auto& cell : column)
            if (!cell) return false;
    for (int row = 0; row < rules::maxRows; ++row)
        for (int col = 0; col < rules::maxCols; ++col) {
            Piece& piece = *grid[col][row];
            // Read before showType changes the type: a former block lacks the press listener,
            // while other pieces already have theirs from addPiece.
            bool listening = piece.type != rules::kFixedBlock;  // a block made a listener is ignored on press
            piece.showType(types[static_cast<size_t>(row * rules::maxCols + col)]);
            if (!listening && piece.type != rules::kFixedBlock)
                piece.addEventListener(rt::events::kMouseDown, rt::Handler::bind<&DocumentClass::onPiecePress>(*this));
        }
    return true;
}

}  // namespace sweetpair_2
