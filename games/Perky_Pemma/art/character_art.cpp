/*
 * Builds the clip definitions of the characters and their followers from simple shapes. A Look
 * gives size, colour and an ordered list of labels, and character turns each label into one frame.
 * The walk cycle, heart and star are separate clips that characters place by class name, so
 * characterArt has to return them as well. Positions are measured from a point between the feet,
 * with negative y going up.
 */
#include "games/Perky_Pemma/art/character_art.h"

#include <string>

namespace perky_pemma::art {

namespace {

const rt::Art kNothing = rt::RectArt{0, 0, 0};  // an empty frame or anchor that draws and hits nothing

enum Face { Right, Left };

struct Label {
    const char* name;
    Face face;
    const char* mark = "";  // a few letters over the head that tell the state apart
};

// Filled by position in characterArt, so a new or moved field before the end shifts the flags that
// follow.
struct Look {
    std::string className;
    double width, height;
    rt::Color body;
    std::vector<Label> labels;  // in frame order; "blank" follows them
    bool hitarea = false, heart = false, star = false;
    int walking = 0;  // frames that carry the walk cycle, from 1; 0: every shown frame
};

// Label n becomes frame n, and one more frame, "blank", shows nothing: Player's 12 labels give 13
// frames. At height 100 the body runs from -100 to -20, and the walking legs fill the last 20 down
// to 0.
rt::ClipDef character(const Look& look) {
    int shown = static_cast<int>(look.labels.size());
    rt::ClipDef def{.className = look.className, .frameCount = shown + 1, .stopped = true};
    for (int f = 1; f <= shown; ++f) def.labels.emplace_back(f, look.labels[static_cast<size_t>(f - 1)].name);
    def.labels.emplace_back(shown + 1, "blank");

    double w = look.width, h = look.height, legs = 20;
    rt::FrameSpan all{1, shown};
    def.placed.push_back(
        {.name = "inner", .className = "walk_cycle", .frames = {1, look.walking ? look.walking : shown}, .y = -legs});
    def.placed.push_back(
        {.name = "body", .frames = all, .x = -w / 2, .y = -h, .art = rt::RectArt{w, h - legs, look.body, 0x30303060}});
    def.placed.push_back({.name = "head",
                          .frames = all,
                          .x = -w * 0.35,
                          .y = -h - w * 0.6,
                          .art = rt::EllipseArt{w * 0.7, w * 0.7, 0xF6D2B8FF, 0x30303060}});
    for (int f = 1; f <= shown; ++f) {
        const Label& l = look.labels[static_cast<size_t>(f - 1)];
        // The left eye position subtracts the eye's own width of 8 so that both faces mirror each
        // other. At width 44 the eye spans 5.28 to 13.28 facing right and -13.28 to -5.28 facing
        // left.
        double eyeX = l.face == Right ? w * 0.12 : -w * 0.12 - 8;
        def.placed.push_back(
            {.name = "face", .frames = {f, f}, .x = eyeX, .y = -h - w * 0.35, .art = rt::RectArt{8, 6, 0x202020FF}});
        if (*l.mark)
            def.placed.push_back(
                {.name = "mark",
                 .frames = {f, f},
                 .x = -w,
                 .y = -h - w * 0.6 - 30,
                 .art = rt::TextArt{.width = w * 2, .height = 26, .size = 20, .color = 0xC01060FF, .text = l.mark}});
    }
    // A colour of 0 keeps this area from being seen. It is 30 wide whatever the character's width,
    // and stops 10 short of the top of the body and of the feet.
    if (look.hitarea)
        def.placed.push_back(
            {.name = "hitarea", .frames = all, .x = -15, .y = -h + 10, .art = rt::RectArt{30, h - 20, 0}});
    def.placed.push_back({.name = "mc_ref", .frames = all, .y = -h * 0.6, .art = kNothing});
    if (look.heart)
        def.placed.push_back({.name = "mc_heart", .className = "HEARTMC_99", .frames = all, .y = -h - w * 0.6 - 20});
    if (look.star)
        def.placed.push_back({.name = "mc_star", .className = "pk_star", .frames = all, .y = -h - w * 0.6 - 20});
    return def;
}

// The order of each list fixes the frame numbers, and the names must match the keys in
// callback_art.cpp for an animation to be placed.
const std::vector<Label> kHeroine = {{"rhalt", Right},
                                     {"lhalt", Left},
                                     {"fastright", Right},
                                     {"fastleft", Left},
                                     {"rightattack", Right, "<3"},
                                     {"leftattack", Left, "<3"},
                                     {"bumpright", Right, "@!"},
                                     {"bumpleft", Left, "@!"},
                                     {"godright", Right, "**"},
                                     {"godleft", Left, "**"},
                                     {"throwright", Right, "x_x"},
                                     {"throwleft", Left, "x_x"}};
const std::vector<Label> kCrowd = {
    {"runright", Right}, {"runleft", Left}, {"expright", Right, "!"}, {"expleft", Left, "!"}};
const std::vector<Label> kGuy = {{"runright", Right},         {"runleft", Left},         {"attackedright", Right, "?"},
                                 {"attackedleft", Left, "?"}, {"dieright", Right, "<3"}, {"dieleft", Left, "<3"}};
const std::vector<Label> kRival = {{"runright", Right},  {"runleft", Left},          {"rhalt", Right, "!"},
                                   {"lhalt", Left, "!"}, {"throwright", Right, "x"}, {"throwleft", Left, "x"}};
const std::vector<Label> kFollower = {{"right", Right}, {"left", Left}, {"rhalt", Right}, {"lhalt", Left}};

// Counts the leading kGuy labels that walk, so the two exit labels have to stay last in that list;
// they fall on frames 5 and 6.
constexpr int kGuyWalking = 4;  // the exit frames "dieright" and "dieleft" carry their own animation
constexpr rt::Color kGuyColours[] = {0x3F7FE0FF, 0x2F5FB0FF, 0x6FA0F0FF};

rt::ClipDef walkCycle() {
    rt::ClipDef def{.className = "walk_cycle", .frameCount = 4};
    // The legs use the same stride with opposite signs: the left goes through -18, -13, -8, -13
    // while the right goes through 11, 6, 1, 6. The last value leads back to the first in an equal
    // step of 5, so the loop has no jump.
    constexpr double kStride[] = {-8, -3, 2, -3};
    // Each leg is one object across the cycle that the timeline moves, so walking builds nothing.
    rt::Placed legL{.name = "legL", .frames = {1, 4}, .x = -10 + kStride[0], .art = rt::RectArt{7, 20, 0x404050FF}};
    rt::Placed legR{.name = "legR", .frames = {1, 4}, .x = 3 - kStride[0], .art = rt::RectArt{7, 20, 0x404050FF}};
    // Frame 1 needs no move, because the starting x already holds its stride.
    for (int f = 2; f <= 4; ++f) {
        legL.moves.push_back({.frame = f, .x = -10 + kStride[f - 1]});
        legR.moves.push_back({.frame = f, .x = 3 - kStride[f - 1]});
    }
    def.placed = {legL, legR};
    return def;
}

// The meter is nested on frame 2 only, so it comes and goes with the heart.
rt::ClipDef heartClip() {
    return {
        .className = "HEARTMC_99",
        .frameCount = 2,
        .labels = {{1, "blank"}, {2, "heart"}},
        .placed = {{.name = "heart", .frames = {2, 2}, .x = -10, .y = -20, .art = rt::EllipseArt{20, 18, 0xF0306AFF}},
                   {.name = "innerheart", .className = "HUTGUYMETER_100", .frames = {2, 2}, .x = -22, .y = 0}},
        .art = kNothing,
        .stopped = true};
}

rt::ClipDef heartMeter() {
    rt::ClipDef def{.className = "HUTGUYMETER_100",
                    .frameCount = 37,
                    .art = rt::RectArt{44, 8, 0xFFFFFFFF, 0xF0306AFF},
                    .stopped = true};
    // Each quarter appears 9 frames after the one before and stays to the end: the fills start at
    // frames 10, 19, 28 and 37. Frames 1 to 9 are therefore empty, and only frame 37 shows all
    // four.
    for (int k = 0; k < 4; ++k)
        def.placed.push_back({.name = "fill" + std::to_string(k),
                              .frames = {9 * (k + 1) + 1, 37},
                              .x = 1 + 10.5 * k,
                              .y = 1,
                              .art = rt::RectArt{10, 6, 0xF0306AFF}});
    return def;
}

rt::ClipDef star() {
    return {.className = "pk_star",
            .frameCount = 2,
            .labels = {{1, "blank"}, {2, "star"}},
            .placed = {{.name = "shine",
                        .frames = {2, 2},
                        .x = -12,
                        .y = -24,
                        .art = rt::EllipseArt{24, 24, 0xFFD700FF, 0xC09000FF}}},
            .art = kNothing,
            .stopped = true};
}

}  // namespace

std::vector<rt::ClipDef> characterArt() {
    std::vector<rt::ClipDef> defs = {
        character({"Player", 44, 100, 0xFF6FB1FF, kHeroine, true, false, true}),
        character({"Teacher", 52, 118, 0x8B5A2BFF, kCrowd, true}),
        character({"Geek", 44, 92, 0x5FAF3FFF, kCrowd, true}),
        character({"SpecialBoy", 48, 112, 0xE0B020FF, kGuy, false, true, false, kGuyWalking}),
        character({"PromQueen", 44, 104, 0x9B3FD0FF, kRival}),
        character({"CheerLeader", 42, 98, 0xE03040FF, kRival}),
        character({"FamousFour", 42, 100, 0xF08030FF, kRival}),
        character({"SpecialFollower", 40, 100, 0xE0B020C0, kFollower}),
        walkCycle(),
        heartClip(),
        heartMeter(),
        star(),
    };
    // Each guy gets a follower in his own colour, paired by the number at the end of the class
    // name.
    for (int type = 1; type <= 3; ++type) {
        rt::Color colour = kGuyColours[type - 1];
        defs.push_back(
            character({"Guy" + std::to_string(type), 46, 108, colour, kGuy, false, true, false, kGuyWalking}));
        // Only the low byte of the colour changes, so 0x3F7FE0FF becomes 0x3F7FE0C0, the same
        // ending that SpecialFollower has.
        defs.push_back(
            character({"HotFollower" + std::to_string(type), 40, 96, (colour & 0xFFFFFF00) | 0xC0, kFollower}));
    }
    return defs;
}

}  // namespace perky_pemma::art
