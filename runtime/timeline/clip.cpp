/*
 * Keeps a clip on one frame of its timeline, with the placed children and the script that belong
 * to that frame. Jumps from code go through goTo(), playback steps through advance(), and both
 * meet in enterFrame(), which raises visit_, builds the frame and, for jumps, queues the script.
 * The runtime later calls runScript() with a frame and a visit, and a run whose visit is out of
 * date is dropped. placed_ runs parallel to def_->placed and remembers which instance stands for
 * each entry, so buildFrame() can keep, end or make children one by one.
 */
#include "runtime/timeline/clip.h"

#include <algorithm>

#include "runtime/display/stage.h"
#include "runtime/display/text_field.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"

namespace rt {

Clip::Clip(Movie& movie, const ClipDef* def) : Container(movie), def_(def) {
    if (def_) {
        setClassName(def_->className);
        setArt(def_->art);
        placed_.resize(def_->placed.size());
        playing_ = !def_->stopped && totalFrames() > 1;
    }
    // Visits count from 1 because 0 in parked_ means that no script is waiting. The script itself
    // is looked up when it runs, so one registered after construction still counts for frame 1.
    visit_ = 1;
    buildFrame(1);
    runtime().queueScript(*this, 1);
}

Clip::Clip(Movie& movie, std::string_view className) : Clip(movie, movie.library().clipDef(className)) {
    if (!def_) setClassName(std::string(className));
}

Clip::~Clip() = default;

std::string Clip::currentLabel() const {
    if (!def_) return {};
    const std::string* best = nullptr;
    int bestFrame = 0;
    // Labels need not be sorted. With labels at 1 and 5, frame 4 gives the label at 1; of two on
    // the same frame, the later entry wins.
    for (const auto& [f, label] : def_->labels)
        if (f <= frame_ && f >= bestFrame) {
            bestFrame = f;
            best = &label;
        }
    return best ? *best : std::string();
}

std::string Clip::currentFrameLabel() const {
    if (!def_) return {};
    for (const auto& [f, label] : def_->labels)
        if (f == frame_) return label;
    return {};
}

int Clip::frameOf(std::string_view label) const {
    if (!def_) return 0;
    // Clamped so that a found label always gives a real frame, leaving 0 to mean not found: a
    // label at 12 in a 10-frame clip gives 10.
    for (const auto& [f, l] : def_->labels)
        if (l == label) return std::clamp(f, 1, totalFrames());
    return 0;
}

void Clip::gotoAndStop(int frame) { goTo(frame, false); }
void Clip::gotoAndPlay(int frame) { goTo(frame, true); }
void Clip::gotoAndStop(std::string_view label) { resolveLabel(label, false); }
void Clip::gotoAndPlay(std::string_view label) { resolveLabel(label, true); }
void Clip::nextFrame() { goTo(frame_ + 1, false); }
void Clip::prevFrame() { goTo(frame_ - 1, false); }

void Clip::resolveLabel(std::string_view label, bool play) {
    int f = frameOf(label);
    if (f == 0) {
        runtime().trace().write("timeline", "unknown-label clip=" + Trace::quote(className()) +
                                                " label=" + Trace::quote(label));
        return;
    }
    goTo(f, play);
}

void Clip::goTo(int frame, bool play) {
    frame = std::clamp(frame, 1, totalFrames());
    playing_ = play && totalFrames() > 1;
    // Going to the current frame only changes whether the clip plays: nothing is rebuilt and its
    // script does not run again. nextFrame() on the last frame ends here too, because of the
    // clamp.
    if (frame == frame_) return;
    enterFrame(frame, true);
}

void Clip::enterFrame(int frame, bool fromCode) {
    frame_ = frame;
    // A new number outdates script runs still queued for earlier visits, and clearing parked_
    // drops a script that was waiting for the stage.
    ++visit_;
    parked_ = 0;
    buildFrame(frame);
    if (traceFrames_) traceFrame();
    if (fromCode) runtime().queueScript(*this, frame);
}

bool Clip::advance() {
    if (!playing_ || totalFrames() <= 1) return false;
    // Playback wraps from the last frame to 1. Nothing is queued for it here; the true result
    // tells the caller that a new frame was entered.
    enterFrame(frame_ >= totalFrames() ? 1 : frame_ + 1, false);
    return true;
}

void Clip::runScript(int frame, uint64_t visit) {
    // The frame alone is not enough. Going from 1 (visit 1) to 5, 7 and 5 again makes visits 2, 3
    // and 4; the run queued for frame 5 at visit 2 is dropped and the one at visit 4 goes ahead.
    if (visit != visit_ || frame != frame_) return;
    if (!onStage()) {
        parked_ = visit;
        return;
    }
    parked_ = 0;
    auto it = scripts_.find(frame);
    if (it == scripts_.end()) return;
    auto script = it->second;  // the script may replace itself
    script();
}

void Clip::unpark() {
    // Queues the waiting script instead of calling it, and clears parked_ first so that a second
    // call does not queue it twice.
    if (parked_ == visit_ && parked_ != 0) {
        parked_ = 0;
        runtime().queueScript(*this, frame_);
    }
}

void Clip::setTraceFrames(bool on) {
    traceFrames_ = on;
    if (on) traceFrame();  // where it stands now
}

void Clip::traceFrame() {
    std::string label = currentFrameLabel();
    runtime().trace().write("frame", "movie=" + Trace::quote(movie().name()) + " frame=" + std::to_string(frame_) +
                                         (label.empty() ? "" : " label=" + Trace::quote(label)));
}

void Clip::addFrameScript(int frame, std::function<void()> script) {
    frame = std::clamp(frame, 1, totalFrames());
    if (!script) {
        scripts_.erase(frame);  // an empty script clears the frame's
        return;
    }
    scripts_[frame] = std::move(script);
}

void Clip::addFrameScript(std::string_view label, std::function<void()> script) {
    // An unknown label gives 0 and the script is dropped without a trace line, unlike a jump to an
    // unknown label.
    if (int f = frameOf(label)) addFrameScript(f, std::move(script));
}

void Clip::buildFrame(int frame) {
    if (!def_) return;
    // Children whose span ended go first; new ones are all in place before any of them is announced
    // to the stage, so no listener sees the frame half built.
    std::vector<Ref<DisplayObject>> ending;
    for (size_t i = 0; i < def_->placed.size(); ++i) {
        DisplayObject* have = placed_[i].get();
        // A child that code moved to another parent is not destroyed, only forgotten by the reset
        // below.
        if (have && have->parent() == this && !def_->placed[i].frames.covers(frame)) ending.push_back(placed_[i]);
        if (!def_->placed[i].frames.covers(frame)) placed_[i].reset();
    }
    // Looked up again, so an entry that vanished or changed parent during an earlier
    // destroyChild() is skipped.
    for (auto& r : ending)
        if (DisplayObject* o = r.get(); o && o->parent() == this) destroyChild(*o);

    std::vector<Ref<DisplayObject>> made;
    for (size_t i = 0; i < def_->placed.size(); ++i) {
        const Placed& p = def_->placed[i];
        if (!p.frames.covers(frame)) continue;
        DisplayObject* have = placed_[i].get();
        // A kept child is left as it is, including changes code made to it. One that was taken out
        // of this clip is made anew: with span 1 to 10, removed on frame 3, it is back on frame 4.
        if (have && have->parent() == this) continue;
        placed_[i] = Ref<DisplayObject>(&insertChild(makePlaced(p), depthOf(i), false));
        made.push_back(placed_[i]);
    }
    // Masks wait until all children exist, since a mask may be a sibling later in the list. Kept
    // children are set again because their mask may be a new instance.
    for (size_t i = 0; i < def_->placed.size(); ++i) {
        const std::string& mask = def_->placed[i].mask;
        DisplayObject* o = placed_[i].get();
        if (!mask.empty() && o && o->parent() == this) o->setMask(childByName(mask));
    }
    if (!stage()) return;
    // Parent and stage are checked for each child, since an earlier joined() call may have changed
    // either.
    for (auto& r : made)
        if (DisplayObject* o = r.get(); o && o->parent() == this && stage()) stage()->joined(*o);
}

std::unique_ptr<DisplayObject> Clip::makePlaced(const Placed& p) {
    std::unique_ptr<DisplayObject> made;
    if (!p.className.empty()) made = movie().library().make(p.className);
    // Without a class, or when the library makes nothing for it, the entry's own art is shown; the
    // class name is still kept on a plain clip.
    if (!made) {
        if (const auto* text = std::get_if<TextArt>(&p.art)) {
            made = std::make_unique<TextField>(movie(), *text);
        } else {
            auto plain = std::make_unique<Clip>(movie());
            plain->setArt(p.art);
            if (!p.className.empty()) plain->setClassName(p.className);
            made = std::move(plain);
        }
    }
    made->setName(p.name);
    made->setPosition(p.x, p.y);
    made->setScaleX(p.scaleX);
    made->setScaleY(p.scaleY);
    made->setRotation(p.rotation);
    made->setAlpha(p.alpha);
    made->setVisible(p.visible);
    if (p.className.empty() && !std::holds_alternative<NoArt>(p.art)) {
        // Art is part of this clip's look, except named art beside library instances: that stands for
        // an instance of its own (a hit area, a button drawn as one shape).
        bool fromParts = std::all_of(def_->placed.begin(), def_->placed.end(),
                                     [](const Placed& q) { return q.className.empty(); });
        // For example, art named "hit" beside an entry with a class is not marked, but it is when
        // no entry of this clip has a class.
        if (p.name.empty() || std::holds_alternative<TextArt>(p.art) || fromParts) made->setPlacedArt();
    }
    if (auto* clip = dynamic_cast<Clip*>(made.get())) {
        // A new clip already stands on frame 1, so only other start frames need a jump. The jump
        // also decides playing, so stop() is needed separately for a stopped clip on frame 1.
        if (p.startFrame != 1) clip->goTo(p.startFrame, !p.stopped);
        if (p.stopped) clip->stop();
    }
    return made;
}

// Below the next placed sibling that exists, else above the previous one, else at the bottom.
size_t Clip::depthOf(size_t index) const {
    size_t position = 0;
    bool found = false;
    for (size_t j = index + 1; j < placed_.size(); ++j) {
        DisplayObject* o = placed_[j].get();
        if (o && o->parent() == this) {
            size_t at = static_cast<size_t>(childIndex(*o));
            // The lowest index is taken because the child order may differ from the placed order.
            // If entry 0 is child 0, entry 2 is child 1 and entry 1 is missing, entry 1 goes in at
            // 1.
            position = found ? std::min(position, at) : at;
            found = true;
        }
    }
    if (found) return position;
    // Tests j before lowering it, so index 0 skips the loop and the unsigned counter does not wrap
    // inside it.
    for (size_t j = index; j-- > 0;) {
        DisplayObject* o = placed_[j].get();
        if (o && o->parent() == this) return static_cast<size_t>(childIndex(*o)) + 1;
    }
    return 0;
}

}  // namespace rt
