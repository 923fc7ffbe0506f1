/*
 * Watches pages through monitors that callers own and a registry that only refers to them. Outside
 * scripted mode, start() sends a probe, and its reply goes to report() and sets the timer for the
 * next one. In scripted mode start() sends nothing, and statuses come from answer(). Both routes
 * meet in report(), which stores the state before it dispatches kStatus.
 */
#include "runtime/platform/reachability.h"

#include "runtime/movie/movie.h"
#include "runtime/movie/runtime.h"
#include "runtime/platform/platform.h"

namespace rt {

ReachabilityMonitor::ReachabilityMonitor(Movie& movie, Reachability& registry, std::string url, int number)
    : EventTarget(movie), registry_(registry), url_(std::move(url)), number_(number) {}

// The pending timer and web request have callbacks that capture this, so they are cancelled before
// the monitor goes.
ReachabilityMonitor::~ReachabilityMonitor() { stop(); }

void ReachabilityMonitor::start() {
    if (running_) return;
    running_ = true;
    runtime().trace().write("reach", "start monitor=" + std::to_string(number_) + " url=" + Trace::quote(url_));
    if (!registry_.scripted()) probe();
}

void ReachabilityMonitor::stop() {
    running_ = false;
    next_.cancel();
    // The request can only be cancelled through the platform, so that step is skipped when the
    // runtime has none. A request_ of 0 means nothing is in flight.
    if (request_ && runtime().hasPlatform()) runtime().platform().web().cancel(request_);
    request_ = 0;
}

void ReachabilityMonitor::probe() {
    request_ = runtime().platform().web().get(*this, url_, [this](const WebReply& r) {
        // The request is finished, so it is forgotten before report() runs listeners; a stop()
        // from one of them then has no request to cancel.
        request_ = 0;
        if (!running_) return;
        report(r.ok);
        next_ = runtime().scheduler().callLater(*this, kProbePeriodMs, [this] { probe(); });
    });
}

void ReachabilityMonitor::report(bool available, bool always) {
    if (!running_) return;
    // known_ lets a first answer of false through, although available_ already starts as false.
    // Web replies of false, false, true give two reports: the first and the third.
    if (!always && known_ && available == available_) return;
    known_ = true;
    available_ = available;
    runtime().trace().write("reach", "status monitor=" + std::to_string(number_) + (available ? " available" : " unavailable"));
    runtime().enter([&] {
        Event e(kStatus);
        dispatchEvent(e);
    });
}

std::unique_ptr<ReachabilityMonitor> Reachability::make(Movie& movie, std::string url) {
    // Numbers start at 1, which leaves 0 free to mean all monitors in answer(), and they are not
    // reused after a monitor is deleted.
    auto m = std::make_unique<ReachabilityMonitor>(movie, *this, std::move(url), ++made_);
    // References to deleted monitors are dropped here, so the list does not grow with every
    // monitor ever made.
    std::erase_if(monitors_, [](const Ref<ReachabilityMonitor>& r) { return !r; });
    monitors_.emplace_back(m.get());
    return m;
}

bool Reachability::answer(int number, bool available) {
    bool any = false;
    auto all = monitors_;  // a status listener may delete monitors: resolve each one on its turn
    // running() is also checked on each one's turn, so a monitor that an earlier listener stopped
    // is passed over and does not count towards the result.
    for (auto& ref : all)
        if (ReachabilityMonitor* m = ref.get(); m && (number == 0 || m->number() == number) && m->running()) {
            m->report(available, true);
            any = true;
        }
    return any;
}

std::vector<ReachabilityMonitor*> Reachability::monitors() const {
    std::vector<ReachabilityMonitor*> out;
    for (const auto& r : monitors_)
        if (ReachabilityMonitor* m = r.get()) out.push_back(m);
    return out;
}

}  // namespace rt
