// The settings popup from the main panel: its button opens it, the sound and vibration switches
// store their keys (sound also mutes), each switch shows the stored value when it is made, the
// privacy-settings row shows only with a consent form, and the close button hides it.
#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "framework/Saves.h"
#include "meta/sound/SoundKeys.h"
#include "ui/MenuFixture.h"
#include "ui/menu/UIWidgetSettingsPopup.h"

namespace Woolvane {
namespace {

constexpr const char* Card = "UI/MainPanel/SettingsPopup/Content/SafeArea/Card/";

class UIWidgetSettingsPopupTest : public Testing::MenuFixture {
protected:
    void OpenSettings() {
        BuildMenu();
        ui->Open(PanelId::MainPanel);
        RunFrames(2);
        TapObject("UI/MainPanel/SafeArea/SettingsButton");
        ASSERT_TRUE(IsShown(std::string(Card) + "Title"));
        // The settings button clicks as every button does; the switches' own clicks follow.
        ASSERT_EQ(sound.played, std::vector<std::string>{std::string(SoundKeys::PUSH_BUTTON)});
        sound.played.clear();
        vibration.vibrated.clear();
    }
    Engine::Toggle* Switch(const char* row) const {
        return Find(std::string(Card) + row + "/End/Switch")->GetComponent<Engine::Toggle>();
    }
};

TEST_F(UIWidgetSettingsPopupTest, TheSoundSwitchStoresItsKeyMutesAndStillClicks) {
    OpenSettings();
    ASSERT_TRUE(Switch("SoundRow")->IsOn());
    TapObject(std::string(Card) + "SoundRow/End/Switch");
    EXPECT_EQ(Saves::SoundSetting().Value(), 0);
    EXPECT_TRUE(sound.muted);
    EXPECT_EQ(sound.played, std::vector<std::string>{std::string(SoundKeys::PUSH_BUTTON)});
    EXPECT_EQ(vibration.vibrated, std::vector<VibrationConfigType>{VibrationConfigType::Easy});

    TapObject(std::string(Card) + "SoundRow/End/Switch");
    EXPECT_EQ(Saves::SoundSetting().Value(), 1);
    EXPECT_FALSE(sound.muted);
}

TEST_F(UIWidgetSettingsPopupTest, TheVibrationSwitchStoresItsKeyAndLeavesSoundAlone) {
    OpenSettings();
    TapObject(std::string(Card) + "VibrationRow/End/Switch");
    EXPECT_EQ(Saves::VibrationSetting().Value(), 0);
    EXPECT_EQ(Saves::SoundSetting().Value(), 1);
    EXPECT_FALSE(sound.muted);
    TapObject(std::string(Card) + "VibrationRow/End/Switch");
    EXPECT_EQ(Saves::VibrationSetting().Value(), 1);
}

TEST_F(UIWidgetSettingsPopupTest, EachSwitchShowsTheStoredSettingWithItsKnobOnTheRightSide) {
    Saves::SoundSetting().SetValue(0);
    OpenSettings();
    EXPECT_FALSE(Switch("SoundRow")->IsOn());
    EXPECT_TRUE(Switch("VibrationRow")->IsOn());
    auto knobX = [this](const char* row) {
        return Find(std::string(Card) + row + "/End/Switch/Knob")->GetComponent<Engine::RectLayout>()->AnchoredPosition().x;
    };
    EXPECT_LT(knobX("SoundRow"), 0.f);
    EXPECT_GT(knobX("VibrationRow"), 0.f);
    TapObject(std::string(Card) + "SoundRow/End/Switch");
    RunSeconds(0.3f);
    EXPECT_NEAR(knobX("SoundRow"), knobX("VibrationRow"), 0.01f);
}

TEST_F(UIWidgetSettingsPopupTest, WithoutAConsentFormThePrivacySettingsStayHiddenAndCloseHidesThePopup) {
    OpenSettings();
    EXPECT_FALSE(IsShown(std::string(Card) + "ButtonsContent"));
    EXPECT_TRUE(IsShown(std::string(Card) + "PrivacyPolicyButton"));
    TapObject(std::string(Card) + "CloseButton");
    EXPECT_FALSE(ServiceLocator::Resolve<UIWidgetSettingsPopup>()->IsShown());
    EXPECT_TRUE(IsShown("UI/MainPanel/SafeArea/PlayButton"));
}

}  // namespace
}  // namespace Woolvane
