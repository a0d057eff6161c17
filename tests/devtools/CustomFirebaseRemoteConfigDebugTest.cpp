// The remote-switch override page: what opening it shows, that nothing but the master toggle
// can be used until overriding is on, and each toggle's row: the override it sets, the cached
// level it clears, the running level it restarts and the messages it sends, in that table.
#include <gtest/gtest.h>

#include <memory>

#include "app/FirebaseRemoteConfigService.h"
#include "devtools/CustomFirebaseRemoteConfigDebug.h"
#include "engine/GameObject.h"
#include "framework/AppMessages.h"
#include "framework/GameplaySession.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "support/FakeAppFlow.h"
#include "support/GameTest.h"
#include "support/MessageLog.h"

namespace Woolvane {
namespace {

using F = FirebaseRemoteConfigService;
using Id = CustomFirebaseRemoteConfigDebug::ToggleId;

class RemoteConfigDebugTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ServiceLocator::Register<IAppFlow>(&flow);
        auto* sessionObject = Engine::GameObject::Create("Session");
        session = sessionObject->AddComponent<GameplaySession>();
        session->Load();
        session->Begin(std::make_shared<SessionContext>());
        page = Engine::GameObject::Create("Page")->AddComponent<CustomFirebaseRemoteConfigDebug>();
    }
    void TearDown() override {
        // The locator was given the address of a fixture member, so the entry has to go before the
        // fixture is destroyed.
        ServiceLocator::UnRegister<IAppFlow>();
        GameTest::TearDown();
    }
    // Marks the cached level so that a clear shows.
    static void CacheALevel() { Saves::CachedLevelConfig().SetValue("{\"Manikins\":[]}"); }
    // Tells something only after CacheALevel, since a store that was empty all along looks the
    // same as a cleared one.
    static bool Cleared() { return Saves::CachedLevelConfig().Value().empty(); }

    FakeAppFlow flow;
    GameplaySession* session = nullptr;
    CustomFirebaseRemoteConfigDebug* page = nullptr;
};

TEST_F(RemoteConfigDebugTest, OpenedWithOverridingOffOnlyTheMasterToggleCanBeUsed) {
    EXPECT_FALSE(page->GetToggle(Id::Override).isOn);
    EXPECT_TRUE(page->GetToggle(Id::Override).interactable);
    // The overrides' own starting values, none of them usable.
    EXPECT_TRUE(page->GetToggle(Id::IsNewLevels).isOn);
    EXPECT_FALSE(page->GetToggle(Id::DailyBonus).isOn);
    EXPECT_TRUE(page->GetToggle(Id::ColorSchemesNew0).isOn);
    EXPECT_FALSE(page->GetToggle(Id::ColorSchemesNew1).isOn);
    // Starts at 1 because index 0 is the master toggle, the one found usable above.
    for (size_t i = 1; i < CustomFirebaseRemoteConfigDebug::ToggleCount; ++i)
        EXPECT_FALSE(page->GetToggle(static_cast<Id>(i)).interactable) << i;

    CacheALevel();
    // Setting a toggle that is not interactable must leave no trace: the override stays 0 and the
    // cached level stays in place.
    page->SetToggle(Id::DailyBonus, true);
    EXPECT_EQ(F::Override(RemoteSwitch::DailyBonusesEnabled), 0);
    EXPECT_FALSE(Cleared());

    // The master toggle clears the cached level but restarts nothing, although a session is
    // active.
    page->SetToggle(Id::Override, true);
    EXPECT_TRUE(F::DebugIsOverrideValues());
    EXPECT_TRUE(page->GetToggle(Id::DailyBonus).interactable);
    EXPECT_TRUE(Cleared());
    EXPECT_EQ(flow.restartCalls, 0);
}

