/*
 * Plays script lines as calls on a live Session. run() reads the lines and passes each to
 * execute(), which splits off the first word and looks it up in commands_, a table of lambdas
 * filled by the constructor. The lambdas go through session_ when they are called, so they still
 * work after restart() has put a new Session there. Commands that aim at something on screen use
 * resolve() to find an object by path and visibleCentre() to choose a point on it. A command that
 * fails puts its reason in `error`, and run() then ends with status 2.
 */
#include "app/driver.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <ostream>
#include <sstream>

#include "runtime/display/stage.h"
#include "runtime/input/pointer.h"
#include "runtime/module/modules.h"
#include "runtime/web/scripted_web_client.h"

namespace app {

namespace {

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The first word and the rest of the line, trimmed.
std::pair<std::string, std::string> head(const std::string& s) {
    // Spacing inside the rest is kept: "  echo a  b " gives "echo" and "a  b". Commands call
    // head() again on the rest to peel off one word at a time and leave free text whole. A blank
    // line gives two empty strings.
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    size_t e = s.find_first_of(" \t", b);
    std::string first = s.substr(b, e == std::string::npos ? std::string::npos : e - b);
    std::string rest;
    if (e != std::string::npos) {
        size_t r = s.find_first_not_of(" \t", e);
        if (r != std::string::npos) rest = s.substr(r);
    }
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.pop_back();
    return {first, rest};
}

// Script numbers are finite and bounded: an endless wait or a coordinate past any screen is a script error.
constexpr double kMaxWait = 3600000;   // one hour of virtual time in one command
// This bound also makes the cast to int in the frames command fit. The usage messages spell out
// all three limits as literals, so a changed limit needs a changed message.
constexpr uint64_t kMaxFrames = 100000;
constexpr double kMaxCoordinate = 1000000;

// The whole word must be a number, with no sign '+' and no spaces around it; "1e3" is read as
// 1000. from_chars also accepts "inf" and "nan", which the isfinite() test turns away.
bool number(const std::string& s, double& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}

bool whole(const std::string& s, uint64_t& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool coordinate(const std::string& s, double& v) { return number(s, v) && std::abs(v) <= kMaxCoordinate; }

// Returns `ok` unchanged, so a command can test its arguments and set the usage message in one
// condition. Passing false makes it a plain way to fail.
bool needs(bool ok, std::string& error, const std::string& usage) {
    if (!ok) error = "usage: " + usage;
    return ok;
}

// The centre of the part of an object's bounds that lies on the stage.
rt::Point visibleCentre(const rt::DisplayObject& o, const rt::Stage& stage) {
    // On a stage 320 wide, an object from x = -50 to 50 is cut to 0..50 and gives x = 25, where
    // its plain centre would be 0, on the very edge. An object wholly off the stage, or with no
    // area, has no visible part and gets its plain centre.
    rt::Rect b = o.bounds();
    double l = std::max(b.x, 0.0), t = std::max(b.y, 0.0);
    double r = std::min(b.right(), stage.stageWidth()), bt = std::min(b.bottom(), stage.stageHeight());
    if (r <= l || bt <= t) return {b.x + b.width / 2, b.y + b.height / 2};
    return {(l + r) / 2, (t + bt) / 2};
}

bool shown(const rt::DisplayObject& o) {
    // One hidden ancestor hides everything below it, so the object's own flag is not enough. An
    // object taken off the stage can still have each flag set, hence the last test.
    for (const rt::DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible()) return false;
    return o.onStage();
}

}  // namespace

// The options and the hub factory are stored, not just passed on, because restart() builds the
// next session from them.
Driver::Driver(SessionOptions options, HubFactory hub, std::ostream& out)
    : options_(std::move(options)), hub_(std::move(hub)), out_(out) {
    session_ = std::make_unique<Session>(options_, hub_);
    session_->start();
    addCommands();
    addDumps();
    addServiceCommands();
}

Driver::~Driver() = default;

void Driver::print(const std::string& line) { out_ << line << '\n'; }

void Driver::printDump(const std::string& line) {
    out_ << rt::Trace::format({session_->runtime().now(), line, ""}) << '\n';  // the virtual time first, as in the trace
}

int Driver::run(std::istream& script, const std::string& scriptName) {
    std::string line;
    // Blank and comment lines count too, so the number in an error message is the line's place in
    // the script.
    int number = 0;
    bool ended = false;  // the app has exited: only a restart goes on
    while (std::getline(script, line)) {
        ++number;
        if (ended) {
            auto [name, args] = head(line);
            // After an exit, blank lines and comments are passed over while looking for a restart.
            // "exit", "# again", "restart" goes on with the new session; "exit", "tap a" stops at
            // the tap, which is not run, and still returns 0.
            if (name.empty() || name[0] == '#') continue;
            if (name != "restart") break;
            ended = false;
        }
        std::string error;
        if (!execute(line, error)) {
            // Flushed first so that, when both streams go to one terminal or log, the output of
            // earlier commands stands before the error.
            out_.flush();
            std::cerr << scriptName << ":" << number << ": " << error << "\n";
            session_->platform().application().exit();
            return 2;
        }
        ended = session_->exited();
    }
    session_->platform().application().exit();
    return 0;
}

bool Driver::execute(const std::string& line, std::string& error) {
    auto [name, args] = head(line);
    if (name.empty() || name[0] == '#') return true;
    auto it = commands_.find(name);
    if (it == commands_.end()) {
        error = "unknown command \"" + name + "\"";
        return false;
    }
    return it->second(args, error);
}

void Driver::restart() {
    rt::Runtime& old = session_->runtime();
    // Exit comes before the copy, so trace lines written while the app closes are kept as well.
    session_->platform().application().exit();
    // The lines belong to the old runtime and have to be copied out before session_ is reset. They
    // are stored as formatted text, which is the form `expect` searches.
    for (const auto& l : old.trace().lines()) earlierTrace_.push_back(rt::Trace::format(l));
    // Drops the oldest lines, so many restarts in one script cannot make the list grow without
    // end.
    if (earlierTrace_.size() > kHeadlessTraceLines)
        earlierTrace_.erase(earlierTrace_.begin(), earlierTrace_.end() - static_cast<ptrdiff_t>(kHeadlessTraceLines));
    // Destroys the old session before the new one is built, so the two never exist side by side.
    // `old` dangles from here on.
    session_.reset();
    session_ = std::make_unique<Session>(options_, hub_);
    session_->runtime().trace().write("session", "restart");
    // Set before start(), otherwise the new session could begin its first load before the hold
    // took effect.
    session_->runtime().modules().hold(holdLoads_);
    session_->start();
}

// A path is a list of steps joined by dots, walked down from the stage. A step is a child's name,
// or '#' and an index from 0: "menu.#2.ok" is the child "ok" of the third child of "menu". An
// empty path gives the stage itself. The pointer is borrowed from the display tree, so look it up
// anew for each command.
rt::DisplayObject* Driver::resolve(const std::string& path, std::string& error) {
    rt::Stage& stage = session_->runtime().stage();
    if (path == "stage") return &stage;
    rt::DisplayObject* at = &stage;
    std::string_view rest = path;
    while (!rest.empty()) {
        size_t dot = rest.find('.');
        std::string step(rest.substr(0, dot));
        rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
        auto* c = dynamic_cast<rt::Container*>(at);
        rt::DisplayObject* next = nullptr;
        if (c && !step.empty() && step[0] == '#') {
            uint64_t i = 0;
            // The index is compared as a 64-bit number before it is cast, so a huge one counts as
            // a missing child and does not wrap round to a valid one.
            if (whole(step.substr(1), i) && i < static_cast<uint64_t>(c->numChildren())) next = c->childAt(static_cast<int>(i));
        } else if (c) {
            next = c->childByName(step);
        }
        // Reached for an unknown name, an index past the end, and a step into an object that is
        // not a container.
        if (!next) {
            error = "no object at \"" + path + "\" (missing \"" + step + "\")";
            return nullptr;
        }
        at = next;
    }
    return at;
}

bool Driver::pointAt(const std::string& args, rt::Point& at, std::string& error) {
    auto w = words(args);
    // Two words must be coordinates and one word is a path, so "10 20" is a point while "10" is
    // looked up as an object's name. Unlike tap, a path here is not tested for being hidden or
    // covered.
    if (w.size() == 2 && coordinate(w[0], at.x) && coordinate(w[1], at.y)) return true;
    if (w.size() != 1) return needs(false, error, "X Y | PATH (each coordinate from -1000000 to 1000000)");
    rt::DisplayObject* o = resolve(w[0], error);
    if (!o) return false;
    at = visibleCentre(*o, session_->runtime().stage());
    return true;
}

void Driver::addCommands() {
    add("wait", [this](const std::string& a, std::string& e) {
        double ms;
        if (!needs(number(a, ms) && ms >= 0 && ms <= kMaxWait, e, "wait MS (from 0 to 3600000)")) return false;
        session_->runtime().advance(ms);
        return true;
    });
    add("frames", [this](const std::string& a, std::string& e) {
        uint64_t n;
        // `n` stays unset when the text is no number; the && keeps it from being read then.
        if (!needs(whole(a, n) && n <= kMaxFrames, e, "frames N (from 0 to 100000)")) return false;
        session_->runtime().advanceFrames(static_cast<int>(n));
        return true;
    });
    add("tap", [this](const std::string& a, std::string& e) {
        rt::DisplayObject* o = resolve(a, e);
        if (!o) return false;
        if (!shown(*o)) {
            e = "\"" + a + "\" is hidden";
            return false;
        }
        rt::Stage& stage = session_->runtime().stage();
        rt::Point p = visibleCentre(*o, stage);
        rt::DisplayObject* hit = stage.hitTarget(p);
        auto* oc = dynamic_cast<rt::Container*>(o);
        auto* hc = dynamic_cast<rt::Container*>(hit);
        // The press may land on the object itself, on something inside it, or on a container
        // around it that takes presses for its children. Any other hit means something lies on
        // top, and the tap fails instead of pressing the wrong thing.
        bool reaches = hit == o || (oc && hit && oc->contains(*hit)) || (hc && hc->contains(*o));
        if (!reaches) {
            e = "\"" + a + "\" is covered by \"" + (hit ? hit->path() : std::string("nothing")) + "\"";
            return false;
        }
        // Press and release share one point, and the clock is not advanced between them.
        session_->runtime().pointer().press(p);
        session_->runtime().pointer().release(p);
        return true;
    });
    for (std::string verb : {"press", "move", "release"}) {
        add(verb, [this, verb](const std::string& a, std::string& e) {
            rt::Point p;
            if (!pointAt(a, p, e)) return false;
            rt::Pointer& ptr = session_->runtime().pointer();
            if (verb == "press") ptr.press(p);
            else if (verb == "move") ptr.move(p);
            else ptr.release(p);
            return true;
        });
    }
    add("swipe", [this](const std::string& a, std::string& e) {
        auto w = words(a);
        static const std::map<std::string, std::pair<int, int>> dirs = {
            {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, -1}}, {"down", {0, 1}}};
        if (!needs(!w.empty() && dirs.count(w[0]), e, "swipe left|right|up|down [X Y|PATH]")) return false;
        // Without a point the swipe starts where the pointer last was. "swipe left 100 200" starts
        // at (100, 200) with the direction (-1, 0).
        rt::Point p = session_->runtime().pointer().position();
        if (w.size() > 1) {
            auto rest = head(a).second;
            if (!pointAt(rest, p, e)) return false;
        }
        auto [dx, dy] = dirs.at(w[0]);
        session_->runtime().pointer().swipe(dx, dy, p);
        return true;
    });
    add("key", [this](const std::string& a, std::string& e) {
        if (!needs(!a.empty(), e, "key back|menu|NAME")) return false;
        // A name other than back or menu is sent as Other, with the text itself passed along to
        // tell such keys apart.
        rt::Key k = a == "back" ? rt::Key::Back : a == "menu" ? rt::Key::Menu : rt::Key::Other;
        session_->platform().application().keyDown(k, a);
        return true;
    });
    add("activate", [this](const std::string&, std::string&) { session_->platform().application().activate(); return true; });
    add("deactivate", [this](const std::string&, std::string&) { session_->platform().application().deactivate(); return true; });
    add("network-change", [this](const std::string&, std::string&) { session_->platform().application().networkChange(); return true; });
    add("invoke", [this](const std::string& a, std::string& e) {
        auto [reason, argument] = head(a);
        if (!needs(!reason.empty(), e, "invoke REASON [ARGUMENT]")) return false;
        std::vector<std::string> args;
        // The rest of the line is one argument, spaces included, so the list holds one entry or
        // none.
        if (!argument.empty()) args.push_back(argument);
        session_->platform().application().invoke(reason, args);
        return true;
    });
    add("exit", [this](const std::string&, std::string&) { session_->platform().application().exit(); return true; });
    add("restart", [this](const std::string&, std::string&) { restart(); return true; });
    add("seed", [this](const std::string& a, std::string& e) {
        uint64_t n;
        if (!needs(whole(a, n), e, "seed N")) return false;
        // Reseeds the running session only; options_ keeps its seed, and a later restart is built
        // from that one.
        session_->runtime().random().seed(n);
        return true;
    });
    add("random", [this](const std::string& a, std::string& e) {
        std::vector<double> values;
        // The list is complete before it is handed over, so one bad value leaves the random source
        // as it was.
        for (const auto& w : words(a)) {
            double v;
            if (!needs(number(w, v) && v >= 0 && v < 1, e, "random V... (each in [0, 1))")) return false;
            values.push_back(v);
        }
        if (!needs(!values.empty(), e, "random V...")) return false;
        session_->runtime().random().setFixed(std::move(values));
        return true;
    });
    add("hold-loads", [this](const std::string&, std::string&) {
        // Noted in the driver as well as in the modules object, which is replaced at a restart.
        holdLoads_ = true;
        session_->runtime().modules().hold(true);
        return true;
    });
    add("release-loads", [this](const std::string&, std::string&) {
        holdLoads_ = false;
        session_->runtime().modules().hold(false);
        session_->runtime().modules().release();
        return true;
    });
    // Looked up on each call because a restart replaces the platform, and the cast gives null when
    // the client is not a scripted one.
    auto scripted = [this]() -> rt::ScriptedWebClient* {
        return dynamic_cast<rt::ScriptedWebClient*>(&session_->platform().web().client());
    };
    // web reply ID|next TEXT, web file ID|next PATH, web fail ID|next STATUS [MESSAGE]
    add("web", [this, scripted](const std::string& a, std::string& e) {
        rt::ScriptedWebClient* web = scripted();
        if (!web) {
            e = "web answers need the scripted web (headless)";
            return false;
        }
        // "web fail next 404 not found" splits into the verb "fail", the target "next" and the
        // payload "404 not found", which is split once more into status and message.
        auto [verb, rest] = head(a);
        auto [target, payload] = head(rest);
        uint64_t id = 0;
        if (target == "next") {
            auto p = web->pending();
            if (p.empty()) {
                e = "no pending web request";
                return false;
            }
            // "next" is the first request in the pending list, so a script need not know ids.
            id = p.front().id;
        } else if (!whole(target, id)) {
            return needs(false, e, "web reply|file|fail ID|next ...");
        }
        bool ok = false;
        if (verb == "reply") {
            ok = web->reply(id, payload);
        } else if (verb == "file") {
            std::ifstream f(payload, std::ios::binary);
            if (!f) {
                e = "cannot read \"" + payload + "\"";
                return false;
            }
            std::ostringstream bytes;
            bytes << f.rdbuf();
            ok = web->replyBytes(id, bytes.str());
        } else if (verb == "fail") {
            auto [status, message] = head(payload);
            uint64_t code = 0;
            if (!needs(whole(status, code) && code <= 999, e, "web fail ID|next STATUS [MESSAGE] (STATUS from 0 to 999)"))
                return false;
            ok = web->fail(id, static_cast<int>(code), message.empty() ? "failed" : message);
        } else {
            return needs(false, e, "web reply|file|fail ID|next ...");
        }
        if (!ok) e = "no pending web request " + std::to_string(id);
        else session_->runtime().advance(0);  // delivered between steps, now
        return ok;
    });
    add("expect", [this](const std::string& a, std::string& e) {
        auto [channel, text] = head(a);
        if (!needs(!channel.empty(), e, "expect CHANNEL [TEXT]")) return false;
        // The running session is searched first, then the saved lines of earlier ones. Those are
        // plain text, so the channel is looked for as a word between spaces; without TEXT the
        // channel alone decides, since an empty string is found in any line.
        if (session_->runtime().trace().contains(channel, text)) return true;
        for (const auto& l : earlierTrace_)
            if (l.find(" " + channel + " ") != std::string::npos && l.find(text) != std::string::npos) return true;
        e = "no trace line on \"" + channel + "\" with \"" + text + "\"";
        return false;
    });
    add("expect-not", [this](const std::string& a, std::string& e) {
        auto [channel, text] = head(a);
        if (!needs(!channel.empty(), e, "expect-not CHANNEL [TEXT]")) return false;
        // Looks at the running session alone: a line from before a restart does not make it fail.
        if (!session_->runtime().trace().contains(channel, text)) return true;
        e = "unexpected trace line on \"" + channel + "\" with \"" + text + "\"";
        return false;
    });
    add("echo", [this](const std::string& a, std::string&) {
        print("echo " + a);
        return true;
    });
}

}  // namespace app
