/*
 * Feeds the driver random command lines until the requested number has run, an error line turns up
 * in the trace, or the driver keeps refusing. Each turn of the loop takes one line from next(),
 * executes it and then scans the trace lines added since the last scan. next() first finishes a
 * tap already begun, then weighs open alerts, waiting web requests and a table of weighted
 * commands. All choices draw from one generator seeded in the constructor, so adding or moving a
 * draw changes every later command for the same seed.
 */
#include "app/monkey.h"

#include <algorithm>
#include <deque>
#include <cstdio>
#include <ostream>
#include <vector>

#include "app/driver.h"
#include "runtime/display/container.h"
#include "runtime/display/stage.h"
#include "runtime/events/event.h"
#include "runtime/platform/native_alert.h"
#include "runtime/platform/reachability.h"
#include "runtime/web/scripted_web_client.h"

namespace app {

namespace {

// One decimal place, as in 12.34 giving "12.3". The text in the command is the only form of the
// value the driver gets, so a replayed log uses exactly the same coordinates and times.
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

bool shownOnStage(const rt::DisplayObject& o) {
    for (const rt::DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible()) return false;
    return o.onStage();
}

// Everything on the stage that a press can do something to.
void collectPressable(const rt::DisplayObject& o, std::vector<const rt::DisplayObject*>& out) {
    // An invisible object hides its whole subtree, so the walk stops here and never offers the
    // children. Parents are added before their children, which keeps the list, and so the pick
    // from it, in tree order.
    if (!o.visible()) return;
    namespace ev = rt::events;
    if (o.hasEventListener(ev::kClick) || o.hasEventListener(ev::kMouseDown) || o.hasEventListener(ev::kMouseUp))
        out.push_back(&o);
    if (const auto* c = dynamic_cast<const rt::Container*>(&o))
        for (const auto& child : c->children()) collectPressable(*child, out);
}

// "back" is listed twice to double its weight: 2 picks in 5.
constexpr const char* kKeys[] = {"back", "back", "menu", "search", "enter"};
constexpr const char* kSwipes[] = {"left", "right", "up", "down"};

}  // namespace

Monkey::Monkey(Driver& driver, std::uint64_t seed, std::ostream* log) : driver_(driver), log_(log), random_(seed) {}

double Monkey::uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
// Gives 0 to count - 1, both included. count must be at least 1, so callers with a list check that
// it is not empty first.
int Monkey::pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
bool Monkey::chance(double p) { return uniform(0, 1) < p; }

Monkey::Report Monkey::run(std::uint64_t events) {
    Report report;
    (void)newErrorLine();  // what came before the first command is not the monkey's
    int misses = 0;  // commands the driver refused in a row
    for (; report.events < events; ++report.events) {
        std::string line = next();
        if (log_) *log_ << "#> " << line << std::endl;
        std::string error;
        // A refused command changed nothing and stays a comment in the log; only a run of them is a fault.
        if (!driver_.execute(line, error)) {
            // Takes back the loop's coming increment so refused commands are not counted: at 7
            // events this gives 6 and the loop restores 7. At 0 the unsigned value wraps and wraps
            // back.
            --report.events;
            if (++misses < 1000) continue;
            report.failure = "the driver refused 1000 commands in a row, the last: " + line + ": " + error;
            break;
        }
        misses = 0;
        if (log_) *log_ << line << std::endl;
        if (std::string traced = newErrorLine(); !traced.empty()) {
            report.failure = "error trace line after " + line + ": " + traced;
            // The break skips the loop's increment, so the command that caused the error line is
            // counted here: three good commands and a failing one report 4 events.
            ++report.events;
            break;
        }
    }
    return report;
}

std::string Monkey::newErrorLine() {
    const rt::Trace& trace = driver_.session().runtime().trace();
    const auto& lines = trace.lines();
    // A restart makes a new trace, and a trimmed one is shorter than before: look at what is there.
    if (traceOf_ != &trace || lines.size() < traceSeen_) traceSeen_ = 0;
    traceOf_ = &trace;
    std::string found;
    // Returns only the first error among the new lines, yet marks all of them as seen. With 40
    // lines seen and 45 present, indexes 40 to 44 are checked and the next call starts at 45.
    for (std::size_t i = traceSeen_; i < lines.size() && found.empty(); ++i)
        if (lines[i].channel == "error") found = rt::Trace::format(lines[i]);
    traceSeen_ = lines.size();
    return found;
}

std::string Monkey::next() {
    Session& session = driver_.session();
    if (session.exited()) {
        // A release or wait still queued belongs to the session that has ended and must not reach
        // the restarted one.
        queued_.clear();
        return "restart";  // the quit alert's "Yes" ended the app
    }
    // The rest of a tap goes out before anything new is drawn, so no other command can come
    // between its press and its release.
    if (!queued_.empty()) {
        std::string line = std::move(queued_.front());
        queued_.pop_front();
        return line;
    }
    // Null when the platform uses another kind of web client; web answers are then never chosen.
    auto* web = dynamic_cast<rt::ScriptedWebClient*>(&session.platform().web().client());
    std::vector<rt::NativeAlert::Open> alerts = session.platform().alerts().openAlerts();
    if (!alerts.empty() && chance(0.3)) {
        const auto& labels = alerts.back().labels;
        if (!labels.empty()) return "alert " + labels[static_cast<size_t>(pick(static_cast<int>(labels.size())))];
    }
    if (web && !web->pending().empty() && chance(0.15)) return webAnswer();
    // Each bound is the end of a range out of 1000, so a weight is the gap to the bound before it:
    // swipes hold 520 to 579, or 6%. A range inserted in the middle takes its share from its
    // neighbours.
    int roll = pick(1000);
    if (roll < 380) return tapSomething();
    if (roll < 520) return pointerStroke();
    if (roll < 580) return "swipe " + std::string(kSwipes[pick(4)]) + " " + num(uniform(0, 1024)) + " " + num(uniform(0, 768));
    if (roll < 740) return "wait " + num(chance(0.2) ? uniform(1000, 6000) : uniform(0, 400));
    if (roll < 790) return "frames " + std::to_string(1 + pick(12));
    if (roll < 820) return "key " + std::string(kKeys[pick(5)]);
    if (roll < 840) return chance(0.5) ? "deactivate" : "activate";
    if (roll < 850) return "network-change";
    // With no monitors the condition fails and rolls 850 to 879 fall through to the push token
    // below, raising its share from 1.5% to 4.5%.
    if (roll < 880 && !session.platform().reachability().monitors().empty())
        return std::string("reach all ") + (chance(0.8) ? "yes" : "no");
    if (roll < 895) return "push token tok" + std::to_string(pick(3)) + (chance(0.3) ? "\xff\xfe" : "");
    if (roll < 910) return "push open " + outsideText();
    if (roll < 925) return std::string(chance(0.8) ? "invoke openUrl " : "invoke other ") + outsideText();
    if (roll < 945) {
        switch (pick(6)) {
            case 0: return std::string("gameservice signin ") + (chance(0.7) ? "ok" : "fail");
            case 1: return std::string("gameservice auto ") + (chance(0.5) ? "on" : "off");
            case 2: return "gameservice signout";
            case 3: return "banner loaded";
            case 4: return std::string("video available ") + (chance(0.5) ? "yes" : "no");
            default: return chance(0.5) ? "dismiss video" : "dismiss achievements";
        }
    }
    if (roll < 950) return "restart";
    // Reseeds through the driver only; the monkey's own generator is not touched and its sequence
    // goes on.
    if (roll < 960) return "seed " + std::to_string(pick(1000000));
    return "wait " + num(uniform(0, 50));
}

std::string Monkey::tapSomething() {
    std::vector<const rt::DisplayObject*> targets;
    collectPressable(driver_.session().runtime().stage(), targets);
    // The walk from the stage has already dropped hidden subtrees; this also requires each object
    // to report that it is on the stage.
    std::erase_if(targets, [](const rt::DisplayObject* o) { return !shownOnStage(*o); });
    if (targets.empty()) return pointerStroke();
    const rt::DisplayObject& target = *targets[static_cast<size_t>(pick(static_cast<int>(targets.size())))];
    rt::Rect b = target.bounds();
    // Clips the bounds to the 1024 by 768 stage, then aims at the middle 60% of what is left.
    // Bounds from x = -100 to 300 become 0 to 300, and the tap lands between 60 and 240.
    double l = std::clamp(b.x, 0.0, 1024.0), r = std::clamp(b.right(), 0.0, 1024.0);
    double t = std::clamp(b.y, 0.0, 768.0), bt = std::clamp(b.bottom(), 0.0, 768.0);
    std::string at = num(l + (r - l) * uniform(0.2, 0.8)) + " " + num(t + (bt - t) * uniform(0.2, 0.8));
    // The release at the same point makes a click; now and then the press is held a while first.
    if (chance(0.3)) queued_.push_back("wait " + num(uniform(50, 1500)));
    // Queued after the optional wait, while the press is returned to run first: press, wait,
    // release. Both ends share one formatted point.
    queued_.push_back("release " + at);
    return "press " + at;
}

std::string Monkey::pointerStroke() {
    double x = uniform(0, 1024), y = uniform(0, 768);
    // These are single events, not pairs: a press may stay without a release, and a release may
    // come with no press before it.
    switch (pick(3)) {
        case 0: return "press " + num(x) + " " + num(y);
        case 1: return "move " + num(x) + " " + num(y);
        default: return "release " + num(x) + " " + num(y);
    }
}

// Replies that are valid, partial, of the wrong types, deep or not JSON at all.
std::string Monkey::webAnswer() {
    auto entry = [&](const char* n) {
        return std::string("\"") + n + "\":{\"campaign\":\"c" + std::to_string(pick(9)) +
               "\",\"image_url\":\"https://img.example.com/" + std::to_string(pick(9)) +
               ".png\",\"click_url\":\"https://go.example.com/" + n + "\"}";
    };
    switch (pick(8)) {
        case 0:
        case 1:
            return "web reply next {\"result\":{\"interstitial_freq\":" + std::to_string(pick(6)) +
                   ",\"ingame_promo\":{\"image_url\":\"https://img.example.com/promo.png\",\"click_url\":"
                   "\"https://go.example.com/promo\",\"campaign\":\"spring\"},\"more_games\":{" +
                   entry("one") + "," + entry("two") + "," + entry("three") + "}}}";
        case 2: return "web reply next {\"result\":{\"interstitial_freq\":\"" + std::to_string(pick(5)) + "\"}}";
        case 3: return "web reply next {\"result\":{\"interstitial_freq\":[1],\"ingame_promo\":7,\"more_games\":{\"one\":null}}}";
        case 4: return "web reply next " + outsideText();
        case 5: return "web fail next " + std::to_string(pick(2) ? 500 : 0) + " offline";
        case 6: return "web reply next \x89PNG\x1a damaged";
        default: return "web reply next not json";
    }
}

// Text from outside the app: JSON objects, deep or damaged ones, and bytes that are not text.
std::string Monkey::outsideText() {
    // The text becomes the tail of a one-line command, so no case may contain a line break; it
    // would split the command when the log is replayed.
    switch (pick(7)) {
        case 0: return "{\"badge\":" + std::to_string(pick(20)) + "}";
        case 1: return "{\"badge\":\"" + std::to_string(pick(20)) + "\",\"open_url\":\"https://games.example.com/new\"}";
        case 2: return "{\"badge\":" + std::string(200, '[') + std::string(200, ']') + "}";
        case 3: return "{\"badge\":true,\"open_url\":7}";
        case 4: return "\xff\xfe\xc3(";
        case 5: return "[1,2,{\"badge\":null}]";
        default: return "not json";
    }
}

}  // namespace app
