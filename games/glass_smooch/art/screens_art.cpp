/*
 * Builds the clip definitions of the title, level select, reaction and end screens as lists of
 * placed parts with frame spans. Larger clips refer to smaller ones by class name, as
 * CharReactionUI does to Reaction_1, so a class name and its references must change together.
 * Several clips are stopped and use their frame number as state: a level, a character or a star
 * count. Screen code finds parts by instance name, such as char_mc or playAgain_btn, so those
 * names are fixed by their users.
 */
#include <string>

#include "games/glass_smooch/art/art_parts.h"
#include "games/glass_smooch/art/library_art.h"

namespace glass_smooch::art {

namespace {

constexpr int kIntroFrames = 36;
constexpr int kReactionFrames = 36;
// Counts ids 1 to 9 of the cast table without its fallback entry 0, so it must stay one less than
// the table's size.
constexpr int kCharacters = 9;
constexpr rt::Color kGold = 0xF5C242FF;

// The instance is named after the id alone, so a character placed several times in one clip keeps
// one name; such placements need frame spans that do not overlap.
rt::Placed characterFace(unsigned id, rt::FrameSpan frames, double x, double y, double w, double h) {
    const Character& who = character(id);
    return face("face_" + std::to_string(id), frames, x, y, w, h, who.colour, who.name);
}

rt::ClipDef startScreen() {
    rt::ClipDef def{.className = "StartScreenUI", .frameCount = kIntroFrames};
    def.placed.push_back(background({1, kIntroFrames}));
    def.placed.push_back(title("title", {1, kIntroFrames}, 212, 96, 600, 76, "Glass Smooch"));
    def.placed.push_back(title("subtitle", {1, kIntroFrames}, 212, 176, 600, 48, "Find the sweetheart under the glass"));
    for (int k = 0; k < 3; ++k) {
        // The glasses arrive at frames 6, 12 and 18, and each stays to the last frame.
        int from = 6 + 6 * k;
        def.placed.push_back(oval("glass_" + std::to_string(k + 1), {from, kIntroFrames}, 302 + k * 150.0, 270, 120, 120,
                                  kGlass, kGlassLine));
    }
    // Centred on the middle glass: 487 + 25 and 452 + 60 both give x = 512.
    def.placed.push_back(oval("heart", {24, kIntroFrames}, 487, 300, 50, 44, kButtonFill));
    // The button is placed from frame 28 on, after the glasses and the heart, so frames 1 to 27
    // have no start_btn to find.
    def.placed.push_back(face("start_btn", {28, kIntroFrames}, 387, 470, 250, 90, kButtonFill, "Start"));
    return def;
}

// Frame n shows n - 1 gold stars over three empty places.
rt::ClipDef starsMc() {
    rt::ClipDef def{.className = "StarsMc", .frameCount = 4, .stopped = true};
    constexpr double kStep = 52, kSize = 44;
    for (int place = 0; place < 3; ++place)
        def.placed.push_back(shape("place_" + std::to_string(place), {1, 4}, place * kStep, 0,
                                   rt::RoundRect{kSize, kSize, kSize / 2, 0xFFFFFF90, 0x9A7A30FF}));
    for (int star = 0; star < 3; ++star) {
        // Star index k enters at frame k + 2 and stays: frame 1 has none, frame 3 has indexes 0
        // and 1, so two stars, and frame 4 has all three.
        rt::FrameSpan won{star + 2, 4};
        def.placed.push_back(oval("gold_" + std::to_string(star), won, star * kStep, 0, kSize, kSize, kGold, 0x9A7A30FF));
        def.placed.push_back(oval("glint_" + std::to_string(star), won, star * kStep + 10, 8, 12, 12, 0xFFF6D0FF));
    }
    return def;
}

// Frame n is level n's own picture: its name and as many glasses as it has boxes.
rt::ClipDef levelTile() {
    rt::ClipDef def{.className = "LevelTile", .frameCount = 4, .stopped = true};
    def.placed.push_back(face("card", {1, 4}, 0, 0, 180, 240, 0xF7C6D9FF));
    for (int level = 1; level <= 4; ++level) {
        def.placed.push_back(face("name_" + std::to_string(level), {level, level}, 15, 14, 150, 56, kButtonFill,
                                  "Level " + std::to_string(level)));
        // Gives 3, 4, 5 and 6 glasses, the same counts as Shuffle's _totalBoxLvl; a change to one
        // needs the other.
        int boxes = level + 2;
        // Each glass takes a 26 wide slot, and the row of slots is centred on x = 90, the middle
        // of the card. Level 1 has three glasses, so the row starts at 90 - 39 = 51 and goes on at
        // 77 and 103.
        for (int b = 0; b < boxes; ++b)
            def.placed.push_back(oval("glass_" + std::to_string(level) + "_" + std::to_string(b), {level, level},
                                      90 - boxes * 13.0 + b * 26.0, 100, 22, 50, kGlass, kGlassLine));
    }
    def.placed.push_back(clip("stars_mc", "StarsMc", {1, 4}, 16, 180));
    // Added last, at the card's own size and on all four frames, so the frame picked for the level
    // says nothing about whether the level is locked.
    def.placed.push_back(face("lock_mc", {1, 4}, 0, 0, 180, 240, 0x6E6478E0, "Locked"));
    return def;
}

rt::ClipDef selectionScreen() {
    rt::ClipDef def{.className = "SelectionScreenUI", .stopped = true};
    def.placed.push_back(background({1, 1}));
    def.placed.push_back(title("title", {1, 1}, 262, 100, 500, 70, "Pick a level"));
    // Tiles stand at x = 92, 312, 532 and 752. With a width of 180 the row ends at 932, which
    // centres it on 512 like the title.
    for (int level = 1; level <= 4; ++level)
        def.placed.push_back(clip("t_" + std::to_string(level), "LevelTile", {1, 1}, 92 + (level - 1) * 220.0, 200));
    def.placed.push_back(title("help", {1, 1}, 152, 470, 720, 50, "Watch the glasses swap, then tap the sweetheart's glass"));
    return def;
}

// A character's reaction: the face comes closer, then its caption; `mc` loops hearts or a cloud.
rt::ClipDef reaction(unsigned id) {
    // Ids 3 to 6, the same range as Shuffle::wins(), so the hearts and the caption agree with the
    // end screen that follows.
    bool kiss = id >= 3 && id <= 6;
    rt::ClipDef def{.className = "Reaction_" + std::to_string(id), .frameCount = kReactionFrames};
    // The three spans meet without a gap, and the face grows around a fixed centre: 100 + 100, 70
    // + 130 and 50 + 150 all give 200.
    def.placed.push_back(characterFace(id, {1, 12}, 100, 100, 200, 200));
    def.placed.push_back(characterFace(id, {13, 24}, 70, 70, 260, 260));
    def.placed.push_back(characterFace(id, {25, kReactionFrames}, 50, 50, 300, 300));
    def.placed.push_back(clip("mc", kiss ? "HeartsLoop" : "CloudLoop", {1, kReactionFrames}, 150, 0));
    def.placed.push_back(title("caption", {13, kReactionFrames}, 0, 380, 400, 70, kiss ? "Smooch!" : "Eww, wrong one!"));
    return def;
}

rt::ClipDef heartsLoop() {
    // The two hearts take turns, four frames each, so one of them is in view on every frame of the
    // loop.
    rt::ClipDef def{.className = "HeartsLoop", .frameCount = 8};
    def.placed.push_back(oval("heart_low", {1, 4}, 20, 30, 40, 36, kButtonFill));
    def.placed.push_back(oval("heart_high", {5, 8}, 40, 0, 40, 36, 0xF06A94FF));
    return def;
}

rt::ClipDef cloudLoop() {
    rt::ClipDef def{.className = "CloudLoop", .frameCount = 8};
    def.placed.push_back(oval("cloud_left", {1, 4}, 0, 10, 90, 50, 0x8C8C9CFF));
    def.placed.push_back(oval("cloud_right", {5, 8}, 20, 10, 90, 50, 0x7A7A8AFF));
    return def;
}

rt::ClipDef reactionScreen() {
    // The frame number is the character id. All nine reactions share the instance name char_mc,
    // but each spans a single frame, so a lookup by that name after choosing the frame concerns
    // one reaction only.
    rt::ClipDef def{.className = "CharReactionUI", .frameCount = kCharacters, .stopped = true};
    def.placed.push_back(background({1, kCharacters}));
    for (int id = 1; id <= kCharacters; ++id)
        def.placed.push_back(clip("char_mc", "Reaction_" + std::to_string(id), {id, id}, 312, 140));
    return def;
}

// Frame n shows character n.
rt::ClipDef portrait() {
    rt::ClipDef def{.className = "Portrait", .frameCount = kCharacters, .stopped = true};
    for (int id = 1; id <= kCharacters; ++id) def.placed.push_back(characterFace(id, {id, id}, 0, 0, 220, 260));
    return def;
}

// Both end panels take this row from here, so the three buttons keep the same names and x
// positions on winning and losing; only the frames and the height are passed in.
void hubButtons(rt::ClipDef& def, rt::FrameSpan frames, double y) {
    def.placed.push_back(face("moreGames_btn", frames, 10, y, 140, 64, kHubButtonFill, "More games"));
    def.placed.push_back(face("rateUS_btn", frames, 160, y, 140, 64, kHubButtonFill, "Rate us"));
    def.placed.push_back(face("ach_btn", frames, 310, y, 140, 64, kHubButtonFill, "Achievements"));
}

// Frame 1 for levels 1 to 3, frame 2 for the last level, without a next button.
rt::ClipDef winPanel() {
    rt::ClipDef def{.className = "WinPanel", .frameCount = 2, .stopped = true};
    def.placed.push_back(face("card", {1, 2}, 0, 0, 460, 400, 0xF7C6D9FF));
    def.placed.push_back(title("heading_1", {1, 1}, 30, 16, 400, 56, "Level won!"));
    def.placed.push_back(title("heading_2", {2, 2}, 30, 16, 400, 56, "Every level won!"));
    // Three stars are 2 * 52 + 44 = 148 wide, so x = 156 puts their middle at 230, half of the 460
    // wide card.
    def.placed.push_back(clip("stars_mc", "StarsMc", {1, 2}, 156, 90));
    def.placed.push_back(face("playAgain", {1, 2}, 10, 180, 140, 64, kButtonFill, "Replay"));
    def.placed.push_back(face("select_btn", {1, 2}, 160, 180, 140, 64, kButtonFill, "Levels"));
    def.placed.push_back(face("next_btn", {1, 1}, 310, 180, 140, 64, kButtonFill, "Next"));
    hubButtons(def, {1, 2}, 300);
    return def;
}

// The button names differ from WinPanel's: playAgain_btn and selectBtn here, playAgain and
// select_btn there. GameOverScreen asks for exactly these spellings.
rt::ClipDef losePanel() {
    rt::ClipDef def{.className = "LosePanel", .stopped = true};
    def.placed.push_back(face("card", {1, 1}, 0, 0, 460, 400, 0xD9D0E2FF));
    def.placed.push_back(title("heading", {1, 1}, 30, 16, 400, 56, "No kiss this time"));
    def.placed.push_back(face("playAgain_btn", {1, 1}, 60, 180, 160, 64, kButtonFill, "Replay"));
    def.placed.push_back(face("selectBtn", {1, 1}, 240, 180, 160, 64, kButtonFill, "Levels"));
    hubButtons(def, {1, 1}, 300);
    return def;
}

// Both end screens share one layout and differ in class name, heading and panel. The portrait is
// always girl_mc and the panel always mc, whichever panel class is passed.
rt::ClipDef endScreen(const char* className, const char* heading, const char* panelClass) {
    rt::ClipDef def{.className = className, .stopped = true};
    def.placed.push_back(background({1, 1}));
    def.placed.push_back(title("title", {1, 1}, 212, 90, 600, 70, heading));
    def.placed.push_back(clip("girl_mc", "Portrait", {1, 1}, 110, 200));
    def.placed.push_back(clip("mc", panelClass, {1, 1}, 380, 170));
    return def;
}

}  // namespace

std::vector<rt::ClipDef> screensArt() {
    std::vector<rt::ClipDef> defs = {startScreen(), starsMc(),  levelTile(), selectionScreen(), heartsLoop(),
                                     cloudLoop(),   reactionScreen(), portrait(), winPanel(),  losePanel(),
                                     endScreen("GameWinScreenUI", "You found her!", "WinPanel"),
                                     endScreen("GameOverScreenUI", "Not this time...", "LosePanel")};
    // Adds Reaction_1 to Reaction_9, the classes that the char_mc parts of CharReactionUI name.
    for (unsigned id = 1; id <= kCharacters; ++id) defs.push_back(reaction(id));
    return defs;
}

}  // namespace glass_smooch::art
