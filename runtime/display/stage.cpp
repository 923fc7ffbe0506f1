#include "runtime/display/stage.h"

#include "runtime/movie/runtime.h"
#include "runtime/timeline/clip.h"

namespace rt {

namespace {

template <class F>
void eachInTree(DisplayObject& top, const F& f) {
    f(top);
    if (Container* c = top.asContainer())
        for (const auto& child : c->children()) eachInTree(*child, f);
}

std::vector<Ref<DisplayObject>> snapshot(DisplayObject& top) {
    std::vector<Ref<DisplayObject>> out;
    eachInTree(top, [&](DisplayObject& o) { out.emplace_back(&o); });
    return out;
}

bool listenedBelow(const DisplayObject& o, std::string_view type) {
    if (o.listensFor(type)) return true;
    if (const Container* c = o.asContainer())
        for (const auto& child : c->children())
            if (listenedBelow(*child, type)) return true;
    return false;
}

// Whether a broadcast of `type` to a subtree reaches any listener. When none would, no listener
// runs that could add one on the way, so the broadcast can be skipped whole.
bool heardInTree(const DisplayObject& top, std::string_view type) {
    return top.heardOnPath(type) || listenedBelow(top, type);
}

// Own content or a visible descendant's lies under the point.
bool visibleHit(const DisplayObject& o, Point global) {
    if (!o.visible() || o.masking() || !o.insideMask(global)) return false;
    if (o.contentHit(o.globalToLocal(global))) return true;
    if (const Container* c = o.asContainer())
        for (const auto& child : c->children())
            if (visibleHit(*child, global)) return true;
    return false;
}

// The object under a point that takes presses, searching children topmost first. A container whose
// children do not take presses answers for its whole subtree.
DisplayObject* pick(DisplayObject& o, Point global) {
    if (!o.visible() || o.masking() || !o.insideMask(global)) return nullptr;  // a mask is only a shape
    Container* c = o.asContainer();
    if (!c) return o.mouseEnabled() && o.contentHit(o.globalToLocal(global)) ? &o : nullptr;
    if (!c->mouseChildren()) return c->mouseEnabled() && visibleHit(*c, global) ? c : nullptr;
    const auto& kids = c->children();
    bool hitBelow = false;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        DisplayObject& child = **it;
        if (!child.visible()) continue;
        if (DisplayObject* t = pick(child, global)) return t;
        if (!hitBelow && visibleHit(child, global)) hitBelow = true;
    }
    // Shapes of children that take no presses count as this container's own.
    if (c->mouseEnabled() && (hitBelow || c->contentHit(c->globalToLocal(global)))) return c;
    return nullptr;
}

}  // namespace

Stage::Stage(Movie& systemMovie) : Container(systemMovie) {
    stage_ = this;
    setName("stage");
}

const char* scaleModeName(ScaleMode mode) {
    switch (mode) {
        case ScaleMode::ShowAll: return "showAll";
        case ScaleMode::ExactFit: return "exactFit";
        case ScaleMode::NoBorder: return "noBorder";
        default: return "noScale";
    }
}

void Stage::setFrameRate(double rate) {
    frameRate_ = rate < 0 ? 0 : rate;
    runtime().trace().write("stage", "frame-rate " + Trace::number(frameRate_));
    runtime().frameRateChanged();
}

void Stage::setScaleMode(ScaleMode mode) {
    scaleMode_ = mode;
    runtime().trace().write("stage", std::string("scale-mode ") + scaleModeName(mode));
}

DisplayObject* Stage::hitTarget(Point stagePoint) const {
    const auto& kids = children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (DisplayObject* t = pick(**it, stagePoint)) return t;
    return nullptr;
}

void Stage::joined(DisplayObject& top) {
    eachInTree(top, [&](DisplayObject& o) { o.stage_ = this; });
    eachInTree(top, [&](DisplayObject& o) {
        if (Clip* clip = o.asClip()) clip->joinedStage();
    });
    if (!heardInTree(top, events::kAddedToStage)) return;
    for (auto& ref : snapshot(top)) {
        DisplayObject* o = ref.get();
        if (!o || o->stage_ != this || !o->heardOnPath(events::kAddedToStage)) continue;
        Event e(events::kAddedToStage);
        o->dispatchEvent(e);
    }
}

void Stage::leaving(DisplayObject& top) {
    if (!heardInTree(top, events::kRemovedFromStage)) return;
    auto all = snapshot(top);
    for (auto& ref : all) ref->leaving_ = true;
    for (auto& ref : all) {
        DisplayObject* o = ref.get();
        if (!o || !o->leaving_) continue;  // gone, or already through a removal of its own
        if (!o->heardOnPath(events::kRemovedFromStage)) continue;
        Event e(events::kRemovedFromStage);
        o->dispatchEvent(e);
    }
    for (auto& ref : all)
        if (DisplayObject* o = ref.get()) o->leaving_ = false;
}

void Stage::left(DisplayObject& top) {
    eachInTree(top, [&](DisplayObject& o) {
        o.stage_ = nullptr;
        ++o.stageSerial_;
    });
}

}  // namespace rt
