/*
 * Runs the geeks that come at the heroine from the right: spawns them, moves them and turns a
 * touch into a duel. createEnemy enters each new geek in enemyarray and in one lane list, and
 * moveGeeks steps whatever enemyarray holds. A catch pauses play and leaves tk, temp_mc and
 * next_mc_ behind for playGeek, which starts from a timer or, on the first catch, from the panel's
 * button.
 */
#include <algorithm>
#include <cmath>

#include "games/mighty_beau/rules/level_table.h"
#include "games/mighty_beau/screens/game_mc_2.h"
#include "games/mighty_beau/screens/nl_document_class.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/time/random.h"

namespace mighty_beau {

namespace {

double distance(const rt::DisplayObject& a, const rt::DisplayObject& b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// Matches by identity. A null geek gives -1, so it can't match a reference that has gone empty.
int indexOf(const std::vector<rt::Ref<Geek>>& list, const Geek* geek) {
    for (size_t i = 0; i < list.size(); ++i)
        if (geek && list[i].get() == geek) return static_cast<int>(i);
    return -1;
}

}  // namespace

rules::Draw game_mc_2::draw() {
    return [this] { return movie().random().next(); };
}

// The heroine and the geeks have separate y tables but share the scale table, which holds
// percentages. An out-of-range lane is clamped to 0 to 2 before it is used as an index.
void game_mc_2::placeInLane(rt::DisplayObject& o, int lane) {
    size_t i = static_cast<size_t>(std::clamp(lane, 0, 2));
    o.setY(&o == player.get() ? playerpos[i] : enemypos[i]);
    o.setScale(scalearr[i] / 100);
}

void game_mc_2::createEnemy() {
    // Returning here leaves count alone, so a spawn skipped by a pause or a full list doesn't use
    // up one of the level's geeks.
    if (pauseGameNew() || enemyarray.size() >= rules::kMaxListed || pauseGame) return;
    // With a maxCount of 20, endflag is set from count 17 on, while the last three geeks are still
    // to come.
    if (count >= maxCount - 3) endflag = true;
    if (count >= maxCount) {
        cancelSpawnTimer();
    } else if (auto* layer = clip("enemy_mc")) {
        rules::Draw random = draw();
        int kind = rules::randomInt(random(), 1, geektype);
        int lane = rules::randomInt(random(), 0, 2);
        if (level == 0 && count == 0) lane = 2;
        auto made = movie().library().make<Geek>(Geek::kClassName);
        if (made) {
            std::array<size_t, 3> lengths{line0.size(), line1.size(), line2.size()};
            rules::LaneChoice choice = rules::chooseLane(lengths, lane, random);
            Geek& geek = layer->add(std::move(made));
            geek.gotoAndPlay(kind);
            placeInLane(geek, choice.lane);
            // Starts a full geek's width beyond the stage's right edge, and 30 further when the
            // lane choice reports an even match.
            geek.setX(stagewidth + geek.width() + (choice.even ? 30 : 0));
            if (auto* walk = geek.child<rt::Clip>("char_mc")) walk->gotoAndPlay(1);
            geek.lane = choice.lane;
            geek.swap = rules::levelRow(level).swap;
            geek.dist_m = disto[rules::randomInt(random(), 0, 2)];
            geek.currspeed = geekSpeed;
            laneList(choice.lane).push_back(rt::Ref<Geek>(&geek));
            enemyarray.push_back(rt::Ref<Geek>(&geek));
        }
    }
    // Counts the attempt even when no geek could be made or the layer is absent, so the level
    // still reaches its end.
    ++count;
}

void game_mc_2::moveGeeks() {
    rt::Clip* heroine = player.get();
    // Walks a copy because removeGeek erases from enemyarray during the pass; the index check
    // below skips geeks that have left the list since.
    std::vector<rt::Ref<Geek>> pass = enemyarray;
    for (const rt::Ref<Geek>& ref : pass) {
        Geek* geek = ref.get();
        if (!geek || indexOf(enemyarray, geek) < 0) continue;
        geek->setX(geek->x() - geek->currspeed);
        if (level == 0) tutorialTriggers(*geek);
        if (heroine && geek->swap && distance(*geek, *heroine) <= geek->dist_m) {
            // Cleared before the draw, so a geek gets one chance to switch even if the draw keeps
            // it in its lane.
            geek->swap = false;
            int to = rules::switchedLane(geek->lane, draw());
            if (to != geek->lane) placeInLane(*geek, to);
        }
        if (geek->x() <= rules::kRemoveX) {
            removeGeek(*geek);
        } else if (heroine && distance(*geek, *heroine) <= rules::kCatchDistance && heroine->x() <= geek->x()) {
            catchHeroine(*geek, indexOf(enemyarray, geek));
        }
    }
}

void game_mc_2::catchHeroine(Geek& geek, int index) {
    // Kept now because playGeek destroys the caught geek before the duel shows the same frame.
    tk = geek.currentFrame();
    pauseGame = true;
    pauseAll();
    kissflag = false;
    temp_mc = rt::Ref<Geek>(&geek);
    temp_i = index;
    next_mc_ = index >= 0 && index + 1 < static_cast<int>(enemyarray.size()) ? enemyarray[index + 1] : rt::Ref<Geek>();
    NL_Statics& statics = NL_DocumentClass::statics(movie());
    if (statics.firstgeek) {
        statics.firstgeek = false;
        if (auto* panel = clip("geekpanel_mc")) {
            panel->setY(0);
            panel->setVisible(true);
        }
        gamepos = true;
        return;
    }
    duelStart_.cancel();
    duelStart_ = runtime().scheduler().callLater(*this, rules::kDuelDelayMs, [this] { playGeek(); });
}

void game_mc_2::playGeek() {
    gamepos = false;
    // By identity: only geeks still listed leave, whatever happened to the list since the catch.
    if (Geek* next = next_mc_.get(); next && indexOf(enemyarray, next) >= 0) removeGeek(*next);
    if (Geek* caught = temp_mc.get(); caught && indexOf(enemyarray, caught) >= 0) removeGeek(*caught);
    next_mc_.reset();
    // When the panel's button starts the duel, this keeps a waiting timer from starting it again.
    duelStart_.cancel();
    if (auto* panel = clip("geekpanel_mc")) panel->setVisible(false);
    if (auto* duel = clip("minigame_mc")) {
        duel->gotoAndStop(2);
        if (auto* geek = duel->child<rt::Clip>("geek_mc")) geek->gotoAndStop(tk);
    }
}

void game_mc_2::removeGeek(Geek& geek) {
    auto& lane = laneList(geek.lane);
    if (!lane.empty()) lane.erase(lane.begin());
    int index = indexOf(enemyarray, &geek);
    if (index >= 0) enemyarray.erase(enemyarray.begin() + index);
    // Comes last, since the geek must not be used once its clip is destroyed.
    if (auto* layer = clip("enemy_mc"); layer && geek.parent() == layer) layer->destroyChild(geek);
}

}  // namespace mighty_beau
