/*
 * Runs short command scripts through the Driver against a fixture module and compares the exit
 * code, the printed output and the standard error text. The trace is echoed into the same stream
 * that receives the dumps, so one search covers both. A script that succeeds gives 0, and a line
 * that fails gives 2 with a message naming the script and line. Two tests use a Driver directly,
 * to set up objects or platform requests before sending commands.
 */
#include "app/driver.h"

#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>
#include "runtime/display/stage.h"
#include "runtime/movie/movie.h"
#include "tests/support/driver_lines.h"
#include "tests/support/temp_dir.h"

namespace app {
namespace {

// Runs a script against one module alone and keeps what it printed.
struct DriverTest : ::testing::Test {
    std::ostringstream out;
    // Made once per test, so several runs inside one test share the same data folder.
    std::filesystem::path dir = test_support::freshDir("driver");

    SessionOptions options(std::string module = "fixture_module") {
        // traceEcho points at the fixture's own stream, which outlives the drivers made in the
        // tests.
        return {.dataDir = dir, .modulesDir = KISSHUB_FIXTURE_MODULES, .module = std::move(module), .traceEcho = &out};
    }
    int run(const std::string& script, SessionOptions o) {
        // The driver lasts for this one call, so each run starts a new session. The name "test"
        // passed below is what appears in messages such as "test:2: ".
        Driver driver(std::move(o), nullptr, out);
        std::istringstream in(script);
        return driver.run(in, "test");
    }
    int run(const std::string& script) { return run(script, options()); }
    bool printed(const std::string& text) const { return out.str().find(text) != std::string::npos; }
};

TEST_F(DriverTest, ClockCommandsDriveTheModuleAndTheTraceShowsIt) {
    // The first wait lets the module finish loading; commands that need the module fail before
    // that.
    EXPECT_EQ(run("wait 1\n"
                  "expect module loaded name=\"fixture_module\"\n"
                  "wait 200\n"
                  "frames 2\n"
                  "expect fixture tick\n"
                  "dump tree loader\n"
                  "dump sounds\n"),
              0)
        << out.str();
    EXPECT_TRUE(printed("dump tree loader x=0 y=0")) << out.str();
    EXPECT_TRUE(printed("  fixtureRoot"));
    EXPECT_TRUE(printed("dump sound movie=\"fixture_module\" link=\"Loop\""));
}

TEST_F(DriverTest, DumpsNameAMasksObjectAndTheMaskItsObject) {
    // Built here instead of through run(), because the objects must be on the stage before the
    // commands are executed.
    Driver driver(options(), nullptr, out);
    rt::Runtime& rt = driver.session().runtime();
    auto meter = std::make_unique<rt::Clip>(rt.systemMovie());
    meter->setName("meter");
    auto shape = std::make_unique<rt::Clip>(rt.systemMovie());
    shape->setName("shape");
    // addChild takes ownership and returns a reference, which stays usable after the unique_ptr
    // has been moved from.
    rt::DisplayObject& m = rt.stage().addChild(std::move(meter));
    // shape is the mask of meter. The object dump reports this from meter's side as mask="shape",
    // and the tree dump from shape's side as masks="meter".
    m.setMask(&rt.stage().addChild(std::move(shape)));
    test_support::runLines(driver, "dump object meter\ndump tree\n", &out);
    EXPECT_TRUE(printed("dump object meter meter frame=1/1 x=0 y=0 mask=\"shape\"")) << out.str();
    EXPECT_TRUE(printed("dump tree   shape frame=1/1 x=0 y=0 masks=\"meter\"")) << out.str();
}

TEST_F(DriverTest, TapNeedsAVisibleUncoveredObject) {
    struct Case { std::string script; int code; std::string message; };
    // The last case leaves out the wait, so fixtureRoot does not exist yet and the tap fails just
    // like one on a wrong name. The empty message in the first case matches any error text.
    for (const Case& c : {Case{"wait 1\ntap loader.fixtureRoot\n", 0, ""},
                          Case{"wait 1\ntap loader.nothing\n", 2, "no object"},
                          Case{"tap loader.fixtureRoot\n", 2, "no object"}}) {
        out.str("");
        testing::internal::CaptureStderr();
        int code = run(c.script);
        // This also ends the capture. It has to happen before the next round, since gtest allows
        // one stderr capture at a time.
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, c.code) << c.script << out.str();
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}

TEST_F(DriverTest, NumbersInCommandsAreFiniteAndInRangeOrTheLineFails) {
    struct Case { std::string line; std::string message; };
    // nan needs its own rows because it compares false with everything, so a plain check for too
    // small or too large would let it through. The tap row differs from the others: its oversized
    // number ends in a failed lookup, not a usage message.
    for (const Case& c : {Case{"wait inf", "usage: wait MS"}, Case{"wait 1e300", "usage: wait MS"},
                          Case{"wait nan", "usage: wait MS"}, Case{"wait -1", "usage: wait MS"},
                          Case{"wait 3600001", "usage: wait MS"}, Case{"frames -1", "usage: frames N"},
                          Case{"frames 100001", "usage: frames N"}, Case{"frames 99999999999999999999", "usage: frames N"},
                          Case{"press inf 3", "usage: X Y"}, Case{"move 1 1e9", "usage: X Y"},
                          Case{"reach -2 yes", "usage: reach"}, Case{"reach 99999999999 yes", "usage: reach"},
                          Case{"banner loaded inf 50", "usage: banner"}, Case{"banner loaded -1 50", "usage: banner"},
                          Case{"random nan", "usage: random"}, Case{"tap loader.#99999999999", "no object"}}) {
        out.str("");
        testing::internal::CaptureStderr();
        // The bad line stands second, between two good ones, so the message must begin with
        // "test:2: ".
        int code = run("wait 1\n" + c.line + "\nwait 1\n");
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 2) << c.line;
        EXPECT_EQ(err.rfind("test:2: ", 0), 0u) << c.line << ": " << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << c.line << ": " << err;
    }
    // Zero is a valid wait and a valid frame count, and coordinates may reach 1000000 in either
    // direction.
    EXPECT_EQ(run("wait 0\nframes 0\npress 1000000 -1000000\n"), 0) << "the bounds themselves are allowed";
}

TEST_F(DriverTest, FixtureServiceAndHostCommandsActAsTheModuleWouldOrFailClearly) {
    struct Case { std::string line; int code; std::string seen; };
    // The fixture module answers "note" but not "place", so the latter is refused although the
    // module is loaded. SHOWYOYO is a known service type with nobody to serve it, which is traced
    // and not treated as an error; PING is not a known type and gets the usage line.
    for (const Case& c : {Case{"fixture note two words", 0, "fixture note two words"},
                          Case{"fixture note", 2, "note what?"},
                          Case{"fixture place geek 10 second left", 2, "no loaded module answers \"fixture place\""},
                          Case{"fixture", 2, "usage: fixture NAME"},
                          Case{"service SHOWYOYO", 0, "service unserved type=\"SHOWYOYO\""},
                          Case{"service PING", 2, "usage: service SHOWTOPBANNER|"},
                          Case{"host unlock ACH_1", 2, "no host: a module run alone has none"},
                          Case{"host lock ACH_1", 2, "usage: host unlock KEY"}}) {
        out.str("");
        testing::internal::CaptureStderr();
        int code = run("wait 1\n" + c.line + "\n");
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, c.code) << c.line << "\n" << err;
        // Failures are explained on standard error and successes show in the output, so the code
        // decides which text is searched.
        EXPECT_NE((c.code ? err : out.str()).find(c.seen), std::string::npos) << c.line << "\n" << err << out.str();
    }
    out.str("");
    testing::internal::CaptureStderr();
    // With no wait the load has not completed, and the message is the same one an unanswered
    // command gets.
    EXPECT_EQ(run("fixture note early\n"), 2) << "before the load there is no module to answer";
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no loaded module answers"), std::string::npos);
}

