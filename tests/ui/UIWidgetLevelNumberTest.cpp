// The level number: the format filled with the 1-based number, shown as the panel shows and
// rebuilt when the language changes.
#include "framework/MessageExt.h"
#include "ui/GamePanelFixture.h"
#include "ui/UIWidgetLevelNumber.h"

namespace Woolvane::Testing {
namespace {

TEST(UIWidgetLevelNumberFormatTest, EveryPlaceholderTakesTheNumber) {
    struct Case {
        const char* format;
        int number;
        const char* text;
    };
    const Case cases[] = {{"Level {0}", 3, "Level 3"},
                          {"{0}", 120, "120"},
                          {"{0} / {0}", 2, "2 / 2"},
                          {"Level", 4, "Level"},
                          {"{1} {0", 5, "{1} {0"}};
    for (const Case& c : cases) EXPECT_EQ(UIWidgetLevelNumber::Format(c.format, c.number), c.text) << c.format;
}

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
    MessageExt::DispatchMessage(nullptr, Localization::MessageLanguageChanged{.LanguageIndex = 1});
    EXPECT_EQ(Shown(), "Level 8");

    flow.level = 9;  // the next level's panel
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(Shown(), "Level 10");
}

}  // namespace
}  // namespace Woolvane::Testing
