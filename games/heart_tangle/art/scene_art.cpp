/*
 * Builds the clips that the level frames place: watchers, girls, couples, passion items with their
 * follow-up scenes, and the HUD. Small helpers make the recurring shapes, and steps() gives motion
 * by placing copies of one picture on successive spans of frames. State clips are stopped and use
 * a frame for each state, while the animations nested in those frames play by themselves. Clips
 * find each other by class name, so a name passed to a helper must be defined in one of the lists.
 * sceneArt() gathers the lists into one.
 */
#include <string>

#include "games/heart_tangle/art/art_parts.h"
#include "games/heart_tangle/art/heart_art.h"

namespace heart_tangle::art {

namespace {

constexpr rt::Color kGlow = 0xFFE040FF, kWater = 0x5AB4F0FF, kWood = 0xA0703CFF, kWoodLine = 0x604020FF;

/// An animation drawn as a mark that shows for all its frames; it plays unless told otherwise.
rt::ClipDef animation(std::string className, int frames, std::string mark, rt::Color colour, double x = 0,
                      double y = -36) {
    return {.className = std::move(className),
            .frameCount = frames,
            .placed = {text("mark", {1, frames}, x, y, 24, std::move(mark), colour)},
            .art = kNothing};
}

/// A mark that moves in steps across an animation: one copy per span of `step` frames.
void steps(rt::ClipDef& def, const std::string& name, int from, int to, int step, double x0, double y0, double dx,
           double dy, const rt::Art& art) {
    // The last span is cut at `to`: from 1 to 62 in steps of 12 gives spans starting at 1, 13, 25,
    // 37, 49 and 61, the last just two frames long. The spans do not overlap, so the copies can
    // share a name. step must be positive, or the loop would never reach its end.
    int k = 0;
    for (int f = from; f <= to; f += step, ++k)
        def.placed.push_back({.name = name,
                              .frames = {f, std::min(f + step - 1, to)},
                              .x = x0 + dx * k,
                              .y = y0 + dy * k,
                              .art = art});
}

/// The watcher's inner clip: idle, alert, stare and the caught reaction, with their animations.
rt::ClipDef watcherInner(std::string className, std::string who, std::string idle, rt::Color colour,
                         std::string alert, std::string stare, std::string caught) {
    rt::ClipDef def{.className = std::move(className),
                    .frameCount = 4,
                    .labels = {{1, "idle"}, {2, "alert"}, {3, "stare"}},
                    .art = kNothing,
                    .stopped = true};
    // The body stays through the four states, and the sign under it changes once, on leaving idle.
    // The caught reaction on frame 4 has no label, so it is reached by number.
    def.placed = {oval("body", {1, 4}, 0, 0, 90, 160, colour, kInk),
                  face("calm", {1, 1}, -20, 164, 130, 36, 0xFFFFFFFF, who + ": " + idle, kInk, 0x808080FF),
                  face("looking", {2, 4}, -20, 164, 130, 36, 0xFFD040FF, who + ": LOOKING", kInk, 0xA06010FF)};
    // An empty name adds no animation, and the frame then shows just the body and the sign.
    if (!alert.empty()) def.placed.push_back(clip("alertAnim", alert, {2, 2}, 20, 0));
    if (!stare.empty()) def.placed.push_back(clip("stareAnim", stare, {3, 3}, 0, 0));
    if (!caught.empty()) def.placed.push_back(clip("caughtAnim", caught, {4, 4}, 10, 0));
    return def;
}

// A one-frame shell around the inner clip. Its child has the same name, inObstacle_mc, for every
// watcher, so code can reach the states without knowing which watcher a level holds.
rt::ClipDef watcherOuter(std::string className, std::string inner) {
    return {.className = std::move(className),
            .frameCount = 1,
            .placed = {clip("inObstacle_mc", std::move(inner), {1, 1}, 0, 0)},
            .art = kNothing,
            .stopped = true};
}

std::vector<rt::ClipDef> watchers() {
    // The animations come first, then the inner clips that name them, then the shells. Some
    // animations are shared: alert_boy_98 serves four watchers and angryLADY_157 two, so a change
    // to one of them shows in several places.
    return {animation("alert_boy_98", 35, "!", 0xE02020FF, 30),
            animation("exclamation_oldCouple_107", 33, "!?", 0xE02020FF, 24),
            animation("LADY_156", 55, "o o", kInk, 24),
            animation("Symbol21_101", 25, "o o", kInk, 24),
            animation("boysitCOLOUR_238", 69, "o o", kInk, 24),
            animation("mansleep_142", 50, "o o", kInk, 24),
            animation("angryLADY_157", 37, "Caught you!", 0xE02020FF, -30),
            animation("angrymansleep_143", 27, "Caught you!", 0xE02020FF, -30),
            animation("test_boyAngry_240", 40, "Caught you!", 0xE02020FF, -30),
            animation("boystopangry_185", 51, "Hey, you!", 0xE02020FF, -20),
            animation("oldCouple_Angry_117", 35, "Shame!", 0xE02020FF, -10),
            watcherInner("inLady", "Lady", "reading", 0xC890D8FF, "alert_boy_98", "LADY_156", "angryLADY_157"),
            watcherInner("inSleeper", "Man", "asleep", 0x90A8C8FF, "exclamation_oldCouple_107", "mansleep_142",
                         "angrymansleep_143"),
            watcherInner("inBoy", "Boy", "texting", 0x80C0A0FF, "alert_boy_98", "boysitCOLOUR_238", "test_boyAngry_240"),
            watcherInner("inReader", "Man", "reading", 0xD0B080FF, "alert_boy_98", "Symbol21_101", "angryLADY_157"),
            watcherInner("OLdCouple_106", "Old pair", "strolling", 0xB0A0A0FF, "exclamation_oldCouple_107", "",
                         "oldCouple_Angry_117"),
            watcherInner("walk_173", "Jogger", "jogging", 0xF0B060FF, "alert_boy_98", "", "boystopangry_185"),
            watcherOuter("watcher_lady", "inLady"),
            watcherOuter("watcher_sleeper", "inSleeper"),
            watcherOuter("watcher_boy", "inBoy"),
            watcherOuter("watcher_reader", "inReader"),
            watcherOuter("watcher_oldCouple", "OLdCouple_106"),
            watcherOuter("watcher_walker", "walk_173")};
}

/// A girl: idle, her action (an animation or a pose) and the shocked reaction.
rt::ClipDef girl(std::string className, int level, std::string action) {
    // Frames are idle, action and shock for each girl, but the labels exist for level 1 alone; the
    // other two must be driven by frame number.
    rt::ClipDef def{.className = std::move(className), .frameCount = 3, .art = kNothing, .stopped = true};
    if (level == 1) def.labels = {{1, "idle"}, {2, "playin"}};
    def.placed = {oval("body", {1, 3}, 0, 0, 70, 170, 0xF7A0C0FF, kRoseLine),
                  face("tag", {1, 1}, -20, 174, 110, 32, 0xFFFFFFFF, "Girl", kInk, 0x808080FF),
                  face("acting", {2, 2}, -30, 174, 130, 32, kRose, level == 1 ? "Throwing!" : "Meddling!"),
                  clip("shock", "girlShock", {3, 3}, 0, 0)};
    // Without a named animation the action frame is just a pose with its "acting" sign.
    if (!action.empty()) def.placed.push_back(clip("action", action, {2, 2}, 60, 20));
    return def;
}

/// A couple: the kiss, then its reactions, each a frame holding its animation.
rt::ClipDef couple(std::string className, int level) {
    // The label of the kiss depends on the level: "kissin" in level 1, "idle" in the other two.
    std::string kiss = level == 1 ? "kissin" : "idle";
    rt::ClipDef def{.className = std::move(className), .art = kNothing, .stopped = true};
    std::vector<std::pair<std::string, std::string>> reactions;  // label, animation
    // The extra reaction goes in front and shifts the rest by one frame: "separate" is frame 3 in
    // level 2 but frame 2 in levels 1 and 3. Labels are therefore steadier than frame numbers
    // here.
    if (level == 2) reactions.emplace_back("umbrella", "coupleUmbrella");
    reactions.emplace_back("separate", level == 1 ? "separate_87" : level == 2 ? "umbrallaBack_170" : "separatewater_202");
    reactions.emplace_back("event_action", "shockedcouple_130");
    reactions.emplace_back("bucketfall", "coupleBucket");
    reactions.emplace_back("crabbite", "coupleCrab");
    // The kiss plus one frame per reaction: 6 frames for level 2, 5 for the others. It has to be
    // set before the pieces below, as the parted figures span from frame 2 to this count.
    def.frameCount = 1 + static_cast<int>(reactions.size());
    def.labels.emplace_back(1, kiss);
    def.placed = {oval("him", {1, 1}, 20, 20, 70, 180, 0x4A78C8FF, 0x203A70FF),
                  oval("her", {1, 1}, 76, 20, 70, 180, 0xF07AA8FF, kRoseLine),
                  text("kiss", {1, 1}, 62, -14, 28, "<3", kRose),
                  oval("himApart", {2, def.frameCount}, -20, 20, 70, 180, 0x4A78C8FF, 0x203A70FF),
                  oval("herApart", {2, def.frameCount}, 116, 20, 70, 180, 0xF07AA8FF, kRoseLine)};
    for (size_t i = 0; i < reactions.size(); ++i) {
        int frame = 2 + static_cast<int>(i);
        def.labels.emplace_back(frame, reactions[i].first);
        def.placed.push_back(clip("reaction", reactions[i].second, {frame, frame}, 40, 0));
    }
    return def;
}

std::vector<rt::ClipDef> people() {
    return {girl("girl_lvl1", 1, ""),
            girl("girl_lvl2", 2, "umbralla_169"),
            girl("girl_lvl3", 3, "girlWidNob_212"),
            animation("girlShock", 24, "Eek!", kRoseLine, 0),
            animation("umbralla_169", 30, "umbrella!", 0x3050A0FF, 0, 0),
            animation("girlWidNob_212", 20, "turns the tap", 0x2070B0FF, 0, 40),
            couple("couple_lvl1", 1),
            couple("couple_lvl2", 2),
            couple("couple_lvl3", 3),
            animation("separate_87", 35, "Ouch!", 0xE02020FF, 20),
            animation("umbrallaBack_170", 36, "Hey!", 0xE02020FF, 20),
            animation("separatewater_202", 30, "Splash!", kWater, 20),
            animation("shockedcouple_130", 40, "What?!", 0xE02020FF, 20),
            animation("coupleUmbrella", 30, "Umbrella!", 0x3050A0FF, 10),
            animation("coupleBucket", 40, "Muddy!", 0x7A5030FF, 20),
            animation("coupleCrab", 40, "Pinch!", 0xE04020FF, 20)};
}

// At rest on frame 1; frame 2 swaps the paper for the nested flight, which plays by itself while
// this clip stands still.
rt::ClipDef plane() {
    return {.className = "plane_lvl1",
            .frameCount = 2,
            .placed = {box("paper", {1, 1}, 0, 0, 48, 18, 0xFFFFFFFF, 0x607080FF),
                       clip("inPlane_mc", "PLAINcopy_104", {2, 2}, 0, 0)},
            .art = kNothing,
            .stopped = true};
}

rt::ClipDef planeFlight() {
    rt::ClipDef def{.className = "PLAINcopy_104", .frameCount = 125, .art = kNothing};
    // Out and back in six copies each. The way out ends at -40 + 5 * 30 = 110 and 160 - 5 * 16 =
    // 80, exactly where the return starts, and the return ends at the first position again.
    steps(def, "flying", 1, 62, 12, -40, 160, 30, -16, rt::RectArt{48, 18, 0xFFFFFFFF, 0x607080FF});
    steps(def, "flying", 63, 125, 12, 110, 80, -30, 16, rt::RectArt{48, 18, 0xFFFFFFFF, 0x607080FF});
    return def;
}

rt::ClipDef bench() {
    rt::ClipDef def{.className = "bench_lvl1", .frameCount = 13, .labels = {{2, "shake"}}, .art = kNothing, .stopped = true};
    def.placed.push_back(box("seat", {1, 1}, 0, 0, 240, 40, kWood, kWoodLine));
    steps(def, "shaking", 2, 13, 2, -6, 0, 0, 0, rt::RectArt{240, 40, kWood, kWoodLine});
    // Index 0 is the resting seat and 1 to 6 are the shaking copies, placed at x -6. Moving the
    // odd ones to 6 makes the bench jump from side to side every two frames. A piece added before
    // the copies would upset this count.
    for (size_t i = 1; i < def.placed.size(); i += 2) def.placed[i].x = 6;
    return def;
}

std::vector<rt::ClipDef> fountain() {
    rt::ClipDef spout{.className = "fountainHigh_210", .frameCount = 25, .art = kNothing};
    steps(spout, "spout", 1, 25, 5, 50, 0, 0, -30, rt::RectArt{40, 60, kWater});
    // Each copy starts 30 higher than the one before and is made 30 taller, so its lower edge
    // stays at 60, the top of the basin: the third has y -60 and height 120. std::get relies on
    // the art being a RectArt, as given above, and would throw for another kind.
    for (size_t i = 0; i < spout.placed.size(); ++i) {
        auto& r = std::get<rt::RectArt>(spout.placed[i].art);
        r.height = 60 + 30.0 * static_cast<double>(i);
    }
    return {{.className = "fountain_lvl3",
             .frameCount = 2,
             .labels = {{1, "idle"}, {2, "goup"}},
             .placed = {oval("basin", {1, 2}, 0, 60, 140, 60, 0xC0C8D0FF, 0x707880FF),
                        oval("water", {1, 2}, 20, 70, 100, 30, kWater),
                        clip("spout", "fountainHigh_210", {2, 2}, 0, 0)},
             .art = kNothing,
             .stopped = true},
            spout};
}

/// A passion item: at ease on frame 1, offered with its countdown on frame 2, its scene after.
rt::ClipDef item(std::string className, int frames, const rt::Art& look, std::string label, double w, double h) {
    // Not marked stopped, so an item has to be halted where it should wait, on frame 1 or 2. The
    // frames from 3 on are left to the caller, which adds the item's own scene.
    rt::ClipDef def{.className = std::move(className), .frameCount = frames, .art = kNothing};
    def.placed = {{.name = "look", .frames = {1, frames}, .art = look},
                  text("name", {1, frames}, 0, h + 2, 18, std::move(label)),
                  {.name = "glow", .frames = {2, 2}, .x = -10, .y = -10, .art = rt::EllipseArt{w + 20, h + 20, 0, kGlow}},
                  face("tap", {2, 2}, w / 2 - 40, -50, 80, 34, kGlow, "Tap!", kInk, 0xA08010FF),
                  clip("clock_mc", "passionClock", {2, 2}, w + 8, 0)};
    return def;
}

std::vector<rt::ClipDef> passion() {
    rt::ClipDef van = item("hotDogVan_70", 3, rt::RectArt{170, 100, 0xF0C040FF, 0x8A6010FF}, "Hot dogs", 170, 100);
    // The van's scene is a single labelled frame that holds the falling stall as a nested clip.
    // The stall runs its own 48 frames there.
    van.labels = {{3, "slip"}};
    van.placed.push_back(clip("stall", "stallfall_73", {3, 3}, 0, 0));
    rt::ClipDef stall = animation("stallfall_73", 48, "the stall rolls...", 0x8A6010FF, 0, -40);

    rt::ClipDef dog = item("Dog_61", 51, rt::EllipseArt{110, 70, 0xC89060FF, 0x704020FF}, "Dog", 110, 70);
    // Seven copies, from frame 3 to frame 51. The last one starts on the clip's final frame and
    // lasts for that frame alone.
    steps(dog, "running", 3, 51, 8, 130, -20, 40, -30, rt::TextArt{.width = 90, .height = 30, .size = 20, .color = kInk, .text = "woof!"});

    rt::ClipDef bird = item("birdsitting_pokerface_229", 58, rt::EllipseArt{70, 50, 0x707070FF, 0x303030FF}, "Bird", 70, 50);
    steps(bird, "flying", 3, 57, 11, -40, -20, -50, 0, rt::TextArt{.width = 70, .height = 30, .size = 20, .color = kInk, .text = "flap"});
    rt::ClipDef birdScene{.className = "birdsitting_pokerfac2_214", .frameCount = 70, .art = kNothing};
    // The bucket falls 24 per copy, from y 0 to 96, with the fifth copy cut off at frame 41.
    // Frames 42 to 70 show nothing, as do the first two.
    steps(birdScene, "bucket", 3, 41, 8, 0, 0, 0, 24, rt::RoundRect{90, 40, 8, 0x7A5030FF, 0x402010FF, "mud", 0xFFFFFFFF});

    rt::ClipDef basket = item("basketItem", 30, rt::RectArt{90, 70, 0xD0A060FF, 0x805020FF}, "Basket", 90, 70);
    steps(basket, "tipping", 3, 30, 7, 100, -20, 20, -20, rt::TextArt{.width = 90, .height = 30, .size = 20, .color = kInk, .text = "wobble"});
    rt::ClipDef mud{.className = "mud_Basketcopy_148", .frameCount = 48, .art = kNothing};
    steps(mud, "bucket", 3, 24, 6, 0, 0, 0, 30, rt::RoundRect{90, 40, 8, 0x7A5030FF, 0x402010FF, "mud", 0xFFFFFFFF});

    rt::ClipDef skate = item("skateItem", 3, rt::RectArt{120, 24, 0x303030FF, 0x000000FF}, "Skateboard", 120, 24);
    skate.placed.push_back(text("gone", {3, 3}, 0, -30, 18, "rolling...", kInk));
    rt::ClipDef skater{.className = "skateBoyMove_189", .frameCount = 100, .art = kNothing};
    // Thirteen copies, the last at frame 98 and x 720. Level 3 places this clip at x -200, so the
    // skater enters from outside the stage. Frames 1 and 100 are empty.
    steps(skater, "boy", 2, 99, 8, 0, 0, 60, 0, rt::RoundRect{80, 120, 20, 0x50A0E0FF, 0x205080FF, "Skater", 0xFFFFFFFF});

    rt::ClipDef crab = item("crabItem", 30, rt::RectArt{90, 70, 0x6080A0FF, 0x304060FF}, "Crab pail", 90, 70);
    rt::ClipDef crabScene{.className = "crabcopy_158", .frameCount = 50, .art = kNothing};
    steps(crabScene, "crab", 3, 28, 6, 0, 0, -20, -40, rt::EllipseArt{50, 30, 0xE04020FF, 0x802010FF});

    rt::ClipDef countdown{.className = "passionClock", .frameCount = 10, .art = kNothing, .stopped = true};
    // Bar k stays until frame 10 - k, so frame 1 shows ten bars, frame 4 seven and frame 10 one.
    // Bar 0 lies lowest, at y 54, which makes the stack shrink from the top.
    for (int k = 0; k < 10; ++k) countdown.placed.push_back(box("left", {1, 10 - k}, 0, 6.0 * (9 - k), 16, 6, kRose));

    return {van,
            stall,
            dog,
            bird,
            birdScene,
            basket,
            mud,
            skate,
            skater,
            crab,
            crabScene,
            countdown,
            {.className = "hotDogCart", .frameCount = 1, .placed = {face("cart", {1, 1}, 0, 0, 80, 50, 0xE0E0E0FF, "Cart", kInk, 0x808080FF)}, .art = kNothing, .stopped = true},
            {.className = "dogBone", .frameCount = 1, .placed = {face("bone", {1, 1}, 0, 0, 70, 30, 0xFFFFFFFF, "Bone", kInk, 0x808080FF)}, .art = kNothing, .stopped = true}};
}

std::vector<rt::ClipDef> hud() {
    rt::ClipDef bar{.className = "kissBar", .frameCount = 120, .art = rt::RectArt{250, 24, 0xFFFFFFFF, kRoseLine}, .stopped = true};
    // The frame number is the fill level: a further segment joins every 5 frames, none before
    // frame 5 and all 24 at frame 120. At frame 60 there are 12, ending at about x 124.7, where
    // the half mark stands.
    for (int k = 0; k < 24; ++k) bar.placed.push_back(box("fill", {5 * (k + 1), 120}, 1 + 10.333 * k, 2, 10, 20, kRose));
    bar.placed.push_back(box("half", {1, 120}, 124, -4, 2, 32, kInk));

    // Frame 1 is a life still held, frame 2 one that is gone; the icon keeps its place and changes
    // colour.
    rt::ClipDef life{.className = "life_119", .frameCount = 2, .art = kNothing, .stopped = true};
    life.placed = {oval("full", {1, 1}, 0, 0, 30, 28, kRose, kRoseLine), oval("lost", {2, 2}, 0, 0, 30, 28, 0xB0B0B0FF, 0x606060FF)};

    rt::ClipDef banner{.className = "passionBanner", .frameCount = 12, .art = kNothing};
    // Two shades of the same banner, six frames apiece; as the clip is not stopped, playing
    // through it makes the banner pulse.
    banner.placed = {face("on", {1, 6}, 0, 0, 400, 56, 0xFF7AB0FF, "Passion time! Tap the glowing item"),
                     face("on", {7, 12}, 0, 0, 400, 56, 0xFF4A90FF, "Passion time! Tap the glowing item")};

    // Frame 1 is left empty, so the clip can wait unseen in the level until it is sent to "play"
    // on frame 2. The lose animation below is built the same way.
    rt::ClipDef win{.className = "game_Complt_94", .frameCount = 25, .labels = {{2, "play"}}, .art = kNothing};
    win.placed = {face("shout", {2, 25}, 0, 0, 400, 110, 0xF0A020FF, "Broken up!", 0xFFFFFFFF, 0xA06010FF)};
    rt::ClipDef lose{.className = "game_Ovr_93", .frameCount = 30, .labels = {{2, "play"}}, .art = kNothing};
    lose.placed = {face("shout", {2, 30}, 0, 0, 400, 110, 0x5A6A8AFF, "Still kissing...", 0xFFFFFFFF, 0x2A3450FF)};

    // Frames 1 and 2 are pages to tap through, and 3 to 5 are hints during play; the "Tap to go
    // on" line therefore ends with frame 2.
    rt::ClipDef inst{.className = "inst_lvl1", .frameCount = 5, .art = kNothing, .stopped = true};
    inst.placed = {face("page1", {1, 1}, 212, 160, 600, 220, kCream,
                        "Hold the screen: she throws her plane at the couple", kInk, 0xA07020FF),
                   face("page2", {2, 2}, 212, 160, 600, 220, kCream,
                        "Let go when a watcher looks up! Fill the bar", kInk, 0xA07020FF),
                   centred("next", {1, 2}, 512, 330, 20, "Tap to go on", kInk),
                   face("hint1", {3, 3}, 10, 104, 280, 52, kCream, "She is looking! Let go!", kInk, 0xA07020FF),
                   face("hint2", {4, 4}, 734, 104, 280, 52, kCream, "He is looking! Let go!", kInk, 0xA07020FF),
                   face("hint5", {5, 5}, 312, 616, 400, 60, kCream, "Tap the glowing item now!", kInk, 0xA07020FF)};
    return {bar, life, banner, win, lose, inst};
}

}  // namespace

std::vector<rt::ClipDef> sceneArt() {
    std::vector<rt::ClipDef> all;
    // The four builders return lists and share a signature, so one loop can move out their clips.
    // The plane, its flight and the bench come as single definitions and are added one by one.
    for (auto* part : {watchers, people, passion, hud})
        for (rt::ClipDef& d : part()) all.push_back(std::move(d));
    all.push_back(plane());
    all.push_back(planeFlight());
    all.push_back(bench());
    for (rt::ClipDef& d : fountain()) all.push_back(std::move(d));
    return all;
}

}  // namespace heart_tangle::art