TEST_F(RemoteConfigDebugTest, EachToggleSetsItsOverrideThenDoesWhatItsRowSays) {
    // Overriding goes on before the loop, so the clear it causes is not counted for the first row.
    page->SetToggle(Id::Override, true);
    // The value is the override as stored: 0 or 1 for a plain switch, and the number of the choice
    // for a radio group, so ColorSchemesNew12 stores 3. The last two fields are the numbers of
    // messages expected from one press.
    struct Case {
        Id toggle;
        bool on;
        RemoteSwitch key;
        int value;
        bool clears;
        bool restarts;
        int configUpdated;
        int remoteConfigReceived;
    };
    // The rows run in order on one page and their overrides stay set. The checks after the loop
    // rely on this: NewMode is left at 3 by the last row and UseLevelGridLayouts at 1 by its own.
    const Case cases[] = {
        {Id::IsNewLevels, false, RemoteSwitch::NewLevels, 0, true, false, 0, 0},
        {Id::IsNewThirtyOneLevel, true, RemoteSwitch::OverrideLevelWithEasy, 1, true, false, 0, 0},
        {Id::DailyBonus, true, RemoteSwitch::DailyBonusesEnabled, 1, true, false, 1, 0},
        {Id::Challenges, false, RemoteSwitch::ChallengesEnabled, 0, true, false, 1, 0},
        {Id::IsUseLevelGridLayouts, true, RemoteSwitch::UseLevelGridLayouts, 1, false, true, 0, 0},
        {Id::IsAcquireExtraManikinByLayers, true, RemoteSwitch::AcquireExtraManikinByLayers, 1, true, true, 0, 1},
        {Id::IsPlayWithoutInternet, false, RemoteSwitch::PlayWithoutInternet, 0, false, false, 0, 0},
        {Id::IsRateUsUseNative, true, RemoteSwitch::RateUsUseNative, 1, false, false, 0, 0},
        {Id::ColorSchemesNew2, true, RemoteSwitch::ColorSchemes, 2, false, true, 1, 0},
        {Id::ColorSchemesNew12, true, RemoteSwitch::ColorSchemes, 3, false, true, 1, 0},
        {Id::NewModeQuestion, true, RemoteSwitch::NewMode, 1, true, true, 1, 0},
        {Id::NewModeTogether, true, RemoteSwitch::NewMode, 3, true, true, 1, 0},
    };
    for (const Case& c : cases) {
        // The level is cached anew for each row, otherwise a clear by one row would also show in
        // the next.
        CacheALevel();
        // The flow's counter runs on through the whole table, so a row is judged by the
        // difference: the grid layouts row takes it from 0 to 1, the next row from 1 to 2. The
        // message logs are made anew in each pass and are compared as they stand.
        const int restarts = flow.restartCalls;
        Testing::MessageLog<AppMessages::MessageDebugFirebaseConfigUpdated> updated;
        Testing::MessageLog<AppMessages::MessageFirebaseRemoteConfigReceived> received;
        page->SetToggle(c.toggle, c.on);
        const std::string name(CustomFirebaseRemoteConfigDebug::Label(c.toggle));
        EXPECT_EQ(F::Override(c.key), c.value) << name;
        EXPECT_EQ(Cleared(), c.clears) << name;
        EXPECT_EQ(flow.restartCalls - restarts, c.restarts ? 1 : 0) << name;
        EXPECT_EQ(static_cast<int>(updated.messages.size()), c.configUpdated) << name;
        EXPECT_EQ(static_cast<int>(received.messages.size()), c.remoteConfigReceived) << name;
    }
    // The overrides are what the game reads now.
    EXPECT_EQ(F::GetNewModeType(), NewModeType::Old);  // texts wait for the defaults
    // The override of 3 was stored before this call, yet the mode still read as Old; once the
    // defaults are set, the same override gives Together.
    F::OnDefaultConfigSet();
    EXPECT_EQ(F::GetNewModeType(), NewModeType::Together);
    EXPECT_TRUE(F::IsUseLevelGridLayouts());
}

TEST_F(RemoteConfigDebugTest, TheRadioThatIsOnAlreadyDoesNothingAnotherTakesOverItsGroup) {
    page->SetToggle(Id::Override, true);
    Testing::MessageLog<AppMessages::MessageDebugFirebaseConfigUpdated> updated;
    // This radio is on from the start, so pressing it again must send no message and restart
    // nothing.
    page->SetToggle(Id::ColorSchemesNew0, true);
    page->SetToggle(Id::ColorSchemesNew0, false);  // a radio is turned off only by another
    EXPECT_TRUE(updated.messages.empty());
    EXPECT_EQ(flow.restartCalls, 0);
    EXPECT_TRUE(page->GetToggle(Id::ColorSchemesNew0).isOn);

    // Switching radios changes two toggles but counts as one change: one message and one restart,
    // with nothing extra for the radio that goes off.
    page->SetToggle(Id::ColorSchemesNew1, true);
    EXPECT_EQ(F::Override(RemoteSwitch::ColorSchemes), 1);
    EXPECT_EQ(updated.messages.size(), 1u);
    EXPECT_EQ(flow.restartCalls, 1);
    EXPECT_FALSE(page->GetToggle(Id::ColorSchemesNew0).isOn);
    EXPECT_TRUE(page->GetToggle(Id::ColorSchemesNew1).isOn);

    // Without a running level nothing restarts.
    session->ClearSessionContext();
    // The message is still sent, taking the log from 1 to 2, while the restart count stays at 1.
    page->SetToggle(Id::ColorSchemesNew2, true);
    EXPECT_EQ(flow.restartCalls, 1);
    EXPECT_EQ(updated.messages.size(), 2u);
}

}  // namespace
}  // namespace Woolvane
