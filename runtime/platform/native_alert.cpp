/*
 * Keeps the open alerts in the order they were shown and lets the driver press a button by its
 * label. show() traces the alert and, where alerts are supported, stores its texts beside its
 * buttons; openAlerts() hands out copies of the texts alone. answer() removes the alert, then runs
 * the button's handler inside runtime().enter.
 */
#include "runtime/platform/native_alert.h"

#include <algorithm>

#include "runtime/movie/runtime.h"
#include "runtime/platform/settings.h"

namespace rt {

namespace {

constexpr std::string_view kChannel = "alert";

}  // namespace

NativeAlert::NativeAlert(Runtime& runtime, const Settings& settings)
    : EventTarget(runtime.systemMovie()), supported_(settings.alertsSupported()) {}

bool NativeAlert::isSupported() {
    runtime().trace().write(kChannel, std::string("is-supported answer=") + (supported_ ? "true" : "false"));
    return supported_;
}

void NativeAlert::show(std::string title, std::string message, AlertButton first, std::optional<AlertButton> second) {
    // An id is used up even when the alert does not open, so ids grow with each call but need not
    // be consecutive among open alerts.
    Shown shown{{nextId_++, std::move(title), std::move(message), {}}, {}};
    shown.buttons.push_back(std::move(first));
    if (second) shown.buttons.push_back(std::move(*second));
    std::string labels;
    for (const AlertButton& b : shown.buttons) {
        labels += (labels.empty() ? "" : ",") + Trace::quote(b.label);
        shown.texts.labels.push_back(b.label);
    }
    runtime().trace().write(kChannel, "show title=" + Trace::quote(shown.texts.title) + " message=" +
                                          Trace::quote(shown.texts.message) + " buttons=[" + labels + "]" +
                                          (supported_ ? "" : " unsupported"));
    if (supported_) open_.push_back(std::move(shown));
}

std::vector<NativeAlert::Open> NativeAlert::openAlerts() const {
    std::vector<Open> out;
    for (const Shown& s : open_) out.push_back(s.texts);
    return out;
}

bool NativeAlert::answer(std::string_view label) {
    auto has = [&](const Shown& s) {
        return std::any_of(s.buttons.begin(), s.buttons.end(), [&](const AlertButton& b) { return b.label == label; });
    };
    // Searching backwards finds the newest match: if alerts 1 and 2 both have "OK", alert 2 is
    // answered.
    auto it = std::find_if(open_.rbegin(), open_.rend(), has);
    if (it == open_.rend()) return false;
    // The handler is copied out because the erase below destroys the button that holds it. If both
    // buttons share the label, the first one wins.
    Handler handler;
    for (const AlertButton& b : it->buttons)
        if (b.label == label) {
            handler = b.onAnswer;
            break;
        }
    // A reverse iterator's base() is one element further on, hence the extra step: for the alert
    // at index 1, it.base() is index 2 and std::next(it).base() is index 1.
    open_.erase(std::next(it).base());  // closed before the handler runs, so it may open another alert
    runtime().enter([&] {
        runtime().trace().write(kChannel, "answer label=" + Trace::quote(label));
        // The owner may have been deleted while the alert was open. The press still counts, so
        // answer() returns true without running a handler.
        if (handler.empty() || !objectTable().alive(handler.owner)) return;
        TextEvent e(kAlertAnswer, std::string(label));
        handler(e);
    });
    return true;
}

}  // namespace rt
