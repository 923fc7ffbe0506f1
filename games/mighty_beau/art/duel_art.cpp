/*
 * Builds the clip definitions of the power duel and the hunk mini-game as plain data: each builder
 * fills one definition with its frames and the shapes and child clips placed on them. Children are
 * tied to their definitions by class name strings alone, so a name must match where it is placed
 * and where it is defined. Later entries in a placed list draw over earlier ones, which makes the
 * order of the pushes part of the picture. duelArt and hunkArt gather the results, and a class
 * placed by a clip in either list is defined in that same list.
 */
#include "games/mighty_beau/art/duel_art.h"

#include <string>

#include "games/mighty_beau/art/shapes.h"

namespace mighty_beau::art {

namespace {

// Both mini-game clips put their whole content on frame 2, so frame 1 is empty and nothing shows
// until the clip goes to frame 2.
constexpr rt::FrameSpan kDuel{2, 2};
// The same five colours in the same order as the shirts of the runner's geek_mc, so frame n of the
// duel geek matches frame n of the geek in the lanes. Change both lists together.
constexpr rt::Color kShirts[] = {0x9BC27AFF, 0xF2C14EFF, 0x7FB7E8FF, 0xE88A5AFF, 0xB28AE8FF};
// Read as kBeams[f - 1] for frames 1 to 5; a further frame needs a further entry, or the index
// runs past the end.
constexpr rt::Color kBeams[] = {0x6AD06AFF, 0xF2D04EFF, 0x4EB0F2FF, 0xF2884EFF, 0xC07AF2FF};

rt::ClipDef duel() {
    rt::ClipDef def{.className = "minigame_mc_30", .frameCount = 2, .art = kNothing, .stopped = true};
    auto& p = def.placed;
    p.push_back(shape("duelBg", kDuel, 0, 0, rt::RectArt{kStageW, kStageH, 0x2A1A3AFF}));
    p.push_back(shape("duelFloor", kDuel, 0, 470, rt::RectArt{kStageW, 298, 0x3A2A4AFF}));
    // The offset of -2 centres the 4-unit line on its own x, so its position is the middle of the
    // line; it reaches from y 210 to 510.
    p.push_back(shape("line_mc", kDuel, 0, 0, rt::RectArt{4, 300, 0xFF5050FF, 0, -2, 210}));
    // The beam, the geek and the girl share y = 360, the height both beams are centred on, so move
    // them together. The beam comes before the geek and is drawn behind him.
    p.push_back(instance("GeekPower_mc", "geek_beam", kDuel, 800, 360));
    p.push_back(instance("geek_mc", "minigeek_mc", kDuel, 800, 360));
    p.push_back(shape("GirlPowerMask_mc", kDuel, 108, 360, rt::RectArt{900, 24, 0xFFFFFFFF, 0, 0, -12}));
    p.push_back(instance("player1_mc", "girlcopy3_96", kDuel, 150, 360));
    // Alpha 0 keeps this small square invisible while it marks the girl's origin. The wide beam
    // inside girl_face_beam has the same name several clips deeper, so a lookup by name must start
    // from the right parent.
    p.push_back(shape("GirlPower_mc", kDuel, 150, 360, rt::RectArt{4, 4, 0xFFFFFF00, 0, -2, -2}));
    // No position is given, so it sits at the duel's top left corner until it is moved.
    p.push_back(instance("Blast_mc", "blast", kDuel));
    // Ten letters at size 20 give a box of 10 * 20 * 0.62 + 16 = 140, which ends at x = 352, ten
    // units short of the meter at 362. A longer label would run into it.
    p.push_back(text("powerLabel", kDuel, "Geek power", 212, 96, 20, kWhite));
    p.push_back(instance("Powerline_mc", "powerline", kDuel, 362, 100));
    p.push_back(instance("help_mc", "offend_mc", kDuel, 262, 150));
    p.push_back(button("tap_btn", kDuel, "TAP!", 402, 560, 220, 100));
    p.push_back(instance("hearts_fly", "heart_mc1", kDuel, 150, 220));
    return def;
}

// One colour per frame, with the left end at the origin and the height centred on it (-9 to 9).
// The definition does not ask to be stopped, so the colour holds only while the clip is held on
// its frame.
rt::ClipDef geekBeam() {
    rt::ClipDef def{.className = "geek_beam", .frameCount = 5, .art = kNothing};
    for (int f = 1; f <= 5; ++f)
        def.placed.push_back(shape("beam", {f, f}, 0, 0, rt::RectArt{340, 18, kBeams[f - 1], 0, 0, -9}));
    return def;
}

// The duel geek centred on his beam's height; his hand at the origin.
rt::ClipDef duelGeek() {
    rt::ClipDef def{.className = "minigeek_mc", .frameCount = 9, .art = kNothing};
    // The body, with the power hand and mask inside it, exists on frames 1 to 5 only; a path
    // through Geek_mc finds nothing on the beaten frames.
    def.placed.push_back(instance("Geek_mc", "duel_geek_body", {1, 5}));
    for (int f = 1; f <= 5; ++f)
        def.placed.push_back(shape("shirt", {f, f}, 10, -60, rt::RoundRect{120, 160, 20, kShirts[f - 1], 0x3A3A3AFF, ""}));
    // Beaten poses: f - 5 maps frame 6 to the second shirt and frame 9 to the fifth, so the first
    // shirt has no beaten frame.
    for (int f = 6; f <= 9; ++f) {
        rt::FrameSpan s{f, f};
        def.placed.push_back(shape("shirt", s, 10, 20, rt::RoundRect{160, 90, 20, kShirts[f - 5], 0x3A3A3AFF, ""}));
        def.placed.push_back(shape("head", s, 150, 20, rt::EllipseArt{80, 80, 0xF1D2B0FF, 0x6A4A2AFF}));
        def.placed.push_back(shape("stars", s, 150, -20, rt::RoundRect{90, 30, 10, 0xFFE070FF, 0, "beaten", kInk}));
    }
    return def;
}

// The head's centre, 25 + 45 = 70, is also the shirt's centre, 10 + 60, in the parent. The shirt
// is placed after this clip and covers the lowest 10 units of the head.
rt::ClipDef duelGeekBody() {
    return {.className = "duel_geek_body",
            .placed = {shape("head", {1, 1}, 25, -150, rt::EllipseArt{90, 100, 0xF1D2B0FF, 0x6A4A2AFF}),
                       shape("glassL", {1, 1}, 32, -120, rt::EllipseArt{32, 26, 0xFFFFFF90, 0x202020FF}),
                       shape("glassR", {1, 1}, 76, -120, rt::EllipseArt{32, 26, 0xFFFFFF90, 0x202020FF}),
                       instance("PowerHand_mc", "power_hand", {1, 1}),
                       shape("GeekPowerMask_mc", {1, 1}, 0, 0, rt::RectArt{10, 30, 0xFFFFFF00, 0, -5, -15})}};
}

rt::ClipDef powerHand() {
    // The offset of -4 puts the right edge on the origin, so a wider scale stretches the bar
    // leftwards, towards the girl.
    return {.className = "power_hand",
            .placed = {shape("Power_mc", {1, 1}, 0, 0, rt::RectArt{4, 14, 0xF2D04EFF, 0, -4, -7})}};
}

// The girl: poses on frames 1 and 2, defeat sequences "level1" to "level5" after them.
rt::ClipDef girl() {
    // Each label must stay on the first frame of its sequence: the slumps start at 3, 19, 35 and
    // 51 and the frozen girl at 68.
    rt::ClipDef def{.className = "girlcopy3_96",
                    .frameCount = 137,
                    .labels = {{3, "level1"}, {19, "level2"}, {35, "level3"}, {51, "level4"}, {68, "level5"}},
                    .art = kNothing,
                    .stopped = true};
    auto& p = def.placed;
    // Ends on frame 67, one frame after the last slump; from 68 the frozen girl takes over, and
    // the path to the face changes from GirlAni_mc.Girl_mc to Girl_mc.Girl_mc.
    p.push_back(instance("GirlAni_mc", "girl_ani", {1, 67}));
    p.push_back(shape("arm", {1, 1}, 20, -10, rt::RectArt{60, 18, 0xFFD6C2FF}));
    p.push_back(shape("arm", {2, 2}, 20, -40, rt::RectArt{60, 18, 0xFFD6C2FF}));
    const rt::Color tears[] = {0x7FC8F8FF, 0x9BC27AFF, 0xF2C14EFF, 0xE88A5AFF};
    for (int k = 0; k < 4; ++k) {
        // Sixteen frames per slump: k = 1 starts at 3 + 16 = 19 and lasts to 34, right before
        // "level3" at 35.
        int from = 3 + k * 16;
        p.push_back(shape("slump", {from, from + 15}, -60, 40, rt::RoundRect{130, 40, 14, tears[k], 0, "ouch", kInk}));
    }
    p.push_back(instance("Girl_mc", "girl_frozen", {68, 137}));
    p.push_back(instance("iceHolder", "ice_holder", {68, 137}, -80, -150));
    return def;
}

rt::ClipDef girlAni() {
    return {.className = "girl_ani", .placed = {instance("Girl_mc", "girl_body", {1, 1})}};
}

// The face is 90 wide at x = -45, so it is centred over the dress, and it is placed last to lie
// above the dress's top edge. It is stopped, so it keeps its expression until it is sent to
// another frame.
rt::ClipDef girlBody() {
    return {.className = "girl_body",
            .placed = {instance("GirlFace_mc", "girl_face_beam", {1, 1}),  // her beam leaves from behind her
                       shape("dress", {1, 1}, -60, -60, rt::RoundRect{120, 170, 30, kPink, kPinkLine, ""}),
                       {.name = "face_mc", .className = "girl_face", .frames = {1, 1}, .x = -45, .y = -160, .stopped = true}}};
}

rt::ClipDef girlFrozen() {
    return {.className = "girl_frozen",
            .placed = {instance("Girl_mc", "girl_frozen_inner", {1, 1})}};
}

rt::ClipDef girlFrozenInner() {
    return {.className = "girl_frozen_inner",
            .placed = {shape("dress", {1, 1}, -60, -60, rt::RoundRect{120, 170, 30, 0xB0D8F0FF, 0x4A7AA0FF, ""}),
                       {.name = "face_mc", .className = "girl_face", .frames = {1, 1}, .x = -45, .y = -160, .stopped = true}}};
}

// Her face: calm up to frame 10, worried up to 19, beaten on 20.
rt::ClipDef girlFace() {
    return {.className = "girl_face",
            .frameCount = 20,
            .placed = {shape("face", {1, 10}, 0, 0, rt::EllipseArt{90, 95, 0xFFD6C2FF, 0x8A4A3AFF}),
                       shape("face", {11, 19}, 0, 0, rt::EllipseArt{90, 95, 0xFFC0B0FF, 0xC04A3AFF}),
                       shape("face", {20, 20}, 0, 0, rt::EllipseArt{90, 95, 0xD0A0A0FF, 0x802020FF})},
            .stopped = true};
}

// The beam is 700 long and ends at the origin, so at rest it lies wholly to the left of it.
rt::ClipDef girlFaceBeam() {
    return {.className = "girl_face_beam",
            .placed = {shape("GirlPower_mc", {1, 1}, 0, 0, rt::RectArt{700, 18, 0xFF7AB0FF, 0, -700, -9})}};
}

// Stopped on the whole ice; the shards appear only when the holder is moved to frame 2.
rt::ClipDef iceHolder() {
    return {.className = "ice_holder",
            .frameCount = 2,
            .placed = {instance("ice", "ice_140", {1, 1}),
                       shape("shards", {2, 2}, 0, 0, rt::RoundRect{160, 40, 10, 0xD8F0FFFF, 0x4A7AA0FF, "ice broken", kInk})},
            .stopped = true};
}

// The block doubles in size on frame 18 but keeps its centre at (80, 120). With the holder at x =
// -80, that centre falls on the girl's own x = 0.
rt::ClipDef ice() {
    rt::ClipDef def{.className = "ice_140", .frameCount = 35, .art = kNothing};
    def.placed.push_back(shape("block", {1, 17}, 40, 60, rt::RectArt{80, 120, 0xD8F0FFA0, 0x4A7AA0FF}));
    def.placed.push_back(shape("block", {18, 35}, 0, 0, rt::RectArt{160, 240, 0xD8F0FFA0, 0x4A7AA0FF}));
    return def;
}

// Both discs are offset by half their size, so they stay concentric and scale about the origin.
rt::ClipDef blast() {
    return {.className = "blast",
            .placed = {shape("Red_mc", {1, 1}, 0, 0, rt::EllipseArt{90, 90, 0xFF5040C0, 0, -45, -45}),
                       shape("Green_mc", {1, 1}, 0, 0, rt::EllipseArt{50, 50, 0x80FF80E0, 0, -25, -25})}};
}

// The fill finds its mask by the sibling's name, so rename both together. The mask starts at
// scaleX 0.5 and shows 400 * 0.5 = 200 units from the left: an even duel. The meter moves by
// scaling the mask, and the fill itself keeps its full width.
rt::ClipDef powerline() {
    return {.className = "powerline",
            .placed = {shape("track", {1, 1}, 0, 0, rt::RectArt{400, 24, 0x5A4A6AFF, 0xFFFFFFFF}),
                       {.name = "fill", .frames = {1, 1}, .art = rt::RectArt{400, 24, 0xFF5070FF}, .mask = "Mask_mc"},
                       {.name = "Mask_mc", .frames = {1, 1}, .scaleX = 0.5, .art = rt::RectArt{400, 24, 0xFFFFFFFF}}}};
}

rt::ClipDef help() {
    return {.className = "offend_mc",
            .placed = {shape("panel", {1, 1}, 0, 0,
                             rt::RoundRect{500, 56, 18, 0xFFF0F6F0, kPinkLine, "Tap fast to push his power back!", kInk})}};
}

rt::ClipDef heartsFly() {
    rt::ClipDef def{.className = "heart_mc1", .frameCount = 20, .art = kNothing};
    def.placed.push_back(shape("heart", {1, 20}, 0, 0, rt::EllipseArt{40, 36, 0xE8336AFF, 0}));
    return def;
}

// The hunk mini-game.
rt::ClipDef hunkGame() {
    rt::ClipDef def{.className = "minigame_hunk_161", .frameCount = 2, .art = kNothing, .stopped = true};
    auto& p = def.placed;
    p.push_back(shape("hunkBg", kDuel, 0, 0, rt::RectArt{kStageW, kStageH, 0xFFE8F0FF}));
    p.push_back(instance("mygame_mc", "mygame_couple", kDuel, 512, 470));
    // Positions are the items' centres, as hunk_item draws its faces around its origin. The loop
    // runs to 8 and names them item1 to item8, so a change in the count touches both the list and
    // the loop.
    const rt::Point at[] = {{150, 170}, {512, 175}, {860, 180}, {120, 430}, {900, 420}, {200, 640}, {512, 690}, {770, 650}};
    for (int i = 0; i < 8; ++i) p.push_back(instance("item" + std::to_string(i + 1), "hunk_item", kDuel, at[i].x, at[i].y));
    p.push_back(instance("info_mc", "clickme_info", kDuel, 262, 90));
    p.push_back(shape("timer_txt", kDuel, 40, 150, rt::TextArt{.width = 60, .height = 48, .size = 32, .color = kInk, .text = "20"}));
    p.push_back(instance("kissmeter_mc", "kissmeter", kDuel, 48, 210));
    return def;
}

// Both faces have the same box, so a tapped item stays exactly where it was.
rt::ClipDef hunkItem() {
    return {.className = "hunk_item",
            .frameCount = 2,
            .placed = {shape("flying", {1, 1}, 0, 0, rt::RoundRect{84, 52, 24, 0xFF9AC0FF, kPinkLine, "Rival", kInk, -42, -26}),
                       shape("tapped", {2, 2}, 0, 0, rt::RoundRect{84, 52, 24, 0xD0D0D8FF, 0x7A7A8AFF, "Gone", 0x5A5A6AFF, -42, -26})},
            .stopped = true};
}

// The couple, centred on its origin so the items' target lies inside it.
rt::ClipDef couple() {
    rt::ClipDef def{.className = "mygame_couple", .frameCount = 4, .art = kNothing, .stopped = true};
    // The same four shirts in the same order as hunk_look in the runner, so frame n shows the same
    // hunk in both.
    const rt::Color shirts[] = {0x3A7BD5FF, 0xD54A3AFF, 0x3AB57BFF, 0x8A4AD5FF};
    for (int f = 1; f <= 4; ++f) {
        def.placed.push_back(shape("girl", {f, f}, -100, -90, rt::RoundRect{90, 190, 30, kPink, kPinkLine, ""}));
        def.placed.push_back(shape("hunk", {f, f}, 10, -110, rt::RoundRect{100, 210, 30, shirts[f - 1], 0x1C1C3CFF, ""}));
    }
    // One placement spans all four looks. It starts on frame 2, the whole heart; frame 1 is the
    // broken one.
    def.placed.push_back({.name = "couple_mc", .className = "couple_mc", .frames = {1, 4}, .y = -140, .startFrame = 2, .stopped = true});
    return def;
}

rt::ClipDef coupleHeart() {
    return {.className = "couple_mc",
            .frameCount = 2,
            .placed = {shape("broken", {1, 1}, 0, 0, rt::RoundRect{110, 44, 16, 0x9A9AAAFF, 0x5A5A6AFF, "heartbroken", kWhite, -55, -22}),
                       shape("heart", {2, 2}, 0, 0, rt::EllipseArt{70, 60, 0xE8336AFF, 0xA01040FF, -35, -30})},
            .stopped = true};
}

rt::ClipDef clickme() {
    return {.className = "clickme_mc",
            .placed = {shape("hint", {1, 1}, 0, 0, rt::RoundRect{64, 28, 10, 0xFFF070FF, 0xA08020FF, "Tap!", kInk, -32, -60})}};
}

rt::ClipDef clickmeInfo() {
    return {.className = "clickme_info",
            .placed = {shape("panel", {1, 1}, 0, 0,
                             rt::RoundRect{500, 56, 18, 0xFFF0F6F0, kPinkLine, "Tap every rival before she reaches him!", kInk})}};
}

// The tube stands on both frames and the fill on frame 2 only. The fill covers y 100 to 196 of the
// 200-unit tube, its lower half with a 4-unit margin.
rt::ClipDef kissmeter() {
    return {.className = "kissmeter",
            .frameCount = 2,
            .placed = {shape("tube", {1, 2}, 0, 0, rt::RoundRect{28, 200, 12, 0xFFFFFFFF, kPinkLine, ""}),
                       shape("fill", {2, 2}, 4, 100, rt::RectArt{20, 96, kPink})},
            .stopped = true};
}

}  // namespace

// A new clip must be added here as well as placed, since a placement carries just the class name.
std::vector<rt::ClipDef> duelArt() {
    return {duel(),     geekBeam(),  duelGeek(),   duelGeekBody(), powerHand(), girl(),  girlAni(),
            girlBody(), girlFrozen(), girlFrozenInner(), girlFace(), girlFaceBeam(), iceHolder(), ice(),
            blast(),    powerline(), help(),       heartsFly()};
}

std::vector<rt::ClipDef> hunkArt() { return {hunkGame(), hunkItem(), couple(), coupleHeart(), clickme(), clickmeInfo(), kissmeter()}; }

}  // namespace mighty_beau::art
