/*
 * Checks that JSON stores kept as one file per name in a folder per movie survive reopening,
 * failed writes and damaged files. Most tests build a StoreSet on a fresh folder, open a store,
 * edit its live JSON through data(), then write it with flush() or the set's writeDirty(). Results
 * are then checked from three sides: the bytes on disk, a second store opened on the same file,
 * and the lines on the "store" channel of the trace. The trace is shared by the stores of a test,
 * so exact line counts hold only while nothing else writes to that channel.
 */
#include "runtime/store/local_store.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "runtime/core/trace.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A path that cannot be opened reads as an empty string, so comparing with non-empty bytes also
// proves that the file exists.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Parent folders are made first because ofstream does not create them. The unnamed stream closes
// at the end of its statement, so the bytes can be read by the next line of a test. Passing a path
// below a store's own file turns that file's path into a directory, which the blocked-store tests
// rely on.
void writeBytes(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Directories are left out but files of any extension count, so a leftover temporary or a
// misplaced file changes the result.
std::vector<fs::path> filesUnder(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) out.push_back(entry.path());
    return out;
}

// Writes past the limit fail with EFBIG instead of stopping the process; this is how a full disk looks.
class FileSizeLimit {
public:
    // The signal is ignored before the limit drops, since SIGXFSZ ends the process by default. The
    // hard limit is passed back unchanged: an unprivileged process that lowered it could not raise
    // it again in the destructor.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{bytes, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undone in reverse order, so the old handler is back only once the low limit is gone.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // The limit and the handler belong to the whole process; a copy's destructor would restore
    // them while the first object still needs them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

class LocalStoreTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = test_support::freshDir("local_store");
        fs::create_directories(dir_);
    }
    // The error_code overload keeps a failed cleanup from throwing out of the fixture.
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Builds a second store over the same file, so what it holds was read from disk and not from
    // the first store's memory. It shares trace_, so a damaged file met here would show up among
    // the test's own trace lines.
    rt::LocalStore reopen(const rt::LocalStore& store) { return {store.file(), "hub", store.name(), trace_}; }

    fs::path dir_;
    rt::Trace trace_;
};

TEST_F(LocalStoreTest, EveryValueKindSurvivesAReopenWithItsType) {
    rt::StoreSet set(dir_, "hub", trace_);
    rt::LocalStore& store = set.open("LevelData");
    // The numbers sit where a type is easily lost: 18446744073709551615 is 2^64 - 1, too big for a
    // signed 64-bit integer, and 1.0 must not come back as the integer 1. The empty key inside
    // "object" is legal JSON and has to survive too.
    store.data() = {{"null", nullptr},
                    {"true", true},
                    {"false", false},
                    {"zero", 0},
                    {"negative", -7},
                    {"bigUnsigned", 18446744073709551615u},
                    {"float", 1.0},
                    {"fraction", -0.25},
                    {"huge", 1e300},
                    {"emptyText", ""},
                    {"text", "say \"hi\"\n\tback\\slash"},
                    {"unicode", "h\u00e9llo \u2713 \U0001F600"},
                    {"array", json::array({1, "a", nullptr, json::array(), json::object()})},
                    {"object", {{"nested", {{"deep", json::array({true, 2.5})}}}, {"", "empty key"}}}};
    ASSERT_TRUE(store.flush());

    rt::LocalStore again = reopen(store);
    // dump() tells 1 from 1.0, which == does not.
    EXPECT_EQ(again.data().dump(), store.data().dump());
    EXPECT_EQ(again.onDisk().dump(), store.data().dump());
    EXPECT_FALSE(again.dirty());
    EXPECT_TRUE(trace_.contains("store", R"(write movie="hub" name="LevelData" flush=1)"));
}

