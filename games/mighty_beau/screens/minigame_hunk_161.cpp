/*
 * Runs a click game in which items fly toward a couple and must all be clicked before one reaches
 * it. Frame 2 calls startGame(), which collects the items, deals their places and adds the
 * listeners; onFrame() then moves them and tests for a loss, while onItem() counts catches. Both
 * finish through end(), which takes the listeners off and sends the document root to a label.
 * arrCurrObjects keeps the whole set for moving and cleaning up; itemList holds those that can
 * still cause a loss.
 */
#include "games/mighty_beau/screens/minigame_hunk_161.h"

#include <algorithm>
#include <string>

#include "games/mighty_beau/rules/hunk_rules.h"
#include "games/mighty_beau/screens/game_mc_2.h"
#include "games/mighty_beau/screens/nl_document_class.h"
#include "runtime/display/text_field.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/time/random.h"

namespace mighty_beau {

HunkItem::HunkItem(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    for (int frame = 1; frame <= totalFrames(); ++frame) addFrameScript(frame, [this] { stop(); });
}

minigame_hunk_161::minigame_hunk_161(rt::Movie& movie, const rt::ClipDef* def) : Clip(movie, def) {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { startGame(); });
}

// Level 0 also stands for a missing runner, so the clip then shows the couple's first frame and
// the click hints.
int minigame_hunk_161::runnerLevel() const {
    auto* runner = dynamic_cast<game_mc_2*>(parent());
    return runner ? runner->level : 0;
}

void minigame_hunk_161::startGame() {
    stop();
    totItem = rules::kHunkItems;
    itemFound = 0;
    itemList.clear();
    arrCurrObjects.clear();
    arrPos.clear();
    std::vector<rt::Point> placed;
    for (int i = 1; i <= totItem; ++i) {
        if (auto* item = child<HunkItem>("item" + std::to_string(i))) {
            placed.push_back({item->x(), item->y()});
            itemList.push_back(rt::Ref<HunkItem>(item));
            arrCurrObjects.push_back(rt::Ref<HunkItem>(item));
        }
    }
    // Entry i belongs to arrCurrObjects[i]; both have one entry per item found, which makes the
    // shared index below valid.
    arrPos = rules::shuffledPositions(placed, [this] { return movie().random().next(); });
    int level = runnerLevel();
    if (auto* timer = dynamic_cast<rt::TextField*>(find("timer_txt"))) timer->setText(rules::kHunkTimerText);
    if (auto* meter = child<rt::Clip>("kissmeter_mc")) meter->gotoAndStop(1);
    auto* couple = child<rt::Clip>("mygame_mc");
    if (couple) couple->gotoAndStop(level + 1);
    if (auto* inner = find("mygame_mc.couple_mc")) inner->setAlpha(1);
    rt::Point target = couple ? rt::Point{couple->x(), couple->y()} : rt::Point{};
    for (size_t i = 0; i < arrCurrObjects.size(); ++i) {
        HunkItem* item = arrCurrObjects[i].get();
        if (!item) continue;
        item->setPosition(arrPos[i].x, arrPos[i].y);
        item->setAlpha(1);
        item->setVisible(true);
        item->gotoAndStop(1);
        // The velocity is fixed here, from the new place to the couple's position, and is not
        // corrected in flight.
        rt::Point v = rules::itemVelocity(arrPos[i], target);
        item->vx = v.x;
        item->vy = v.y;
        if (level == 0)
            if (auto hint = movie().library().make("clickme_mc")) {
                hint->setName("clickme_mc");
                item->add(std::move(hint));
            }
        item->flying = true;
        item->buttonMode = true;
        item->addEventListener(rt::events::kMouseDown, rt::Handler::bind<&minigame_hunk_161::onItem>(*this));
    }
    addEventListener(rt::events::kEnterFrame, rt::Handler::bind<&minigame_hunk_161::onFrame>(*this));
    // A pending timer from an earlier start would hide the panel too soon in this one.
    info_.cancel();
    info_ = runtime().scheduler().callLater(*this, rules::kHunkInfoMs, [this] {
        if (auto* info = find("info_mc")) info->setVisible(false);
    });
}

void minigame_hunk_161::onFrame() {
    // Moving comes first so that the test below sees this frame's positions.
    for (const auto& ref : arrCurrObjects)
        if (HunkItem* item = ref.get(); item && item->flying) item->setPosition(item->x() + item->vx, item->y() + item->vy);
    auto* couple = find("mygame_mc");
    if (!couple) return;
    rt::Rect box = couple->bounds(this);
    for (const auto& ref : itemList) {
        HunkItem* item = ref.get();
        // Only the item's position point counts, not its drawn size; box is measured in this
        // clip's coordinates to match it.
        if (!item || !box.contains({item->x(), item->y()})) continue;
        item->flying = false;
        item->removeEventListener(rt::events::kMouseDown, rt::Handler::bind<&minigame_hunk_161::onItem>(*this));
        if (auto* inner = child<rt::Clip>("mygame_mc.couple_mc")) inner->gotoAndStop(1);
        end("hunkLose");
        // The root may have moved on by now, so the loop stops here; this also reports a single
        // loss when two items arrive together.
        return;
    }
}

void minigame_hunk_161::onItem(rt::Event& press) {
    auto* item = dynamic_cast<HunkItem*>(press.currentTarget());
    if (!item || !item->flying) return;
    // Out of itemList, the item can no longer lose the game; it stays in arrCurrObjects so that
    // clearArray() still hides it.
    std::erase_if(itemList, [item](const rt::Ref<HunkItem>& r) { return r.get() == item; });
    if (auto* hint = item->childByName("clickme_mc")) item->destroyChild(*hint);
    ++itemFound;
    item->gotoAndStop(2);
    item->flying = false;
    item->buttonMode = false;
    item->removeEventListener(rt::events::kMouseDown, rt::Handler::bind<&minigame_hunk_161::onItem>(*this));
    if (itemFound >= totItem) end("levelcomplete");
}

void minigame_hunk_161::clearArray() {
    removeEventListener(rt::events::kEnterFrame, rt::Handler::bind<&minigame_hunk_161::onFrame>(*this));
    for (const auto& ref : arrCurrObjects) {
        if (HunkItem* item = ref.get()) {
            item->flying = false;
            item->removeEventListener(rt::events::kMouseDown, rt::Handler::bind<&minigame_hunk_161::onItem>(*this));
            item->setVisible(false);
        }
    }
}

void minigame_hunk_161::end(std::string_view rootLabel) {
    // The listeners go first, so no later frame or press can end the game a second time once the
    // root has moved.
    clearArray();
    auto* runner = dynamic_cast<game_mc_2*>(parent());
    if (auto* root = runner ? dynamic_cast<NL_DocumentClass*>(runner->parent()) : nullptr) root->gotoAndStop(rootLabel);
}

}  // namespace mighty_beau
