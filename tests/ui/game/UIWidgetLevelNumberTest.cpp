// The level number: the level term of the current language filled with the 1-based number,
// shown as the panel shows and rebuilt when the language changes.
#include "engine/Localization.h"
#include "framework/MessageExt.h"
#include "ui/GamePanelFixture.h"
#include "ui/game/UIWidgetLevelNumber.h"

namespace Woolvane::Testing {
namespace {

class UIWidgetLevelNumberTest : public GamePanelTest {
protected:
    std::string Shown() const {
        return Part("TopBar/LevelNumber/Text")->GetComponent<Engine::Text>()->GetText();
    }
};

TEST_F(UIWidgetLevelNumberTest, ShowsTheCurrentLevelsNumberAndRebuildsItWhenTheLanguageChanges) {
    flow.level = 2;
    BuildPanel();
    EXPECT_EQ(Shown(), "Level 3");

    flow.level = 7;
    Engine::Localization::SetCurrentLanguage("Japanese");
    MessageExt::DispatchMessage(nullptr, Localization::MessageLanguageChanged{.LanguageIndex = 1});
    EXPECT_EQ(Shown(), "レベル 8");
    Engine::Localization::SetCurrentLanguage("English");

    flow.level = 9;  // the next level's panel
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(Shown(), "Level 10");
}

}  // namespace
}  // namespace Woolvane::Testing
