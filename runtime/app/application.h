#pragma once
#include <string>
#include <vector>

#include "runtime/events/event_target.h"

namespace rt {

/// An invocation of the app: why it was started or called, and its arguments.
class InvokeEvent : public Event {
public:
    InvokeEvent(std::string reason, std::vector<std::string> arguments)
        : Event(events::kInvoke), reason(std::move(reason)), arguments(std::move(arguments)) {}
    std::string reason;
    std::vector<std::string> arguments;
};

/// The application object: lifecycle and key notifications, invocation, exit, and links opened
/// outside the app. Links are traced; a system opener is used only when enabled (the window build).
class Application : public EventTarget {
public:
    explicit Application(Runtime& runtime);

    void activate();
    void deactivate();
    void networkChange();
    /// A key press; returns true when a listener cancelled it. An uncancelled back key exits.
    bool keyDown(Key key, std::string name);
    void invoke(std::string reason, std::vector<std::string> arguments);
    /// Ends the app: "exiting", then every dirty store is written.
    void exit();
    [[nodiscard]] bool exitRequested() const { return exited_; }
    [[nodiscard]] bool active() const { return active_; }

    [[nodiscard]] const std::string& applicationId() const { return applicationId_; }
    void setApplicationId(std::string id) { applicationId_ = std::move(id); }

    /// Opens an address outside the app in a new window; an empty address is not opened.
    void openLink(const std::string& url);
    [[nodiscard]] const std::vector<std::string>& openedLinks() const { return links_; }
    /// The window build hands links to the system opener (one argument, no shell).
    void useSystemOpener(bool on) { systemOpener_ = on; }

private:
    Runtime& runtime_;
    std::string applicationId_;
    std::vector<std::string> links_;
    bool active_ = true;
    bool exited_ = false;
    bool systemOpener_ = false;
};

}  // namespace rt
