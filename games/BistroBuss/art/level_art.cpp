/*
 * Builds the clips for the four restaurants out of a data table and a set of small builders.
 * levelArt() first makes the parts that levels share, such as heads, dishes and props, and then
 * five clips for each level: serving, kiss, couple, menu and the level itself. Clips refer to one
 * another by class name, with the level or dish number as suffix, so a name changed in a builder
 * must also change where it is placed. The same zero-based level number selects the table row, the
 * dish count and the suffix.
 */
#include "games/BistroBuss/art/library_art.h"

#include <array>
#include <string>

#include "games/BistroBuss/art/art_parts.h"
#include "games/BistroBuss/rules/game_constants.h"
#include "games/BistroBuss/rules/play_rules.h"

namespace bistrobuss::art {

namespace {

constexpr int kKissFrames = 40;     // the shine comes at frame 20, halfway through the kiss
constexpr int kServingFrames = 36;  // one and a half seconds of the waiter
// Frames 1 to 5 bring the menu in, frame 6 offers it and frames 7 to 12 take it out; menu()
// derives its spans from these two values.
constexpr int kMenuFrames = 12;
constexpr int kMenuDisplayFrame = 6;

// One onlooker: the instance name it gets in the level clip, whether it uses the walking class,
// and its top-left position on the stage.
struct Watcher {
    const char* name;
    bool walks;
    double x, y;
};

// One level's data. Both arrays have room for four entries; watcherCount says how many watchers
// are real, since unused entries are left with a null name.
struct Restaurant {
    const char* place;
    rt::Color floor;
    std::array<const char*, 4> dishes;
    std::array<Watcher, 4> watchers;
    int watcherCount;
};

// Rows are in level order, and the row's index is the level number. If MAX_LEVELS grew without a
// new row here, the extra row would be zero-filled and its null place would be turned into a
// std::string, which is undefined behaviour.
const std::array<Restaurant, GameConstants::MAX_LEVELS>& restaurants() {
    static const std::array<Restaurant, GameConstants::MAX_LEVELS> table = {{
        {"Paris", 0xF3D9B1FF, {"Soupe", "Coq au vin", "Crepes", ""},
         {{{"enemy_1", false, 90, 150}, {"enemy_2", false, 760, 130}, {"enemy_3", false, 880, 250}}}, 3},
        {"New York", 0xD9DEE8FF, {"Burger", "Pizza", "Hot dog", "Cheesecake"},
         {{{"enemy_1", false, 90, 140}, {"enemy_2", true, 600, 320}, {"enemy_3", true, 100, 345}, {"enemy_4", true, 300, 300}}},
         4},
        {"Mumbai", 0xF6C28BFF, {"Biryani", "Dosa", "Paneer", "Lassi"},
         {{{"enemy_1", false, 880, 140}, {"enemy_2", true, 700, 320}, {"enemy_3", true, 200, 340}}}, 3},
        {"Roma", 0xE9F0D0FF, {"Spaghetti", "Risotto", "Lasagne", "Tiramisu"},
         {{{"enemy_1", false, 100, 140}, {"enemy_2", false, 860, 150}, {"enemy_3", true, 900, 330}}}, 3},
    }};
    return table;
}

// Indexed by dish number minus one. food() and menu() both read it, so a dish on the table has the
// colour of its menu row.
constexpr std::array<rt::Color, 4> kDishColours = {0xE07A30FF, 0x9A3A20FF, 0xF0C060FF, 0xFFF0E0FF};

// Works on its own copy and returns it, so it can wrap a builder call directly.
rt::Placed faded(rt::Placed p, double alpha) {
    p.alpha = alpha;
    return p;
}

// Frames 1 (before serving), 2 (idle), 3 (alert), 4 (looking); a walker's legs are its child `mc`.
rt::ClipDef watcher(bool walks) {
    // The class name must match the one levelClip() chooses from the same walks flag.
    rt::ClipDef def{.className = walks ? "Walker" : "Watcher", .frameCount = 4, .stopped = true};
    // The body spans all four frames while exactly one head is present on each, so changing frame
    // changes only the expression, and the legs of a walker.
    def.placed.push_back(face("body", {1, 4}, 0, 40, 80, 110, walks ? 0x40607AFF : 0x505A40FF, ""));
    def.placed.push_back(face("head_waiting", {1, 1}, 10, 0, 60, 46, 0xB0A8A0FF, "-"));
    def.placed.push_back(face("head_idle", {2, 2}, 10, 0, 60, 46, 0xE8C0A0FF, "~", 0x302020FF));
    def.placed.push_back(face("head_alert", {3, 3}, 10, 0, 60, 46, 0xF8D020FF, "!", 0x302020FF));
    def.placed.push_back(face("head_look", {4, 4}, 10, 0, 60, 46, 0xE02020FF, "O O"));
    // The legs exist on frames 1 and 2 only, so code that reaches for `mc` finds none while the
    // walker is alert or looking. They sit at y = 150, where the body ends (40 + 110).
    if (walks) def.placed.push_back(clip("mc", "WalkCycle", {1, 2}, 10, 150));
    return def;
}

// Not flagged as stopped, unlike the watcher clips around it. The narrow legs start at x = 15 so
// that both poses share the centre x = 30.
rt::ClipDef walkCycle() {
    rt::ClipDef def{.className = "WalkCycle", .frameCount = 8};
    def.placed.push_back(box("legs_apart", {1, 4}, 0, 0, 60, 20, 0x202830FF));
    def.placed.push_back(box("legs_together", {5, 8}, 15, 0, 30, 20, 0x202830FF));
    return def;
}

// Two poses of six frames each; the second sits 5 lower and changes the mouth. The class name is a
// parameter because man and woman differ only in name and colour.
rt::ClipDef head(const char* className, rt::Color colour) {
    rt::ClipDef def{.className = className, .frameCount = 12, .stopped = true};
    def.placed.push_back(face("face", {1, 6}, 0, 0, 60, 60, colour, ":)", 0x302020FF));
    def.placed.push_back(face("face_nod", {7, 12}, 0, 5, 60, 60, colour, ":*", 0x302020FF));
    return def;
}

// A dish on its plate, eaten in four steps over the kiss.
rt::ClipDef food(int dish) {
    // dish counts from 1, and the colour lookup below subtracts 1, so 0 or 5 would read outside
    // the array.
    rt::ClipDef def{.className = "Food_" + std::to_string(dish), .frameCount = kKissFrames, .stopped = true};
    def.placed.push_back(oval("plate", {1, kKissFrames}, 0, 0, 56, 40, 0xFFFFFFFF, 0x808080FF));
    rt::Color c = kDishColours[static_cast<size_t>(dish - 1)];
    const char* parts[] = {"portion_full", "portion_most", "portion_half", "portion_crumbs"};
    for (int i = 0; i < 4; ++i) {
        // Each step shrinks around the plate's centre (28, 20). Step 0 is 40 by 24 at (8, 8) on
        // frames 1 to 10; step 3 is 13 by 12 at (21.5, 14) on frames 31 to 40. The spans are
        // written as tens, so another kKissFrames would need them changed too.
        double w = 40 - i * 9.0;
        def.placed.push_back(oval(parts[i], {1 + i * 10, 10 + i * 10}, 28 - w / 2, 8 + i * 2.0, w, 24 - i * 4.0, c));
    }
    return def;
}

// Frame 1 is the resting hand. Frames 2 and 3 swap it for the moving hand `mc` and differ only in
// what it holds, the glass or the lemon drop.
rt::ClipDef fixingHand() {
    rt::ClipDef def{.className = "FixingHand", .frameCount = 3, .stopped = true};
    def.placed.push_back(face("hand", {1, 1}, 0, 0, 40, 30, 0xE8C0A0FF, ""));
    def.placed.push_back(clip("mc", "HandMove", {2, 3}, 0, 0));
    def.placed.push_back(face("glass", {2, 2}, 44, 0, 20, 34, 0x902040FF, ""));
    def.placed.push_back(oval("lemon_drop", {3, 3}, 44, 4, 18, 18, 0xF0E040FF));
    return def;
}

// The hand is drawn at y = -10 for six frames and at y = 4 for six, which makes a bob of 14.
rt::ClipDef handMove() {
    rt::ClipDef def{.className = "HandMove", .frameCount = 12};
    def.placed.push_back(face("hand_up", {1, 6}, 0, -10, 40, 30, 0xE8C0A0FF, ""));
    def.placed.push_back(face("hand_down", {7, 12}, 0, 4, 40, 30, 0xE8C0A0FF, ""));
    return def;
}

// Frame 1 holds nothing, so the clip is invisible while it rests there. The sparks overlap at
// frame 5 and at frames 8 and 9, so one is lit on every frame from 2 to 12.
rt::ClipDef shine() {
    rt::ClipDef def{.className = "Shine", .frameCount = 12, .stopped = true};
    def.placed.push_back(oval("spark_a", {2, 5}, 0, 0, 24, 24, 0xFFF8B0FF));
    def.placed.push_back(oval("spark_b", {5, 9}, 30, 12, 18, 18, 0xFFF8B0FF));
    def.placed.push_back(oval("spark_c", {8, 12}, 10, 30, 20, 20, 0xFFF8B0FF));
    return def;
}

// A clip whose frames follow the kiss, in four steps.
rt::ClipDef steps(std::string className, rt::Color colour, std::vector<rt::Placed> children = {}) {
    // The ovals grow from 50 by 40 on frames 1 to 10 up to 110 by 88 on frames 31 to 40, always
    // from the same top-left corner.
    rt::ClipDef def{.className = std::move(className), .frameCount = kKissFrames, .stopped = true};
    for (int i = 0; i < 4; ++i)
        def.placed.push_back(oval("step_" + std::to_string(i + 1), {1 + i * 10, 10 + i * 10}, 0, 0, 50 + i * 20.0,
                                  40 + i * 16.0, colour));
    // children was taken by value, so its entries can be moved out. They keep their own frame
    // spans, which lets a head leave before the clip ends.
    for (auto& c : children) def.placed.push_back(std::move(c));
    return def;
}

// The waiter comes in from the left in four steps of nine frames, at x = -200, -130, -60 and 10,
// which together fill the 36 frames.
rt::ClipDef serving(unsigned level) {
    int dishes = PlayRules::_showItems[level];
    rt::ClipDef def{.className = "Serving_" + std::to_string(level), .frameCount = kServingFrames};
    def.placed.push_back(face("him", {1, kServingFrames}, 20, 20, 70, 100, 0x4060A0FF, "Him"));
    def.placed.push_back(face("her", {1, kServingFrames}, 150, 20, 70, 100, 0xD05080FF, "Her"));
    for (int i = 0; i < 4; ++i)
        def.placed.push_back(face("waiter_" + std::to_string(i + 1), {1 + i * 9, 9 + i * 9}, -200 + i * 70.0, 10, 70, 150,
                                  0x202020FF, "Waiter"));
    for (int j = 1; j <= dishes; ++j)
        def.placed.push_back(clip("food_" + std::to_string(j), "Food_" + std::to_string(j), {1, kServingFrames}, 92, 128));
    // The dishes above all lie at the same spot for the whole clip; nothing here picks one, and
    // only their names food_1, food_2 and so on tell them apart.
    return def;
}

// Kiss and serving place the dishes at the same point, (92, 128), so food does not jump when the
// couple moves from one clip to the other.
rt::ClipDef kiss(unsigned level) {
    int dishes = PlayRules::_showItems[level];
    rt::ClipDef def{.className = "Kiss_" + std::to_string(level), .frameCount = kKissFrames, .stopped = true};
    // The glow widens around x = 120, midway between the two people: the first is 40 wide at x =
    // 100, the last 88 wide at x = 76.
    const char* glows[] = {"glow_a", "glow_b", "glow_c", "glow_d"};
    for (int i = 0; i < 4; ++i)
        def.placed.push_back(oval(glows[i], {1 + i * 10, 10 + i * 10}, 100 - i * 8.0, -30 - i * 8.0, 40 + i * 16.0,
                                  34 + i * 14.0, 0xFF6090C0));
    // The heads sit at different depths per level: directly in this clip for levels 0 and 3, but
    // inside NewYork, IndiaMan or IndiaWoman for levels 1 and 2. Code that looks them up by name
    // has to follow the same split.
    switch (level) {
        case 0:
            def.placed.push_back(clip("manHead", "ManHead", {1, kKissFrames}, 50, 30));
            def.placed.push_back(clip("womanHead", "WomanHead", {1, kKissFrames}, 130, 30));
            break;
        case 1: def.placed.push_back(clip("NewYork", "NewYork", {1, kKissFrames}, 0, 0)); break;
        case 2:
            def.placed.push_back(clip("IndiaMan", "IndiaMan", {1, kKissFrames}, 20, 10));
            def.placed.push_back(clip("IndiaWoman", "IndiaWoman", {1, kKissFrames}, 130, 10));
            break;
        // Reached by level 3, which carries its shine and bottle inside the kiss; levelClip()
        // leaves them out for that level. With the couple at (392, 230) the bottle lands at (252,
        // 480) on the stage, next to its place in the other levels.
        default:
            def.placed.push_back(clip("manHead", "ManHead", {1, kKissFrames}, 50, 30));
            def.placed.push_back(clip("womanHead", "WomanHead", {1, kKissFrames}, 130, 30));
            def.placed.push_back(clip("mian_mc", "MianMc", {1, kKissFrames}, 70, -60));
            def.placed.push_back(clip("fixingShine", "Shine", {1, kKissFrames}, 200, -10));
            def.placed.push_back(clip("wineBottle", "WineBottle", {1, kKissFrames}, -140, 250));
            break;
    }
    for (int j = 1; j <= dishes; ++j)
        def.placed.push_back(clip("food_" + std::to_string(j), "Food_" + std::to_string(j), {1, kKissFrames}, 92, 128));
    def.placed.push_back(clip("fixingHand", "FixingHand", {1, kKissFrames}, 190, 96));
    return def;
}

// Frame 1 is the couple waiting, frame 2 the serving and frame 3 the kiss.
rt::ClipDef couple(unsigned level) {
    rt::ClipDef def{.className = "Couple_" + std::to_string(level), .frameCount = 3, .stopped = true};
    def.placed.push_back(oval("table", {1, 3}, 0, 120, 240, 90, 0xFFFFFFFF, 0xB0243CFF));
    // Same positions and sizes as in serving(), so the pair stays put when frame 2 replaces these
    // faces.
    def.placed.push_back(face("him", {1, 1}, 20, 20, 70, 100, 0x4060A0FF, "Him"));
    def.placed.push_back(face("her", {1, 1}, 150, 20, 70, 100, 0xD05080FF, "Her"));
    // Two placements share the name `mc` on separate frames, so the name means the serving clip on
    // frame 2 and the kiss clip on frame 3. A reference taken on one frame does not stand for the
    // other.
    def.placed.push_back(clip("mc", "Serving_" + std::to_string(level), {2, 2}, 0, 0));
    def.placed.push_back(clip("mc", "Kiss_" + std::to_string(level), {3, 3}, 0, 0));
    return def;
}

// Slides in to its display frame, where the dishes are offered; after a pick it plays out to its last frame.
rt::ClipDef menu(unsigned level) {
    const Restaurant& r = restaurants()[level];
    // Must not exceed 4, because the dish names and the colours indexed below hold four entries
    // each.
    int dishes = PlayRules::_showItems[level];
    rt::ClipDef def{.className = "Menu_" + std::to_string(level),
                    .frameCount = kMenuFrames,
                    .labels = {{kMenuDisplayFrame, "display"}},
                    .stopped = true};
    // Half transparent on the way in and out, opaque only on the display frame.
    def.placed.push_back(faded(face("board_in", {1, kMenuDisplayFrame - 1}, 0, 0, 500, 330, 0x3A2A20FF, ""), 0.5));
    def.placed.push_back(face("board", {kMenuDisplayFrame, kMenuDisplayFrame}, 0, 0, 500, 330, 0x3A2A20FF, ""));
    def.placed.push_back(faded(face("board_out", {kMenuDisplayFrame + 1, kMenuFrames}, 0, 0, 500, 330, 0x3A2A20FF, ""), 0.5));
    // The title and the rows span every frame. Rows are 64 apart, so the fourth runs from y = 252
    // to 306 and still fits the board's height of 330.
    def.placed.push_back(text("title", {1, kMenuFrames}, 190, 8, 200, 32, "Menu", 0xFFFFFFFF));
    for (int j = 1; j <= dishes; ++j)
        def.placed.push_back(face("item_" + std::to_string(j), {1, kMenuFrames}, 40, 60 + (j - 1) * 64.0, 420, 54,
                                  kDishColours[static_cast<size_t>(j - 1)], r.dishes[static_cast<size_t>(j - 1)], 0x201010FF));
    return def;
}

// The second text refers to the yellow head that a watcher shows on its frame 3.
rt::ClipDef hint() {
    rt::ClipDef def{.className = "Hint", .frameCount = 2, .stopped = true};
    def.placed.push_back(face("hint_hold", {1, 1}, 0, 0, 380, 60, 0xFFFFFFE0, "Hold KISS to kiss!", 0x4A1428FF));
    def.placed.push_back(face("hint_watch", {2, 2}, 0, 0, 380, 60, 0xFFF4A0F0, "Yellow means let go!", 0x4A1428FF));
    return def;
}

rt::ClipDef levelClip(unsigned level) {
    const Restaurant& r = restaurants()[level];
    rt::ClipDef def{.className = "LevelUI_" + std::to_string(level), .stopped = true};
    // The floor starts at 84, the height of the play screen's top bar, and fills the rest of the
    // stage.
    def.placed.push_back(box("floor", {1, 1}, 0, 84, kStageWidth, kStageHeight - 84, r.floor));
    def.placed.push_back(text("place", {1, 1}, 24, 96, 300, 28, r.place));
    for (int i = 0; i < 3; ++i)
        def.placed.push_back(box("window_" + std::to_string(i), {1, 1}, 160 + i * 280.0, 96, 160, 110, 0xBFDCF0FF, 0x6A4030FF));
    // Stops at watcherCount, before any unused entry with its null name.
    for (int w = 0; w < r.watcherCount; ++w) {
        const Watcher& who = r.watchers[static_cast<size_t>(w)];
        def.placed.push_back(clip(who.name, who.walks ? "Walker" : "Watcher", {1, 1}, who.x, who.y));
    }
    // The couple's table is 240 wide, so x = 392 centres it on 512; the red heart below is centred
    // on the same line.
    def.placed.push_back(clip("couple_mc", "Couple_" + std::to_string(level), {1, 1}, 392, 230));
    // Present from the start but fully transparent, so it shows only once its alpha is raised.
    def.placed.push_back(faded(oval("redheart", {1, 1}, 472, 170, 80, 70, 0xFF2050FF), 0));
    if (level != 3) {
        def.placed.push_back(clip("fixingShine", "Shine", {1, 1}, 640, 250));
        def.placed.push_back(clip("wineBottle", "WineBottle", {1, 1}, 250, 480));
    }
    if (level == 2) def.placed.push_back(clip("lemon", "Lemon", {1, 1}, 170, 500));
    // The menu starts hidden and halted, so it neither shows nor runs on until both are changed.
    // The board is 500 wide, and x = 262 centres it on the stage.
    rt::Placed menuClip = clip("menu_mc", "Menu_" + std::to_string(level), {1, 1}, 262, 110);
    menuClip.visible = false;
    menuClip.stopped = true;
    def.placed.push_back(menuClip);
    // Only the first level has a hint, so `inst_mc` is absent from the others.
    if (level == 0) def.placed.push_back(clip("inst_mc", "Hint", {1, 1}, 620, 612));
    return def;
}

}  // namespace

std::vector<rt::ClipDef> levelArt() {
    std::vector<rt::ClipDef> out = {watcher(false), watcher(true), walkCycle(), head("ManHead", 0x6080C0FF),
                                    head("WomanHead", 0xE070A0FF), fixingHand(), handMove(), shine(), hint()};
    // Builds all four dishes whatever the levels show, since the Food clips are shared between
    // levels.
    for (int dish = 1; dish <= 4; ++dish) out.push_back(food(dish));
    out.push_back({.className = "WineBottle", .placed = {face("bottle", {1, 1}, 0, 0, 40, 90, 0x205030FF, "Wine")}});
    out.push_back({.className = "Lemon", .placed = {oval("fruit", {1, 1}, 0, 0, 50, 40, 0xF0E040FF, 0x908020FF)}});
    out.push_back(steps("MianMc", 0xF0D890FF));
    // The man leans out of the picture at the end of the kiss: his head is absent from the last frames.
    out.push_back(steps("NewYork", 0xC0C8D8FF,
                        {clip("womanHead", "WomanHead", {1, kKissFrames}, 130, 30),
                         clip("manHead", "ManHead", {1, kKissFrames - 4}, 50, 30)}));
    // The head is wrapped inside the stepped clip, so within the kiss it is reached as IndiaMan
    // and then manHead.
    out.push_back(steps("IndiaMan", 0xF0A060FF, {clip("manHead", "ManHead", {1, kKissFrames}, 30, 20)}));
    out.push_back(steps("IndiaWoman", 0xF080A0FF, {clip("womanHead", "WomanHead", {1, kKissFrames}, 0, 20)}));
    // The five clips of a level are added together, because the couple places its serving and kiss
    // and the level places its couple and menu by these suffixed names.
    for (unsigned level = 0; level < GameConstants::MAX_LEVELS; ++level) {
        out.push_back(serving(level));
        out.push_back(kiss(level));
        out.push_back(couple(level));
        out.push_back(menu(level));
        out.push_back(levelClip(level));
    }
    return out;
}

}  // namespace bistrobuss::art
