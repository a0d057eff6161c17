// The language switch and what follows it: the selector announces the change once, 0.05 s
// later; localised texts, the Asian font swap and the interface font's fallbacks follow; the
// shipped terms cover every language; a broken terms file leaves the game in English.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Assets.h"
#include "engine/Font.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "framework/FeatureMessages.h"
#include "framework/MessageExt.h"
#include "framework/UIStyle.h"
#include "kit/AddLocalizationResources.h"
#include "kit/FontSwapper.h"
#include "meta/localization/LanguageDropdown.h"
#include "kit/LocalizationUtility.h"
#include "kit/LocalizedText.h"
#include "meta/localization/ToggleLocalizationContainer.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

// Drives the language switch end to end: a test picks a language through the dropdown, runs frames
// until the delayed announcement goes out, then looks at what the listeners did to texts and
// fonts. The fixture builds the selector with its hidden list and records the announced indexes.
// The current language changes at once, while localised texts and fonts follow the announcement,
// so checks on those need frames first. Later tests leave the selector aside and check the terms,
// the placeholder formatting and a load from another asset root.
class LocalizationTest : public Testing::GameTest {
protected:
    // The terms are loaded before a language is picked from them, and English is set explicitly so
    // that no expected text depends on the language of the machine.
    void SetUp() override {
        GameTest::SetUp();
        Engine::Localization::Load();
        Engine::Localization::SetCurrentLanguage("English");
        auto* selector = Engine::GameObject::Create("Language");
        dropDown = selector->AddComponent<LanguageDropdown>();
        container = selector->AddComponent<ToggleLocalizationContainer>();
        // The container gets both the list it shows and hides and the dropdown whose value it
        // moves, so both must exist before this call.
        container->Setup(Engine::GameObject::Create("List", selector), dropDown);
        MessageExt::RegisterHandler<Localization::MessageLanguageChanged>(
            this, MessageDelegate<Localization::MessageLanguageChanged>(
                      this, &LocalizationTest::OnLanguageChanged));
    }
    void TearDown() override {
        // The handler points at this fixture object, which googletest destroys after each test;
        // left registered, the next announcement would call into a dead object. The same owner and
        // method are named as at registration.
        MessageExt::UnRegisterHandler<Localization::MessageLanguageChanged>(
            this, MessageDelegate<Localization::MessageLanguageChanged>(this, &LocalizationTest::OnLanguageChanged));
        GameTest::TearDown();
    }
    void OnLanguageChanged(const Localization::MessageLanguageChanged& message) { announced.push_back(message.LanguageIndex); }
    static Engine::Text* MakeText(const std::string& name) {
        return Engine::GameObject::Create(name)->AddComponent<Engine::Text>();
    }
    // The announcement comes 0.05 s after a switch and a frame lasts about 0.0167 s: two frames
    // (0.033 s) end before it, four (0.067 s) after it. Tests that need the listeners to have run
    // use four.
    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) Engine::FrameLoop::RunFrame();
    }
    // Position in the enabled languages, the number that the dropdown takes and the message
    // carries. An unknown name gives the size of the list, one past the last valid index, so
    // callers pass only enabled names. The list is held in a local because both iterators must
    // come from the same vector.
    int IndexOf(const std::string& language) const {
        const auto names = Engine::Localization::EnabledLanguageNames();
        return static_cast<int>(std::find(names.begin(), names.end(), language) - names.begin());
    }

    LanguageDropdown* dropDown = nullptr;
    ToggleLocalizationContainer* container = nullptr;
    // Indexes in the order they were announced; googletest builds a new fixture for each test, so
    // it starts empty.
    std::vector<int> announced;
};

