/*
 * Feeds scripted mouse steps to a TouchInput and compares the calls it returns, written out as one
 * line of text. press(), move() and release() each return the calls they cause, possibly none, and
 * feed() joins them in order. Every step carries its own time, so the swipe's time limit is tested
 * without waiting. setView() comes first, because it sets how window points become stage points.
 */
#include "app/front/touch_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app::front {
namespace {

using Kind = TouchInput::Call::Kind;

// A step of mouse input: 'p'ress, 'm'ove or 'r'elease at a window point and time.
struct Input {
    char what;
    rt::Point at;
    double ms;
};

std::string describe(const std::vector<TouchInput::Call>& calls) {
    std::string out;
    for (const auto& c : calls) {
        const char* k = c.kind == Kind::Press ? "press" : c.kind == Kind::Move ? "move" : c.kind == Kind::Release ? "release" : "swipe";
        out += (out.empty() ? "" : " ") + std::string(k);
        // The offsets give the swipe's direction as -1, 0 or 1 per axis.
        if (c.kind == Kind::Swipe) out += "(" + std::to_string(c.offsetX) + "," + std::to_string(c.offsetY) + ")";
        out += "@" + std::to_string(int(c.at.x)) + "," + std::to_string(int(c.at.y));
    }
    return out;
}

std::vector<TouchInput::Call> feed(TouchInput& touch, const std::vector<Input>& inputs) {
    std::vector<TouchInput::Call> all;
    for (const Input& i : inputs) {
        // Any letter other than p and m counts as a release.
        auto got = i.what == 'p' ? touch.press(i.at, i.ms) : i.what == 'm' ? touch.move(i.at, i.ms) : touch.release(i.at, i.ms);
        all.insert(all.end(), got.begin(), got.end());
    }
    return all;
}

TEST(TouchInput, MouseBecomesTouchesAndQuickDragsAlsoSwipe) {
    struct Case {
        std::vector<Input> inputs;
        std::string calls;
    };
    // A swipe follows its release and is placed where the press was. Only the straight way from
    // press to release counts, and the longer axis gives the direction: from (100, 100) to (50,
    // 80) is 50 left and 20 up, so (-1,0). A drag of 300 ms still swipes and one of 301 does not,
    // and 40 pixels are too few.
    for (const Case& c : std::vector<Case>{
             {{{'p', {10, 10}, 0}, {'r', {12, 10}, 50}}, "press@10,10 release@12,10"},
             {{{'m', {5, 5}, 0}, {'p', {10, 10}, 10}, {'m', {20, 12}, 20}, {'r', {20, 12}, 30}},
              "press@10,10 move@20,12 release@20,12"},  // hovering sends nothing
             {{{'p', {100, 100}, 0}, {'m', {150, 110}, 100}, {'r', {160, 110}, 200}},
              "press@100,100 move@150,110 release@160,110 swipe(1,0)@100,100"},
             {{{'p', {100, 100}, 0}, {'r', {50, 80}, 100}}, "press@100,100 release@50,80 swipe(-1,0)@100,100"},
             {{{'p', {100, 100}, 0}, {'r', {110, 20}, 300}}, "press@100,100 release@110,20 swipe(0,-1)@100,100"},
             {{{'p', {100, 100}, 0}, {'r', {90, 160}, 50}}, "press@100,100 release@90,160 swipe(0,1)@100,100"},
             {{{'p', {100, 100}, 0}, {'r', {200, 100}, 301}}, "press@100,100 release@200,100"},  // too slow
             {{{'p', {100, 100}, 0}, {'r', {140, 100}, 100}}, "press@100,100 release@140,100"},  // not far enough
             {{{'p', {100, 100}, 0}, {'m', {300, 100}, 50}, {'r', {100, 100}, 100}},
              "press@100,100 move@300,100 release@100,100"},  // out and back is no swipe
             {{{'p', {10, 10}, 0}, {'p', {30, 30}, 10}, {'r', {30, 30}, 20}, {'r', {30, 30}, 30}, {'m', {40, 40}, 40}},
              "press@10,10 release@30,30"},  // repeated downs and ups are one touch
         }) {
        // A new object for each case keeps a touch or swipe from carrying over. Window and stage
        // have the same size here, so points come out unchanged.
        TouchInput touch;
        touch.setView(Letterbox(1024, 768, 1024, 768));
        EXPECT_EQ(describe(feed(touch, c.inputs)), c.calls);
    }
}

TEST(TouchInput, PointsLeaveInStageSpaceAndTheSwipeDistanceIsInWindowPixels) {
    TouchInput touch;
    touch.setView(Letterbox(1024, 768, 512, 384));  // the stage at half size
    // 45 window pixels is 90 stage points: a swipe by the window's measure.
    auto calls = feed(touch, {{'p', {100, 50}, 0}, {'r', {145, 50}, 100}});
    // Points double on the way out, 145 to 290, while the distance is judged before that. The 30
    // pixel drag below tells the two measures apart: its 60 stage points would be enough for a
    // swipe, its 30 window pixels are not. It reuses the same object, so the first swipe must
    // leave nothing behind.
    EXPECT_EQ(describe(calls), "press@200,100 release@290,100 swipe(1,0)@200,100");
    // 30 window pixels is 60 stage points: no swipe.
    EXPECT_EQ(describe(feed(touch, {{'p', {100, 50}, 0}, {'r', {130, 50}, 100}})), "press@200,100 release@260,100");
}

}  // namespace
}  // namespace app::front
