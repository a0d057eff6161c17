// The shipped grid content (layouts and every manikin skin's spacing) frames every level size.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/AppConfig.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "framework/ServiceLocator.h"
#include "gameplay/grid/LevelGridService.h"
#include "support/FakeRemoteConfigSwitches.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

using RemoteSwitch = Woolvane::RemoteSwitch;

// Loads the real layouts and skin list, then asks one grid service for grids of one to twelve
// manikins per skin, with the layouts switch off and then on. GetGrid receives the camera, and the
// size read back from it gives the view that the returned positions must fit.
class LevelGridContentTest : public Testing::GameTest {};

TEST_F(LevelGridContentTest, EverySkinFramesOneToTwelveManikinsOnAPhoneScreen) {
    Engine::Screen::SetSize(1080, 1920);
    FakeRemoteConfigSwitches switches;
    ServiceLocator::Register<IRemoteConfigSwitches>(&switches);
    auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    auto* service = Engine::GameObject::Create("Grid")->AddComponent<LevelGridService>();
    // Capturing starts before the two loads, so the check at the end also covers errors logged
    // while reading the content.
    LogCapture log;
    service->SetLayoutsConfig(LevelGridLayoutsConfig::Load());
    AppConfig config = AppConfig::Load();
    ASSERT_FALSE(config.Manikins().empty());

    for (const ManikinConfig& manikin : config.Manikins()) {
        const ManikinGridEntryConfig& entry = manikin.manikinGridEntryConfig;
        ASSERT_GT(entry.paddingHorizontal, 0.f);
        ASSERT_GT(entry.paddingVertical, 0.f);
        ASSERT_FALSE(entry.margins.empty());
        for (bool layouts : {false, true}) {
            switches.Set(RemoteSwitch::UseLevelGridLayouts, layouts);
            for (int count = 1; count <= 12; ++count) {
                int selected = 0;
                GridConfig grid = service->GetGrid(count, entry, *camera, false, -1, selected);
                // A grid may hold more spots than manikins, but never fewer, because the loop
                // below indexes the first count entries.
                ASSERT_GE(grid.GridPositions.size(), static_cast<size_t>(count));
                // Orthographic size is half the view's height, so size times aspect is half its
                // width: 10 at an aspect of 0.5625 gives 5.625.
                float size = camera->OrthographicSize();
                EXPECT_TRUE(std::isfinite(size) && size > 0.f) << count;
                // Every manikin's spot lies inside the view horizontally.
                float halfWidth = size * camera->Aspect();
                for (int i = 0; i < count; ++i) {
                    // The distance is taken from the camera's own x, so a grid need not be centred
                    // on zero.
                    EXPECT_LE(std::fabs(grid.GridPositions[static_cast<size_t>(i)].x - grid.CameraPosition.x),
                              halfWidth)
                        << "count " << count << ", manikin " << i;
                }
            }
        }
    }
    EXPECT_FALSE(log.Has(Engine::LogLevel::Error, {}));
}

}  // namespace
}  // namespace Woolvane
