/*
 * Builds the win, lose and tutorial clips as plain data. Small helpers turn a name, a frame span
 * and a position into one placed child, and the screen builders list those children with the
 * backdrop first. A screen refers to its picture and message clips by class name, so endScreenArt
 * returns those definitions beside the screens. The clips are marked stopped, and the frame they
 * stand on decides what shows.
 */
#include "games/Perky_Pemma/art/end_screen_art.h"

#include <string>
#include <utility>

namespace perky_pemma::art {

namespace {

constexpr double kStageW = 1024, kStageH = 768;
const rt::Art kNothing = rt::RectArt{0, 0, 0};

rt::Placed backdrop(rt::FrameSpan frames, rt::Color fill) {
    return {.name = "backdrop", .frames = frames, .art = rt::RectArt{kStageW, kStageH, fill}};
}

// The box is 1.5 times the font size high: the default 28 gives 42, which is also the step between
// the score rows at 300, 342 and 384, so they meet without overlapping.
rt::Placed words(std::string name, rt::FrameSpan frames, std::string text, double x, double y, double size = 28) {
    return {.name = std::move(name),
            .frames = frames,
            .x = x,
            .y = y,
            .art = rt::TextArt{.width = 420, .height = size * 1.5, .size = size, .color = 0x5A1040FF, .text = std::move(text)}};
}

// A heading centred on the end screens' panel.
rt::Placed heading(rt::FrameSpan frames, std::string text, double y) {
    // The 600 px box starting at 212 has its middle at 512, half the stage width. The get below
    // works because words() stores a TextArt; another kind of art there would make it throw.
    rt::Placed p = words("title", frames, std::move(text), 212, y, 36);
    auto& art = std::get<rt::TextArt>(p.art);
    art.width = 600;
    art.align = rt::TextAlign::Centre;
    return p;
}

rt::Placed button(std::string name, rt::FrameSpan frames, std::string label, double x, double y, double w = 170) {
    return {.name = std::move(name),
            .frames = frames,
            .x = x,
            .y = y,
            .art = rt::RoundRect{w, 60, 18, 0xE8457AFF, 0xA02050FF, std::move(label), 0xFFFFFFFF}};
}

/// A clip of one stopped frame per label, each showing its words.
rt::ClipDef labelled(std::string className, std::vector<std::pair<std::string, std::string>> frames) {
    rt::ClipDef def{.className = std::move(className),
                    .frameCount = static_cast<int>(frames.size()),
                    .art = kNothing,
                    .stopped = true};
    // Frames count from 1 and follow the list order, so the third pair is shown on frame 3. The
    // one-frame spans keep the texts apart although they share one name.
    int f = 1;
    for (auto& [label, text] : frames) {
        def.labels.emplace_back(f, label);
        def.placed.push_back(words("words", {f, f}, text, 0, 0, 24));
        std::get<rt::TextArt>(def.placed.back().art).align = rt::TextAlign::Centre;
        ++f;
    }
    return def;
}

// Serves both wins. Frame 1 is empty, frame 2 shows the scores, and frame 3 keeps them and adds
// the buttons, so no button exists before the clip reaches "win".
rt::ClipDef winScreen(std::string className, std::string title, std::string carClass, bool nextLevel) {
    constexpr rt::FrameSpan shown{2, 3}, panel{3, 3};
    rt::ClipDef def{.className = std::move(className),
                    .frameCount = 3,
                    .labels = {{1, "blank"}, {2, "screen"}, {3, "win"}},
                    .art = kNothing,
                    .stopped = true};
    def.placed = {backdrop(shown, 0x00000060),
                  {.name = "panel",
                   .frames = shown,
                   .x = 212,
                   .y = 110,
                   .art = rt::RoundRect{600, 540, 30, 0xFFF4C2FF, 0xA02050FF, "", 0}},
                  heading(shown, std::move(title), 200),
                  {.name = "school1", .frames = shown, .x = 232, .y = 130, .art = rt::RectArt{90, 70, 0xD9C7A8FF}},
                  {.name = "school2", .frames = shown, .x = 702, .y = 130, .art = rt::RectArt{90, 70, 0xD9C7A8FF}},
                  {.name = "mc_car", .className = std::move(carClass), .frames = shown, .x = 352, .y = 140},
                  // each number with what it counts
                  words("targetLabel", shown, "Guys won", 292, 300),
                  words("txt_target", shown, "", 512, 300),
                  words("bonusLabel", shown, "Bonus", 292, 342),
                  words("txt_bonus", shown, "", 512, 342),
                  words("scoreLabel", shown, "Score", 292, 384),
                  words("txt_score", shown, "", 512, 384)};
    // The columns are 190 apart, at 232, 422 and 612, and the row below uses the same ones.
    // Buttons 170 wide leave gaps of 20.
    double x = 232;
    def.placed.push_back(button("btn_playagain", panel, "Play again", x, 470));
    // Without a next level the middle column stays empty and no message is placed. The levels
    // button keeps its column but has another name there, which code that looks it up has to
    // follow.
    if (nextLevel) {
        def.placed.push_back({.name = "mctext", .className = "levelwin_text", .frames = panel, .x = 302, .y = 254});
        def.placed.push_back(button("btn_nextlevel", panel, "Next level", x + 190, 470));
        def.placed.push_back(button("btn_selectLevel", panel, "Levels", x + 380, 470));
    } else {
        def.placed.push_back(button("btn_levelSelect", panel, "Levels", x + 380, 470));
    }
    def.placed.push_back(button("moreGames_btn", panel, "More games", 232, 560, 180));
    def.placed.push_back(button(nextLevel ? "rateUs_btn" : "rateUS_btn", panel, "Rate us", 422, 560, 180));
    def.placed.push_back(button("ach_btn", panel, "Trophies", 612, 560, 180));
    return def;
}

rt::ClipDef loseScreen() {
    // Frame 3 has no label and shows the same as frame 2; the message and the buttons start at 4.
    constexpr rt::FrameSpan shown{2, 4}, panel{4, 4};
    rt::ClipDef def{.className = "MC_LEVEL_LOOSE_SCREEN_38",
                    .frameCount = 4,
                    .labels = {{1, "blank"}, {2, "screen"}, {4, "loose"}},
                    .art = kNothing,
                    .stopped = true};
    def.placed = {backdrop(shown, 0x00000060),
                  {.name = "panel",
                   .frames = shown,
                   .x = 212,
                   .y = 110,
                   .art = rt::RoundRect{600, 540, 30, 0xE8E0F0FF, 0xA02050FF, "", 0}},
                  heading(shown, "Level lost", 200),
                  {.name = "mctext", .className = "loose_text", .frames = panel, .x = 302, .y = 300},
                  button("btn_tryAgain", panel, "Try again", 312, 470, 190),
                  button("btn_selectLevel", panel, "Levels", 522, 470, 190),
                  button("moreGames_btn", panel, "More games", 232, 560, 180),
                  button("rateUs_btn", panel, "Rate us", 422, 560, 180),
                  button("ach_btn", panel, "Trophies", 612, 560, 180)};
    return def;
}

rt::ClipDef tutorial() {
    constexpr rt::FrameSpan all{1, 6};
    // The number of pages also stands in the frame span, in frameCount and in the loop below, so a
    // new page changes all of them. A loop bound above the array's length would read past its end.
    const char* pages[] = {"Drag or swipe left and right to run the hallway",
                           "Hold FLIRT near a hot guy until his heart fills",
                           "Swipe up or down to dodge teachers and geeks",
                           "Cheerleaders fight for your guys: tap FLIRT fast",
                           "Fill the god-mode bar and flirt quicker",
                           "The prom queen and the famous four want him too"};
    rt::ClipDef def{.className = "Tutorial", .frameCount = 6, .art = kNothing, .stopped = true};
    def.placed = {backdrop(all, 0xFBD9E9FF)};
    for (int f = 1; f <= 6; ++f) {
        def.placed.push_back(words("page", {f, f}, pages[f - 1], 212, 260, 30));
        auto& page = std::get<rt::TextArt>(def.placed.back().art);
        page.width = 600;
        page.align = rt::TextAlign::Centre;
    }
    def.placed.push_back(
        {.name = "godemodebar", .frames = all, .x = 412, .y = 380, .art = rt::RectArt{200, 24, 0xFFC020FF, 0xA07020FF}});
    // Back, Start flirting and Next fill 212 to 812 with gaps of 20: 212 to 382, 402 to 622 and
    // 642 to 812. Skip sits centred below them.
    def.placed.push_back(button("btn_back", all, "Back", 212, 560));
    def.placed.push_back(button("btn_next", all, "Next", 642, 560));
    def.placed.push_back(button("btn_skiptut", all, "Skip", 427, 640));
    def.placed.push_back(button("btn_startflirt", all, "Start flirting", 402, 560, 220));
    return def;
}

}  // namespace

std::vector<rt::ClipDef> endScreenArt() {
    // Levels 1 to 4 get a ride and a message here, such as "car3" and "l3" for level 3; "car5"
    // belongs to the game-win screen.
    std::vector<std::pair<std::string, std::string>> cars, levelTexts;
    for (int level = 1; level <= 4; ++level) {
        cars.emplace_back("car" + std::to_string(level), "Level " + std::to_string(level) + " ride");
        levelTexts.emplace_back("l" + std::to_string(level), "Level " + std::to_string(level) + " done!");
    }
    // The class names of the last four must equal those the screens give to mc_car and mctext.
    return {winScreen("MC_LEVEL_WIN_SCREEN_65", "Level won!", "levelwin_car", true),
            winScreen("MC_GAME_WIN_SCREEN_71", "You won the game!", "gamewin_car", false),
            loseScreen(),
            tutorial(),
            labelled("levelwin_car", std::move(cars)),
            labelled("gamewin_car", {{"car5", "The prom ride"}}),
            labelled("levelwin_text", std::move(levelTexts)),
            labelled("loose_text", {{"time", "Time is up!"}, {"energy", "Out of energy!"}})};
}

}  // namespace perky_pemma::art
