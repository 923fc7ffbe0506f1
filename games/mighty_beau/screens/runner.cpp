/*
 * Runs the lane runner from the start of a level to the walk up to the hunk. The game frame loads
 * the level's row, places the background and the heroine, and hooks the input and frame listeners.
 * Each frame then handles pausing and spawning before it moves the progress bar, the background
 * and the geeks. Once endflag is set, the end scene scrolls in, the heroine walks to it, and the
 * hunk mini-game takes over. Two flags stop the run: pauseGame belongs to the runner, while
 * pauseGameNew follows the app and the hub.
 */
#include "games/mighty_beau/screens/game_mc_2.h"
#include "games/mighty_beau/screens/nl_document_class.h"
#include "games/mighty_beau/screens/service_calls.h"
#include "kit/sound/sound_manager.h"
#include "runtime/display/stage.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"

namespace mighty_beau {

Geek::Geek(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    // Each frame is one kind: the clip is started at its kind and holds it.
    for (int frame = 1; frame <= totalFrames(); ++frame) addFrameScript(frame, [this] { stop(); });
}

game_mc_2::game_mc_2(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript("game", [this] { gameFrame(); });
}

// Null when the clip is not placed directly in the module root; the game frame then plays as level
// 1.
NL_DocumentClass* game_mc_2::root() const { return dynamic_cast<NL_DocumentClass*>(parent()); }

bool game_mc_2::pauseGameNew() const { return NL_DocumentClass::statics(movie()).pauseGameNew; }

rt::Clip* game_mc_2::clip(std::string_view path) const { return child<rt::Clip>(path); }

// Lanes other than 0 and 1 share the last branch and give line2.
std::vector<rt::Ref<Geek>>& game_mc_2::laneList(int lane) { return lane == 0 ? line0 : lane == 1 ? line1 : line2; }

// Sets up a run from the root's current level; the root must have set it before this frame is
// entered.
void game_mc_2::gameFrame() {
    stop();
    int rootLevel = root() ? root()->level : 1;
    kit::NL_SoundManager::callBack(movie()).playSound(rootLevel % 2 == 1 ? "Level1and3Sound" : "Level2and4Sound", true);
    // The root counts levels from 1 and the runner from 0, so root level 3 becomes 2. The clamp
    // keeps the index inside the level table.
    level = std::clamp(rootLevel - 1, 0, rules::kLevels - 1);
    const rules::LevelRow& row = rules::levelRow(level);
    for (size_t lane = 0; lane < rules::kLanes.size(); ++lane) {
        playerpos[lane] = enemypos[lane] = rules::kLanes[lane].y;
        scalearr[lane] = rules::kLanes[lane].scale;
    }
    maxCount = row.maxCount;
    geektype = row.geektype;
    speed = row.speed;
    lifes = totallifes = rules::kLives;
    logEvent(*this, "Start Screen");
    if (auto* inst = clip("inst_mc")) inst->setVisible(level == 0);
    if (rt::Stage* s = stage()) {
        // Presses are taken on the stage, not on this clip. walkEnded() removes both listeners
        // before the mini-game begins.
        s->addEventListener(rt::events::kMouseDown, rt::Handler::bind<&game_mc_2::onPress>(*this));
        s->addEventListener(rt::events::kMouseUp, rt::Handler::bind<&game_mc_2::onRelease>(*this));
    }
    for (const char* life : {"life1", "life2", "life3"})
        if (auto* icon = childByName(life)) icon->setAlpha(1);
    if (auto* back = clip("back_mc")) {
        if (auto tile = movie().library().make("bg_mc1")) {
            rt::Clip& first = back->add(std::move(tile));
            first.setPosition(rules::kRemoveX, 0);
            temp1 = rt::Ref<rt::Clip>(&first);
        }
        if (auto tile = movie().library().make("bg_mc1"); tile && temp1) {
            rt::Clip& second = back->add(std::move(tile));
            // The second tile overlaps the first by 10, so no gap opens between them: a tile at 0
            // that is 800 wide puts the next at 790.
            second.setPosition(temp1->x() + temp1->width() - 10, 0);
            temp2 = rt::Ref<rt::Clip>(&second);
        }
    }
    addEventListener(rt::events::kEnterFrame, rt::Handler::bind<&game_mc_2::onFrame>(*this));
    if (auto* layer = clip("enemy_mc")) {
        if (auto made = movie().library().make("playerMC")) {
            rt::Clip& heroine = layer->add(std::move(made));
            heroine.setName("plyr1");
            heroine.setX(rules::kPlayerX);
            // The lane is set before placeInLane(), which receives it to put the heroine in her
            // starting lane.
            plrCounter = rules::kPlayerLane;
            placeInLane(heroine, plrCounter);
            heroine.play();
            player = rt::Ref<rt::Clip>(&heroine);
        }
    }
    geekSpeed = row.geekSpeed;
    if (auto* tutorial = clip("tutorial")) {
        if (level == 0) {
            tutorial->setVisible(true);
            changeTutorial();
        } else {
            tutorial->setVisible(false);
        }
    }
}

// Creates the timer on first use and reuses it later, so the spawn listener is added once and a
// restart does not double the geeks. The reset before the start makes the restart begin afresh.
void game_mc_2::startSpawnTimer() {
    if (!enemyTimer_) {
        enemyTimer_ = std::make_unique<rt::Timer>(*this, enemy_duration);
        enemyTimer_->addEventListener(rt::events::kTimer, rt::Handler::bind<&game_mc_2::createEnemy>(*this));
    }
    enemyTimer_->reset();
    enemyTimer_->start();
}

void game_mc_2::cancelSpawnTimer() {
    if (enemyTimer_) enemyTimer_->reset();
}

// Handles the outer pause first, then the restart countdown, then the movement. The countdown runs
// even while pauseGame is set, because it is reached before that test.
void game_mc_2::onFrame() {
    if (pauseGameNew()) {
        // Remembers that the pause stopped a running timer, so resuming does not start one that
        // was idle. On later paused frames the timer is already stopped and the flag stays set.
        if (spawnTimerRunning()) {
            cancelSpawnTimer();
            pauseCancelledTimer_ = true;
        }
        return;
    }
    if (pauseCancelledTimer_) {
        pauseCancelledTimer_ = false;
        startSpawnTimer();
    }
    // When the countdown reports its end, a geek appears at once and the timer supplies the
    // following ones.
    if (restart.frame(count)) {
        createEnemy();
        startSpawnTimer();
    }
    if (pauseGame) return;
    moveHeart();
    moveBackground();
    if (endflag && !done) makeEndScene();
    moveGeeks();
}

// Starts a short tween on each frame from the heart's present x to one step further, which gives a
// smooth glide. Once the heart reaches its stop the early return holds the bar as well, so the two
// stay in step.
void game_mc_2::moveHeart() {
    auto* heart = find("progressBar.heart");
    auto* bar = find("progressBar.scale_mc");
    if (!heart || heart->x() >= rules::kHeartStopX) return;
    const rules::LevelRow& row = rules::levelRow(level);
    (void)runtime().tweens().to(*heart, {.seconds = rules::kHeartTweenSeconds,
                                         .to = {{rt::Prop::X, heart->x() + row.heartStep}},
                                         .ease = rt::Ease::QuadOut,
                                         .owner = this});
    if (bar)
        (void)runtime().tweens().to(*bar, {.seconds = rules::kHeartTweenSeconds,
                                           .to = {{rt::Prop::ScaleX, bar->scaleX() + row.barStep}},
                                           .ease = rt::Ease::QuadOut,
                                           .owner = this});
}

// Scrolls both tiles and, once per run, replaces the first with the middle piece when it has fully
// left the screen: a tile 800 wide is swapped at x -800 or less.
void game_mc_2::moveBackground() {
    for (rt::Clip* tile : {temp1.get(), temp2.get()})
        if (tile) tile->setX(tile->x() - speed);
    rt::Clip* first = temp1.get();
    rt::Clip* last = temp2.get();
    if (swappedMiddle_ || !first || !last || first->x() > -first->width()) return;
    // Set before the piece is made, so the swap is attempted once even if the library returns
    // nothing.
    swappedMiddle_ = true;
    auto* back = clip("back_mc");
    auto made = movie().library().make("middlebg_mc");
    if (!back || !made) return;
    double x = last->x() + last->width() - 10;
    // Destroys the tile temp1 refers to, so first must not be used below; temp1 is then pointed at
    // the new piece, which keeps it scrolling.
    back->destroyChild(*first);
    rt::Clip& middle = back->add(std::move(made));
    middle.setPosition(x, 0);
    temp1 = rt::Ref<rt::Clip>(&middle);
}

void game_mc_2::makeEndScene() {
    // Set on entry, so onFrame() does not build a second scene on the next frame.
    done = true;
    auto* back = clip("back_mc");
    auto made = movie().library().make("myend_bg");
    if (!back || !made) return;
    rt::Clip& scene = back->add(std::move(made));
    scene.setName("endbg1");
    scene.setPosition(rules::kEndSceneX, 0);
    // The level is zero-based here and frames start at 1, so the first level plays from frame 1.
    if (auto* hunk = scene.child<rt::Clip>("hunk_mc")) hunk->gotoAndPlay(level + 1);
    endbg = rt::Ref<rt::Clip>(&scene);
    addEventListener(rt::events::kEnterFrame, rt::Handler::bind<&game_mc_2::moveEndScene>(*this));
}

// Scrolls the end scene at the background's speed until it reaches the walk start. It then removes
// itself and sets pauseGame, so the background stands still while the heroine walks.
void game_mc_2::moveEndScene() {
    rt::Clip* scene = endbg.get();
    if (pauseGame || !scene) return;
    scene->setX(scene->x() - speed);
    if (scene->x() > rules::kWalkStartX) return;
    removeEventListener(rt::events::kEnterFrame, rt::Handler::bind<&game_mc_2::moveEndScene>(*this));
    pauseGame = true;
    rt::Clip* heroine = player.get();
    auto* hunk = scene->find("hunk_mc");
    if (!heroine || !hunk) return;
    auto& tweens = runtime().tweens();
    // The target adds the hunk's x inside the scene to the scene's x and stops 40 short: 300 + 200
    // - 40 = 460. Only this tween has a completion callback, so walkEnded() runs once although
    // three tweens move her.
    walk_.push_back(tweens.to(*heroine, {.seconds = rules::kWalkSeconds,
                                         .to = {{rt::Prop::X, scene->x() + hunk->x() - 40}},
                                         .ease = rt::Ease::Linear,
                                         .onComplete = [this] { walkEnded(); },
                                         .owner = this}));
    walk_.push_back(tweens.to(*heroine, {.seconds = rules::kWalkSeconds,
                                         .to = {{rt::Prop::Y, hunk->y()}},
                                         .ease = rt::Ease::Linear,
                                         .owner = this}));
    walk_.push_back(tweens.to(*heroine, {.seconds = rules::kWalkScaleSeconds,
                                         .to = {{rt::Prop::ScaleX, rules::kWalkScale}, {rt::Prop::ScaleY, rules::kWalkScale}},
                                         .ease = rt::Ease::Linear,
                                         .owner = this}));
}

// Hands over to the hunk mini-game. The stage listeners are removed first, so presses made there
// no longer steer the runner.
void game_mc_2::walkEnded() {
    if (rt::Clip* heroine = player.get()) heroine->stop();
    duelStart_.cancel();
    if (rt::Stage* s = stage()) {
        s->removeEventListener(rt::events::kMouseDown, rt::Handler::bind<&game_mc_2::onPress>(*this));
        s->removeEventListener(rt::events::kMouseUp, rt::Handler::bind<&game_mc_2::onRelease>(*this));
    }
    if (auto* hunk = clip("minigame_hunk")) hunk->gotoAndStop(2);
    pauseAll();
}

// Freezes the walk animations on their first frame; the positions are held by pauseGame instead.
// References that no longer lead to a geek are skipped.
void game_mc_2::pauseAll() {
    if (rt::Clip* heroine = player.get()) heroine->gotoAndStop(1);
    for (const auto& ref : enemyarray)
        if (Geek* geek = ref.get())
            if (auto* walk = geek->child<rt::Clip>("char_mc")) walk->gotoAndStop(1);
}

// Resumes the restart countdown, which onFrame() then advances until spawning begins again. The
// caller clears pauseGame itself, as the duel does just before this call.
void game_mc_2::unPauseAll() {
    restart.resume();
    if (rt::Clip* heroine = player.get()) heroine->gotoAndPlay(1);
    for (const auto& ref : enemyarray)
        if (Geek* geek = ref.get())
            if (auto* walk = geek->child<rt::Clip>("char_mc")) walk->gotoAndPlay(1);
}

// Dims the icon numbered by the current lifes, so it has to be called before the count is lowered.
void game_mc_2::reduceHealth() {
    if (auto* icon = childByName("life" + std::to_string(lifes))) icon->setAlpha(0.5);
}

// Stops the spawning and nothing else; lives, lanes and speeds are set again when the game frame
// is entered.
void game_mc_2::resetAll() { cancelSpawnTimer(); }

}  // namespace mighty_beau