TEST_F(LocalizationTest, ALanguageSwitchRewritesALocalisedText) {
    Engine::Text* text = MakeText("LevelNumber");
    auto* localized = text->GetGameObject()->AddComponent<LocalizedText>();
    // The argument fills the term's placeholder, and the text is written at once, without a frame.
    localized->SetTerm("LEVEL", {"12"});
    EXPECT_EQ(text->GetText(), "Level 12");

    dropDown->SetValue(IndexOf("Japanese"));
    RunFrames(2);  // 0.033 s: not yet announced
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(text->GetText(), "Level 12");
    RunFrames(2);
    EXPECT_EQ(announced, std::vector<int>{IndexOf("Japanese")});
    EXPECT_EQ(text->GetText(), "レベル 12");
    // Ten more frames, about 0.17 s, give a repeated announcement time to show up.
    RunFrames(10);
    EXPECT_EQ(announced.size(), 1u);

    // Off, it no longer listens; on again, it catches up.
    text->GetGameObject()->SetActive(false);
    dropDown->SetValue(IndexOf("Korean"));
    RunFrames(4);
    EXPECT_EQ(text->GetText(), "レベル 12");
    // No frame runs between this and the check: becoming active is itself what rewrites the text,
    // since the Korean announcement went by while the object was off.
    text->GetGameObject()->SetActive(true);
    EXPECT_EQ(text->GetText(), "레벨 12");
}

// The player's choice is kept over a restart (the store closed and opened again, the terms loaded
// again in the system's language); a kept choice the game no longer has leaves the language.
TEST_F(LocalizationTest, TheChosenLanguageIsKeptForTheNextRun) {
    struct Case {
        const char* stored;  // null: chosen through the dropdown
        const char* after;
        bool warned;
    };
    const Case cases[] = {{nullptr, "Japanese", false}, {"Klingon", "English", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "chosen");
        if (c.stored)
            Engine::PreferenceStore::SetString(LanguageDropdown::StoredLanguageKey, c.stored);
        else
            dropDown->SetValue(IndexOf("Japanese"));
        // No frame has run since the choice, so it must have been stored at the switch itself and
        // not with the later announcement. Closing the store makes the next read come from what
        // was kept.
        Engine::PreferenceStore::Close();
        Engine::Localization::Load();
        // Stands for the system's language. Japanese after the next step can then only come from
        // the store, and English in the second case means that the unknown name changed nothing.
        Engine::Localization::SetCurrentLanguage("English");
        ::LogCapture log;
        LanguageDropdown::ApplyStoredLanguage();
        EXPECT_EQ(Engine::Localization::CurrentLanguage(), c.after);
        EXPECT_EQ(log.Has(Engine::LogLevel::Warning, {"Klingon"}), c.warned);
        Engine::Localization::SetCurrentLanguage("English");
    }
}

// Both steps are checked without frames, as the language itself changes before the announcement.
// From the last index the next is 0, and from there 1.
TEST_F(LocalizationTest, NextLanguageAfterTheLastIsTheFirst) {
    const auto names = Engine::Localization::EnabledLanguageNames();
    dropDown->SetValue(static_cast<int>(names.size()) - 1);
    container->NextLanguage();
    EXPECT_EQ(Engine::Localization::CurrentLanguage(), names.front());
    container->NextLanguage();
    EXPECT_EQ(Engine::Localization::CurrentLanguage(), names[1]);
}

TEST_F(LocalizationTest, TheSelectorStartsHiddenAndToggles) {
    EXPECT_FALSE(container->IsShown());
    container->Toggle();
    EXPECT_TRUE(container->IsShown());
    EXPECT_TRUE(Engine::GameObject::Find("Language/List")->ActiveSelf());
    container->Toggle();
    // Reached through its parent, which stays active, so the check does not depend on a path
    // lookup finding a hidden object.
    EXPECT_FALSE(Engine::GameObject::Find("Language")->FindChild("List")->ActiveSelf());
}