TEST_F(DriverTest, ScriptErrorsStopTheRunButTheAppExitsCleanly) {
    testing::internal::CaptureStderr();
    // The second line fails because "soon" is not a number, which stops the script with code 2.
    EXPECT_EQ(run("wait 1\nwait soon\nwait 1\n"), 2);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("test:2: usage: wait MS"), std::string::npos) << err;
    EXPECT_TRUE(printed("app exit"));
    // The failed script still goes through the normal exit, which writes the module's store to
    // disk.
    EXPECT_TRUE(printed("store write movie=\"fixture_module\" name=\"fixture\" reason=\"exit\"")) << out.str();
}

TEST_F(DriverTest, RestartKeepsTheDataFolderAndStartsAfresh) {
    // The load count comes back from the data folder and rises to 2, while visits starts again at
    // 1 because it is not carried over the restart.
    EXPECT_EQ(run("wait 1\n"
                  "restart\n"
                  "wait 1\n"
                  "expect fixture made visits=1 loads=2\n"
                  "dump store fixture_module fixture\n"),
              0)
        << out.str();
    // The disk still holds the 1 written by the first session; the second session's 2 is in memory
    // and has not been flushed.
    EXPECT_TRUE(printed("dump store fixture_module fixture memory={\"loads\":2} disk={\"loads\":1} flushes=0")) << out.str();
}

