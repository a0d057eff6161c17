/*
 * Checks which manikin positions the service returns for a given count, and how it frames them
 * with the camera between the top and bottom bars. The fixture supplies a tall screen, a camera,
 * fake bars and fake remote switches, and its Grid helper forwards to GetGrid. Each such call has
 * three results that belong together: the returned grid, the orthographic size set on the camera,
 * and the index in selected, where -1 means the automatic grid. The margin lookup is tested apart
 * from the service at the end.
 */
#include "gameplay/grid/LevelGridService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "framework/services/IRemoteConfigSwitches.h"
#include "framework/ServiceLocator.h"
#include "framework/services/OptionalServices.h"
#include "framework/services/IUIWidgetGridBarsService.h"
#include "support/FakeRemoteConfigSwitches.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

using RemoteSwitch = Woolvane::RemoteSwitch;

// Bar heights are shares of the screen height, so 0.1 and 0.15 leave 0.75 of it for the grid. The
// tests work out their expected figures from these same fields.
class FakeBars : public IUIWidgetGridBarsService {
public:
    float top = 0.1f;
    float bottom = 0.15f;
    float GetPercentFromScreenHeightBarTop() const override { return top; }
    float GetPercentFromScreenHeightBarBottom() const override { return bottom; }
};

// Takes the text before the count, while the entry itself is filled count first.
LevelGridLayoutsConfigEntry Entry(std::string json, int count) { return {count, std::move(json)}; }

class LevelGridServiceTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Engine::Screen::SetSize(1000, 2000);  // aspect 0.5
        auto* cameraObject = Engine::GameObject::Create("Main Camera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        service = Engine::GameObject::Create("Grid")->AddComponent<LevelGridService>();
        service->Load();
        // Both fakes are registered after Load and are still used, and two tests take one away
        // again and expect a fallback. GetGrid therefore has to find them at the time of the call,
        // not during Load.
        ServiceLocator::Register<IUIWidgetGridBarsService>(&bars);
        ServiceLocator::Register<IRemoteConfigSwitches>(&switches);

        entry.paddingHorizontal = 1.5f;
        entry.paddingVertical = 2.5f;
        // The fields are column count, vertical margin, horizontal margin. One column thus gets
        // 0.5 above and below and 2 on either side.
        entry.margins = {{1, 0.5f, 2.f}, {2, 0.5f, 1.f}, {3, 0.25f, 0.5f}};
    }
    // A cached index of -1 means that no layout was chosen before.
    GridConfig Grid(int count, bool tutorial = false, int cached = -1) {
        return service->GetGrid(count, entry, *camera, tutorial, cached, selected);
    }

    Engine::Camera* camera = nullptr;
    LevelGridService* service = nullptr;
    FakeBars bars;
    FakeRemoteConfigSwitches switches;
    ManikinGridEntryConfig entry;
    // Neither a layout index nor the -1 of the automatic grid, so a GetGrid call that fails to
    // write it is noticed.
    int selected = -99;
};

