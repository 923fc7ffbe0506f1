/*
 * Collects effects as lines in memory, stamped by the clock when one is set, and echoes them to a
 * stream if asked. The queries compare the stored channel and details, not the formatted text.
 * Warnings go to a stream of their own and are not added to the lines.
 */
#include "runtime/core/trace.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace rt {

void Trace::write(std::string_view channel, std::string details) {
    lines_.push_back({now_ ? now_() : 0.0, std::string(channel), std::move(details)});
    if (echo_) *echo_ << format(lines_.back()) << std::endl;  // line by line, so a reader of a pipe sees each at once
    // Trimming waits for twice keep_, so the costly erase at the front is rare: with keep_ 100,
    // the 201st line cuts the list to the newest 100.
    if (keep_ && lines_.size() > 2 * keep_) lines_.erase(lines_.begin(), lines_.end() - static_cast<ptrdiff_t>(keep_));
}

void Trace::warnOnce(std::string_view key, std::string_view message) {
    // Without a stream the key is not marked, so the warning can still be told once a stream is
    // set.
    if (!warnings_ || warned_.contains(key)) return;
    warned_.emplace(key);
    *warnings_ << "kisshub: " << message << std::endl;
}

std::vector<std::string> Trace::channelLines(std::string_view channel) const {
    std::vector<std::string> out;
    for (const Line& l : lines_)
        if (l.channel == channel) out.push_back(l.details);
    return out;
}

bool Trace::contains(std::string_view channel, std::string_view fragment) const {
    for (const Line& l : lines_)
        if (l.channel == channel && l.details.find(fragment) != std::string::npos) return true;
    return false;
}

std::string Trace::format(const Line& line) {
    char time[32];
    std::snprintf(time, sizeof time, "%.1f", line.time);
    std::string out = time;
    out += ' ';
    out += line.channel;
    if (!line.details.empty()) {
        out += ' ';
        out += line.details;
    }
    return out;
}

std::string Trace::number(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // The largest double has 309 digits before the point, so sign, point and four decimals fit as
    // well.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.4f", value);
    // "%.4f" writes a point, where the trimming of zeros stops at the latest: 320.0000 becomes
    // "320." and then "320".
    std::string out = buf;
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    // A tiny negative such as -0.00001 is rounded to -0.0000 and trimmed to "-0".
    if (out == "-0") out = "0";
    return out;
}

std::string Trace::quote(std::string_view text) {
    std::string out = "\"";
    // Unsigned, so bytes from 0x80 up do not turn negative and pass for control characters; UTF-8
    // goes through unchanged.
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace rt
