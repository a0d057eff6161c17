/*
 * Checks how the JSON text of one grid layout turns into counts and positions, and how a list of
 * such layouts is loaded, indexed and drawn from at random. The tests of one layout go through
 * TryParse and then query the parsed object. The tests of the list build a config from pairs of
 * stored count and raw text, or let Load read it below the asset root. Log lines are part of the
 * expected results, so a LogCapture has to exist before the call whose lines are checked.
 */
#include "gameplay/grid/LevelGridLayoutsConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Assets.h"
#include "support/LogCapture.h"
#include "support/ScratchDir.h"

namespace Woolvane {
namespace {

TEST(LevelGridLayoutConfigTest, CountsOfALayout) {
    struct Case {
        const char* json;
        int manikins, rows, maxColumns, topRow;
    };
    // A gap widens its row without adding a manikin. In the first case the second row has four
    // cells but three manikins, so the widest row is 4 and the total is 3 + 3 = 6.
    const Case cases[] = {
        {R"({"Rows": [[1, 1, 1], [-1, 1, 1, 1]]})", 6, 2, 4, 3},
        {R"({"Rows": [[0, 1, 0], [1, 0, 1], [0, 1, 0]]})", 4, 3, 3, 1},
        {R"({"Rows": [[2, -3, 7], [], [1]]})", 3, 3, 3, 2},  // any value > 0 is a manikin
        {R"({"Rows": []})", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto layout = LevelGridLayoutConfig::TryParse(c.json);
        ASSERT_TRUE(layout) << c.json;
        EXPECT_EQ(layout->GetManikinsCount(), c.manikins) << c.json;
        EXPECT_EQ(layout->GetRowsCount(), c.rows) << c.json;
        EXPECT_EQ(layout->GetMaxColumnsCount(), c.maxColumns) << c.json;
        EXPECT_EQ(layout->GetManikinsInTopRowCount(), c.topRow) << c.json;
    }
}

TEST(LevelGridLayoutConfigTest, TextsThatAreNotLayoutsAreRefusedNamingTheField) {
    // Paths in the messages count from zero, so Rows[1][0] is the first cell of the second row.
    // The key is case-sensitive, which is why "rows" is reported as missing. 99999999999 does not
    // fit in 32 bits and must be refused instead of wrapping.
    const std::pair<const char*, const char*> cases[] = {
        {"", "grid layout: invalid JSON"},
        {"{", "grid layout: invalid JSON"},
        {"[]", "grid layout: expected an object holding field \"Rows\""},
        {R"({"rows": [[1]]})", "grid layout: field \"Rows\": missing"},
        {R"({"Rows": [1, 1]})", "grid layout: field \"Rows[0]\": expected array"},
        {R"({"Rows": [[1], ["1"]]})", "grid layout: field \"Rows[1][0]\": expected integer"},
        {R"({"Rows": [[1, 1.5]]})", "grid layout: field \"Rows[0][1]\": expected integer"},
        {R"({"Rows": [[99999999999]]})", "grid layout: field \"Rows[0][0]\": integer out of range"},
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(LevelGridLayoutConfig::TryParse(text, &error)) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << text << ": " << error;
    }
}

TEST(LevelGridLayoutConfigTest, PositionsFromATopLeftPoint) {
    auto layout = LevelGridLayoutConfig::TryParse(R"({"Rows": [[-1, 1, 0, 1], [1]]})");
    ASSERT_TRUE(layout);
    std::vector<Engine::Vector3> list{{9, 9, 9}};  // appended to
    layout->GetGridPositions({10, 20, 3}, 2.f, 4.f, list);
    // One entry was there before the call, and the three cells holding 1 add three; the -1 and 0
    // cells add none.
    ASSERT_EQ(list.size(), 4u);
    // The leading -1 takes up its column but pulls the row back by half a padding: column 1 lands
    // at 10 + 2 - 1 = 11 and column 3 at 10 + 6 - 1 = 15.
    EXPECT_FLOAT_EQ(list[1].x, 10 + 2 - 1);
    EXPECT_FLOAT_EQ(list[2].x, 10 + 6 - 1);
    EXPECT_FLOAT_EQ(list[1].y, 20);
    EXPECT_FLOAT_EQ(list[3].x, 10);
    // Rows run downwards from the given point, so the second one is at 20 - 4 = 16.
    EXPECT_FLOAT_EQ(list[3].y, 16);
    EXPECT_FLOAT_EQ(list[3].z, 3);
}

TEST(LevelGridLayoutsConfigTest, LoadCountsCellsAndNeverChoosesBrokenLayouts) {
    LogCapture log;
    LevelGridLayoutsConfig config({
        {3, R"({"Rows": [[1, 1], [1, 1]]})"},  // stored 3, holds 4
        {4, "{ not json"},                      // does not parse
        {4, R"({"Rows": [[1, 1, 1, 1]]})"},
    });
    // The constructor counts the cells, so both lines are logged by now. A wrong stored count is
    // just a warning, because the layout can still be used.
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Grid layout 0", "stored with 3", "holds 4"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Grid layout 1", "does not parse"}));

