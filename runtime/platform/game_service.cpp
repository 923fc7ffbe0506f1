/*
 * Records sign-in and unlock requests and turns their answers into events. A request changes no
 * sign-in state by itself: answerSignIn() does that, called by the driver or, with auto-answer on,
 * by the scheduler. The answer and report methods work inside runtime().enter, updating state
 * first, then tracing, then dispatching.
 */
#include "runtime/platform/game_service.h"

#include <algorithm>

#include "runtime/movie/runtime.h"

namespace rt {

namespace {

constexpr std::string_view kChannel = "gameservice";

}  // namespace

GameService::GameService(Runtime& runtime) : EventTarget(runtime.systemMovie()) {}

void GameService::record(std::string details) { runtime().trace().write(kChannel, std::move(details)); }

void GameService::signIn() {
    record("sign-in");
    // autoAnswer_ is read when the request is made, so switching it on later does not answer
    // earlier requests.
    if (autoAnswer_) static_cast<void>(runtime().scheduler().callLater(*this, 0, [this] { answerSignIn(true); }));
}

void GameService::signOut() {
    signedIn_ = false;
    record("sign-out");
}

bool GameService::isSignedIn() {
    record(std::string("is-signed-in answer=") + Trace::flag(signedIn_));
    return signedIn_;
}

void GameService::unlock(std::string id) {
    record("unlock id=" + Trace::quote(id));
    // The list keeps one entry per id, while the trace and the answer happen on every call:
    // unlocking a, b, a leaves [a, b] but writes three lines. The id is copied here because the
    // callback below takes the original.
    if (std::find(unlockRequests_.begin(), unlockRequests_.end(), id) == unlockRequests_.end())
        unlockRequests_.push_back(id);
    if (autoAnswer_)
        static_cast<void>(runtime().scheduler().callLater(*this, 0, [this, id = std::move(id)] { answerUnlock(id, true); }));
}

void GameService::showAchievements() {
    achievementsShown_ = true;
    record(std::string("show-achievements signed-in=") + Trace::flag(signedIn_));
}

void GameService::dismissAchievements() {
    if (!achievementsShown_) return;
    achievementsShown_ = false;
    record("dismiss-achievements");
}

void GameService::setAutoAnswer(bool on) {
    autoAnswer_ = on;
    record(std::string("auto-answer ") + Trace::flag(on));
}

void GameService::answerSignIn(bool success) {
    runtime().enter([&] {
        // Set before the dispatch, so a listener that calls isSignedIn() already gets the new
        // answer.
        signedIn_ = success;
        record(std::string("sign-in-result success=") + Trace::flag(success));
        GameServiceEvent e(kSignInResult, success);
        dispatchEvent(e);
    });
}

void GameService::answerUnlock(std::string id, bool success) {
    runtime().enter([&] {
        // Traced before the event is built, because the event takes the id by move.
        record("unlock-result id=" + Trace::quote(id) + " success=" + Trace::flag(success));
        GameServiceEvent e(kUnlockResult, success, std::move(id));
        dispatchEvent(e);
    });
}

void GameService::reportSignedOut() {
    runtime().enter([&] {
        signedIn_ = false;
        record("signed-out");
        Event e(kSignedOut);
        dispatchEvent(e);
    });
}

}  // namespace rt
