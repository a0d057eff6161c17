// The compact settings menu: opening and closing resize its strip, and its vibration button
// flips the stored setting and the picture.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "framework/Saves.h"
#include "framework/UIStyle.h"
#include "ui/MenuFixture.h"
#include "ui/menu/UIWidgetSettings.h"

namespace Woolvane {
namespace {

class UIWidgetSettingsTest : public Testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        auto* root = Engine::GameObject::Create("Settings");
        // The object stays inactive until the background and the picture are set, because the menu
        // already closes its strip when it is enabled and needs both in place by then.
        root->SetActive(false);
        background = root->AddComponent<Engine::RectLayout>();
        // Starting at the opened size gives the close on enabling something to shrink; otherwise
        // the first height check could pass without any resize.
        background->SetSizeDelta(UIWidgetSettings::OpenedSize);
        picture = Engine::GameObject::Create("Vibro", root)->AddComponent<KnitGlyphGraphic>();
        menu = root->AddComponent<UIWidgetSettings>();
        menu->SetBackground(background);
        menu->SetVibroPicture(picture);
        root->SetActive(true);
    }
    // More than a getter: it runs the clock 0.05 seconds past the resize time, so the height is
    // read after the strip has settled.
    float Height() {
        RunSeconds(UIWidgetSettings::ResizeTime + 0.05f);
        return background->SizeDelta().y;
    }
    Engine::RectLayout* background = nullptr;
    KnitGlyphGraphic* picture = nullptr;
    UIWidgetSettings* menu = nullptr;
};

TEST_F(UIWidgetSettingsTest, OpensAndClosesItsStrip) {
    EXPECT_FLOAT_EQ(Height(), 138.f) << "enabled, it closes";
    menu->ToggleSettingsMenu();
    EXPECT_FLOAT_EQ(Height(), 276.f);
    menu->ToggleSettingsMenu();
    EXPECT_FLOAT_EQ(Height(), 138.f);
    // Closing a closed menu must leave it closed and not toggle it open.
    menu->CloseSettinsMenu();
    EXPECT_FALSE(menu->IsSettingsMenuOpened());
    menu->OpenSettingsMenu(true);
    EXPECT_FLOAT_EQ(Height(), 276.f);
}

TEST_F(UIWidgetSettingsTest, TheVibrationButtonFlipsTheSettingAndThePicture) {
    // The setting starts at 1, so the first press stores 0 with the Stitch colour and the second
    // restores 1 with Ink.
    menu->ToggleVibration();
    EXPECT_EQ(Saves::VibrationSetting().Value(), 0);
    EXPECT_EQ(picture->GetColor(), UIStyle::Stitch);
    menu->ToggleVibration();
    EXPECT_EQ(Saves::VibrationSetting().Value(), 1);
    EXPECT_EQ(picture->GetColor(), UIStyle::Ink);
}

}  // namespace
}  // namespace Woolvane
