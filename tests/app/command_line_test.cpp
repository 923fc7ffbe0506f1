/*
 * Checks the command line in two stages: parseCommandLine turns arguments into a CommandLine or a
 * usage error, and checkInputs then tests the parsed values against the file system. Errors carry
 * an exit code and a message and end the run, while warnings go to a stream and let it continue.
 * The parsing tests need no files; the input tests share a fixture that builds a small valid
 * set-up which each test then spoils. Usage text and temporary data folders are covered too.
 */
#include "app/command_line.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

struct Parsed {
    app::CommandLine line;
    std::optional<app::CommandLineError> error;
};

// The parser writes into p.line and returns the error, so one Parsed shows both results of a call.
Parsed parse(std::vector<std::string> args) {
    Parsed p;
    p.error = app::parseCommandLine(args, p.line);
    return p;
}

TEST(CommandLine, ValueFormsAndFlags) {
    // Mixes the two value forms, --seed=7 and --data-dir /tmp/d. The lone "-" after --script must
    // be taken as its value, not as an option.
    Parsed p = parse({"--headless", "--seed=7", "--data-dir", "/tmp/d", "--module=BistroBuss", "--script", "-",
                      "--trace", "--modules-dir=/m", "--screenshot=out.png", "--settings", "s.json"});
    ASSERT_FALSE(p.error);
    EXPECT_TRUE(p.line.headless);
    EXPECT_TRUE(p.line.trace);
    EXPECT_EQ(p.line.options.seed, 7u);
    EXPECT_EQ(p.line.options.dataDir, "/tmp/d");
    EXPECT_TRUE(p.line.dataDirGiven);
    EXPECT_EQ(p.line.options.module, "BistroBuss");
    EXPECT_EQ(p.line.script, "-");
    EXPECT_EQ(p.line.options.modulesDir, "/m");
    EXPECT_TRUE(p.line.modulesDirGiven);
    EXPECT_EQ(p.line.screenshot, "out.png");
    EXPECT_EQ(p.line.options.settingsFile, "s.json");
}

TEST(CommandLine, BadOptionsAreUsageErrorsThatSayWhat) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // The cases fall into unknown options, missing or empty values, bad numbers, and options that
    // need or exclude one another. In "--seed -1" the -1 is consumed as the value and refused as a
    // number; the long row of nines is all digits but too large for 64 bits.
    for (const Case& c : std::vector<Case>{
             {{"--frobnicate"}, "unknown option --frobnicate"},
             {{"--seed"}, "--seed needs a value"},
             {{"--seed="}, "--seed needs a value"},
             {{"--seed", "x7"}, "--seed needs a whole number"},
             {{"--seed", "-1"}, "--seed needs a whole number"},
             {{"--seed", "99999999999999999999999"}, "--seed needs a whole number"},
             {{"--headless=yes"}, "--headless takes no value"},
             {{"--data-dir"}, "--data-dir needs a value"},
             {{"--script", "a.txt"}, "--script needs --headless"},
             {{"--screenshot", "a.png"}, "--screenshot needs --headless"},
             {{"--monkey", "3"}, "--monkey needs --headless"},
             {{"--headless", "--monkey", "x"}, "--monkey needs a seed"},
             {{"--headless", "--monkey", "3", "--script", "a.txt"}, "takes no --script"},
             {{"--headless", "--events", "10"}, "need --monkey"},
             {{"--headless", "--monkey", "3", "--events", "-5"}, "--events needs a whole number"},
         }) {
        Parsed p = parse(c.args);
        // Must be an ASSERT: the lines below dereference the error, which would be undefined if it
        // were empty.
        ASSERT_TRUE(p.error) << c.says;
        EXPECT_EQ(p.error->exitCode, 64) << c.says;
        EXPECT_NE(p.error->message.find(c.says), std::string::npos) << p.error->message;
        // rfind with position 0 can match at the start alone, so this tests that the message
        // begins with the program's name.
        EXPECT_EQ(p.error->message.rfind("kisshub: ", 0), 0u) << p.error->message;
    }
}

TEST(CommandLine, HelpListsEveryOption) {
    std::ostringstream out;
    app::printUsage(out);
    // "--module " keeps its trailing space because "--module" would also be found inside
    // "--modules-dir".
    for (const char* option : {"--headless", "--script", "--seed", "--data-dir", "--settings", "--module ",
                               "--modules-dir", "--trace", "--screenshot", "--help", "--version", "--monkey", "--events",
                               "--monkey-log"})
        EXPECT_NE(out.str().find(option), std::string::npos) << option;
}

