/*
 * Registers text commands that feed events and service answers into the running session. Each
 * handler takes an argument string and an error string, checks the words first, and returns false
 * with a usage line when they do not fit. The service, host and fixture commands do their work
 * inside Runtime::enter, while the rest call the platform's services directly. The small parsers
 * at the top turn words into values, and the handlers keep nothing of their own between calls.
 */
#include <charconv>
#include <sstream>

#include "app/driver.h"
#include "kit/host/host.h"
#include "runtime/display/stage.h"
#include "runtime/movie/movie.h"

namespace app {

namespace {

// The result says whether the word was known, and v carries its meaning. In "v = false, true" the
// comma operator stores false but returns true, so "off" is a valid answer. An unknown word leaves
// v untouched.
bool yesNo(const std::string& w, bool& v) {
    if (w == "yes" || w == "ok" || w == "on") return v = true, true;
    if (w == "no" || w == "fail" || w == "off") return v = false, true;
    return false;
}

// Runs of whitespace count as one gap, so blank input gives an empty vector. Callers must test the
// size before they index it.
std::vector<std::string> split(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// A monitor number: 1 and up.
bool count(const std::string& s, int& v) {
    // from_chars stops at the first character it can't use, so the r.ptr test is what rejects
    // "3x". Leading spaces, a plus sign and numbers too big for int fail as well.
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && v > 0;
}

// The whole word must be a number from 0 to 100000, both ends included. "1e5" passes, while "inf"
// parses but fails the upper bound. v may have been written even when the result is false.
bool size(const std::string& s, double& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && v >= 0 && v <= 100000;  // NaN fails too
}

// The text after the first n words.
std::string after(const std::string& s, size_t n) {
    // Each round skips a gap and then a word, so the rest keeps its inner spacing, which rejoining
    // split() words would lose. For "open  a b" and n = 1, at moves from 0 to 4, then to 6, and
    // the result is "a b".
    size_t at = 0;
    for (size_t i = 0; i < n; ++i) {
        at = s.find_first_not_of(" \t", at);
        if (at == std::string::npos) return {};
        at = s.find_first_of(" \t", at);
        if (at == std::string::npos) return {};
    }
    at = s.find_first_not_of(" \t", at);
    return at == std::string::npos ? std::string() : s.substr(at);
}

}  // namespace

void Driver::addServiceCommands() {
    add("service", [this](const std::string& a, std::string& e) {
        bool known = false;
        // The whole argument must equal one entry, so a trailing space makes it unknown. The usage
        // text below is a separate list and has to be kept in step with kServiceEvents by hand.
        for (const char* type : kServiceEvents) known = known || a == type;
        if (!known) {
            e = "usage: service SHOWTOPBANNER|SHOWBOTBANNER|HIDEBANNER|CHECKINTERSTITIAL|SHOWMOREGAMES|RATEUS|FEEDBACK|"
                "HIDEYOYO|SHOWYOYO|ACHIEVEMENTS";
            return false;
        }
        rt::Runtime& rt = session_->runtime();
        rt.enter([&] {
            rt::Event event(a);
            rt.stage().dispatchEvent(event);
        });
        // Success means that the event was dispatched, not that a listener reacted to it.
        return true;
    });
    add("host", [this](const std::string& a, std::string& e) {
        auto w = split(a);
        if (w.size() != 2 || w[0] != "unlock") {
            e = "usage: host unlock KEY";
            return false;
        }
        // The host is the hub's document object, which hands itself to every module it loads.
        auto* host = dynamic_cast<kit::Host*>(session_->runtime().stage().childByName("root"));
        // dynamic_cast gives null for a child of another type as well as for a null pointer, so
        // one test covers both.
        if (!host) {
            e = "no host: a module run alone has none";
            return false;
        }
        session_->runtime().enter([&] { host->unlockAchievement(w[1]); });
        return true;
    });
    add("fixture", [this](const std::string& a, std::string& e) {
        auto w = split(a);
        if (w.empty()) {
            e = "usage: fixture NAME ARGS...";
            return false;
        }
        std::vector<std::string> args(w.begin() + 1, w.end());
        rt::Runtime& rt = session_->runtime();
        // Three outcomes are kept apart: empty means that no module knew the command, false that
        // one took it and failed, true that it worked.
        std::optional<bool> answer;
        rt.enter([&] {
            // The assignment inside the condition tests whether there is an answer, not whether it
            // is true. The first module to answer ends the search, even with false.
            for (const auto& m : rt.movies())
                if ((answer = m->runFixtureCommand(w[0], args, e))) return;
        });
        // Written only when nobody answered, so text that a failing module put in e is kept.
        if (!answer) e = "no loaded module answers \"fixture " + w[0] + "\"";
        return answer.value_or(false);
    });
    add("reach", [this](const std::string& a, std::string& e) {
        auto w = split(a);
        bool up = false;
        // n stays 0 for "all". count() refuses 0, so a typed "reach 0 yes" gets the usage line and
        // can't be taken for all monitors.
        int n = 0;
        if (w.size() != 2 || !yesNo(w[1], up) || (w[0] != "all" && !count(w[0], n))) {
            e = "usage: reach N|all yes|no";
            return false;
        }
        if (!session_->platform().reachability().answer(n, up)) {
            e = "no running reachability monitor " + w[0];
            return false;
        }
        return true;
    });
    add("alert", [this](const std::string& a, std::string& e) {
        // The argument is used unsplit, so a button label may contain spaces.
        if (a.empty()) {
            e = "usage: alert LABEL";
            return false;
        }
        if (session_->platform().alerts().answer(a)) return true;
        e = "no open alert with a button \"" + a + "\"";
        return false;
    });
    add("push", [this](const std::string& a, std::string& e) {
        auto w = split(a);
        rt::Push& push = session_->platform().push();
        if (w.size() == 2 && w[0] == "token") {
            push.reportToken(w[1]);
            return true;
        }
        if (!w.empty() && w[0] == "open") {
            std::string data = after(a, 1);
            // "push open" with nothing after it reports an absent value, not an empty string.
            push.reportOpened(data.empty() ? std::nullopt : std::optional<std::string>(data));
            return true;
        }
        e = "usage: push token TOKEN | push open [DATA]";
        return false;
    });
    add("gameservice", [this](const std::string& a, std::string& e) {
        auto w = split(a);
        rt::GameService& gs = session_->platform().gameService();
        bool ok = false;
        // The size test comes first in each condition because it guards the indexing after it. The
        // comma runs the call and then returns true, and a bad yes/no word falls through to the
        // usage line.
        if (w.size() == 2 && w[0] == "signin" && yesNo(w[1], ok)) return gs.answerSignIn(ok), true;
        if (w.size() == 3 && w[0] == "unlock" && yesNo(w[2], ok)) return gs.answerUnlock(w[1], ok), true;
        if (w.size() == 1 && w[0] == "signout") return gs.reportSignedOut(), true;
        if (w.size() == 2 && w[0] == "auto" && yesNo(w[1], ok)) return gs.setAutoAnswer(ok), true;
        e = "usage: gameservice signin ok|fail | unlock ID ok|fail | signout | auto on|off";
        return false;
    });
    add("banner", [this](const std::string& a, std::string& e) {
        auto w = split(a);
        rt::BannerAds& b = session_->platform().banner();
        if (!w.empty() && w[0] == "loaded") {
            double width = 0, height = 0;
            // "loaded 320 50" reports that size and "loaded" alone reports none. "loaded 320" or
            // an unreadable number lands in the middle branch as an error.
            if (w.size() == 3 && size(w[1], width) && size(w[2], height)) {
                b.reportLoaded(rt::BannerSize{width, height});
            } else if (w.size() != 1) {
                e = "usage: banner loaded [W H] (each from 0 to 100000)";
                return false;
            } else {
                b.reportLoaded();
            }
            return true;
        }
        if (!w.empty() && w[0] == "failed") return b.reportFailed(w.size() > 1 ? after(a, 1) : "no fill"), true;
        if (w.size() == 1 && w[0] == "clicked") return b.reportClicked(), true;
        e = "usage: banner loaded [W H] | failed [REASON] | clicked";
        return false;
    });
    add("dismiss", [this](const std::string& a, std::string& e) {
        // The result is true whether or not there was anything to dismiss.
        if (a == "video") return session_->platform().video().dismiss(), true;
        if (a == "achievements") return session_->platform().gameService().dismissAchievements(), true;
        e = "usage: dismiss video|achievements";
        return false;
    });
    add("video", [this](const std::string& a, std::string& e) {
        auto w = split(a);
        bool on = false;
        if (w.size() == 2 && w[0] == "available" && yesNo(w[1], on)) {
            session_->platform().video().setVideoAvailable(on);
            return true;
        }
        e = "usage: video available yes|no";
        return false;
    });
}

}  // namespace app