TEST_F(LocalStoreTest, InPlaceEditIsDirtyAndWriteIfDirtyPersistsItWithoutCountingAFlush) {
    rt::StoreSet set(dir_, "hub", trace_);
    rt::LocalStore& store = set.open("Progress");
    // The edits go through a reference into the live JSON, so no call on the store announces them;
    // dirty() has to notice the change by itself. The null that operator[] creates here becomes an
    // object at the first string key.
    json& levels = store.data()["levels"];
    levels["3"] = {{"stars", 2}};
    levels["3"]["stars"] = 3;
    EXPECT_TRUE(store.dirty());

    set.writeDirty();
    EXPECT_FALSE(store.dirty());
    // writeDirty() leaves the flush count alone, and its trace line carries reason="dirty" where
    // flush() writes flush=N.
    EXPECT_EQ(store.flushCount(), 0);
    EXPECT_EQ(reopen(store).data(), json({{"levels", {{"3", {{"stars", 3}}}}}}));
    EXPECT_EQ(trace_.channelLines("store"),
              std::vector<std::string>{R"(write movie="hub" name="Progress" reason="dirty")"});
}

TEST_F(LocalStoreTest, CleanStoresWriteNothingButFlushAlwaysWritesAndCounts) {
    // The space after the colon matters: dump() would give {"kept":true}, so the byte comparison
    // below catches a rewrite even when the content is equal.
    writeBytes(dir_ / "hub" / "Saved.json", R"({"kept": true})");
    rt::StoreSet set(dir_, "hub", trace_);
    rt::LocalStore& saved = set.open("Saved");
    rt::LocalStore& fresh = set.open("Fresh");
    saved.data()["kept"] = false;
    saved.data()["kept"] = true;  // changed back: equal to the file again

    set.writeDirty();
    EXPECT_TRUE(trace_.channelLines("store").empty());
    // Opening a store creates no file; it takes a change or an explicit flush().
    EXPECT_FALSE(fs::exists(fresh.file()));
    EXPECT_EQ(readBytes(saved.file()), R"({"kept": true})");

    EXPECT_TRUE(saved.flush());
    EXPECT_TRUE(saved.flush());
    EXPECT_EQ(saved.flushCount(), 2);
    EXPECT_TRUE(trace_.contains("store", "flush=2"));
    EXPECT_EQ(saved.onDisk(), json({{"kept", true}}));
}

TEST_F(LocalStoreTest, FailedFlushLeavesTheOldFileAndStaysDirty) {
    struct Case {
        const char* what;
        std::function<bool(rt::LocalStore&)> failingFlush;
    };
    const std::vector<Case> cases = {
        {"disk full midway",
         [](rt::LocalStore& s) {
             // 65536 characters against a limit of 4096 bytes make the write fail after it has
             // begun, not when the file is opened.
             s.data()["big"] = std::string(1 << 16, 'x');
             // Lives until the lambda returns, so flush() runs under the limit and the checks in
             // the loop run without it.
             FileSizeLimit limit(4096);
             return s.flush();
         }},
        {"data not an object",
         [](rt::LocalStore& s) {
             // A store's top level has to be an object, so flush() refuses an array even though it
             // is valid JSON.
             s.data() = json::array({1});
             return s.flush();
         }},
    };
    const std::string old = R"({"old": 1})";
    for (const Case& c : cases) {
        // One folder and one trace per case, so that the file count of 1 and the absent "write
        // movie" line speak for this case alone.
        const fs::path folder = dir_ / c.what;
        writeBytes(folder / "hub" / "Save.json", old);
        rt::Trace trace;
        rt::StoreSet set(folder, "hub", trace);
        rt::LocalStore& s = set.open("Save");

        EXPECT_FALSE(c.failingFlush(s)) << c.what;
        EXPECT_EQ(readBytes(s.file()), old) << c.what;
        EXPECT_EQ(filesUnder(folder).size(), 1u) << c.what << ": a temporary file was left";
        EXPECT_TRUE(s.dirty()) << c.what;
        EXPECT_EQ(s.flushCount(), 0) << c.what;
        EXPECT_TRUE(trace.contains("store", R"(write-failed movie="hub" name="Save" error=)")) << c.what;
        // "write-failed movie" does not contain "write movie", so this search finds successful
        // writes only.
        EXPECT_FALSE(trace.contains("store", "write movie")) << c.what;
    }
}