// A headless command line whose modules folder, module file and data folder are all usable, so
// that a test changes one thing and sees the effect of that alone.
class CommandLineInputs : public ::testing::Test {
protected:
    void SetUp() override {
        dir = test_support::freshDir("cli");
        std::filesystem::create_directories(dir / "modules");
        // One byte of text is enough: the check accepts the module by its file and does not try to
        // load it.
        std::ofstream(dir / "modules" / "present.so") << "x";
        line.headless = true;
        line.options.modulesDir = dir / "modules";
        line.modulesDirGiven = true;
        line.options.dataDir = dir / "data";
    }
    std::optional<app::CommandLineError> check() {
        // Emptied before each check, so the text read afterwards belongs to the latest call.
        warnings.str("");
        return app::checkInputs(line, warnings);
    }
    std::filesystem::path dir;
    app::CommandLine line;
    std::ostringstream warnings;
};

TEST_F(CommandLineInputs, AMissingModuleOrScriptOrModulesFolderEndsTheRun) {
    line.options.module = "present";
    // The unspoiled line must pass first; otherwise the failures below could come from the fixture
    // itself.
    EXPECT_FALSE(check());
    struct Case {
        std::function<void(app::CommandLine&)> set;
        int code;
        std::string says;
    };
    // Things that are not there give 66, while "../present" gives 64: a path is refused as a badly
    // formed name, whether or not a file lies at its end.
    for (const Case& c : std::vector<Case>{
             {[](app::CommandLine& l) { l.options.module = "absent"; }, 66, "no module absent"},
             {[](app::CommandLine& l) { l.options.module = "../present"; }, 64, "is not a module name"},
             {[&](app::CommandLine& l) { l.options.modulesDir = dir / "nowhere"; }, 66, "modules folder"},
             {[&](app::CommandLine& l) { l.script = (dir / "none.txt").string(); }, 66, "cannot read script"},
         }) {
        // Each case edits the shared line, so it is copied first and put back afterwards; without
        // that the faults would pile up.
        app::CommandLine saved = line;
        c.set(line);
        auto error = check();
        ASSERT_TRUE(error) << c.says;
        EXPECT_EQ(error->exitCode, c.code) << c.says;
        EXPECT_NE(error->message.find(c.says), std::string::npos) << error->message;
        line = saved;
    }
}

TEST_F(CommandLineInputs, AnUnusableSettingsFileIsSaidOnceAndTheRunGoesOn) {
    std::ofstream(dir / "broken.json") << "{\"gameId\": ";
    std::ofstream(dir / "list.json") << "[1, 2]";
    std::ofstream(dir / "good.json") << "{\"gameId\": \"x\"}";
    // Joining the empty name to dir yields the folder itself, which makes the "is a folder" case.
    for (auto [file, says] : {std::pair{"missing.json", "does not exist"},
                              {"broken.json", "is not valid JSON"},
                              {"list.json", "is not a JSON object"},
                              {"", "is a folder"}}) {
        line.options.settingsFile = dir / file;
        // No error comes back even though the file is unusable; the complaint appears in the
        // warnings instead.
        EXPECT_FALSE(check()) << says;
        EXPECT_NE(warnings.str().find(says), std::string::npos) << warnings.str();
        EXPECT_NE(warnings.str().find("using the built-in settings"), std::string::npos) << warnings.str();
    }
    // The counter-case: a readable JSON object must cause no warning at all.
    line.options.settingsFile = dir / "good.json";
    EXPECT_FALSE(check());
    EXPECT_EQ(warnings.str(), "");
}

TEST_F(CommandLineInputs, ADataFolderThatCannotBeWrittenIsSaid) {
    EXPECT_FALSE(check());
    EXPECT_EQ(warnings.str(), "");
    // SetUp named this folder without creating it, so its presence shows that the check makes a
    // missing data folder.
    EXPECT_TRUE(std::filesystem::is_directory(line.options.dataDir));
    std::ofstream(dir / "a-file") << "x";
    line.options.dataDir = dir / "a-file" / "data";  // under a plain file: cannot be made
    EXPECT_FALSE(check());
    EXPECT_NE(warnings.str().find("cannot be written"), std::string::npos) << warnings.str();
}

TEST(CommandLineTemporaryData, EachHeadlessRunGetsAFreshEmptyFolder) {
    auto a = app::makeTemporaryDataDir(), b = app::makeTemporaryDataDir();
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    EXPECT_TRUE(std::filesystem::is_empty(*a));
    // The folders outlive the call that made them, so the test removes them itself.
    std::filesystem::remove_all(*a);
    std::filesystem::remove_all(*b);
}

}  // namespace
