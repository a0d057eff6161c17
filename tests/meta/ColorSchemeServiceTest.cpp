/*
 * Checks which colour scheme the service picks and how it shows the matching background. The
 * remote switch selects one of four lists, and the level selects the entry, moving on every five
 * levels and wrapping at the end. Loading, the carousel message and a developer's configuration
 * change each lead to the background being applied, the last only while a session runs. The
 * fixture leaves the application flow unregistered, since several tests depend on its absence. The
 * remaining tests cover the shipped schemes and a broken scheme file.
 */
#include "meta/colorschemes/ColorSchemeService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "framework/GameplaySession.h"
#include "framework/services/IAppFlow.h"
#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "meta/colorschemes/BackgroundReferencesService.h"
#include "support/FakeRemoteConfigSwitches.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"
#include "support/ScratchDir.h"
#include "support/FakeAppFlow.h"

namespace Woolvane {
namespace {

using RemoteSwitch = Woolvane::RemoteSwitch;

using Scheme = ColorSchemeService::ColorScheme;
using CarouselMessage = ColorScheme::MessageColorSchemeShowCarouselBackground;
using DebugMessage = AppMessages::MessageDebugFirebaseConfigUpdated;

class ColorSchemeServiceTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ServiceLocator::Register<IRemoteConfigSwitches>(&switches);

        // The groups are empty and are compared by pointer, so each index stands for one
        // recognisable group.
        for (int i = 0; i < 5; ++i) groups.push_back(std::make_shared<ColorPaletteGroup>());
        service = Engine::GameObject::Create("ColorSchemes")->AddComponent<ColorSchemeService>();
        service->SetColorSchemes(ColorSchemesType::New0, {{GameplayBackgroundType::GameplayBack1, groups[0]}});
        // Both entries share a group, so only the background tells them apart. In New2 it is the
        // other way round: one background, two groups.
        service->SetColorSchemes(ColorSchemesType::New1, {{GameplayBackgroundType::GameplayBack2, groups[1]},
                                                          {GameplayBackgroundType::GameplayBack3, groups[1]}});
        service->SetColorSchemes(ColorSchemesType::New2, {{GameplayBackgroundType::GameplayBack1, groups[2]},
                                                          {GameplayBackgroundType::GameplayBack1, groups[3]}});
        // Here the group index is the position plus one, so a mixed-up position is noticed.
        service->SetColorSchemes(ColorSchemesType::New12, {{GameplayBackgroundType::GameplayBack1, groups[1]},
                                                           {GameplayBackgroundType::GameplayBack2, groups[2]},
                                                           {GameplayBackgroundType::GameplayBack3, groups[3]},
                                                           {GameplayBackgroundType::GameplayBack2, groups[4]}});
    }

    // The scene's backgrounds: a carousel and three game backgrounds under one parent.
    BackgroundReferencesService* MakeBackgrounds() {
        auto* root = Engine::GameObject::Create("Backgrounds");
        carousel = Engine::GameObject::Create("Carousel", root);
        parent = Engine::GameObject::Create("Gameplay", root);
        for (auto type : {GameplayBackgroundType::GameplayBack1, GameplayBackgroundType::GameplayBack2,
                          GameplayBackgroundType::GameplayBack3}) {
            // Objects start active, and the tests rely on this: three active backgrounds mean that
            // none has been applied yet.
            backgrounds.push_back(Engine::GameObject::Create("Back", parent));
            list.push_back({type, backgrounds.back()});
        }
        // The component registers itself with the locator, as a later test shows, so the service
        // finds it without being given a pointer.
        auto* references = root->AddComponent<BackgroundReferencesService>();
        references->SetGoCarousel(carousel);
        references->SetGoGameplayBackgroundsParent(parent);
        references->SetGameplayBackgroundList(list);
        return references;
    }

