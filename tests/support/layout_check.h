#pragma once
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/stage.h"
#include "runtime/display/text_field.h"
#include "runtime/display/text_layout.h"
#include "runtime/events/event.h"

namespace test_support {

/// What a player needs on a screen hosted in the hub must lie clear of what the hub lays over it:
/// the top banner (centred, at the standard size, on a 1024 x 768 screen), the mute button, the
/// home button and the promotion sticker's spot.
struct Covering {
    std::string what;
    rt::Rect box;
};

inline std::vector<Covering> hubCoverings(const rt::Stage& stage) {
    // The standard 320 x 50 banner, centred at the top of a 1024 x 768 screen.
    std::vector<Covering> out{{"the top banner", {352, 0, 320, 50}}};
    const rt::Container* hub = stage.numChildren() ? dynamic_cast<const rt::Container*>(stage.childAt(0)) : nullptr;
    if (!hub) return out;
    for (const char* name : {"volumeControl", "btnHome"}) {
        const rt::DisplayObject* control = hub->childByName(name);
        if (control && control->visible()) out.push_back({name, control->bounds(&stage)});
    }
    if (const rt::DisplayObject* sticker = hub->childByName("gs_StickerLoader"); sticker && sticker->visible())
        out.push_back({"gs_StickerLoader", {sticker->x(), sticker->y(), 160, 140}});  // where its picture shows
    return out;
}

/// One thing on the screen that a player needs: a control (it answers presses) or a text.
struct Needed {
    std::string path;
    std::string kind;  // "control" or "text"
    rt::Rect box;      // stage space
    bool held = false;  // answers a press as it starts (a hold button)
};

namespace layout_detail {

inline bool answersPresses(const rt::DisplayObject& o) {
    return o.hasEventListener(rt::events::kMouseDown) || o.hasEventListener(rt::events::kMouseUp) ||
           o.hasEventListener(rt::events::kClick) || o.buttonMode;
}

// Where the lines of a text stand inside its box (its own space), from how the runtime lays them out.
inline rt::Rect inkBox(rt::Rect box, const std::string& text, double size, rt::TextAlign align) {
    const double inner = rt::lineWidthIn(box);
    double widest = 0;
    auto lines = rt::wrapText(text, size, inner);
    for (const std::string& line : lines) widest = std::max(widest, rt::textWidth(line, size));
    double x = box.x + rt::kTextGutter + (align == rt::TextAlign::Centre ? (inner - widest) / 2 : 0);
    return {x, box.y + rt::kTextGutter, widest, lines.size() * rt::textLineHeight(size)};
}

// The stage box of what an object shows as text, if it shows any.
inline std::optional<rt::Rect> textOn(const rt::DisplayObject& o, const rt::Stage& stage) {
    std::optional<rt::Rect> local;
    if (const auto* field = dynamic_cast<const rt::TextField*>(&o); field && !field->text().empty())
        local = inkBox(field->box(), field->text(), field->fontSize(), field->align());
    else if (const auto* t = std::get_if<rt::TextArt>(&o.art()); t && !t->text.empty())
        local = inkBox({t->x, t->y, t->width, t->height}, t->text, t->size, t->align);
    else if (const auto* b = std::get_if<rt::RoundRect>(&o.art()); b && !b->label.empty())
        local = rt::Rect{b->x, b->y, b->width, b->height};
    if (!local) return std::nullopt;
    rt::Rect whole = o.bounds(&stage), own = o.localBounds();
    if (own.width <= 0 || own.height <= 0) return whole;
    double sx = whole.width / own.width, sy = whole.height / own.height;  // no rotation on our screens
    return rt::Rect{whole.x + (local->x - own.x) * sx, whole.y + (local->y - own.y) * sy, local->width * sx,
                    local->height * sy};
}

inline void collect(const rt::DisplayObject& o, const rt::Stage& stage, const std::string& path, bool pressable,
                    std::vector<Needed>& out) {
    if (!o.visible() || o.alpha() <= 0) return;
    pressable = pressable && o.mouseEnabled();
    rt::Rect box = o.bounds(&stage);
    if (box.width > 0 && box.height > 0) {
        if (pressable && answersPresses(o))
            out.push_back({path, "control", box, o.hasEventListener(rt::events::kMouseDown)});
        else if (auto text = textOn(o, stage))
            out.push_back({path, "text", *text});
    }
    if (const auto* c = dynamic_cast<const rt::Container*>(&o)) {
        bool children = pressable && c->mouseChildren();
        for (int i = 0; i < c->numChildren(); ++i) {
            const rt::DisplayObject* child = c->childAt(i);
            collect(*child, stage, path + "." + (child->name().empty() ? "#" + std::to_string(i) : child->name()),
                    children, out);
        }
    }
}

inline bool overlaps(rt::Rect a, rt::Rect b) {
    constexpr double kTouching = 0.5;  // edges that meet do not cover
    return a.x + kTouching < b.x + b.width && b.x + kTouching < a.x + a.width && a.y + kTouching < b.y + b.height &&
           b.y + kTouching < a.y + a.height;
}

}  // namespace layout_detail

/// The controls and texts under `screen` (a module's root, or a screen of the hub) that are on show.
inline std::vector<Needed> neededOn(const rt::DisplayObject& screen, const rt::Stage& stage, const std::string& path) {
    std::vector<Needed> out;
    layout_detail::collect(screen, stage, path, true, out);
    return out;
}

/// One line for each needed thing that lies under a covering; empty when the screen is clear.
inline std::vector<std::string> coveredThings(const std::vector<Needed>& needed, const std::vector<Covering>& coverings) {
    std::vector<std::string> out;
    for (const Needed& n : needed)
        for (const Covering& c : coverings)
            if (layout_detail::overlaps(n.box, c.box)) out.push_back(n.kind + " " + n.path + " lies under " + c.what);
    return out;
}

/// Controls of the next screen that lie where a hold button of the screen before was: a press held
/// through the change must land on nothing.
inline std::vector<std::string> underHeldButtons(const std::vector<Needed>& before, const std::vector<Needed>& after) {
    std::vector<std::string> out;
    for (const Needed& held : before) {
        if (!held.held) continue;
        for (const Needed& n : after)
            if (n.kind == "control" && n.path != held.path && layout_detail::overlaps(n.box, held.box))
                out.push_back("control " + n.path + " lies where " + held.path + " was held");
    }
    return out;
}

}  // namespace test_support
