#pragma once
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <random>
#include <string>

namespace app {

class Driver;

/// Plays random driver commands from a seed: presses, moves, swipes, keys, waits, lifecycle,
/// restarts, web replies, alert answers and the stand-ins' reports. Each command is chosen from what
/// the app shows at that moment and is a plain driver line, so a run replays as a script.
class Monkey {
public:
    struct Report {
        std::uint64_t events = 0;
        std::string failure;  // empty: none; else the trace line or command that failed
    };

    /// log, when given, gets "#> LINE" before a command runs and "LINE" once it has run, flushed, so
    /// the command that was running when the process died is the log's last line.
    Monkey(Driver& driver, std::uint64_t seed, std::ostream* log);

    /// Runs up to `events` commands; stops at the first `error` trace line or failed command.
    Report run(std::uint64_t events);

private:
    std::string next();
    std::string pointerStroke();
    std::string tapSomething();
    std::string webAnswer();
    std::string outsideText();
    double uniform(double low, double high);
    int pick(int count);
    bool chance(double p);
    [[nodiscard]] std::string newErrorLine();

    Driver& driver_;
    std::ostream* log_;
    std::mt19937_64 random_;
    std::deque<std::string> queued_;  // the rest of a stroke begun by the last command
    std::size_t traceSeen_ = 0;
    const void* traceOf_ = nullptr;  // the session whose trace traceSeen_ counts
};

}  // namespace app