    std::vector<bool> BackgroundsActive() const {
        std::vector<bool> active;
        // ActiveSelf is the object's own flag, so a background still reads as active when its
        // parent is hidden.
        for (auto* b : backgrounds) active.push_back(b->ActiveSelf());
        return active;
    }

    FakeRemoteConfigSwitches switches;
    // Not registered in SetUp: each test registers it at the moment when the service should find
    // it.
    FakeAppFlow flow;
    std::vector<std::shared_ptr<ColorPaletteGroup>> groups;
    ColorSchemeService* service = nullptr;
    Engine::GameObject* carousel = nullptr;
    Engine::GameObject* parent = nullptr;
    std::vector<Engine::GameObject*> backgrounds;
    // Filled by MakeBackgrounds, which pairs each type with its object in the same order as
    // backgrounds.
    std::vector<BackgroundReferencesService::GoByGameplayBackgroundType> list;
};

TEST_F(ColorSchemeServiceTest, SchemeFollowsTheRemoteListAndEveryFiveLevels) {
    ServiceLocator::Register<IAppFlow>(&flow);
    struct Case {
        ColorSchemesType type;
        int level;
        int group;  // index into groups
        GameplayBackgroundType background;
    };
    // The position is level / 5 in whole numbers, modulo the length of the list. In New12, level
    // 19 gives 3, the last entry with group 4, and level 20 gives 4 % 4 = 0. In New2, level 9
    // gives 1, which is group 3.
    const Case cases[] = {
        {ColorSchemesType::New0, 0, 0, GameplayBackgroundType::GameplayBack1},
        {ColorSchemesType::New0, 57, 0, GameplayBackgroundType::GameplayBack1},
        {ColorSchemesType::New1, 4, 1, GameplayBackgroundType::GameplayBack2},
        {ColorSchemesType::New1, 5, 1, GameplayBackgroundType::GameplayBack3},
        {ColorSchemesType::New2, 9, 3, GameplayBackgroundType::GameplayBack1},
        {ColorSchemesType::New12, 0, 1, GameplayBackgroundType::GameplayBack1},
        {ColorSchemesType::New12, 4, 1, GameplayBackgroundType::GameplayBack1},
        {ColorSchemesType::New12, 5, 2, GameplayBackgroundType::GameplayBack2},
        {ColorSchemesType::New12, 19, 4, GameplayBackgroundType::GameplayBack2},
        {ColorSchemesType::New12, 20, 1, GameplayBackgroundType::GameplayBack1},  // four schemes: wraps around
        {ColorSchemesType::New12, 24, 1, GameplayBackgroundType::GameplayBack1},
        {ColorSchemesType::New12, 25, 2, GameplayBackgroundType::GameplayBack2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(static_cast<int>(c.type)) + ", level " + std::to_string(c.level));
        switches.Set(RemoteSwitch::ColorSchemes, c.type);
        flow.level = c.level;
        Scheme scheme = service->GetCurrentColorScheme();
        EXPECT_EQ(scheme.ColorPaletteGroup, groups[static_cast<size_t>(c.group)]);
        EXPECT_EQ(scheme.BackgroundType, c.background);
        EXPECT_EQ(service->GetCurrentColorPaletteGroup(), groups[static_cast<size_t>(c.group)]);
        // The addresses are compared, so the service must return its stored list and not a copy.
        EXPECT_EQ(&service->GetCurrentColorSchemesGroup(), &service->ColorSchemes(c.type));
    }
}

TEST_F(ColorSchemeServiceTest, EmptyListAnswersTheDefaultScheme) {
    ServiceLocator::Register<IAppFlow>(&flow);
    flow.level = 12;
    switches.Set(RemoteSwitch::ColorSchemes, ColorSchemesType::New12);
    // An empty list must not reach the modulo by its length; the service answers with the first
    // New0 scheme whatever the level is.
    service->SetColorSchemes(ColorSchemesType::New12, {});
    EXPECT_EQ(service->GetCurrentColorScheme().ColorPaletteGroup, groups[0]);  // the first New0 scheme

    // With New0 empty as well, no configured scheme is left and a built-in one is returned.
    service->SetColorSchemes(ColorSchemesType::New0, {});
    Scheme builtIn = service->GetCurrentColorScheme();
    ASSERT_NE(builtIn.ColorPaletteGroup, nullptr);  // the classic look, playable
    EXPECT_EQ(builtIn.BackgroundType, GameplayBackgroundType::GameplayBack1);
    EXPECT_EQ(builtIn.ColorPaletteGroup->GetColorPaletteByRopeSkin(0).Materials().size(), 10u);
}

