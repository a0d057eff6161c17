// The game binary run headless on stored progress (level index 3, privacy accepted), as a player
// would: Japanese chosen from the settings popup's language list changes the labels of the
// screens (the knitting screen's among them), and the next start of the game comes up in it,
// the list marking it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/PreferenceStore.h"
#include "support/EnvVar.h"
#include "support/RunGame.h"
#include "support/ScratchDir.h"

namespace {

using TestSupport::ReadTrace;

constexpr const char* Card = "Main/UI/MainPanel/SettingsPopup/Content/SafeArea/Card/";
constexpr const char* List = "Main/UI/MainPanel/SettingsPopup/Content/SafeArea/LanguageList/Card/";
constexpr const char* Knitting = "Main/UI/MetaKnitPanel/SafeArea/Knitting/";

class SceneDump {
public:
    explicit SceneDump(const std::string& path) {
        std::ifstream file(path);
        _dump = nlohmann::json::parse(file);
    }
    const nlohmann::json* Object(const std::string& path) const {
        for (const auto& object : _dump["objects"])
            if (object["path"] == path) return &object;
        return nullptr;
    }
    std::string TextOf(const std::string& path) const {
        if (const nlohmann::json* object = Object(path))
            for (const auto& component : (*object)["components"])
                if (component["type"] == "Text") return component["fields"]["text"];
        return "(no text at " + path + ")";
    }
    bool IsActive(const std::string& path) const {
        const nlohmann::json* object = Object(path);
        return object && (*object)["active"].get<bool>();
    }

private:
    nlohmann::json _dump;
};

TEST(LanguageRunTest, ALanguageChosenInTheSettingsChangesTheLabelsAndIsKeptAtTheNextStart) {
    // A system in English: the game starts in English until the player chooses.
    const EnvVar lang("LANG", "en_US.UTF-8"), messages("LC_MESSAGES", nullptr), all("LC_ALL", nullptr);
    ScratchDir dir;
    Engine::Files::SetDataDir(dir / "data");
    Engine::PreferenceStore::SetInt("Level", 3);
    Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");

    // Japanese from the list, the popup closed, the knitting screen opened.
    std::ofstream(dir / "choose.txt") << "1.0 tap-object Main/UI/MainPanel/SafeArea/SettingsButton\n"
                                      << "2.0 tap-object " << Card << "LanguageRow/End/LanguageButton\n"
                                      << "2.5 tap-object " << List << "Option_1\n"
                                      << "3.0 tap-object " << Card << "CloseButton\n"
                                      << "3.5 tap-object Main/UI/MainPanel/SafeAreaFront/KnitButton/Button\n";
    auto run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "4.5", "--input-script",
                                     dir / "choose.txt", "--trace-messages", dir / "t.jsonl", "--dump-scene",
                                     dir / "chosen.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::vector<int> announced;
    for (const auto& line : ReadTrace(dir / "t.jsonl"))
        if (line["type"] == "MessageLanguageChanged") announced.push_back(line["fields"]["LanguageIndex"]);
    EXPECT_EQ(announced, std::vector<int>{1});
    const SceneDump chosen(dir / "chosen.json");
    ASSERT_TRUE(chosen.IsActive("Main/UI/MetaKnitPanel")) << run.stderrText;
    EXPECT_EQ(chosen.TextOf(std::string(Knitting) + "Hint"), "毛糸を長押しして編もう");
    EXPECT_EQ(chosen.TextOf(std::string(Knitting) + "PlayOffer/Content/Text"), "レベルをクリアして毛糸を集めよう");
    EXPECT_EQ(chosen.TextOf(std::string(Card) + "Title"), "設定");
    Engine::Files::SetDataDir(dir / "data");
    EXPECT_EQ(Engine::PreferenceStore::GetString("SelectedLanguage"), "Japanese");
    Engine::PreferenceStore::Reset();
    Engine::Files::SetDataDir("");

    // The next start: the menu in Japanese, and the list marks it.
    std::ofstream(dir / "look.txt") << "1.0 tap-object Main/UI/MainPanel/SafeArea/SettingsButton\n"
                                    << "2.0 tap-object " << Card << "LanguageRow/End/LanguageButton\n";
    run = TestSupport::RunGame({"--headless", "--data-dir", dir / "data", "--seconds", "2.5", "--input-script",
                                dir / "look.txt", "--dump-scene", dir / "next.json"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const SceneDump next(dir / "next.json");
    EXPECT_EQ(next.TextOf("Main/UI/MainPanel/SafeArea/PlayButton/Label"), "プレイ");
    EXPECT_EQ(next.TextOf(std::string(Card) + "LanguageRow/End/LanguageButton/Label"), "日本語");
    EXPECT_TRUE(next.IsActive(std::string(List) + "Option_1/Mark"));
    EXPECT_FALSE(next.IsActive(std::string(List) + "Option_0/Mark"));
}

}  // namespace
