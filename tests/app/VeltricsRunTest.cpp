// The whole game scene started on stored progress (level index 3) with a recording Veltrics
// service bound: the screen events reach it as the player goes from the main panel into the
// settings popup, switches vibration off, closes the popup and begins the level.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "support/RecordingVeltrics.h"
#include "AppFlowFixture.h"

namespace Woolvane::Testing {
namespace {

class VeltricsRunTest : public AppFlowFixture {
protected:
    static void Click(const std::string& path) {
        Engine::GameObject* object = Engine::GameObject::Find(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<Engine::Button>()->OnClick().Invoke();
        RunFrames(2);
    }
    // The screen events as "event screen[ action][ level]".
    std::vector<std::string> ScreenEvents() const {
        std::vector<std::string> out;
        for (const auto& sent : veltrics->sent) {
            if (sent.name != "screen_show" && sent.name != "screen_action") continue;
            std::string line = sent.name;
            line.append(1, ' ').append(sent.params["screen"].get<std::string>());
            if (sent.params.contains("action")) line.append(1, ' ').append(sent.params["action"].get<std::string>());
            if (sent.params.contains("level_number"))
                line.append(1, ' ').append(std::to_string(sent.params["level_number"].get<int>()));
            out.push_back(std::move(line));
        }
        return out;
    }
    void SetUp() override {
        AppFlowFixture::SetUp();
        veltrics = RecordingVeltrics::Bind();
    }
    std::shared_ptr<RecordingVeltrics> veltrics;
};

TEST_F(VeltricsRunTest, ScreenEventsFollowThePlayerFromTheMainPanelIntoTheLevel) {
    StartGame(3);
    ASSERT_TRUE(RunUntil([this] { return !ScreenEvents().empty(); }));
    Click("Main/UI/MainPanel/SafeArea/SettingsButton");
    auto* vibration = Engine::GameObject::Find("Main/UI/MainPanel/SettingsPopup/Content/SafeArea/Card/VibrationRow/End/Switch");
    ASSERT_NE(vibration, nullptr);
    vibration->GetComponent<Engine::Toggle>()->SetIsOn(false);
    RunFrames(2);
    Click("Main/UI/MainPanel/SettingsPopup/Content/SafeArea/Card/CloseButton");
    Click("Main/UI/MainPanel/SafeArea/PlayButton");
    ASSERT_TRUE(RunUntil([] { return Session().HasActiveSession(); }));
    RunFrames(5);
    // A button's analytics comes with the press; its work (a popup, a level) follows through the
    // button's wrapper.
    EXPECT_EQ(ScreenEvents(), (std::vector<std::string>{"screen_show main", "screen_action main settings",
                                                        "screen_show settings",
                                                        "screen_action settings vibration_off",
                                                        "screen_show main", "screen_action main play",
                                                        "screen_show game 4"}));
}

}  // namespace
}  // namespace Woolvane::Testing
