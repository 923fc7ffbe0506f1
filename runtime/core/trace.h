#pragma once
#include <functional>
#include <iosfwd>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// The one sink for observable effects: each line is virtual time, channel, then details.
class Trace {
public:
    struct Line {
        double time;
        std::string channel;
        std::string details;
    };

    void setClock(std::function<double()> now) { now_ = std::move(now); }
    void setEcho(std::ostream* out) { echo_ = out; }
    /// Keeps only the newest lines (a long window session); 0 keeps every line.
    void setKeep(size_t lines) { keep_ = lines; }
    void write(std::string_view channel, std::string details);
    /// Where a problem the user must hear of is told (standard error in the app); none: trace only.
    void setWarnings(std::ostream* out) { warnings_ = out; }
    /// Tells `message` on the warnings stream the first time `key` comes, so a repeated fault is told once.
    void warnOnce(std::string_view key, std::string_view message);

    [[nodiscard]] const std::vector<Line>& lines() const { return lines_; }
    [[nodiscard]] std::vector<std::string> channelLines(std::string_view channel) const;  // details only
    [[nodiscard]] bool contains(std::string_view channel, std::string_view fragment) const;
    void clear() { lines_.clear(); }

    static std::string format(const Line& line);
    static std::string quote(std::string_view text);  // JSON string literal
    static std::string number(double value);          // plain, at most 4 decimals: 320, 0.5, 41.6667, 0
    static const char* flag(bool value) { return value ? "true" : "false"; }

private:
    std::function<double()> now_;
    std::vector<Line> lines_;
    std::ostream* echo_ = nullptr;
    std::ostream* warnings_ = nullptr;
    std::set<std::string, std::less<>> warned_;
    size_t keep_ = 0;
};

}  // namespace rt
