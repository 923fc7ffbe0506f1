#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/events/event_target.h"

namespace rt {

class Settings;

/// A labelled alert button; an empty handler only closes the alert.
struct AlertButton {
    std::string label;
    Handler onAnswer;
};

/// Stand-in for the native alert dialog. Headless, open alerts are listed with their texts and the
/// driver answers them by label; the answer's handler gets a TextEvent of type kAlertAnswer with
/// the label, inside runtime.enter, and only while its owner lives.
class NativeAlert : public EventTarget {
public:
    static constexpr std::string_view kAlertAnswer = "alertAnswer";

    struct Open {
        uint64_t id;
        std::string title, message;
        std::vector<std::string> labels;
    };

    NativeAlert(Runtime& runtime, const Settings& settings);

    /// From the settings; traced as a call.
    [[nodiscard]] bool isSupported();
    /// Where alerts are not supported the call is traced and nothing opens.
    void show(std::string title, std::string message, AlertButton first, std::optional<AlertButton> second = std::nullopt);

    // Driver.
    /// Oldest first.
    [[nodiscard]] std::vector<Open> openAlerts() const;
    /// Presses the button of that label on the newest open alert that has one, which closes it
    /// before its handler runs; false when no open alert has such a button.
    bool answer(std::string_view label);

private:
    struct Shown {
        Open texts;
        std::vector<AlertButton> buttons;
    };

    bool supported_;
    uint64_t nextId_ = 1;
    std::vector<Shown> open_;
};

}  // namespace rt
