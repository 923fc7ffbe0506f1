/*
 * Turns calls from the host into traced events for the app's listeners, and carries exit and
 * outgoing links the other way. Each notification runs inside runtime_.enter and is traced before
 * it is dispatched; deactivate and exit write the dirty stores last, so changes made by listeners
 * are saved too. Links are recorded first and reach the system's opener only when it is enabled
 * and the scheme is allowed.
 */
#include "runtime/app/application.h"

#include <spawn.h>
#include <sys/wait.h>

#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"

extern char** environ;

namespace rt {

namespace {

const char* keyName(Key k) {
    switch (k) {
        case Key::Back: return "back";
        case Key::Menu: return "menu";
        default: return "other";
    }
}

// Only web and store addresses go to the opener: anything else (or a leading "-") could be read
// as a file or an option by it.
bool openable(const std::string& url) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. It is case-sensitive: a scheme in capitals is refused.
    for (const char* scheme : {"http://", "https://", "market://"})
        if (url.rfind(scheme, 0) == 0) return true;
    return false;
}

// Hands an address to the desktop's opener as one argument, without a shell.
bool spawnOpener(const std::string& url) {
    // WNOHANG keeps this from blocking: the call gives 0 while children still run and -1 when
    // there are none, and both end the loop.
    while (waitpid(-1, nullptr, WNOHANG) > 0) {}  // reap openers that have finished
    pid_t pid;
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    // Zero means the child was started; its exit status is not looked at.
    return posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) == 0;
}

}  // namespace

Application::Application(Runtime& runtime) : EventTarget(runtime.systemMovie()), runtime_(runtime) {}

void Application::activate() {
    runtime_.enter([&] {
        // Set before the event goes out, so a listener that asks active() sees the new state.
        active_ = true;
        runtime_.trace().write("app", "activate");
        Event e(events::kActivate);
        dispatchEvent(e);
    });
}

void Application::deactivate() {
    runtime_.enter([&] {
        active_ = false;
        runtime_.trace().write("app", "deactivate");
        Event e(events::kDeactivate);
        dispatchEvent(e);
        runtime_.writeDirtyStores("deactivate");
    });
}

void Application::networkChange() {
    runtime_.enter([&] {
        runtime_.trace().write("app", "network-change");
        Event e(events::kNetworkChange);
        dispatchEvent(e);
    });
}

bool Application::keyDown(Key key, std::string name) {
    bool cancelled = false;
    runtime_.enter([&] {
        runtime_.trace().write("app", std::string("key ") + keyName(key) + (key == Key::Other ? " name=" + Trace::quote(name) : ""));
        KeyEvent e(events::kKeyDown, key, std::move(name));
        cancelled = !dispatchEvent(e);
        // exit() opens its own enter inside this one, so enter must allow nesting.
        if (!cancelled && key == Key::Back) exit();
    });
    return cancelled;
}

void Application::invoke(std::string reason, std::vector<std::string> arguments) {
    runtime_.enter([&] {
        std::string args;
        for (const auto& a : arguments) args += (args.empty() ? "" : ",") + Trace::quote(a);
        // The trace line has to be built before the event, which moves reason and arguments away.
        runtime_.trace().write("app", "invoke reason=" + Trace::quote(reason) + " args=[" + args + "]");
        InvokeEvent e(std::move(reason), std::move(arguments));
        dispatchEvent(e);
    });
}

void Application::exit() {
    if (exited_) return;
    // Set before the event, so a listener that calls exit() again returns at once instead of
    // recursing.
    exited_ = true;
    runtime_.enter([&] {
        runtime_.trace().write("app", "exit");
        Event e(events::kExiting);
        dispatchEvent(e);
        runtime_.writeDirtyStores("exit");
    });
}

void Application::openLink(const std::string& url) {
    if (url.empty()) {
        runtime_.trace().write("link", "empty-address-ignored");
        return;
    }
    // Recorded before the opener's checks, so openedLinks() also lists addresses that are then
    // refused for their scheme.
    links_.push_back(url);
    runtime_.trace().write("link", "open url=" + Trace::quote(url));
    if (!systemOpener_) return;
    if (!openable(url)) {
        runtime_.trace().write("link", "not-opened reason=\"scheme\" url=" + Trace::quote(url));
        return;
    }
    if (!spawnOpener(url)) runtime_.trace().write("link", "opener-failed url=" + Trace::quote(url));
}

}  // namespace rt
