/*
 * Tests the hub's promotions: the three image tiles on the level select and the sticker on the
 * game screen. Tile images go through a scripted web client, so a test decides which request is
 * answered, when and with what bytes, whereas the sticker's picture comes ready decoded from the
 * recorded services. The hub fills the tiles on entering the level select and prepares the sticker
 * on entering the game, so entries, picture and connection state must be set after start but
 * before that step. Each picture has its own width, which tells the checks which one is shown.
 */
#include "hub/package_class.h"

#include "runtime/display/bitmap.h"
#include "runtime/web/scripted_web_client.h"
#include "tests/hub/hub_fixture.h"
#include "tests/runtime/web/test_images.h"

namespace hub::test {
namespace {

constexpr const char* kNoConnection = "Please check your internet connection and try again";

// A PNG one pixel high with four bytes per pixel: image(20) is 20x1 and holds 80 bytes. The width
// serves as the picture's identity in the checks.
std::string image(int width) { return rt::test::pngRgba(width, 1, std::vector<std::uint8_t>(static_cast<size_t>(width) * 4, 200)); }

// Pixels that are already decoded, for the sticker, which takes its picture from the services and
// not from the web client.
std::shared_ptr<const rt::Pixels> pixels(int width) {
    return std::make_shared<const rt::Pixels>(rt::Pixels{width, 1, std::vector<std::uint8_t>(static_cast<size_t>(width) * 4, 90)});
}

struct Promotion : HubFixture {
    const CrossPromotionEntries three = {
        CrossPromotionEntry{"c1", "https://img.example.com/1.png", "https://one.example.com", ""},
        CrossPromotionEntry{"c2", "https://img.example.com/2.png", "https://two.example.com", ""},
        CrossPromotionEntry{"c3", "https://img.example.com/3.png", "https://three.example.com", ""},
    };