TEST_F(DriverTest, HeldLoadsCompleteOnlyWhenReleased) {
    // The hold must survive the restart: 100 ms pass with nothing loaded, where 1 ms is enough in
    // the other tests. After the release the load is seen without a further wait.
    EXPECT_EQ(run("hold-loads\n"
                  "restart\n"
                  "wait 100\n"
                  "expect-not module loaded\n"
                  "expect-not fixture made\n"
                  "release-loads\n"
                  "expect module loaded name=\"fixture_module\"\n"),
              0)
        << out.str();
}

}  // namespace
}  // namespace app

namespace app {
namespace {

// Each service command answers a stand-in that something asked, and the answer shows in the trace.
TEST_F(DriverTest, ServiceCommandsAnswerTheStandIns) {
    // The empty module name means that no fixture module takes part; the requests below come from
    // the test itself.
    Driver driver(options(""), nullptr, out);
    rt::Platform& p = driver.session().platform();
    rt::Movie& movie = driver.session().runtime().systemMovie();
    // The first monitor gets the number 1, which "reach 1" and the trace lines refer to. It is
    // held in a local so that it lives through the commands.
    auto monitor = p.reachability().make(movie, "https://probe.example.com/");
    monitor->start();
    p.alerts().show("", "Are you sure you want to quit?", {"Yes", {}}, rt::AlertButton{"No", {}});
    p.gameService().signIn();
    p.push().registerSender("1234");
    p.banner().create("unit", rt::BannerAds::kStandardSize);
    p.banner().load();
    struct Case { std::string command, channel, line; };
    // Order matters: the alert has to be dumped before "alert No" closes it. "reach all no" then
    // shows the same monitor turning unavailable after "reach 1 yes".
    for (const Case& c : {Case{"reach 1 yes", "reach", "status monitor=1 available"},
                          Case{"reach all no", "reach", "status monitor=1 unavailable"},
                          Case{"dump alerts", "", "dump alert id=1 title=\"\" message=\"Are you sure you want to quit?\" buttons=[\"Yes\",\"No\"]"},
                          Case{"alert No", "alert", "answer"},
                          Case{"gameservice signin ok", "gameservice", "sign-in-result success=true"},
                          Case{"push token abc", "push", "abc"},
                          Case{"banner loaded", "banner", "loaded"},
                          Case{"video available yes", "video", "available"}}) {
        std::string error;
        ASSERT_TRUE(driver.execute(c.command, error)) << c.command << ": " << error;
        // An empty channel marks a command whose result is printed as a dump; the others are
        // looked up in the trace.
        if (c.channel.empty()) EXPECT_TRUE(printed(c.line)) << out.str();
        else EXPECT_TRUE(driver.session().runtime().trace().contains(c.channel, c.line)) << c.command;
    }
    // "alert No" succeeded above and now fails, as its alert is gone. "reach 2 yes" fails because
    // there is just one monitor. Each refusal must also give a reason.
    for (std::string bad : {"alert No", "reach 2 yes", "reach 1 maybe", "push", "gameservice dance"}) {
        std::string error;
        EXPECT_FALSE(driver.execute(bad, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace app
