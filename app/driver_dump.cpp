/*
 * Adds the commands that show the app's state: `screenshot` writes a picture of the stage to a
 * file, and `dump` prints one part of the state as text. The first word after `dump` picks a
 * branch, which reads the live runtime or platform and sends its lines through printDump(), so
 * they carry the virtual time. describe() gives the one-line text for a display object that `dump
 * tree` and `dump object` share. A branch that finds nothing to list still succeeds, while a path
 * or store that cannot be found fails the command.
 */
#include <cstdio>

#include "app/driver.h"
#include "app/front/screenshot.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/stage.h"
#include "runtime/display/text_field.h"
#include "runtime/movie/movie.h"
#include "runtime/sound/mixer.h"
#include "runtime/web/scripted_web_client.h"

namespace app {

namespace {

// Uses the trace's own number format, so a value reads the same in a dump and in a trace line.
std::string num(double v) { return rt::Trace::number(v); }

// Parts that say nothing new are left out: an object that is visible, has alpha 1 and has no mask
// shows none of those fields. A nameless object appears as "?". Scripts may compare this text, so
// a changed order or wording can break them.
std::string describe(const rt::DisplayObject& o) {
    std::string s = (o.name().empty() ? std::string("?") : o.name());
    if (!o.className().empty()) s += " class=" + rt::Trace::quote(o.className());
    if (auto* c = dynamic_cast<const rt::Clip*>(&o)) {
        s += " frame=" + std::to_string(c->currentFrame()) + "/" + std::to_string(c->totalFrames());
        if (!c->currentLabel().empty()) s += " label=" + rt::Trace::quote(c->currentLabel());
        if (c->isPlaying()) s += " playing";
    }
    if (auto* t = dynamic_cast<const rt::TextField*>(&o)) s += " text=" + rt::Trace::quote(t->text());
    // A bitmap without pixels has no size to print, and reading it would dereference null.
    if (auto* b = dynamic_cast<const rt::Bitmap*>(&o); b && b->pixels())
        s += " bitmap=" + std::to_string(b->pixels()->width) + "x" + std::to_string(b->pixels()->height) +
             (b->smoothing ? " smoothing" : "");
    s += " x=" + num(o.x()) + " y=" + num(o.y());
    if (!o.visible()) s += " hidden";
    if (o.alpha() != 1) s += " alpha=" + num(o.alpha());
    if (const rt::DisplayObject* m = o.mask()) s += " mask=" + rt::Trace::quote(m->path());
    if (const rt::DisplayObject* m = o.masking()) s += " masks=" + rt::Trace::quote(m->path());
    return s;
}

// Walks depth first, each parent ahead of its children, with two spaces a level: a grandchild of
// the starting object is indented by four.
void tree(const rt::DisplayObject& o, int depth, std::vector<std::string>& out) {
    out.push_back(std::string(static_cast<size_t>(depth) * 2, ' ') + describe(o));
    if (auto* c = dynamic_cast<const rt::Container*>(&o))
        for (const auto& child : c->children()) tree(*child, depth + 1, out);
}

const char* displayState(rt::DisplayState s) {
    switch (s) {
        case rt::DisplayState::FullScreen: return "fullScreen";
        case rt::DisplayState::FullScreenInteractive: return "fullScreenInteractive";
        default: return "normal";
    }
}

}  // namespace

void Driver::addDumps() {
    add("screenshot", [this](const std::string& a, std::string& e) {
        if (a.empty()) {
            e = "usage: screenshot FILE";
            return false;
        }
        // The writer gets `e` to fill in the reason for a failure. The trace line follows a
        // success only, so a script can use `expect screenshot` to confirm the file was written.
        if (!front::writeScreenshot(session_->runtime(), a, e)) return false;
        session_->runtime().trace().write("screenshot", "file=" + rt::Trace::quote(a));
        return true;
    });
    add("dump", [this](const std::string& a, std::string& e) {
        std::istringstream in(a);
        std::string what;
        in >> what;
        // The variable has the same name as the namespace. `rt::` still means the namespace,
        // because a name before `::` is looked up among namespaces and types only; `rt.` is the
        // runtime.
        rt::Runtime& rt = session_->runtime();
        if (what == "tree") {
            std::string path;
            in >> path;
            // Without a path the whole stage is listed. The path is read as a single word, so
            // further words are ignored.
            rt::DisplayObject* o = path.empty() ? &rt.stage() : resolve(path, e);
            if (!o) return false;
            std::vector<std::string> lines;
            tree(*o, 0, lines);
            for (const auto& l : lines) printDump("dump tree " + l);
            return true;
        }
        if (what == "object") {
            std::string path;
            in >> path;
            rt::DisplayObject* o = resolve(path, e);
            if (!o) return false;
            rt::Rect b = o->bounds();
            // The bounds are printed as x, y, width, height, not as two corners.
            printDump("dump object " + o->path() + " " + describe(*o) + " scaleX=" + num(o->scaleX()) +
                  " scaleY=" + num(o->scaleY()) + " rotation=" + num(o->rotation()) + " width=" + num(o->width()) +
                  " height=" + num(o->height()) + " bounds=" + num(b.x) + "," + num(b.y) + "," + num(b.width) + "," +
                  num(b.height) + (o->mouseEnabled() ? "" : " no-presses"));
            return true;
        }
        if (what == "store") {
            std::string movieName, storeName;
            in >> movieName >> storeName;
            for (const auto& m : rt.movies()) {
                // The first movie with this name settles the search: if it lacks the store, the
                // loop ends and the error below is given, the same one as for an unknown movie.
                if (m->name() != movieName) continue;
                rt::LocalStore* s = m->stores().find(storeName);
                if (!s) break;
                // Text that is not UTF-8 is shown as the store writes it, never thrown on.
                auto text = [](const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); };
                // Memory and disk are printed side by side, so a change that has not been written
                // yet shows as a difference between them.
                printDump("dump store " + movieName + " " + storeName + " memory=" + text(s->data()) + " disk=" + text(s->onDisk()) +
                          " flushes=" + std::to_string(s->flushCount()));
                return true;
            }
            e = "no open store \"" + storeName + "\" in movie \"" + movieName + "\"";
            return false;
        }
        if (what == "sounds") {
            for (const auto& p : rt.mixer().playing())
                printDump("dump sound movie=" + rt::Trace::quote(p.movie) + " link=" + rt::Trace::quote(p.link) +
                      " from=" + num(p.start) + " volume=" + num(p.volume));
            // Printed even when nothing plays, so silence still gives one line to compare.
            printDump("dump sounds global-volume=" + num(rt.mixer().globalVolume()));
            return true;
        }
        if (what == "stage") {
            rt::Stage& s = rt.stage();
            printDump("dump stage frameRate=" + num(s.frameRate()) + " size=" + num(s.stageWidth()) + "x" +
                  num(s.stageHeight()) + " scaleMode=" + rt::scaleModeName(s.scaleMode()) + " displayState=" +
                  displayState(s.displayState) + " inputMode=" +
                  (s.inputMode == rt::InputMode::Gesture ? "gesture" : "touchPoint") +
                  " focusRect=" + (s.stageFocusRect ? "on" : "off") + " tabChildren=" + (s.tabChildren ? "on" : "off"));
            return true;
        }
        if (what == "alerts") {
            for (const auto& alert : session_->platform().alerts().openAlerts()) {
                std::string labels;
                // The comma goes in front of each label but the first, so a single button has
                // none.
                for (const auto& l : alert.labels) labels += (labels.empty() ? "" : ",") + rt::Trace::quote(l);
                printDump("dump alert id=" + std::to_string(alert.id) + " title=" + rt::Trace::quote(alert.title) +
                      " message=" + rt::Trace::quote(alert.message) + " buttons=[" + labels + "]");
            }
            return true;
        }
        if (what == "monitors") {
            for (auto* m : session_->platform().reachability().monitors())
                printDump("dump monitor " + std::to_string(m->number()) + (m->running() ? " running" : " stopped") +
                      (m->available() ? " available" : " unavailable"));
            return true;
        }
        if (what == "requests") {
            // The ids printed here are the ones `web reply`, `web file` and `web fail` take. With
            // another kind of client the cast gives null and nothing is listed, without an error.
            if (auto* web = dynamic_cast<rt::ScriptedWebClient*>(&session_->platform().web().client()))
                for (const auto& r : web->pending())
                    printDump("dump request id=" + std::to_string(r.id) + " url=" + rt::Trace::quote(r.url));
            return true;
        }
        // Also reached by a bare `dump`, where `what` stays empty and matches no branch.
        e = "usage: dump tree [PATH] | object PATH | store MOVIE NAME | sounds | stage | requests | alerts | monitors";
        return false;
    });
}

}  // namespace app