// Names are compared with their exact case, so "chinese (simplified)" does not count as Asian, nor
// does an empty name.
TEST_F(LocalizationTest, OnlyTheSixExactLanguageNamesTakeTheAsianFont) {
    for (const char* name : {"Japanese", "Chinese (Simplified)", "Chinese (Traditional)", "Korean", "Hindi", "Thai"})
        EXPECT_TRUE(FontSwapper::IsAsianLanguage(name)) << name;
    for (const char* name : {"chinese (traditional)", "chinese (simplified)", "English", ""})
        EXPECT_FALSE(FontSwapper::IsAsianLanguage(name)) << name;

    Engine::Text* text = MakeText("Title");
    // The text has its own font before the swapper is added, so that is the font the swapper has
    // to come back to.
    text->SetFontName(UIStyle::FontTitle);
    auto* swapper = text->GetGameObject()->AddComponent<FontSwapper>();
    swapper->SetFontAsian({UIStyle::FontCjkTitle, nullptr});
    // Off and on in English: becoming active must not swap the font by itself.
    text->GetGameObject()->SetActive(false);
    text->GetGameObject()->SetActive(true);
    EXPECT_EQ(text->FontName(), UIStyle::FontTitle);
    dropDown->SetValue(IndexOf("Chinese (Traditional)"));
    RunFrames(4);
    EXPECT_EQ(text->FontName(), UIStyle::FontCjkTitle);
    // Switched off and on in Chinese, it still knows its own font.
    text->GetGameObject()->SetActive(false);
    text->GetGameObject()->SetActive(true);
    dropDown->SetValue(IndexOf("English"));
    RunFrames(4);
    // If the swapper took whatever font it found at each activation for the text's own, it would
    // have picked up the Asian one above and English would not bring the title font back.
    EXPECT_EQ(text->FontName(), UIStyle::FontTitle);
}

TEST_F(LocalizationTest, TheInterfaceFontFallsBackToTheLanguagesFontThenToTheSymbols) {
    UIStyle::RegisterFonts();
    auto* resources = Engine::GameObject::Create("Resources")->AddComponent<AddLocalizationResources>();
    resources->Setup(UIStyle::FontText, Engine::Fonts::Regular, UIStyle::FontSymbols);
    // English names no font: the Latin fallback first.
    EXPECT_EQ(Engine::Fonts::Fallbacks(UIStyle::FontText),
              (std::vector<std::string>{Engine::Fonts::Regular, UIStyle::FontSymbols}));

    // A plain text with no term, hidden during the switch: changing the fallbacks must leave its
    // words alone.
    Engine::Text* hidden = MakeText("Hidden");
    hidden->SetText("Privacy");
    hidden->GetGameObject()->SetActive(false);
    dropDown->SetValue(IndexOf("Thai"));
    RunFrames(4);
    // Without the Thai font the expected first fallback is the Latin one, so the order of the list
    // is checked on every machine; only the drawing checks below need the font itself.
    const std::string thai = Engine::Fonts::Exists(UIStyle::FontThai) ? UIStyle::FontThai : Engine::Fonts::Regular;
    EXPECT_EQ(Engine::Fonts::Fallbacks(UIStyle::FontText), (std::vector<std::string>{thai, UIStyle::FontSymbols}));
    EXPECT_EQ(hidden->GetText(), "Privacy");
    if (!Engine::Fonts::Exists(UIStyle::FontThai)) GTEST_SKIP() << "the Thai font is not installed";
    Engine::Font* drawn = Engine::Fonts::ForText(UIStyle::FontText, "ภาษา", 24);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->Name(), UIStyle::FontThai);
    // Even in Thai, Latin text stays with the interface font; the fallback serves text which that
    // font cannot draw.
    EXPECT_EQ(Engine::Fonts::ForText(UIStyle::FontText, "Level", 24)->Name(), UIStyle::FontText);
}