TEST_F(LevelGridServiceTest, AutomaticGridForOneToTwelveManikins) {
    switches.Set(RemoteSwitch::UseLevelGridLayouts, false);
    struct Case {
        int manikins, columns, rows;
        float lastRowShiftInPaddings;  // a short last row is centred under the full ones
    };
    // The shift is half the number of empty cells in the last row. Seven manikins in 3 by 3 leave
    // two cells empty, so that row moves one padding to the right; eight leave one, which gives
    // half a padding.
    const Case cases[] = {
        {1, 1, 1, 0.f},  {2, 1, 2, 0.f},  {3, 2, 2, 0.5f}, {4, 2, 2, 0.f},  {5, 2, 3, 0.5f},  {6, 2, 3, 0.f},
        {7, 3, 3, 1.f},  {8, 3, 3, 0.5f}, {9, 3, 3, 0.f},  {10, 3, 4, 1.f}, {11, 3, 4, 0.5f}, {12, 3, 4, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("manikins " + std::to_string(c.manikins));
        int rows = 0, columns = 0;
        LevelGridService::AutoCalculateRowsAndColumnsCount(c.manikins, rows, columns);
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(rows, c.rows);

        GridConfig grid = Grid(c.manikins);
        EXPECT_EQ(selected, -1);
        EXPECT_EQ(grid.ManikinsInTopRowCount, c.columns);
        EXPECT_FLOAT_EQ(grid.CameraFarClipPlane, 1.2f);
        // Seven manikins give 9 positions, so the length of the list must not be taken for the
        // number of manikins.
        ASSERT_EQ(grid.GridPositions.size(), static_cast<size_t>(c.rows * c.columns));  // unused cells listed too
        for (int r = 0; r < c.rows; ++r) {
            float shift = r == c.rows - 1 ? c.lastRowShiftInPaddings * 1.5f : 0.f;
            for (int j = 0; j < c.columns; ++j) {
                const Engine::Vector3& p = grid.GridPositions[static_cast<size_t>(r * c.columns + j)];
                EXPECT_FLOAT_EQ(p.x, shift + j * 1.5f);
                EXPECT_FLOAT_EQ(p.y, -r * 2.5f);
                EXPECT_FLOAT_EQ(p.z, 0.f);
            }
        }

        // Framing: the arrangement plus two margins exactly fills the band between the bars or
        // the screen width, whichever needs more room, and sits in the middle of the band.
        MarginByColumnCount margin = entry.GetMargin(c.columns);
        // The orthographic size is half the view height, so the view is 2 * size tall and that
        // times the aspect wide.
        float size = camera->OrthographicSize();
        float bandHeight = 2.f * size * (1.f - bars.top - bars.bottom);
        float viewWidth = 2.f * size * camera->Aspect();
        float neededHeight = c.rows * 2.5f + 2.f * margin.marginVertical;
        float neededWidth = c.columns * 1.5f + 2.f * margin.marginHorizontal;
        EXPECT_GE(bandHeight, neededHeight - 1e-4f);
        EXPECT_GE(viewWidth, neededWidth - 1e-4f);
        // Having enough room is not sufficient: one of the two directions must fit exactly,
        // otherwise the camera is further out than it needs to be.
        EXPECT_TRUE(std::fabs(bandHeight - neededHeight) < 1e-4f || std::fabs(viewWidth - neededWidth) < 1e-4f);

        // The middle of the band is off the camera centre when the bars differ. With size 5.5 it
        // lies 5.5 * (0.15 - 0.1) = 0.275 above the centre, so the camera has to sit that much
        // lower than the grid's middle.
        float bandMiddle = grid.CameraPosition.y + size * (bars.bottom - bars.top);
        // The first row is at y 0 and the others go down, so four rows have their middle at -3 *
        // 2.5 / 2 = -3.75.
        EXPECT_NEAR(bandMiddle, -(c.rows - 1) * 2.5f * 0.5f, 1e-4f);
        // Half the distance between the first and last column: three columns give 2 * 0.75 = 1.5.
        // The shift of a short last row plays no part in it.
        EXPECT_FLOAT_EQ(grid.CameraPosition.x, (c.columns - 1) * 0.75f);
        EXPECT_FLOAT_EQ(grid.CameraPosition.z, -1.f);
    }
}

TEST_F(LevelGridServiceTest, CameraFiguresOfOneManikin) {
    switches.Set(RemoteSwitch::UseLevelGridLayouts, false);
    GridConfig grid = Grid(1);
    // Width 1.5 + 2 * 2 = 5.5 beats the band (2.5 + 1) * 1000 / 1500: size 5.5 / 0.5 * 0.5.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.5f);
    // 11 world units tall: the top bar covers 1.1 of them, the bottom bar 1.65.
    EXPECT_NEAR(grid.CameraPosition.y, 0.55f - 0.825f, 1e-5f);
    EXPECT_FLOAT_EQ(grid.CameraPosition.x, 0.f);
}

TEST_F(LevelGridServiceTest, TallArrangementOnWideScreenFitsByHeightWideOneOnTallScreenByWidth) {
    switches.Set(RemoteSwitch::UseLevelGridLayouts, false);
    Engine::Screen::SetSize(2000, 1000);  // wide
    Grid(12);                             // 4 rows of 3
    float bandHeight = 2.f * camera->OrthographicSize() * (1.f - bars.top - bars.bottom);
    // The rows and margins need 10.5 units, which must fill 0.75 of the view, so the view is 14
    // tall. At aspect 2 it is 28 wide, far more than the 5.5 that three columns need, so height
    // decides.
    EXPECT_NEAR(bandHeight, 4 * 2.5f + 2 * 0.25f, 1e-4f);

    // The aspect is now 0.25. One row of six needs 10 units of width, which makes the view 40 tall
    // and leaves a band of 30 for the 3 units needed in height, so width decides.
    Engine::Screen::SetSize(500, 2000);  // tall
    service->SetLayoutsConfig(LevelGridLayoutsConfig({Entry(R"({"Rows": [[1, 1, 1, 1, 1, 1]]})", 6)}));
    switches.Set(RemoteSwitch::UseLevelGridLayouts, true);
    Grid(6);
    ASSERT_EQ(selected, 0);
    float viewWidth = 2.f * camera->OrthographicSize() * camera->Aspect();
    EXPECT_NEAR(viewWidth, 6 * 1.5f + 2 * 0.5f, 1e-4f);  // 6 columns: the last margin entry (3 columns)
}

TEST_F(LevelGridServiceTest, LayoutWithLeadingGapShiftsItsRowByHalfAPadding) {
    // The switch is not set here: the test relies on the fake's starting value letting layouts be
    // used.
    service->SetLayoutsConfig(LevelGridLayoutsConfig({Entry(R"({"Rows": [[1, 1, 1], [-1, 1, 1, 1]]})", 6)}));
    GridConfig grid = Grid(6);
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(grid.ManikinsInTopRowCount, 3);
    // The second row fills columns 1 to 3, and its leading -1 moves each of them back by half a
    // padding: 1 - 0.5 = 0.5 and so on. The gap itself yields no position, hence six entries and
    // not seven.
    const float expected[][2] = {{0, 0}, {1, 0}, {2, 0}, {0.5f, -1}, {1.5f, -1}, {2.5f, -1}};  // in paddings
    ASSERT_EQ(grid.GridPositions.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(grid.GridPositions[i].x, expected[i][0] * 1.5f) << i;
        EXPECT_FLOAT_EQ(grid.GridPositions[i].y, expected[i][1] * 2.5f) << i;
    }
    // Columns 4 (the longest row, gap included), rows 2: the camera centres four columns.
    EXPECT_FLOAT_EQ(grid.CameraPosition.x, 3 * 0.75f);
    float size = camera->OrthographicSize();
    EXPECT_NEAR(grid.CameraPosition.y + size * (bars.bottom - bars.top), -1.25f, 1e-4f);
    EXPECT_NEAR(2.f * size * camera->Aspect(), 4 * 1.5f + 2 * 0.5f, 1e-4f);  // margins of 4 columns: the last entry
}

TEST_F(LevelGridServiceTest, ChoosingTheArrangement) {
    service->SetLayoutsConfig(LevelGridLayoutsConfig({
        Entry(R"({"Rows": [[1, 1], [1, 1]]})", 4),        // 0
        Entry(R"({"Rows": [[1, 1, 1], [-1, 1, 1]]})", 5),  // 1
        Entry(R"({"Rows": [[1, 0, 1], [0, 1, 0], [1, 0, 1]]})", 5),  // 2
    }));
    struct Case {
        const char* name;
        bool useLayouts;
        bool tutorial;
        int manikins;
        int cached;
        std::vector<int> allowed;  // indexes that may be reported
    };
    // The cases follow the order of choice. A tutorial or a switch that is off leads straight to
    // the automatic grid; otherwise a cached layout whose count fits is kept, then a random one of
    // that count is drawn, and with no candidate the automatic grid is the last resort.
    const Case cases[] = {
        {"remote switch off", false, false, 4, 0, {-1}},
        {"tutorial, whatever the switch and cache say", true, true, 4, 0, {-1}},
        {"cached layout with the right count is reused", true, false, 5, 2, {2}},
        {"cached layout with another count: a random one of that count", true, false, 5, 0, {1, 2}},
        {"cached index out of range", true, false, 4, 7, {0}},
        {"no layout of that count: automatic", true, false, 6, -1, {-1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        switches.Set(RemoteSwitch::UseLevelGridLayouts, c.useLayouts);
        // The choice can be random, so one draw could hit an allowed index by luck; repeating it
        // makes a wrong candidate more likely to show.
        for (int draw = 0; draw < 8; ++draw) {
            GridConfig grid = Grid(c.manikins, c.tutorial, c.cached);
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), selected), c.allowed.end()) << selected;
            // A lower bound, since the automatic grid may list more cells than there are manikins.
            EXPECT_GE(grid.GridPositions.size(), static_cast<size_t>(c.manikins));
        }
    }
}