TEST_F(ColorSchemeServiceTest, WithoutFlowOrSwitchesTheStoredLevelAndTheFirstListApply) {
    // No flow is registered, so the saved level counts: 7 / 5 = 1 selects the second New1 entry,
    // GameplayBack3.
    Saves::LevelComplete().SetValue(7);
    switches.Set(RemoteSwitch::ColorSchemes, ColorSchemesType::New1);
    EXPECT_EQ(service->GetCurrentColorScheme().BackgroundType, GameplayBackgroundType::GameplayBack3);
    // Without the switches the service cannot know the chosen list and uses New0.
    ServiceLocator::UnRegister<IRemoteConfigSwitches>();
    EXPECT_EQ(service->GetCurrentColorScheme().ColorPaletteGroup, groups[0]);
}

TEST_F(ColorSchemeServiceTest, LoadWaitsForFlowAndBackgroundsThenShowsTheGameBackground) {
    switches.Set(RemoteSwitch::ColorSchemes, ColorSchemesType::New1);
    flow.level = 6;  // scheme 1: GameplayBack3
    MakeBackgrounds();
    // A visible carousel is the marker: it disappears at the moment when the service applies the
    // game background.
    carousel->SetActive(true);
    service->Load();
    EXPECT_EQ(ServiceLocator::Resolve<ColorSchemeService>(), service);
    // Load returns at once and the waiting goes on over the frames, so several frames must pass
    // without a change.
    for (int i = 0; i < 3; ++i) Engine::FrameLoop::RunFrame();
    EXPECT_TRUE(carousel->ActiveSelf());  // still waiting for the flow

    // The service needs no call or message here: it notices the flow in the next frame.
    ServiceLocator::Register<IAppFlow>(&flow);
    Engine::FrameLoop::RunFrame();
    EXPECT_FALSE(carousel->ActiveSelf());
    EXPECT_TRUE(parent->ActiveSelf());
    EXPECT_EQ(BackgroundsActive(), (std::vector<bool>{false, false, true}));
}

TEST_F(ColorSchemeServiceTest, CarouselMessageSwitchesTheBackgroundGroups) {
    switches.Set(RemoteSwitch::ColorSchemes, ColorSchemesType::New12);
    flow.level = 5;  // GameplayBack2
    MakeBackgrounds();
    // No frame runs in this test, so the changes below come from the messages and not from the
    // waiting load.
    service->Load();

    MessageExt::DispatchMessage(nullptr, CarouselMessage{.Status = true});
    EXPECT_TRUE(carousel->ActiveSelf()) << "the flow is not registered: nothing changes";
    EXPECT_EQ(BackgroundsActive(), (std::vector<bool>{true, true, true}));

    ServiceLocator::Register<IAppFlow>(&flow);
    // Showing the carousel hides the parent of the game backgrounds, while the flags of its
    // children stay untouched.
    MessageExt::DispatchMessage(nullptr, CarouselMessage{.Status = true});
    EXPECT_TRUE(carousel->ActiveSelf());
    EXPECT_FALSE(parent->ActiveSelf());
    EXPECT_EQ(BackgroundsActive(), (std::vector<bool>{true, true, true}));  // not applied on the way in

    flow.level = 10;  // GameplayBack3
    // The scheme is chosen again on the way out with the level of that moment: 10 / 5 = 2 is the
    // third New12 entry.
    MessageExt::DispatchMessage(nullptr, CarouselMessage{.Status = false});
    EXPECT_FALSE(carousel->ActiveSelf());
    EXPECT_TRUE(parent->ActiveSelf());
    EXPECT_EQ(BackgroundsActive(), (std::vector<bool>{false, false, true}));

    service->UnLoad();
    // After UnLoad the message has no effect, so the carousel stays hidden as the previous message
    // left it.
    MessageExt::DispatchMessage(nullptr, CarouselMessage{.Status = true});
    EXPECT_FALSE(carousel->ActiveSelf());
    EXPECT_FALSE(ServiceLocator::IsRegistered<ColorSchemeService>());
}

