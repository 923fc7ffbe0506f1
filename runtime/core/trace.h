#pragma once
#include <functional>
#include <iosfwd>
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
    void write(std::string_view channel, std::string details);

    [[nodiscard]] const std::vector<Line>& lines() const { return lines_; }
    [[nodiscard]] std::vector<std::string> channelLines(std::string_view channel) const;  // details only
    [[nodiscard]] bool contains(std::string_view channel, std::string_view fragment) const;
    void clear() { lines_.clear(); }

    static std::string format(const Line& line);
    static std::string quote(std::string_view text);  // JSON string literal

private:
    std::function<double()> now_;
    std::vector<Line> lines_;
    std::ostream* echo_ = nullptr;
};

}  // namespace rt