TEST_F(LevelGridServiceTest, RandomLayoutReachesEveryCandidate) {
    service->SetLayoutsConfig(LevelGridLayoutsConfig({
        Entry(R"({"Rows": [[1, 1]]})", 2),
        Entry(R"({"Rows": [[1, 1, 1]]})", 3),
        Entry(R"({"Rows": [[1], [1], [1]]})", 3),
    }));
    // With a fixed seed the 64 draws repeat from run to run, so the set collected below does not
    // vary by chance.
    Engine::Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 64; ++i) {
        LevelGridLayoutConfig layout;
        int index = -5;
        ASSERT_TRUE(service->LayoutsConfig().TryGetRandomLayout(3, layout, index));
        EXPECT_EQ(layout.GetManikinsCount(), 3);
        seen.insert(index);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
    LevelGridLayoutConfig none;
    int index = 5;
    EXPECT_FALSE(service->LayoutsConfig().TryGetRandomLayout(4, none, index));
    // A failed draw overwrites the 5 passed in with -1, the same value that reports the automatic
    // grid.
    EXPECT_EQ(index, -1);
}

TEST_F(LevelGridServiceTest, MissingBarsWidgetFramesBetweenDefaultBarsAndSaysSoOnce) {
    switches.Set(RemoteSwitch::UseLevelGridLayouts, false);
    ServiceLocator::UnRegister<IUIWidgetGridBarsService>();
    LogCapture log;
    Grid(9);
    // The same request again on the same service: the bars are still absent, but the warning must
    // not be repeated, as GetGrid may be called many times in a game.
    Grid(9);
    int warnings = 0;
    for (const auto& line : log.Lines()) warnings += line.text.find("no grid bars widget") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    float size = camera->OrthographicSize();
    float bandHeight =
        2.f * size * (1.f - DefaultUIWidgetGridBars::BarTopPercent - DefaultUIWidgetGridBars::BarBottomPercent);
    float viewWidth = 2.f * size * camera->Aspect();
    // Nine manikins make 3 by 3, whose margins are 0.25 and 0.5 on each side, so 8 units of height
    // or 5.5 of width must fit exactly.
    EXPECT_TRUE(std::fabs(bandHeight - (3 * 2.5f + 0.5f)) < 1e-4f || std::fabs(viewWidth - (3 * 1.5f + 1.f)) < 1e-4f);
}

