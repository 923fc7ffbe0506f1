#pragma once
#include <string>
#include <vector>

#include "runtime/events/event_target.h"
#include "runtime/time/scheduler.h"

namespace rt {

class Reachability;

/// Probes one web page and reports "status" whenever its answer is first known or changes.
/// Headless, it reports only what the driver tells it.
class ReachabilityMonitor : public EventTarget {
public:
    static constexpr const char* kStatus = "status";
    static constexpr double kProbePeriodMs = 10000;

    ReachabilityMonitor(Movie& movie, Reachability& registry, std::string url, int number);
    ~ReachabilityMonitor() override;

    void start();
    void stop();
    [[nodiscard]] bool available() const { return available_; }
    [[nodiscard]] bool running() const { return running_; }
    [[nodiscard]] int number() const { return number_; }
    [[nodiscard]] const std::string& url() const { return url_; }

    /// A probe's answer; web probes report only a change, the driver's answers always report.
    void report(bool available, bool always = false);

private:
    void probe();

    Reachability& registry_;
    std::string url_;
    int number_;
    bool running_ = false;
    bool available_ = false;
    bool known_ = false;
    TimerHandle next_;
    uint64_t request_ = 0;
};

/// Makes monitors and keeps a weak list of them for the driver.
class Reachability {
public:
    Reachability(Runtime& runtime, bool scripted) : runtime_(runtime), scripted_(scripted) {}

    /// A new monitor of the given page, owned by the caller.
    std::unique_ptr<ReachabilityMonitor> make(Movie& movie, std::string url);
    /// Driver: answers of monitor n (from 1), or of all when n is 0; false when there is none.
    bool answer(int number, bool available);
    [[nodiscard]] std::vector<ReachabilityMonitor*> monitors() const;
    [[nodiscard]] bool scripted() const { return scripted_; }
    Runtime& runtime() { return runtime_; }

private:
    Runtime& runtime_;
    bool scripted_;
    int made_ = 0;
    std::vector<Ref<ReachabilityMonitor>> monitors_;
};

}  // namespace rt