// Titles take the bold weight of the language's font where one is installed, the regular one
// where not; texts always the regular one.
TEST_F(LocalizationTest, TitlesTakeTheBoldWeightOfTheLanguagesFont) {
    UIStyle::RegisterFonts();
    // Two components on one object, each looking after the fallbacks of its own font; only the
    // title's has the suffix that selects the bold weight.
    auto* object = Engine::GameObject::Create("Resources");
    object->AddComponent<AddLocalizationResources>()->Setup(UIStyle::FontText, Engine::Fonts::Regular,
                                                            UIStyle::FontSymbols);
    object->AddComponent<AddLocalizationResources>()->Setup(UIStyle::FontTitle, Engine::Fonts::Regular,
                                                            UIStyle::FontSymbols, UIStyle::TitleSuffix);
    struct Case {
        const char* language;
        const char* text;
        const char* title;
    };
    const Case cases[] = {{"Japanese", UIStyle::FontCjk, UIStyle::FontCjkTitle},
                          {"Hindi", UIStyle::FontDevanagari, UIStyle::FontDevanagariTitle},
                          {"Thai", UIStyle::FontThai, UIStyle::FontThaiTitle}};
    // The cases share these two components, so each switch must replace the front fallback that
    // the one before it left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        if (!Engine::Fonts::Exists(c.text)) continue;  // the script's fonts are not installed
        dropDown->SetValue(IndexOf(c.language));
        RunFrames(4);
        // With the regular font installed but not the bold one, the title falls back to the same
        // font as the text.
        const std::string title = Engine::Fonts::Exists(c.title) ? c.title : c.text;
        EXPECT_EQ(Engine::Fonts::Fallbacks(UIStyle::FontText).front(), c.text);
        EXPECT_EQ(Engine::Fonts::Fallbacks(UIStyle::FontTitle).front(), title);
    }
}

TEST_F(LocalizationTest, EveryTermIsTranslatedIntoEveryLanguage) {
    // Reads the shipped terms directly, so a missing language is reported with its term. What
    // counts is that the language has an entry; the wording is not looked at.
    const nlohmann::json terms = Engine::Assets::LoadJson(Engine::Localization::TermsAsset)["terms"];
    for (const auto& [term, texts] : terms.items())
        for (const std::string& language : Engine::Localization::EnabledLanguageNames())
            EXPECT_TRUE(texts.contains(language)) << term << " in " << language;
}

TEST_F(LocalizationTest, TextHelpers) {
    EXPECT_EQ(LocalizationUtility::StripQuotes("\"+5\" moves \"now\""), "+5 moves now");
    EXPECT_EQ(LocalizationUtility::GetLocalizedString("+35"), "+35");  // not a term: as it stands
    // Two arguments fill {0} and {1}; {2} has no argument and {x} is no number, so both stay as
    // written.
    EXPECT_EQ(LocalizationUtility::Format("{0} of {1}, {2} {x}", {"1", "9"}), "1 of 9, {2} {x}");
}

// Needs no fixture, as formatting uses neither the engine nor loaded terms. A repeated {0} is
// filled each time, and an argument without a placeholder is dropped. In "{1} {0" with one
// argument, index 1 is out of range and the last brace is never closed, so the format comes back
// unchanged.
TEST(LocalizationFormatTest, EveryPlaceholderTakesItsArgument) {
    struct Case {
        const char* format;
        std::vector<std::string> arguments;
        const char* text;
    };
    const Case cases[] = {{"Level {0}", {"3"}, "Level 3"},
                          {"{0}", {"120"}, "120"},
                          {"{0} / {0}", {"2"}, "2 / 2"},
                          {"Level", {"4"}, "Level"},
                          {"{1} {0", {"5"}, "{1} {0"}};
    for (const Case& c : cases) EXPECT_EQ(LocalizationUtility::Format(c.format, c.arguments), c.text) << c.format;
}

TEST_F(LocalizationTest, ABrokenTermsFileLeavesEnglishWithoutTerms) {
    ScratchDir assets;
    std::filesystem::create_directories(assets / "localization");
    std::ofstream(assets / "localization/Terms.json") << R"({"languages": [{"name": "English"}], "terms": {}})";
    // The root has to change before the load, which reads the terms file beneath it.
    Engine::Assets::SetRoot(assets.Path());
    Engine::Localization::Load();
    EXPECT_EQ(Engine::Localization::EnabledLanguageNames(), std::vector<std::string>{"English"});
    // SetUp had already loaded the shipped terms, where "LEVEL" has a text. Getting the term
    // itself back shows that the second load replaced them and did not add to them.
    EXPECT_EQ(LocalizationUtility::GetLocalizedString("LEVEL"), "LEVEL");
    // A language that is not in the loaded list is refused with false.
    EXPECT_FALSE(Engine::Localization::SetCurrentLanguage("Japanese"));
}

}  // namespace
}  // namespace Woolvane