TEST_F(LevelGridServiceTest, WithoutRemoteSwitchesTheAutomaticGridIsUsed) {
    ServiceLocator::UnRegister<IRemoteConfigSwitches>();
    service->SetLayoutsConfig(LevelGridLayoutsConfig({Entry(R"({"Rows": [[1, 1, 1, 1]]})", 4)}));
    // The cached index 0 points at a layout with the right count, so the absent switches alone are
    // what rules it out.
    Grid(4, false, 0);
    EXPECT_EQ(selected, -1);
}

TEST_F(LevelGridServiceTest, LoadRegistersAndUnloadUnregisters) {
    // The registration was made by Load in SetUp.
    EXPECT_EQ(ServiceLocator::Resolve<LevelGridService>(), service);
    service->UnLoad();
    EXPECT_FALSE(ServiceLocator::IsRegistered<LevelGridService>());
}

// The lookup takes the first entry with exactly the asked column count, falls back to the last
// entry of the list, and gives zero margins when the list is empty. The order of the entries
// therefore matters.
TEST(ManikinGridEntryConfigTest, MarginByColumnCount) {
    ManikinGridEntryConfig entry;
    struct Case {
        std::vector<MarginByColumnCount> margins;
        int columns;
        float vertical, horizontal;
    };
    const Case cases[] = {
        {{{1, 0.1f, 1.f}, {2, 0.2f, 2.f}, {3, 0.3f, 3.f}}, 2, 0.2f, 2.f},
        {{{1, 0.1f, 1.f}, {2, 0.2f, 2.f}, {3, 0.3f, 3.f}}, 4, 0.3f, 3.f},  // none for 4: the last
        {{{2, 0.2f, 2.f}, {2, 0.9f, 9.f}}, 2, 0.2f, 2.f},                  // the first match
        {{}, 3, 0.f, 0.f},                                                  // empty list: no margin
    };
    for (const Case& c : cases) {
        entry.margins = c.margins;
        MarginByColumnCount m = entry.GetMargin(c.columns);
        EXPECT_FLOAT_EQ(m.marginVertical, c.vertical) << c.columns;
        EXPECT_FLOAT_EQ(m.marginHorizontal, c.horizontal) << c.columns;
    }
}

}  // namespace
}  // namespace Woolvane