TEST_F(LocalStoreTest, TextThatIsNotUtf8IsWrittenWithReplacementsAndTheRestKept) {
    rt::StoreSet set(dir_, "hub", trace_);
    rt::LocalStore& s = set.open("Save");
    // None of the three bytes is valid here: 0xFF and 0xFE never occur in UTF-8, and 0xC3 opens a
    // two-byte sequence that ends too early. Each one becomes its own U+FFFD, EF BF BD in UTF-8,
    // which gives the three replacements expected below.
    s.data()["token"] = "ab\xff\xfe\xc3";
    s.data()["badgeNumber"] = "3";
    ASSERT_TRUE(s.flush()) << "content never stops a write";
    s.data()["badgeNumber"] = "4";
    ASSERT_TRUE(s.flush()) << "nor a later one";
    EXPECT_EQ(s.onDisk(), json({{"token", "ab\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, {"badgeNumber", "4"}}));
}

TEST_F(LocalStoreTest, AStoreThatCannotBeWrittenIsToldOnceOnTheWarnings) {
    std::ostringstream told;
    trace_.setWarnings(&told);
    rt::StoreSet set(dir_, "hub", trace_);
    rt::LocalStore& store = set.open("Blocked");
    // Puts a non-empty directory where the store's file should go, after the store was opened, so
    // opening succeeds and each flush fails.
    writeBytes(store.file() / "inside", "keep");
    for (int n = 0; n < 3; ++n) {
        store.data()["score"] = n;
        EXPECT_FALSE(store.flush());
    }
    EXPECT_EQ(told.str(), "kisshub: cannot write " + store.file().string() + " (Is a directory); the last saved copy is kept\n");
    EXPECT_EQ(trace_.channelLines("store").size(), 3u) << "the trace has every failure";
}

TEST_F(LocalStoreTest, FlushOntoADirectoryFailsAndTheChangeIsWrittenOnceThePathIsFree) {
    rt::StoreSet set(dir_, "hub", trace_);
    rt::LocalStore& store = set.open("Blocked");
    writeBytes(store.file() / "inside", "keep");
    store.data()["score"] = 10;

    EXPECT_FALSE(store.flush());
    EXPECT_EQ(readBytes(store.file() / "inside"), "keep");
    EXPECT_TRUE(store.dirty());
    EXPECT_TRUE(trace_.contains("store", R"(write-failed movie="hub" name="Blocked")"));

    // Once the directory is gone, the change that the failed flush left dirty is written by
    // writeDirty() without another edit.
    fs::remove_all(store.file());
    set.writeDirty();
    EXPECT_EQ(store.onDisk(), json({{"score", 10}}));
}

TEST_F(LocalStoreTest, DamagedFileIsMovedAsideWithItsBytesAndTheStoreOpensEmpty) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"garbage", std::string("\x00\xff\x13garbage", 10)},
        {"truncated", R"({"level": 3, "stars": [1, 2)"},
        {"array", "[1, 2, 3]"},
        {"text", R"("just text")"},
        {"empty", ""},
    };
    // "array" and "text" parse as JSON but are not objects, and "empty" is a file of no bytes; all
    // of them count as damage, unlike a file that does not exist.
    for (const auto& [what, bytes] : cases) {
        rt::Trace trace;
        rt::StoreSet set(dir_ / what, "hub", trace);
        const fs::path file = dir_ / what / "hub" / "LevelData.json";
        writeBytes(file, bytes);

        rt::LocalStore& store = set.open("LevelData");
        EXPECT_EQ(store.data(), json::object()) << what;
        // The empty replacement is clean, so writeDirty() would not put a new file in the old
        // place until something is stored.
        EXPECT_FALSE(store.dirty()) << what;
        EXPECT_FALSE(fs::exists(file)) << what;
        EXPECT_EQ(readBytes(dir_ / what / "hub" / "LevelData.json.damaged-1"), bytes) << what;
        EXPECT_EQ(trace.channelLines("store"),
                  std::vector<std::string>{R"(damaged movie="hub" name="LevelData" moved="LevelData.json.damaged-1")"})
            << what;
    }
}

TEST_F(LocalStoreTest, ASecondDamagedFileDoesNotOverwriteTheFirst) {
    const fs::path file = dir_ / "hub" / "Save.json";
    writeBytes(file, "first");
    // Constructing the store is what moves the damaged file aside. That frees the path for the
    // second damaged file, which must then take suffix 2 because 1 is in use.
    rt::LocalStore first(file, "hub", "Save", trace_);
    writeBytes(file, "second");
    rt::LocalStore second(file, "hub", "Save", trace_);

    EXPECT_EQ(readBytes(dir_ / "hub" / "Save.json.damaged-1"), "first");
    EXPECT_EQ(readBytes(dir_ / "hub" / "Save.json.damaged-2"), "second");
    EXPECT_TRUE(trace_.contains("store", R"(moved="Save.json.damaged-2")"));
}

TEST_F(LocalStoreTest, NamesStayInsideTheMovieFolderAndNeverCollide) {
    // Pairs that a careless encoding would merge: "a/b" becomes a%2Fb, so a literal "a%2Fb" needs
    // its own percent sign encoded to stay apart, and "" must differ from "%" and "_empty".
    const std::vector<std::string> names = {"LevelData", "a/b", "a%2Fb", "..", ".", "", "%", "_empty",
                                            "a.json", "../../escape", "\u00fcn\u00ef \u2713", "A", "a"};
    {
        rt::StoreSet set(dir_ / "data", "hub", trace_);
        for (const std::string& name : names) {
            set.open(name).data()["name"] = name;
            ASSERT_TRUE(set.open(name).flush()) << name;
        }
    }
    // Searches from dir_, two levels above the movie folder, so a file that "../../escape" had put
    // outside would be found as well.
    const std::vector<fs::path> files = filesUnder(dir_);
    EXPECT_EQ(files.size(), names.size());
    for (const fs::path& file : files) EXPECT_EQ(file.parent_path(), dir_ / "data" / "hub") << file;

    rt::StoreSet again(dir_ / "data", "hub", trace_);
    for (const std::string& name : names) EXPECT_EQ(again.open(name).data()["name"], name) << name;
}

TEST_F(LocalStoreTest, MoviesWithTheSameStoreNameDoNotShareData) {
    const std::vector<std::string> movies = {"hub", "heart_tangle", "..", "hub/..", ""};
    for (const std::string& movie : movies) {
        rt::StoreSet set(dir_ / "data", movie, trace_);
        // Opening a name twice gives the same object, so two callers in one set cannot hold
        // diverging copies.
        EXPECT_EQ(&set.open("LevelData"), &set.open("LevelData")) << movie;
        set.open("LevelData").data()["movie"] = movie;
        set.writeDirty();
    }
    std::set<fs::path> folders;
    // Two steps up from the file must be the data folder. Had ".." or "hub/.." been used as a raw
    // path, the file would sit higher and its grandparent would differ.
    for (const fs::path& file : filesUnder(dir_)) folders.insert(file.parent_path().parent_path());
    EXPECT_EQ(folders, std::set<fs::path>{dir_ / "data"});

    // Read back only after the whole list was written, so a movie that overwrote another's file
    // shows up here.
    for (const std::string& movie : movies) {
        rt::StoreSet set(dir_ / "data", movie, trace_);
        EXPECT_EQ(set.open("LevelData").data(), json({{"movie", movie}})) << movie;
    }
}

TEST(StoreSetEncode, FileNamesAreStableAcrossVersions) {
    // Players' saves live under these names, so they must never change.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"LevelData", "LevelData"}, {"a-b_C9", "a-b_C9"}, {"a/b", "a%2Fb"},    {"..", "%2E%2E"},
        {"", "%"},                  {"%", "%25"},        {"\u00e9", "%C3%A9"}, {"a b", "a%20b"},
    };
    for (const auto& [name, encoded] : cases) EXPECT_EQ(rt::StoreSet::encode(name), encoded) << name;
}

}  // namespace

TEST_F(LocalStoreTest, NestingDeeperThanAnyStoreIsDamageMovedAsideNotAStackOverflow) {
    fs::path file = dir_ / "deep.json";
    // The brackets balance, so the text is well-formed JSON and the depth of 100000 arrays is the
    // only reason to treat it as damage.
    std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    writeBytes(file, deep);
    rt::LocalStore store(file, "hub", "deep", trace_);
    EXPECT_TRUE(store.data().empty());
    EXPECT_TRUE(trace_.contains("store", "damaged"));
    EXPECT_FALSE(fs::exists(file)) << "moved aside";
}
