/*
 * Measures and wraps text from a fixed table of character widths, with no font or window involved.
 * wrapText cuts the text into paragraphs at line breaks and hands their words one by one to
 * placeWord, which fills the current line or starts another. textBox then turns the number of
 * lines into a height. Because measuring and wrapping share advance() and charLength(), a line's
 * width is the sum that decided its break.
 */
#include "runtime/display/text_layout.h"

#include <algorithm>
#include <array>

namespace rt {

namespace {

// Advance widths of the printable ASCII characters, in thousandths of the font size.
constexpr std::array<int, 95> kAdvance = {
    318, 401, 460, 838, 636, 950, 780, 275, 390, 390, 500, 838, 318, 361, 318, 337,  //  !"#$%&'()*+,-./
    636, 636, 636, 636, 636, 636, 636, 636, 636, 636, 337, 337, 838, 838, 838, 531,  // 0-9:;<=>?
    1000, 684, 686, 698, 770, 632, 575, 775, 752, 295, 295, 656, 557, 863, 748, 787,  // @A-O
    603, 787, 695, 635, 611, 732, 684, 989, 685, 611, 685, 390, 337, 390, 838, 500,   // P-Z[\]^_
    500, 613, 635, 550, 635, 615, 352, 635, 634, 278, 278, 579, 278, 974, 634, 612,   // `a-o
    635, 635, 411, 521, 392, 634, 592, 818, 592, 592, 525, 636, 337, 636, 838};       // p-z{|}~
constexpr int kOtherAdvance = 700;  // letters outside ASCII: about an average capital
constexpr double kLineSkip = 1.165;

// The byte length of the UTF-8 character starting at s[i] (1 for a stray byte).
size_t charLength(std::string_view s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 0xC3 >> 5 is 0x6, so two bytes, and 0xE2 >> 4 is
    // 0xE, so three. A continuation byte met on its own matches none of these and counts as one.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A character cut off by the end of the string is shortened to what is left, so callers
    // stepping by this length land exactly on the end.
    return std::min(n, s.size() - i);
}

double advance(std::string_view s, size_t i, double size) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // Control characters such as tab take no width. A lead byte of 0x80 or above gets the one
    // shared width, so at size 16 such a character is 700 * 16 / 1000 = 11.2 wide.
    int thousandths = c >= 32 && c < 127 ? kAdvance[c - 32] : c < 32 ? 0 : kOtherAdvance;
    return thousandths * size / 1000.0;
}

// Appends `word` to the lines, splitting it by characters where it alone is wider than `width`.
void placeWord(std::vector<std::string>& lines, std::string& line, double& lineWidth, std::string_view word,
               double size, double width) {
    double wordWidth = textWidth(word, size);
    double space = advance(" ", 0, size);
    // The space is paid for only when the word joins a line that already has text, so no line
    // begins or ends with one.
    if (!line.empty() && lineWidth + space + wordWidth <= width) {
        line += ' ';
        line += word;
        lineWidth += space + wordWidth;
        return;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    // A moved-from string has an unspecified value, so it is cleared before it is filled again.
    line.clear();
    lineWidth = 0;
    for (size_t i = 0; i < word.size();) {
        size_t n = charLength(word, i);
        double w = advance(word, i, size);
        // The test for an empty line puts at least one character on each line. Without it, a width
        // narrower than a character would push empty lines.
        if (!line.empty() && lineWidth + w > width) {
            lines.push_back(std::move(line));
            line.clear();
            lineWidth = 0;
        }
        line.append(word.substr(i, n));
        lineWidth += w;
        i += n;
    }
}

}  // namespace

double textWidth(std::string_view line, double size) {
    double w = 0;
    for (size_t i = 0; i < line.size(); i += charLength(line, i)) w += advance(line, i, size);
    return w;
}

double textLineHeight(double size) { return kLineSkip * size; }

std::vector<std::string> wrapText(std::string_view text, double size, double width) {
    std::vector<std::string> lines;
    // Empty text has no lines, whereas a lone newline has two empty ones.
    if (text.empty()) return lines;
    size_t start = 0;
    // The bound includes text.size() so that a trailing newline yields a last empty line: "a\n"
    // gives "a" and "".
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        std::string line;
        double lineWidth = 0;
        size_t p = 0;
        while (p < paragraph.size()) {
            size_t q = paragraph.find(' ', p);
            std::string_view word = paragraph.substr(p, q == std::string_view::npos ? std::string_view::npos : q - p);
            // Runs of spaces produce empty words, which are skipped, so several spaces collapse
            // into one and leading spaces vanish.
            if (!word.empty()) placeWord(lines, line, lineWidth, word, size, width);
            if (q == std::string_view::npos) break;
            p = q + 1;
        }
        lines.push_back(std::move(line));
        if (end == std::string_view::npos) break;
        // A "\r\n" pair counts as one break; a lone '\r' or '\n' also ends a paragraph.
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

Rect textBox(Rect box, std::string_view text, double size) {
    if (text.empty() || size <= 0) return box;
    // At size 16 a line is 18.64 high, so one line needs 22.64 and a box of 24 keeps its height,
    // while two lines need 41.28 and stretch it.
    double needed = wrapText(text, size, lineWidthIn(box)).size() * textLineHeight(size) + 2 * kTextGutter;
    box.height = std::max(box.height, needed);
    return box;
}

}  // namespace rt
