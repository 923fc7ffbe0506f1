/*
 * Exercises the display tree: child order and lookup, transforms and bounds, hit testing, masks,
 * and bounds that are kept between reads. The tests build small trees with the fixture's onStage
 * and named helpers, change them, and read the result back. Later children lie on top and are
 * asked first for a press, so the order in which a test creates its clips matters. Expected
 * rectangles are given as x, y, width, height, with y pointing down.
 */
#include "runtime/display/display_object.h"

#include <functional>

#include "runtime/display/bitmap.h"
#include "runtime/display/text_field.h"
#include "tests/runtime/fixture.h"

namespace rt::test {
namespace {

struct DisplayTest : RuntimeFixture {
    // Runs the names together from bottom to top, so they should be single letters for the result
    // to be unambiguous.
    std::string order(const Container& c) {
        std::string out;
        for (const auto& ch : c.children()) out += ch->name();
        return out;
    }
};

TEST_F(DisplayTest, ChildOrderAddOnTopReAddMovesToTopRemoveOfStrangerDoesNothing) {
    Clip& root = onStage();
    Clip& a = named(root, "a");
    Clip& b = named(root, "b");
    named(root, "c");
    EXPECT_EQ(order(root), "abc");
    root.addChild(a);
    EXPECT_EQ(order(root), "bca");
    root.setChildIndex(a, 0);
    EXPECT_EQ(order(root), "abc");
    Clip stranger(movie);
    EXPECT_EQ(root.removeChild(stranger), nullptr);
    EXPECT_EQ(order(root), "abc");
    Clip& other = named(stage(), "other");
    // Adding b here takes it out of root without a separate remove, so a clip has one parent at a
    // time.
    other.addChild(b);
    EXPECT_EQ(order(root), "ac");
    EXPECT_EQ(b.parent(), &other);
    EXPECT_DEBUG_DEATH(root.addChild(root), "cannot hold itself");  // traced and ignored in release
    // In a debug build the call above dies in a child process and cannot touch this tree; the
    // check has something to prove only in release, where the call runs here.
    EXPECT_EQ(order(root), "ac");
}

TEST_F(DisplayTest, FindsChildrenByNameIndexAndDottedPath) {
    Clip& root = onStage();
    root.setName("root");
    Clip& menu = named(root, "menu");
    Clip& play = named(menu, "play");
    EXPECT_EQ(stage().find("root.menu.play"), &play);
    EXPECT_EQ(root.find("menu.play"), &play);
    EXPECT_EQ(root.find("menu.missing"), nullptr);
    EXPECT_EQ(root.find("menu.play.deeper"), nullptr);
    EXPECT_EQ(root.childAt(0), &menu);
    EXPECT_EQ(root.childAt(5), nullptr);
    EXPECT_EQ(play.path(), "root.menu.play");
}

TEST_F(DisplayTest, TransformsBoundsAndPointConversionAgree) {
    Clip& parent = onStage();
    parent.setPosition(100, 50);
    parent.setScale(2);
    Clip& child = named(parent, "c", RectArt{10, 20});
    child.setPosition(5, 5);
    // The parent's scale applies to offset and size: x = 100 + 2 * 5 = 110, y = 50 + 2 * 5 = 60,
    // and 10 x 20 becomes 20 x 40. Measured in the parent's own space, none of that applies.
    EXPECT_EQ(child.bounds(), (Rect{110, 60, 20, 40}));
    EXPECT_EQ(child.bounds(&parent), (Rect{5, 5, 10, 20}));
    Point g = child.localToGlobal({10, 20});
    EXPECT_EQ(g, (Point{130, 100}));
    EXPECT_EQ(child.globalToLocal(g), (Point{10, 20}));

    child.setScaleX(-1);  // mirrored: the box flips to the left of x
    EXPECT_EQ(child.bounds(&parent), (Rect{-5, 5, 10, 20}));
    // The art is 10 wide, so 30 needs a factor of 3, and the sign of the old scale is kept.
    child.setWidth(30);
    EXPECT_DOUBLE_EQ(child.scaleX(), -3) << "setting width keeps the mirroring";
    child.setScaleX(1);
    child.setRotation(90);
    // A quarter turn takes (x, y) to (-y, x), so the 20 px height now spans -20 to 0; adding the
    // position of 5 gives x = -15, and width and height swap. The comparison is approximate
    // because sine and cosine leave rounding errors.
    Rect r = child.bounds(&parent);
    EXPECT_NEAR(r.x, -15, 1e-9);
    EXPECT_NEAR(r.width, 20, 1e-9);
    EXPECT_NEAR(r.height, 10, 1e-9);
    child.setRotation(270);
    EXPECT_DOUBLE_EQ(child.rotation(), -90);
}

TEST_F(DisplayTest, HitTestPicksTopmostTakerByShapeAndRespectsFlags) {
    Clip& root = onStage();
    root.setName("root");
    Clip& under = named(root, "under", RectArt{100, 100});
    Clip& ball = named(root, "ball", EllipseArt{100, 100});
    struct Case { Point at; std::string expect; };
    auto target = [&](Point p) {
        DisplayObject* t = stage().hitTarget(p);
        return t ? t->name() : std::string("-");
    };
    EXPECT_EQ(target({50, 50}), "ball");
    // The ellipse has its centre at (50, 50) and a radius of 50; (3, 3) is about 66 away from the
    // centre.
    EXPECT_EQ(target({3, 3}), "under") << "the ellipse's corner is not its shape";
    EXPECT_EQ(target({150, 50}), "-");
    ball.setMouseEnabled(false);
    EXPECT_EQ(target({50, 50}), "under") << "a shape that takes no presses lets the one below take it";
    under.setMouseEnabled(false);
    EXPECT_EQ(target({50, 50}), "root") << "no child takes it: their shapes count as the parent's";
    under.setMouseEnabled(true);
    ball.setMouseEnabled(true);
    ball.setVisible(false);
    EXPECT_EQ(target({50, 50}), "under");
    // Ball is hidden by now, so it is under's shape that gives root an area to be hit.
    root.setMouseChildren(false);
    EXPECT_EQ(target({50, 50}), "root") << "children flag off: the container takes the press";
    under.setVisible(false);
    EXPECT_EQ(target({50, 50}), "-") << "hidden shapes do not count";
    Clip& empty = named(stage(), "empty");
    (void)empty;
    EXPECT_EQ(target({50, 50}), "-") << "an empty container has no hit area";
}

TEST_F(DisplayTest, VectorLinesAreHitAlongTheirStrokeNotOverTheirBox) {
    Clip& button = named(stage(), "button", RectArt{100, 100});
    Clip& lines = named(stage(), "lines");  // a layer of one diagonal, 10 px thick, over the button
    lines.graphics().lineStyle(10, 0x00FF00);
    lines.graphics().moveTo(0, 0);
    lines.graphics().lineTo(100, 100);
    (void)button;
    struct Case { Point at; const char* expect; };
    // The stroke reaches 5 px from the line. (50, 56) is 6 / sqrt(2) = 4.2 away and hits; (50, 58)
    // is 5.7 away and falls through to the button, as does (90, 10), though it lies in the line's
    // box. Ends are round: (103, 103) is 4.2 past the end and hits, (104, 104) is 5.7 past it and
    // misses.
    for (auto [at, expect] : {Case{{50, 50}, "lines"}, Case{{50, 56}, "lines"}, Case{{50, 58}, "button"},
                              Case{{90, 10}, "button"}, Case{{103, 103}, "lines"}, Case{{104, 104}, "-"}}) {
        DisplayObject* t = stage().hitTarget(at);
        EXPECT_EQ(t ? t->name() : std::string("-"), expect) << at.x << "," << at.y;
    }
    EXPECT_FALSE(lines.hitTestPoint({90, 10}));
    EXPECT_TRUE(lines.hitTestPoint({90, 10}, false)) << "by box, the line's bounds count";
}

TEST_F(DisplayTest, AMaskedObjectIsHitOnlyInsideItsMaskAndTheMaskTakesNoPresses) {
    named(stage(), "under", RectArt{200, 20});
    Clip& meter = named(stage(), "meter", RectArt{200, 20});
    Clip& mask = named(stage(), "mask", RectArt{50, 20});
    mask.setX(100);
    meter.setMask(&mask);
    auto target = [&](Point p) {
        DisplayObject* t = stage().hitTarget(p);
        return t ? t->name() : std::string("-");
    };
    // The mask covers x from 100 to 150 and lies above the meter, yet the press goes to the meter
    // beneath it.
    EXPECT_EQ(target({120, 10}), "meter");
    EXPECT_EQ(target({20, 10}), "under") << "outside its mask the meter is not there";
    EXPECT_EQ(mask.masking(), &meter);
    Clip& other = named(stage(), "other", RectArt{200, 20});
    other.setMask(&mask);
    EXPECT_EQ(meter.mask(), nullptr) << "one mask masks one object";
    EXPECT_EQ(target({120, 10}), "other");
    EXPECT_EQ(target({20, 10}), "meter") << "unmasked, whole again";
    other.setMask(nullptr);
    // Other was added after the mask and lies above it, so it must be hidden for the press to get
    // through to the mask.
    other.setVisible(false);
    EXPECT_EQ(mask.masking(), nullptr);
    EXPECT_EQ(target({120, 10}), "mask") << "no longer a mask, it takes presses again";
}

TEST_F(DisplayTest, ATimelineMasksAChildByItsSiblingsNameOnEveryFrameItIsBuilt) {
    // The line is listed before its masks, so the mask's name must be looked up once the siblings
    // of that frame exist. One mask covers frame 1, another frame 3, and frame 2 has none. The
    // line itself spans all three frames, which is why the pointer taken on frame 1 can be used on
    // the later ones.
    movie.library().add({.className = "Powerline",
                         .frameCount = 3,
                         .placed = {{.name = "line", .frames = {1, 3}, .art = RectArt{100, 10}, .mask = "Mask_mc"},
                                    {.name = "Mask_mc", .frames = {1, 1}, .art = RectArt{30, 10}},
                                    {.name = "Mask_mc", .frames = {3, 3}, .art = RectArt{60, 10}}},
                         .stopped = true});
    Clip& c = stage().add(movie.library().make("Powerline"));
    auto* line = c.find("line");
    ASSERT_NE(line->mask(), nullptr);
    EXPECT_EQ(line->mask()->width(), 30);
    runtime.enter([&] { c.gotoAndStop(2); });
    EXPECT_EQ(line->mask(), nullptr) << "its mask's span ended";
    runtime.enter([&] { c.gotoAndStop(3); });
    ASSERT_NE(line->mask(), nullptr);
    EXPECT_EQ(line->mask()->width(), 60);
}

TEST_F(DisplayTest, BoundsOverlapAndGlowAndVectorLines) {
    Clip& a = onStage();
    a.setArt(RectArt{10, 10});
    Clip& b = onStage();
    b.setArt(RectArt{10, 10});
    b.setX(9);
    EXPECT_TRUE(a.hitTestObject(b));
    b.setX(10);
    EXPECT_FALSE(a.hitTestObject(b)) << "touching edges do not overlap";
    Clip& line = onStage();
    line.graphics().lineStyle(4, 0xFF0000);
    line.graphics().moveTo(0, 0);
    line.graphics().lineTo(100, 0);
    line.setFilters({GlowFilter{.color = 0xFF00FFFF}});
    // Half of the 4 px stroke is added on each side and past both ends, so 100 becomes 104 wide;
    // the glow filter adds nothing.
    EXPECT_EQ(line.bounds(), (Rect{-2, -2, 104, 4}));
    ASSERT_EQ(line.graphics().segments().size(), 1u);
    // The colour was given as 0xRRGGBB; the stored form has an opaque alpha in its lowest byte.
    EXPECT_EQ(line.graphics().segments()[0].color, 0xFF0000FFu);
    line.graphics().clear();
    EXPECT_TRUE(line.bounds().empty());
}

// Bounds are kept between reads; every kind of change below a container must reach its ancestors.
// Each case reads the root's bounds first, so what it checks afterwards is the kept value or a fresh one.
TEST_F(DisplayTest, KeptBoundsFollowEveryChangeBelowThem) {
    struct Tree {
        Clip* root;
        Clip* mid;
        Clip* leaf;
    };
    struct Case {
        const char* what;
        // Left null where the plain tree will do. Clearing needs it, since the line must already
        // be part of the kept bounds for its removal to show.
        std::function<void(Tree&)> before;  // state the root's bounds are read in
        std::function<void(Tree&)> change;
        Rect expected;                      // the root's bounds in the stage's space
    };
    // Drawn apart from any clip, so assigning it to the leaf's graphics must still make the leaf's
    // ancestors drop their kept bounds.
    Graphics drawn;
    drawn.lineStyle(2, 0);
    drawn.moveTo(0, 0);
    drawn.lineTo(50, 0);
    auto line = [](Clip& c) {
        c.graphics().lineStyle(2, 0);
        c.graphics().moveTo(0, 0);
        c.graphics().lineTo(50, 0);
    };
    // root holds a 1 x 1 anchor at (0, 0) and mid at (100, 0); mid holds a 10 x 10 leaf at (0, 0).
    const std::vector<Case> cases{
        {"x", nullptr, [](Tree& t) { t.leaf->setX(5); }, {0, 0, 115, 10}},
        {"y", nullptr, [](Tree& t) { t.leaf->setY(5); }, {0, 0, 110, 15}},
        {"position", nullptr, [](Tree& t) { t.leaf->setPosition(-150, 2); }, {-50, 0, 51, 12}},
        {"scale", nullptr, [](Tree& t) { t.leaf->setScale(2); }, {0, 0, 120, 20}},
        {"scale x", nullptr, [](Tree& t) { t.leaf->setScaleX(3); }, {0, 0, 130, 10}},
        {"scale y", nullptr, [](Tree& t) { t.leaf->setScaleY(3); }, {0, 0, 110, 30}},
        {"width", nullptr, [](Tree& t) { t.leaf->setWidth(40); }, {0, 0, 140, 10}},
        {"height", nullptr, [](Tree& t) { t.leaf->setHeight(40); }, {0, 0, 110, 40}},
        {"rotation", nullptr, [](Tree& t) { t.leaf->setRotation(90); }, {0, 0, 100, 10}},
        {"mid's own move", nullptr, [](Tree& t) { t.mid->setX(200); }, {0, 0, 210, 10}},
        {"art", nullptr, [](Tree& t) { t.leaf->setArt(RectArt{20, 30}); }, {0, 0, 120, 30}},
        {"lines drawn", nullptr, [&](Tree& t) { line(*t.leaf); }, {0, -1, 151, 11}},
        {"lines cleared", [&](Tree& t) { line(*t.leaf); }, [](Tree& t) { t.leaf->graphics().clear(); },
         {0, 0, 110, 10}},
        {"lines assigned", nullptr, [&](Tree& t) { t.leaf->graphics() = drawn; }, {0, -1, 151, 11}},
        {"child added",
         nullptr,
         [&](Tree& t) {
             auto more = std::make_unique<Clip>(movie);  // placed before it joins
             more->setArt(RectArt{10, 10});
             more->setY(90);
             t.mid->add(std::move(more));
         },
         {0, 0, 110, 100}},
        {"child removed", nullptr, [](Tree& t) { t.mid->destroyChild(*t.leaf); }, {0, 0, 1, 1}},
        {"child moved to the root", nullptr, [](Tree& t) { t.root->addChild(*t.leaf); }, {0, 0, 10, 10}},
    };
    // Unchanged, root measures {0, 0, 110, 10}: the anchor joined with the leaf at 100 to 110. In
    // "position" the leaf moves to 100 - 150 = -50, so the anchor's right edge at 1 ends the box
    // and the width is 51. In "lines drawn" the 2 px stroke runs from 100 to 150 and reaches 151
    // and y = -1. In "child removed" only the anchor is left, because an empty mid adds nothing,
    // wherever it stands.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tree t{};
        t.root = &onStage();
        named(*t.root, "anchor", RectArt{1, 1});
        t.mid = &named(*t.root, "mid");
        t.mid->setX(100);
        t.leaf = &named(*t.mid, "leaf", RectArt{10, 10});
        if (c.before) c.before(t);
        (void)t.root->bounds();
        c.change(t);
        Rect got = t.root->bounds();
        EXPECT_NEAR(got.x, c.expected.x, 1e-9);
        EXPECT_NEAR(got.y, c.expected.y, 1e-9);
        EXPECT_NEAR(got.width, c.expected.width, 1e-9);
        EXPECT_NEAR(got.height, c.expected.height, 1e-9);
        stage().destroyChild(*t.root);
    }
}

TEST_F(DisplayTest, KeptBoundsFollowATextFieldsTextBoxAndSize) {
    Clip& root = onStage();
    auto& field = root.add(std::make_unique<TextField>(movie));
    field.setBox({0, 0, 60, 20});
    EXPECT_EQ(root.bounds(), (Rect{0, 0, 60, 20}));
    field.setBox({10, 0, 80, 20});
    EXPECT_EQ(root.bounds(), (Rect{10, 0, 80, 20}));
    field.setText("a line long enough to need three or four of them in this box");
    double wrapped = root.bounds().height;
    EXPECT_GT(wrapped, 40) << "the box grows to hold the lines";
    field.setFontSize(32);
    EXPECT_GT(root.bounds().height, wrapped);
    // The set height of 20 comes back although the font size is still 32: only text makes the box
    // grow, and the growth is not kept.
    field.setText("");
    EXPECT_EQ(root.bounds(), (Rect{10, 0, 80, 20}));
}

TEST_F(DisplayTest, BitmapCopiesSharePixels) {
    // 2 x 3 pixels of four bytes each make the 24 bytes.
    auto px = std::make_shared<Pixels>(Pixels{2, 3, std::vector<uint8_t>(24, 7)});
    Bitmap original(movie, px);
    auto copy = original.copy();
    EXPECT_EQ(copy->pixels().get(), original.pixels().get());
    EXPECT_EQ(copy->width(), 2);
    EXPECT_EQ(copy->height(), 3);
}

}  // namespace
}  // namespace rt::test