    // The cast is to a reference, so it throws if the session runs with another kind of client.
    rt::ScriptedWebClient& web() { return dynamic_cast<rt::ScriptedWebClient&>(driver->session().platform().web().client()); }
    /// Answers the oldest pending request for the address, then lets the answer arrive.
    void answer(const std::string& url, const std::string& bytes) {
        // Stops at the first match, so when two requests wait for the same address one call
        // answers just one of them. A failed assertion leaves this helper only; the calling test
        // goes on.
        bool found = false;
        for (const auto& p : web().pending())
            if (p.url == url) {
                ASSERT_TRUE(web().replyBytes(p.id, bytes));
                found = true;
                break;
            }
        ASSERT_TRUE(found) << "no pending request for " << url;
        run("wait 1");
    }
    size_t pendingFor(const std::string& url) {
        size_t n = 0;
        for (const auto& p : web().pending()) n += p.url == url;
        return n;
    }
    rt::Container& holder(int n) {
        return *dynamic_cast<rt::Container*>(hub().find("levelSelect.firstScreen.cp_mc.holder_" + std::to_string(n)));
    }
    /// The tile's state: "placeholder", "empty" (placeholder hidden) or "image WxH".
    std::string tile(int n) {
        // The placeholder is child 0 and a loaded image is added after it. One child therefore
        // means no image, and exactly two with a bitmap last means a loaded tile; a picture added
        // twice reads as unexpected.
        rt::Container& h = holder(n);
        if (h.numChildren() == 1) return h.childAt(0)->visible() ? "placeholder" : "empty";
        auto* picture = dynamic_cast<rt::Bitmap*>(h.childAt(h.numChildren() - 1));
        if (!picture || h.numChildren() != 2) return "unexpected";
        // The misplaced prefix also covers a picture at the origin that is not smoothed.
        bool atOrigin = picture->x() == 0 && picture->y() == 0 && picture->smoothing;
        return std::string(atOrigin ? "" : "misplaced ") + "image " + std::to_string(picture->pixels()->width);
    }
    std::string tiles() { return tile(0) + ", " + tile(1) + ", " + tile(2); }
    rt::Clip& sticker() { return *hub().placed("gs_StickerLoader"); }
    /// The sticker's picture width, 0 when it has none.
    int stickerPicture() {
        if (sticker().numChildren() == 0) return 0;
        auto* b = dynamic_cast<rt::Bitmap*>(sticker().childAt(0));
        // Gives -1 when the content is not exactly one smoothed bitmap, so a wrong state never
        // passes for an empty sticker or a real width.
        return b && sticker().numChildren() == 1 && b->smoothing ? b->pixels()->width : -1;
    }
    void send(const std::string& type) {
        // Dispatches on the stage from inside the runtime, where the hub listens for service
        // events.
        runtime().enter([&] {
            rt::Event e(type);
            runtime().stage().dispatchEvent(e);
        });
    }
    std::vector<std::string> links() { return driver->session().platform().application().openedLinks(); }
    bool noConnectionAlert() {
        auto open = driver->session().platform().alerts().openAlerts();
        // Looks at the latest open alert only.
        return !open.empty() && open.back().title == kNoConnection;
    }
};

TEST_F(Promotion, BeforeTheFirstReplyAndOnlineTheTilesAreEmpty) {
    start();
    run("wait 5000\nreach 1 yes\ntap root.tap_click");
    EXPECT_EQ(tiles(), "empty, empty, empty");
    EXPECT_TRUE(web().pending().empty()) << "entries without an image address start no load";
}

TEST_F(Promotion, EachTileShowsItsImageAndAClickOpensItsEntry) {
    start();
    // The recorder exists only after start, and the entries must be in place before the tap that
    // opens the level select and fills the tiles.
    recorder->entries = three;
    run("wait 5000\nreach 1 yes\ntap root.tap_click");
    ASSERT_EQ(web().pending().size(), 3u);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(web().pending()[static_cast<size_t>(n)].url, three[static_cast<size_t>(n)].image_url);
    EXPECT_EQ(tiles(), "empty, empty, empty");
    // Answered in the order 2, 1, 3, so the result shows that each image finds its own tile
    // whatever the order of arrival.
    answer("https://img.example.com/2.png", image(20));
    answer("https://img.example.com/1.png", image(10));
    answer("https://img.example.com/3.png", image(30));
    EXPECT_EQ(tiles(), "image 10, image 20, image 30");
    run("wait 0.25\ndump tree root.levelSelect.firstScreen.cp_mc.holder_0");
    char at[32];
    // Dump lines begin with the runtime's time to one decimal, so the expected prefix is made from
    // the current time.
    std::snprintf(at, sizeof at, "%.1f", runtime().now());
    EXPECT_NE(out.str().find(std::string(at) + " dump tree holder_0 "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(std::string(at) + " dump tree   ? bitmap=10x1 smoothing x=0 y=0"), std::string::npos)
        << out.str();
    run("tap root.levelSelect.firstScreen.cp_mc.holder_1.#1");  // on the image: the holder hears it
    EXPECT_EQ(links(), std::vector<std::string>{"https://two.example.com"});
    // Tiles count from 0 in the tree but from 1 in analytics: holder_1 logs Also Play 2 with the
    // entry c2.
    EXPECT_TRUE(traced("analytics", R"(event name="Also Play 2" params={"Property":"c2"})"));
}

TEST_F(Promotion, AFailedOrForeignImageLeavesItsTileEmpty) {
    start();
    recorder->entries = three;
    run("wait 5000\nreach 1 yes\ntap root.tap_click");
    answer("https://img.example.com/1.png", "<html>a page, not a picture</html>");
    answer("https://img.example.com/2.png", "BM6 a bitmap file: no picture format we read");
    // The first two requests have been answered, so the one left at index 0 is the third tile's.
    // The three tiles thus fail in three ways: a web page, an unsupported picture format and an
    // HTTP error.
    ASSERT_TRUE(web().fail(web().pending()[0].id, 404, "not found"));
    run("wait 1");
    EXPECT_EQ(tiles(), "empty, empty, empty");
    EXPECT_EQ(count("hub", "tile-image-failed"), 3u);
}

TEST_F(Promotion, OfflineTilesKeepThePlaceholdersAndAskForAConnectionUntilItComesBack) {
    start();
    recorder->entries = three;
    run("wait 5000\ntap root.tap_click");
    EXPECT_EQ(tiles(), "placeholder, placeholder, placeholder");
    EXPECT_TRUE(web().pending().empty());
    run("tap root.levelSelect.firstScreen.cp_mc.holder_0");
    EXPECT_TRUE(noConnectionAlert());
    EXPECT_TRUE(links().empty());
    EXPECT_FALSE(traced("analytics", "Also Play"));
    // The connection is checked at the click, not at the fill, so the tile opens its link as soon
    // as the hub is online although it still shows the placeholder.
    run("alert Ok\nreach 1 yes\ntap root.levelSelect.firstScreen.cp_mc.holder_0");
    EXPECT_EQ(links(), std::vector<std::string>{"https://one.example.com"});
    EXPECT_TRUE(traced("analytics", R"(event name="Also Play 1" params={"Property":"c1"})"));
    EXPECT_EQ(tiles(), "placeholder, placeholder, placeholder") << "nothing loads before the next fill";
}

TEST_F(Promotion, AnEmptyTileTakesNoTap) {
    start();
    recorder->entries = three;
    run("wait 5000\nreach 1 yes\ntap root.tap_click");
    ASSERT_TRUE(web().fail(web().pending()[0].id, 404, "not found"));  // tile 0 failed, tiles 1 and 2 not loaded yet
    run("wait 1");
    ASSERT_EQ(tiles(), "empty, empty, empty");
    for (int n = 0; n < 3; ++n) {
        rt::Point centre = holder(n).localToGlobal({110, 75});
        rt::DisplayObject* hit = runtime().stage().hitTarget(centre);
        // The hit must be neither the holder nor something inside it; hitting an object behind the
        // tile, or nothing, is fine.
        EXPECT_TRUE(hit != &holder(n) && !(hit && holder(n).contains(*hit))) << "tile " << n << " hit " << (hit ? hit->path() : "");
        std::string error;
        // Calls execute directly because the command is expected to be refused.
        EXPECT_FALSE(driver->execute("tap root.levelSelect.firstScreen.cp_mc.holder_" + std::to_string(n), error)) << n;
        // The same tap again as a raw press and release at the point, which does not depend on the
        // driver finding a target.
        run("press " + std::to_string(centre.x) + " " + std::to_string(centre.y) + "\nrelease " + std::to_string(centre.x) +
            " " + std::to_string(centre.y));
    }
    EXPECT_TRUE(links().empty());
    EXPECT_FALSE(traced("analytics", "Also Play"));
    EXPECT_FALSE(traced("link", "empty-address-ignored"));
}

TEST_F(Promotion, ImagesOfALevelSelectThatWasLeftAreDropped) {
    start();
    recorder->entries = three;
    run("wait 5000\nreach 1 yes\ntap root.tap_click");
    run("tap root.levelSelect.firstScreen.game1_btn\nwait 1");
    answer("https://img.example.com/1.png", image(10));  // arrives on the game screen
    EXPECT_TRUE(traced("hub", "tile-image-dropped holder=0"));
    run("tap root.btnHome\nalert Yes");
    EXPECT_EQ(label(), "LevelSelect");
    // Two requests of the first fill are still waiting, and the new fill adds three, so this
    // address is pending twice.
    EXPECT_EQ(pendingFor("https://img.example.com/2.png"), 2u) << "the new fill loads anew";
    // Goes to the older of the two requests, whose tile is gone, so 21 shows nowhere. Likewise 33
    // is dropped below and 34 is shown.
    answer("https://img.example.com/2.png", image(21));  // the earlier fill's
    EXPECT_EQ(tiles(), "empty, empty, empty");
    answer("https://img.example.com/1.png", image(11));
    answer("https://img.example.com/2.png", image(22));
    answer("https://img.example.com/3.png", image(33));  // the earlier fill's, answered late
    answer("https://img.example.com/3.png", image(34));
    EXPECT_EQ(tiles(), "image 11, image 22, image 34");
}

TEST_F(Promotion, TheStickerKeepsItsPictureForTheVisit) {
    start();
    recorder->promo = pixels(7);
    run("wait 5000\nreach 1 yes\ntap root.tap_click\ntap root.levelSelect.firstScreen.game1_btn\nwait 1");
    EXPECT_EQ(stickerPicture(), 7);
    EXPECT_FALSE(sticker().visible()) << "prepared hidden";
    send("SHOWYOYO");
    EXPECT_TRUE(sticker().visible());
    // Changed in the middle of a visit: hiding and showing again keeps width 7, and only leaving
    // the game and coming back brings 8.
    recorder->promo = pixels(8);
    send("HIDEYOYO");
    EXPECT_FALSE(sticker().visible());
    send("SHOWYOYO");
    EXPECT_EQ(stickerPicture(), 7) << "a later image waits for the next visit";
    run("tap root.btnHome\nalert Yes\ntap root.levelSelect.firstScreen.game1_btn\nwait 1");
    EXPECT_EQ(stickerPicture(), 8);
}

TEST_F(Promotion, AStickerClickLogsTheCampaignAndOpensThePromotionWhileOnline) {
    start();
    recorder->promo = pixels(40);
    recorder->link = "https://promo.example.com/go";
    recorder->campaign = "spring";
    run("wait 5000\nreach 1 yes\ntap root.tap_click\ntap root.levelSelect.firstScreen.game1_btn\nwait 1");
    send("SHOWYOYO");
    // The connection is lost while the sticker is already on screen, so the click itself has to
    // notice it.
    run("reach 1 no\ntap root.gs_StickerLoader");
    EXPECT_TRUE(noConnectionAlert());
    EXPECT_TRUE(links().empty());
    run("alert Ok\nreach 1 yes\ntap root.gs_StickerLoader");
    EXPECT_TRUE(traced("analytics", R"(event name="Yoyo Clicked" params={"Property":"spring"})"));
    EXPECT_EQ(links(), std::vector<std::string>{"https://promo.example.com/go"});
}

TEST_F(Promotion, AnEmptyStickerShowsNothingToClick) {
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "online without an image" : "offline with an image");
        // The driver goes first, then its data directory, so each round starts a new hub with
        // nothing stored by the last.
        driver.reset();
        std::filesystem::remove_all(dir);
        start();
        // Offline the picture is available but not used; online there is none. Both rounds must
        // end with a sticker that is visible, empty and not hit at its own corner.
        if (!online) recorder->promo = pixels(40);
        run("wait 5000");
        if (online) run("reach 1 yes");
        run("tap root.tap_click\ntap root.levelSelect.firstScreen.game1_btn\nwait 1");
        send("SHOWYOYO");
        EXPECT_TRUE(sticker().visible());
        EXPECT_EQ(stickerPicture(), 0);
        rt::Point at = sticker().localToGlobal({1, 1});
        EXPECT_NE(runtime().stage().hitTarget(at), &sticker());
    }
}

}  // namespace
}  // namespace hub::test
