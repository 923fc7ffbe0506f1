#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "runtime/events/event_target.h"

namespace rt {

/// A sign-in or unlock result; id is the achievement's for an unlock, empty for a sign-in.
class GameServiceEvent : public Event {
public:
    GameServiceEvent(std::string_view type, bool success, std::string id = {})
        : Event(type), success(success), id(std::move(id)) {}
    bool success;
    std::string id;
};

/// Stand-in for the platform game service. Calls are traced; nothing answers until the driver
/// does, unless auto-answer is on (interactive runs), which answers every request with success.
class GameService : public EventTarget {
public:
    static constexpr std::string_view kSignInResult = "signInResult";  // a GameServiceEvent
    static constexpr std::string_view kUnlockResult = "unlockResult";  // a GameServiceEvent with the id
    static constexpr std::string_view kSignedOut = "signedOut";

    explicit GameService(Runtime& runtime);

    void signIn();
    void signOut();
    /// True only after a successful sign-in and until a sign-out; traced as a call.
    [[nodiscard]] bool isSignedIn();
    void unlock(std::string id);
    void showAchievements();
    /// The achievements screen covers the app until the player closes it.
    [[nodiscard]] bool achievementsShown() const { return achievementsShown_; }
    /// Every id unlock() was called with, once each, first call first: what the screen lists.
    [[nodiscard]] const std::vector<std::string>& unlockRequests() const { return unlockRequests_; }

    // Driver. Answers are dispatched on this object; auto-answers arrive on the clock, never inside the call.
    void setAutoAnswer(bool on);
    void answerSignIn(bool success);
    void answerUnlock(std::string id, bool success);
    /// The player signed out outside the app.
    void reportSignedOut();
    /// The player closed the achievements screen; traced. Not shown: nothing happens.
    void dismissAchievements();

private:
    void record(std::string details);

    bool signedIn_ = false;
    bool autoAnswer_ = false;
    bool achievementsShown_ = false;
    std::vector<std::string> unlockRequests_;
};

}  // namespace rt