    ASSERT_EQ(config.LayoutList().size(), 3u);  // later indexes keep their meaning
    EXPECT_EQ(config.LayoutList()[0].ManikinsCount, 4);
    EXPECT_EQ(config.LayoutList()[1].ManikinsCount, LevelGridLayoutsConfig::NotUsableCount);

    LevelGridLayoutConfig layout;
    EXPECT_FALSE(config.TryGetLayoutByIndex(1, layout));
    EXPECT_FALSE(config.TryGetLayoutByIndex(-1, layout));
    EXPECT_FALSE(config.TryGetLayoutByIndex(3, layout));
    ASSERT_TRUE(config.TryGetLayoutByIndex(2, layout));
    EXPECT_EQ(layout.GetMaxColumnsCount(), 4);

    // After the recount entries 0 and 2 both hold four; entry 1 was stored with 4 but is broken
    // and must not turn up. The start value -5 exposes a draw that leaves the index unwritten.
    for (int i = 0; i < 32; ++i) {
        int index = -5;
        ASSERT_TRUE(config.TryGetRandomLayout(4, layout, index));
        EXPECT_TRUE(index == 0 || index == 2) << index;
    }
    int index = 0;
    // Asking for the marker count itself must not return the broken entry that carries it.
    EXPECT_FALSE(config.TryGetRandomLayout(LevelGridLayoutsConfig::NotUsableCount, layout, index));
}

TEST(LevelGridLayoutsConfigTest, FillConfigValuesRecountsAndSaysSo) {
    LevelGridLayoutsConfig config({{2, R"({"Rows": [[1, 1]]})"}});
    LogCapture log;
    config.FillConfigValues();
    EXPECT_EQ(config.LayoutList()[0].ManikinsCount, 2);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, {"Filled config values"}));
}

TEST(LevelGridLayoutsConfigTest, ShippedLayoutsParseWithTheirStoredCounts) {
    LogCapture log;
    LevelGridLayoutsConfig config = LevelGridLayoutsConfig::Load();
    EXPECT_FALSE(log.Has(Engine::LogLevel::Warning, {})) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    ASSERT_FALSE(config.LayoutList().empty());
    for (size_t i = 0; i < config.LayoutList().size(); ++i) {
        LevelGridLayoutConfig layout;
        ASSERT_TRUE(config.TryGetLayoutByIndex(static_cast<int>(i), layout)) << i;
        EXPECT_EQ(layout.GetManikinsCount(), config.LayoutList()[i].ManikinsCount) << i;
        EXPECT_GE(layout.GetManikinsCount(), 4) << i;
        EXPECT_LE(layout.GetManikinsCount(), 12) << i;
    }
}

TEST(LevelGridLayoutsConfigTest, AMissingOrBrokenListLeavesNoLayoutsAndNamesTheField) {
    ScratchDir root;
    Engine::Assets::SetRoot(root.Path());
    std::filesystem::create_directories(root / "grid");
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "grid/LevelGridLayouts.json: no such asset file"},
        {R"({"_layoutList": )", "grid/LevelGridLayouts.json: invalid JSON"},
        {R"({"_layoutList": {}})", "field \"_layoutList\": expected array"},
        {R"({"_layoutList": [{"RawLayoutConfig": "grid/a.json"}, 7]})", "field \"_layoutList[1]\": expected object"},
        {R"({"_layoutList": [{"ManikinsCount": 4}]})", "field \"RawLayoutConfig\": missing"},
    };
    for (const auto& [list, reason] : cases) {
        SCOPED_TRACE(list ? list : "no list");
        std::filesystem::remove(root / "grid/LevelGridLayouts.json");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Load reads it.
        if (list) std::ofstream(root / "grid/LevelGridLayouts.json") << list;
        LogCapture log;
        LevelGridLayoutsConfig config = LevelGridLayoutsConfig::Load();
        // One bad entry empties the whole list: the object ahead of the 7 is not kept either.
        EXPECT_TRUE(config.LayoutList().empty());
        EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Grid layouts not loaded", reason}));
    }
    // The root is shared by the whole process, so it must not stay on this scratch directory for
    // later tests.
    Engine::Assets::SetRoot("");
}

}  // namespace
}  // namespace Woolvane
