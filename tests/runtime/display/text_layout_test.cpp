/*
 * Pins down text measuring, wrapping and box sizing with exact numbers. Widths and line heights
 * scale with the font size, and a box takes its height from its wrapped lines unless the given
 * height is larger.
 */
#include "runtime/display/text_layout.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(TextLayout, WidthsComeFromTheFontsAdvances) {
    EXPECT_DOUBLE_EQ(textWidth("", 20), 0);
    EXPECT_DOUBLE_EQ(textWidth("i", 1000), 278);
    EXPECT_DOUBLE_EQ(textWidth("Wi", 10), 9.89 + 2.78);
    // Line height is 1.165 times the size, so size 10 gives the 11.65 used for boxes below.
    EXPECT_DOUBLE_EQ(textLineHeight(20), 23.3);
}

// Two words need 24.52 + 3.18 + 24.52 = 52.22, so exactly that width still fits and 52.21 wraps.
// At 30, four letters fit but five would need 30.65.
TEST(TextLayout, WrapsBetweenWordsAtNewlinesAndSplitsOnlyAWordTooLongForALine) {
    struct Case {
        const char* text;
        double width;
        std::vector<std::string> lines;
    };
    // At size 10 "aaaa" is 24.52 wide, a space 3.18.
    for (const Case& c : std::vector<Case>{
             {"aaaa aaaa", 60, {"aaaa aaaa"}},
             {"aaaa aaaa", 52.22, {"aaaa aaaa"}},
             {"aaaa aaaa", 52.21, {"aaaa", "aaaa"}},
             {"aaaa\naaaa", 500, {"aaaa", "aaaa"}},
             {"aaaa\r\n\r\naaaa", 500, {"aaaa", "", "aaaa"}},
             {"aaaaaaaa b", 30, {"aaaa", "aaaa", "b"}},
             {"  aaaa   b ", 500, {"aaaa b"}},
         }) {
        EXPECT_EQ(wrapText(c.text, 10, c.width), c.lines) << c.text << " in " << c.width;
    }
}

TEST(TextLayout, ABoxGrowsDownToHoldItsLinesAndNeverShrinks) {
    Rect given{5, 6, 52.22 + 2 * kTextGutter, 10};
    EXPECT_DOUBLE_EQ(textBox(given, "aaaa aaaa", 10).height, 11.65 + 4);
    EXPECT_DOUBLE_EQ(textBox(given, "aaaa aaaa aaaa", 10).height, 2 * 11.65 + 4);
    EXPECT_DOUBLE_EQ(textBox({0, 0, 100, 80}, "aaaa", 10).height, 80);
    EXPECT_DOUBLE_EQ(textBox(given, "aaaa aaaa aaaa", 10).x, 5);
    // Empty text counts as no line: a single line would need 15.65 and push the height past 10.
    EXPECT_DOUBLE_EQ(textBox(given, "", 10).height, 10);
}

}  // namespace
}  // namespace rt
