#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "games/sweetpair_2/screens/document_class.h"
#include "games/sweetpair_2/screens/piece.h"
#include "kit/sound/sound_manager.h"
#include "runtime/display/stage.h"
#include "runtime/display/text_field.h"
#include "runtime/movie/runtime.h"
#include "runtime/timeline/clip.h"
#include "tests/support/module_fixture.h"
#include "tests/support/temp_dir.h"

namespace sweetpair_2::test {

/// Nine rows of eight piece types, top row first: no run, and no single swap makes one.
inline const std::vector<std::string> kBaseBoard = {"12341234", "34123412", "56565656", "12341234", "34123412",
                                                    "56565656", "12341234", "34123412", "56565656"};

/// The module file run by the driver, alone or from the hub by game button 2, with helpers to reach
/// its root and play its board. Input goes in as driver commands; paths are under the module root.
struct SweetFixture : test_support::ModuleFixture {
    std::filesystem::path dir = test_support::freshDir("sweetpair");

    void writeStore(const std::string& json) {
        std::filesystem::create_directories(dir / "sweetpair_2");
        std::ofstream(dir / "sweetpair_2" / "sweetWooer.json") << json;
    }
    void unlockAll() {
        writeStore(R"({"previouslyViewed":true,"levelCompleted":[0,0,0],"levelUnlocked":[1,1,1],"stars":[0,0,0]})");
    }
    void start(bool throughHub = false) {
        startModule("sweetpair_2", dir, KISSHUB_MODULES_DIR, throughHub);
        base = throughHub ? "root.gameContainer.loader.root." : "loader.root.";
        if (throughHub) run("wait 5000\nreach 1 yes\ntap root.tap_click\ntap root.levelSelect.firstScreen.game2_btn\nwait 1");
    }
    template <class F>
    void enter(F&& f) {
        runtime().enter(std::forward<F>(f));
    }

    DocumentClass& root() { return *dynamic_cast<DocumentClass*>(runtime().stage().find(base.substr(0, base.size() - 1))); }
    std::string label() { return root().currentLabel(); }
    /// Listed sounds of a link name in the module's sound manager.
    size_t listed(const std::string& link) {
        size_t n = 0;
        for (const auto& s : kit::SoundManager::callBack(root().movie()).inGameSound()) n += s->linkName() == link;
        return n;
    }

    /// From the title to a running level (index 0 to 2), the tutorial skipped for the first.
    void toLevel(int level) {
        tap("contBtn");
        tap("select_" + std::to_string(level));
        if (level == 0) tap("instruction.btn_skiptut");
        ASSERT_EQ(label(), "runGame");
    }
    /// The board's types replaced; rows as in kBaseBoard, with changes (col, row, type).
    void setBoard(std::vector<std::string> rows, std::initializer_list<std::array<int, 3>> changes = {}) {
        for (auto [col, row, type] : changes) rows[static_cast<size_t>(row)][static_cast<size_t>(col)] = char('0' + type);
        std::string line = "fixture board";  // as a scenario lays a board out
        for (const auto& r : rows)
            for (char c : r) line += std::string(" ") + c;
        run(line);
    }
    Piece& piece(int col, int row) { return *root().grid[col][row]; }
    rt::Point origin(int col, int row) { return piece(col, row).localToGlobal({0, 0}); }
    static std::string point(rt::Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
    /// A touch on a piece moved by (dx, dy), then released there.
    void swipe(int col, int row, double dx, double dy) {
        rt::Point o = origin(col, row);
        run("press " + point(o) + "\nmove " + point({o.x + dx, o.y + dy}) + "\nrelease " + point({o.x + dx, o.y + dy}));
    }
    /// Frames until the love meter's score changes (the next removal pass); false after 40 frames.
    bool untilPass() {
        int before = root().lovemeterpoint;
        for (int i = 0; i < 40; ++i) {
            run("frames 1");
            if (root().lovemeterpoint != before) return true;
        }
        return false;
    }
    int wildcards() {
        int n = 0;
        for (const auto& column : root().grid)
            for (const auto& cell : column) n += cell && (cell->type == 8 || cell->type == 9);
        return n;
    }
};

}  // namespace sweetpair_2::test
