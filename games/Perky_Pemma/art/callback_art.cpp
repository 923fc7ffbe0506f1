/*
 * Builds clip definitions for the duel bar, the bonus heart and the short character animations,
 * and attaches those animations to characters. callbackArt supplies the clips by class name, and
 * placeCallbackAnimations refers to them by the same names. The table between them is keyed by
 * character class and frame label, so a rename on either side silently drops the animation.
 */
#include "games/Perky_Pemma/art/callback_art.h"

#include <map>
#include <string>

namespace perky_pemma::art {

namespace {

const rt::Art kNothing = rt::RectArt{0, 0, 0};

// One text mark stays up for the whole clip. Its box is 60 wide and starts at -30, which centres
// it on the character.
rt::ClipDef animation(std::string className, int frames, std::string mark, rt::Color colour) {
    return {.className = std::move(className),
            .frameCount = frames,
            .placed = {{.name = "mark",
                        .frames = {1, frames},
                        .x = -30,
                        .y = -150,
                        .art = rt::TextArt{.width = 60, .height = 24, .size = 18, .color = colour, .text = std::move(mark)}}},
            .art = kNothing};
}

// Frames 1 to 100 show the bar, and frame 101, "blank", has nothing placed on it. The clip is
// stopped, so its frame has to be set from outside.
rt::ClipDef tugBar() {
    constexpr int kFrames = 100;
    rt::ClipDef def{.className = "MinigameBar",
                    .frameCount = kFrames + 1,
                    .labels = {{kFrames + 1, "blank"}},
                    .art = kNothing,
                    .stopped = true};
    def.placed.push_back({.name = "track", .frames = {1, kFrames}, .art = rt::RectArt{200, 16, 0xFFFFFFFF, 0x5A1040FF}});
    def.placed.push_back({.name = "rivals", .frames = {1, kFrames}, .x = 150, .art = rt::RectArt{50, 16, 0xFF000060}});
    def.placed.push_back({.name = "heroine", .frames = {1, kFrames}, .art = rt::RectArt{50, 16, 0x33FFFF60}});
    // Ten knobs share one name, and each covers ten frames, so exactly one shows at a time. For k
    // = 3 it covers frames 31 to 40 at x 64; the last, at 184, ends at 196, inside the 200 wide
    // track.
    for (int k = 0; k < 10; ++k)
        def.placed.push_back({.name = "knob",
                              .frames = {10 * k + 1, 10 * k + 10},
                              .x = 20.0 * k + 4,
                              .y = -4,
                              .art = rt::RectArt{12, 24, 0xF0306AFF, 0x5A1040FF}});
    return def;
}

rt::ClipDef bonusHeart() {
    return {.className = "GainHeart",
            .frameCount = 1,
            .art = rt::EllipseArt{30, 26, 0xF0306AFF, 0xA02050FF, -15, -26},
            .stopped = true};
}

// Which animation each character's labels play.
std::map<std::string, std::map<std::string, std::string>> animationsByCharacter() {
    std::map<std::string, std::string> heroine = {
        {"bumpright", "pk_pemma_collusion_149"}, {"bumpleft", "pk_pemma_collusion_149"},
        {"throwright", "pk_pemma_gamelose_161"}, {"throwleft", "pk_pemma_gamelose_161"},
        {"godright", "pk_pemma_godlevel_150"},   {"godleft", "pk_pemma_godlevel_150"}};
    // Left and right labels share one animation class.
    auto both = [](std::string a, std::string b, std::string cls) {
        return std::map<std::string, std::string>{{a, cls}, {b, cls}};
    };
    auto exit = both("dieright", "dieleft", "HotGuyFollow_112");
    auto thrown = both("throwright", "throwleft", "cheerleader_throw_169");
    return std::map<std::string, std::map<std::string, std::string>>{
        {"Player", heroine},
        {"Teacher", both("expright", "expleft", "pk_teacher_yelling_75")},
        {"Geek", both("expright", "expleft", "pk_geek_smile_124")},
        {"Guy1", exit},
        {"Guy2", both("dieright", "dieleft", "HotGuy02Follow_138")},
        {"Guy3", exit},
        {"SpecialBoy", exit},
        {"PromQueen", thrown},
        {"CheerLeader", thrown},
        {"FamousFour", thrown}};
}

}  // namespace

std::vector<rt::ClipDef> callbackArt() {
    return {tugBar(),
            bonusHeart(),
            animation("pk_pemma_collusion_149", 60, "@!", 0xC01060FF),
            animation("pk_pemma_gamelose_161", 86, "x_x", 0x5A1040FF),
            animation("pk_pemma_godlevel_150", 69, "***", 0xFFC020FF),
            animation("HotGuyFollow_112", 2, "<3", 0xF0306AFF),
            animation("HotGuy02Follow_138", 2, "<3", 0xF0306AFF),
            animation("cheerleader_throw_169", 8, "x", 0xE03040FF),
            animation("pk_geek_smile_124", 24, ":)", 0x5FAF3FFF),
            animation("pk_teacher_yelling_75", 10, "!!", 0x8B5A2BFF)};
}

// A character without a table entry is left unchanged, and so are labels without an animation.
// Player's seventh label is "bumpright", so pk_pemma_collusion_149 is placed on frame 7 alone.
// Call it once per definition, since a second call would append the same animations again.
void placeCallbackAnimations(rt::ClipDef& character) {
    const auto table = animationsByCharacter();
    auto found = table.find(character.className);
    if (found == table.end()) return;
    for (const auto& [frame, label] : character.labels) {
        auto anim = found->second.find(label);
        if (anim != found->second.end())
            character.placed.push_back({.name = "anim", .className = anim->second, .frames = {frame, frame}});
    }
}

}  // namespace perky_pemma::art
