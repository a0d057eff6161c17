// The consent window's texts follow the language: the new language's on its open window after a
// change; a run in a system language the game has shows them in it from the start.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Screen.h"
#include "engine/ui/Text.h"
#include "framework/FeatureMessages.h"
#include "framework/MessageExt.h"
#include "meta/localization/PrivacyPolicyLocalizer.h"
#include "sdk/privacy/PrivacyPolicyController.h"
#include "sdk/privacy/PrivacyWindowTemplate.h"
#include "sdk/privacy/PrivacyWindowView.h"
#include "support/EnvVar.h"
#include "support/GameTest.h"
#include "support/RunGame.h"

namespace Woolvane {
namespace {

// Covers the consent window in two ways: one test builds it in this process and switches the
// language while it is open, the other starts the game and reads the texts from its scene dump.
// Header finds the controller by its object's name, so the window template has to be built first;
// with no window open, or no header in it, it gives an empty string.
class PrivacyPolicyLocalizerTest : public Testing::GameTest {
protected:
    // The header of the layout the window shows.
    static std::string Header() {
        auto* controller = Engine::GameObject::Find(Tarvix::PrivacyWindowTemplate::ObjectName)
                               ->GetComponent<Tarvix::PrivacyPolicyController>();
        Tarvix::PrivacyWindowView* view = controller->ActiveWindow();
        Engine::GameObject* header = view ? view->GetGameObject()->FindChild("Popup/Header") : nullptr;
        return header ? header->GetComponent<Engine::Text>()->GetText() : "";
    }
};

TEST_F(PrivacyPolicyLocalizerTest, TheOpenWindowTakesTheNewLanguagesTexts) {
    Engine::Screen::SetSize(540, 960);
    Engine::Localization::Load();
    Engine::Localization::SetCurrentLanguage("English");
    Engine::GameObject::Create("Localization")->AddComponent<PrivacyPolicyLocalizer>();
    Tarvix::PrivacyWindowTemplate::Build(nullptr);
    Engine::FrameLoop::RunFrame();

    Engine::Localization::SetCurrentLanguage("Korean");
    // The language is switched before the message goes out, so a listener that reads the current
    // language on hearing it finds Korean.
    MessageExt::DispatchMessage(this, Localization::MessageLanguageChanged{4});
    EXPECT_EQ(Header(), "이 게임을 선택해 주셔서 감사합니다");
}

TEST_F(PrivacyPolicyLocalizerTest, ARunInJapaneseShowsTheWindowInJapanese) {
    // LC_ALL and LC_MESSAGES take precedence over LANG, so both are overridden to let LANG decide.
    // The three objects live to the end of the test, so the game process inherits the setting.
    EnvVar all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", "ja_JP.UTF-8");
    const std::string dump = _dir / "scene.json";
    const auto run = TestSupport::RunGame({"--headless", "--data-dir", _dir / "data", "--seconds", "1", "--dump-scene", dump});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::ifstream file(dump);
    const nlohmann::json scene = nlohmann::json::parse(file);
    std::vector<std::string> headers;
    for (const auto& object : scene["objects"])
        if (object["path"].get<std::string>().ends_with("Popup/Header"))
            for (const auto& component : object["components"])
                if (component["type"] == "Text") headers.push_back(component["fields"]["text"]);
    // Without this check an empty list, as when no window opened, would pass the loop below
    // unnoticed.
    ASSERT_FALSE(headers.empty());
    for (const std::string& header : headers) EXPECT_EQ(header, "このゲームを選んでいただきありがとうございます");
}

}  // namespace
}  // namespace Woolvane
