/*
 * Reduces what the picture is drawn from to one 64-bit number, so that two moments can be compared
 * without keeping either scene. The stage tree is walked depth first, then the overlay layout is
 * added, all into one running digest. Values are mixed in a fixed order, and that order is part of
 * the result. Equal input gives equal numbers; different input may collide, though rarely.
 */
#include "app/front/scene_signature.h"

#include <cstring>
#include <string_view>
#include <type_traits>
#include <variant>

#include "app/front/overlay_layout.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/stage.h"
#include "runtime/display/text_field.h"

namespace app::front {

namespace {

// FNV-1a over the bytes of what is mixed in.
class Digest {
public:
    void bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        // The product wraps modulo 2^64, which is well defined for unsigned values. Each step
        // depends on the one before, so swapped bytes give another result.
        for (size_t i = 0; i < n; ++i) value_ = (value_ ^ p[i]) * 0x100000001B3ull;
    }
    template <class T>
    void add(const T& v) {
        // Keeps out types such as std::string, whose own bytes hold a pointer and not the text.
        // Strings must therefore be passed as std::string_view, as the callers do.
        static_assert(std::is_trivially_copyable_v<T>);
        bytes(&v, sizeof v);
    }
    void add(std::string_view s) {
        // The length goes first so that neighbouring texts cannot run together: "ab", "c" and "a",
        // "bc" differ.
        add(s.size());
        bytes(s.data(), s.size());
    }
    void add(const rt::Rect& r) {
        add(r.x), add(r.y), add(r.width), add(r.height);
    }
    [[nodiscard]] uint64_t value() const { return value_; }

private:
    uint64_t value_ = 0xCBF29CE484222325ull;
};

void addArt(Digest& d, const rt::Art& art) {
    // The kind is mixed in first, since a rectangle and an ellipse can have the same numbers.
    d.add(art.index());
    std::visit(
        [&d](const auto& a) {
            using Kind = std::decay_t<decltype(a)>;
            if constexpr (!std::is_same_v<Kind, rt::NoArt>) {
                d.add(rt::Rect{a.x, a.y, a.width, a.height});
                if constexpr (std::is_same_v<Kind, rt::RectArt> || std::is_same_v<Kind, rt::EllipseArt>) {
                    d.add(a.fill), d.add(a.line);
                } else if constexpr (std::is_same_v<Kind, rt::RoundRect>) {
                    d.add(a.radius), d.add(a.fill), d.add(a.line), d.add(a.labelColor);
                    d.add(std::string_view(a.label));
                } else if constexpr (std::is_same_v<Kind, rt::TextArt>) {
                    d.add(a.size), d.add(a.color), d.add(a.align);
                    d.add(std::string_view(a.text));
                }
            }
        },
        art);
}

void addObject(Digest& d, const rt::DisplayObject& o) {
    d.add(o.id().slot), d.add(o.id().generation);
    d.add(o.visible());
    // A hidden object counts by its id and flag alone, so changes beneath it leave the signature
    // as it was.
    if (!o.visible()) return;
    d.add(o.x()), d.add(o.y()), d.add(o.scaleX()), d.add(o.scaleY()), d.add(o.rotation()), d.add(o.alpha());
    d.add(o.smoothing);
    const rt::DisplayObject* mask = o.mask();
    // No mask is written as two zeros, which keeps the number of values the same. The mask enters
    // by id only; its shape is added where the walk meets it.
    d.add(mask ? mask->id().slot : 0u), d.add(mask ? mask->id().generation : 0u), d.add(o.masking() != nullptr);
    addArt(d, o.art());
    d.add(o.graphics().segments().size());
    for (const auto& s : o.graphics().segments()) {
        d.add(s.from.x), d.add(s.from.y), d.add(s.to.x), d.add(s.to.y), d.add(s.thickness), d.add(s.color);
    }
    d.add(o.filters().size());
    for (const rt::GlowFilter& g : o.filters()) d.add(g.color), d.add(g.blurX), d.add(g.blurY), d.add(g.strength);
    if (const auto* bitmap = dynamic_cast<const rt::Bitmap*>(&o)) {
        // Pixels enter by address, not by content, so the cost does not grow with the picture and
        // the signature has meaning only within one run.
        d.add(reinterpret_cast<uintptr_t>(bitmap->pixels().get()));
    } else if (const auto* field = dynamic_cast<const rt::TextField*>(&o)) {
        d.add(field->fontSize()), d.add(field->textColor()), d.add(field->align()), d.add(field->box());
        d.add(std::string_view(field->text()));
    }
    if (const rt::Container* c = o.asContainer()) {
        // Children are added in drawing order, so swapping two of them changes the signature.
        d.add(c->numChildren());
        for (int i = 0; i < c->numChildren(); ++i) addObject(d, *c->childAt(i));
    }
}

void addOverlays(Digest& d, const OverlayLayout& layout) {
    d.add(layout.stage), d.add(layout.unit);
    // The flag tells a missing banner from one whose box is all zeros.
    d.add(layout.banner.has_value());
    if (layout.banner) d.add(*layout.banner);
    d.add(layout.panels.size());
    for (auto p : layout.panels) d.add(p);
    d.add(layout.achievements.size());
    for (const std::string& row : layout.achievements) d.add(std::string_view(row));
    d.add(layout.alerts.size());
    for (const auto& a : layout.alerts) {
        // Text sizes and the inner text boxes are left out because they follow from the texts, the
        // unit and the dialog's box.
        d.add(a.id), d.add(std::string_view(a.title)), d.add(std::string_view(a.message)), d.add(a.dialog);
        d.add(a.buttons.size());
        for (const auto& b : a.buttons) d.add(std::string_view(b.label)), d.add(b.box);
    }
}

}  // namespace

uint64_t sceneSignature(const rt::Stage& stage, const OverlayLayout& overlays) {
    Digest d;
    d.add(stage.stageWidth()), d.add(stage.stageHeight());
    addObject(d, stage);
    addOverlays(d, overlays);
    return d.value();
}

}  // namespace app::front