TEST_F(ColorSchemeServiceTest, CarouselMessageWithoutCarouselObjectChangesNothing) {
    ServiceLocator::Register<IAppFlow>(&flow);
    MakeBackgrounds();
    // The carousel is destroyed after the references were given its pointer, so the service meets
    // an object that no longer exists.
    Engine::GameObject::Destroy(carousel);
    service->Load();
    MessageExt::DispatchMessage(nullptr, CarouselMessage{.Status = true});
    // The same message hides the parent when there is a carousel; without one it stays, so that
    // some background remains visible.
    EXPECT_TRUE(parent->ActiveSelf());
}

TEST_F(ColorSchemeServiceTest, DeveloperConfigChangeReappliesOnlyDuringASession) {
    ServiceLocator::Register<IAppFlow>(&flow);
    switches.Set(RemoteSwitch::ColorSchemes, ColorSchemesType::New1);
    MakeBackgrounds();
    service->Load();
    // The flow and the backgrounds are both there, so one frame is enough to apply the first New1
    // entry.
    Engine::FrameLoop::RunFrame();
    EXPECT_EQ(BackgroundsActive(), (std::vector<bool>{false, true, false}));

    auto* session = Engine::GameObject::Create("Session")->AddComponent<GameplaySession>();
    session->Load();
    flow.level = 5;  // GameplayBack3
    // The carousel is shown again so that the hidden carousel at the end proves a fresh apply.
    carousel->SetActive(true);
    // The session service is loaded but Begin has not been called, so the new level must not
    // change the background yet.
    MessageExt::DispatchMessage(nullptr, DebugMessage{});
    EXPECT_EQ(BackgroundsActive(), (std::vector<bool>{false, true, false})) << "no running session";

    session->Begin(std::make_shared<SessionContext>());
    MessageExt::DispatchMessage(nullptr, DebugMessage{});
    EXPECT_EQ(BackgroundsActive(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(carousel->ActiveSelf());
}

TEST_F(ColorSchemeServiceTest, BackgroundReferencesRegisterWhileTheyExist) {
    BackgroundReferencesService* references = MakeBackgrounds();
    EXPECT_EQ(ServiceLocator::Resolve<BackgroundReferencesService>(), references);
    // Enabling one type also switches the others off.
    references->EnableGameplayBackground(GameplayBackgroundType::GameplayBack2);
    EXPECT_EQ(BackgroundsActive(), (std::vector<bool>{false, true, false}));
    // Destroying the object is enough to remove the registration; nothing is unloaded by hand.
    Engine::GameObject::Destroy(references->GetGameObject());
    EXPECT_FALSE(ServiceLocator::IsRegistered<BackgroundReferencesService>());
}

TEST_F(ColorSchemeServiceTest, ShippedSchemesLoadIntoFourLists) {
    LogCapture log;
    service->LoadColorSchemes();
    // An empty list of texts asks for any warning at all; if there is one, the first log line is
    // printed with the failure.
    EXPECT_FALSE(log.Has(Engine::LogLevel::Warning, {})) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    EXPECT_EQ(service->ColorSchemes(ColorSchemesType::New0).size(), 1u);
    for (auto type : {ColorSchemesType::New1, ColorSchemesType::New2, ColorSchemesType::New12}) {
        const auto& schemes = service->ColorSchemes(type);
        EXPECT_GE(schemes.size(), 2u);
        for (const Scheme& s : schemes) EXPECT_NE(s.ColorPaletteGroup, nullptr);
    }
    auto looks = BackgroundReferencesService::LoadLooks();
    // These are the three background types and the carousel, each of which needs a look in the
    // shipped file.
    for (const char* name : {"GameplayBack1", "GameplayBack2", "GameplayBack3", "Carousel"}) {
        EXPECT_TRUE(looks.contains(name)) << name;
    }
}

TEST_F(ColorSchemeServiceTest, BrokenSchemesAreLeftOutNamingTheField) {
    ScratchDir root;
    std::filesystem::create_directories(root / "colorschemes");
    // The real palette file is copied while the asset root still points at the shipped assets.
    // With valid palettes in place, errors can come only from the scheme file.
    std::filesystem::copy_file(Engine::Assets::Root() + "/" + std::string(ColorPaletteGroup::AssetPath),
                               root / std::string(ColorPaletteGroup::AssetPath));
    // In New0 only the first entry is valid. The others are a number, an unknown background, an
    // unknown palette group and a background of the wrong type. New1 is an object and not a list,
    // New2 is a valid empty list, and New12 is missing.
    std::ofstream(root / "colorschemes/ColorSchemes.json") << R"({
        "_colorSchemesNew0": [{"BackgroundType": "GameplayBack2", "ColorPaletteGroup": "Berry"}, 7,
                              {"BackgroundType": "Sky", "ColorPaletteGroup": "Classic"},
                              {"BackgroundType": "GameplayBack1", "ColorPaletteGroup": "Nothing"},
                              {"BackgroundType": 1, "ColorPaletteGroup": "Classic"}],
        "_colorSchemesNew1": {},
        "_colorSchemesNew2": []})";
    Engine::Assets::SetRoot(root.Path());
    LogCapture log;
    service->LoadColorSchemes();
    Engine::Assets::SetRoot("");

    // The size is asserted first, because the next line reads entry 0.
    ASSERT_EQ(service->ColorSchemes(ColorSchemesType::New0).size(), 1u);
    EXPECT_EQ(service->ColorSchemes(ColorSchemesType::New0)[0].BackgroundType, GameplayBackgroundType::GameplayBack2);
    // SetUp had filled these lists, so finding them empty shows that loading replaces the old
    // content.
    for (auto type : {ColorSchemesType::New1, ColorSchemesType::New2, ColorSchemesType::New12}) {
        EXPECT_TRUE(service->ColorSchemes(type).empty());
    }
    using Engine::LogLevel;
    const char* file = "Colour schemes: colorschemes/ColorSchemes.json: ";
    // The number in the message is the position in the file, so it stays correct although entries
    // before it were left out.
    EXPECT_TRUE(log.Has(LogLevel::Error, {file, "field \"_colorSchemesNew0[1]\": expected object", "left out"}));
    EXPECT_TRUE(log.Has(LogLevel::Error, {file, "unknown background \"Sky\"", "_colorSchemesNew0[2]"}));
    EXPECT_TRUE(log.Has(LogLevel::Error, {file, "unknown palette group \"Nothing\"", "_colorSchemesNew0[3]"}));
    EXPECT_TRUE(log.Has(LogLevel::Error, {file, "field \"BackgroundType\": expected string", "_colorSchemesNew0[4]"}));
    EXPECT_TRUE(log.Has(LogLevel::Error, {file, "field \"_colorSchemesNew1\": expected array", "left empty"}));
    EXPECT_TRUE(log.Has(LogLevel::Error, {file, "field \"_colorSchemesNew12\": missing", "left empty"}));
    // Four bad entries and two bad lists make six lines; the empty New2 list is valid and logs
    // nothing.
    EXPECT_EQ(log.Lines().size(), 6u);
}

}  // namespace
}  // namespace Woolvane
