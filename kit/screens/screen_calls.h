#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "kit/manager/events/events_manager.h"
#include "runtime/display/stage.h"
#include "runtime/events/event.h"
#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/analytics.h"
#include "runtime/platform/platform.h"
#include "runtime/timeline/clip.h"

namespace kit {

/// A service event for the hub: plain, without data, on the stage itself (the hub listens there).
inline void sendService(const rt::DisplayObject& from, std::string_view type) {
    if (rt::Stage* stage = from.stage()) {
        rt::Event e(type);
        stage->dispatchEvent(e);
    }
}

inline void logEvent(const rt::Object& from, std::string_view name, const rt::Analytics::Params& params = {}) {
    from.runtime().platform().analytics().logEvent(name, params);
}

/// A screen's library clip by class name, named "ui" for paths.
inline std::unique_ptr<rt::Clip> makeUI(rt::Movie& movie, std::string_view className) {
    auto ui = movie.library().make(className);
    if (ui) ui->setName("ui");
    return ui;
}

/// A child clip by dotted path, null when the current frames do not hold it (or there is no parent).
inline rt::Clip* part(const rt::Container* in, std::string_view path) { return in ? in->child<rt::Clip>(path) : nullptr; }

/// A clip moved to a frame and stopped there; an absent clip is skipped.
inline void show(rt::Clip* clip, int frame) {
    if (clip) clip->gotoAndStop(frame);
}

/// The number after the last underscore of a name ("t_2" → 2, "item_3" → 3); -1 without one.
inline int numberAfterUnderscore(std::string_view name) {
    auto at = name.rfind('_');
    if (at == std::string_view::npos || at + 1 >= name.size()) return -1;
    int n = 0;
    for (char c : name.substr(at + 1)) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

/// Wires a button's clicks through a screen's registry; an absent button is skipped.
inline void wire(EventsManager& registry, rt::DisplayObject* button, rt::Handler onClick) {
    if (!button) return;
    button->buttonMode = true;
    registry.addListener(*button, rt::events::kClick, std::move(onClick));
}

}  // namespace kit
