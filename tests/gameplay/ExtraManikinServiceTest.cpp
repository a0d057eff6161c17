// The extra manikin's offer and stock: availability by level, free uses, one use in whole and
// by-layers mode, and the stock migration when the remote mode changes.
#include "gameplay/extramanikin/ExtraManikinService.h"

#include <gtest/gtest.h>

#include <limits>

#include <ostream>

#include "engine/GameObject.h"
#include "framework/FeatureMessages.h"
#include "framework/services/IAppFlow.h"
#include "framework/services/IRemoteConfigSwitches.h"
#include "framework/MessageExt.h"
#include "framework/MessageManager.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "support/FakeRemoteConfigSwitches.h"
#include "../framework/PrefsFixture.h"
#include "support/FakeAppFlow.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

using RemoteSwitch = Woolvane::RemoteSwitch;

using Flow = FakeAppFlow;

// Runs a real ExtraManikinService against the counters kept in Saves, with fakes supplying the
// current level and the remote switches. The fixture registers both fakes before it creates and
// loads the service, and the tests then change the level, the mode or the stored counters and
// check both the returned config and what is stored. The stock migration has two triggers: the
// remote config message, and Load when the remote values have already arrived. A test that needs
// other stored values at load time calls UnLoad, writes them and calls Load again, so that the
// UnLoad in TearDown still has a loaded service to end.
class ExtraManikinServiceTest : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        ServiceLocator::Register<IRemoteConfigSwitches>(&switches);
        ServiceLocator::Register<IAppFlow>(&flow);
        service = Engine::GameObject::Create("Extra")->AddComponent<ExtraManikinService>();
        service->Load();
    }
    void TearDown() override {
        service->UnLoad();
        PrefsFixture::TearDown();
    }
    FakeRemoteConfigSwitches switches;
    Flow flow;
    ExtraManikinService* service = nullptr;
};

TEST_F(ExtraManikinServiceTest, IsOfferedFromTheThirdLevelUnlessALevelIsSaved) {
    struct Case {
        int level;
        bool saved;
        bool challenge;
        bool available;
    };
    // Levels count from zero, so level 2 is the third one and the first with the offer. A saved
    // level withdraws it even at level 7, while the challenge flag grants it even at level 0.
    for (Case c : {Case{0, false, false, false}, Case{1, false, false, false}, Case{2, false, false, true},
                   Case{7, true, false, false}, Case{0, false, true, true}}) {
        SCOPED_TRACE(c.level);
        flow.level = c.level;
        // Written on each pass, because the level saved for the fourth case would otherwise still
        // be stored during the fifth.
        Saves::CachedLevelConfig().SetValue(c.saved ? R"({"Manikins":[]})" : "");
        ExtraManikinConfig config = service->CreateCurrentExtraManikinConfig(2, c.challenge);
        EXPECT_EQ(config.IsAvailable, c.available);
        // The count passed in comes back unchanged whether or not the offer is available.
        EXPECT_EQ(config.AcquiredLayersCount, 2);
    }
}

// Stored counters outside their ranges (an edited or damaged store) are set to the nearer end
// when the service loads, with a log line; stocks near the integer limit add up to the limit.
TEST_F(ExtraManikinServiceTest, StoredCountersAreKeptWithinTheirRangesWhenRead) {
    constexpr int32_t max = std::numeric_limits<int32_t>::max(), min = std::numeric_limits<int32_t>::min();
    // The service has to be unloaded first, since the ranges are applied while it loads.
    service->UnLoad();
    Saves::ExtraManikinAcquiredLayersCount().SetValue(min);
    Saves::ExtraManikinLayersFree().SetValue(-7);
    Saves::ExtraManikinLayersPremium().SetValue(max);
    Saves::HasFreeExtraManikin().SetValue(max);
    Saves::IsPremiumExtraManikin().SetValue(max);
    Saves::ExtraManikinLastLevelAcquired().SetValue(-1);
    switches.Set(RemoteSwitch::AcquireExtraManikinByLayers, 1);
    switches.remoteConfigReceived = true;
    LogCapture log;
    service->Load();  // the migration moves max whole uses to layers: the sum stops at the limit
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Extra Manikin", "ExtraManikinAcquiredLayersCount", "0 is used"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Extra Manikin", "ExtraManikinLayersFree", "0 is used"}));
    EXPECT_EQ(Saves::ExtraManikinAcquiredLayersCount().Value(), 0);
    EXPECT_EQ(Saves::ExtraManikinLayersPremium().Value(), max);
    // The stored -7 is raised to 0 first; adding four layer uses for each of the max whole uses
    // then stops at max instead of wrapping round.
    EXPECT_EQ(Saves::ExtraManikinLayersFree().Value(), max);
    // The count joins the free and the premium stock, so two stocks of max must also add up to max
    // without overflow.
    EXPECT_EQ(service->CreateExtraManikinConfig(true, 0).IsFreeCount, max);

    Saves::ExtraManikinAcquiredLayersCount().SetValue(max);  // counted on from a damaged value
    service->AcquireCurrentExtraManikinLayers(false);
    // One more layer on top of max neither overflows nor passes the four slots of a manikin.
    EXPECT_EQ(Saves::ExtraManikinAcquiredLayersCount().Value(), 4);
}

TEST_F(ExtraManikinServiceTest, TheFirstUseIsFreeAndLaterOnesTakeFromTheStock) {
    flow.level = 4;
    int acquired = 0;
    // The handler adds to a local variable by reference, so the same delegate is kept and
    // unregistered before the test ends.
    auto counter = MessageDelegate<ExtraManikin::MessageExtraManikinLayersAcquired>::Bind(
        this, [&](const ExtraManikin::MessageExtraManikinLayersAcquired& m) { acquired += m.AcquiredLayersCount; });
    MessageExt::RegisterHandler<ExtraManikin::MessageExtraManikinLayersAcquired>(this, counter);

    // The stock is empty here: the one use offered is the first free one.
    EXPECT_EQ(service->CreateCurrentExtraManikinConfig(0, false).IsFreeCount, 1);
    EXPECT_EQ(service->AcquireCurrentExtraManikinLayers(false), 4);  // whole mode
    EXPECT_EQ(Saves::ExtraManikinAcquiredLayersCount().Value(), 4);
    EXPECT_EQ(Saves::ExtraManikinLastLevelAcquired().Value(), 4);
    EXPECT_EQ(service->CreateCurrentExtraManikinConfig(0, false).IsFreeCount, 0);

    // By layers: one slot a use; a free layer use in stock is taken.
    switches.Set(RemoteSwitch::AcquireExtraManikinByLayers, 1);
    EXPECT_TRUE(service->GetExtraManikinLockedMaterial().IsApplyDottedLayer);
    // Whole mode has just opened all four slots; the count goes back to 0 so that a by-layers use
    // has a slot to open.
    Saves::ExtraManikinAcquiredLayersCount().SetValue(0);
    service->AcquireFreeUse();
    // In by-layers mode one bonus is worth four layer uses.
    EXPECT_EQ(Saves::ExtraManikinLayersFree().Value(), 4);
    EXPECT_EQ(service->AcquireCurrentExtraManikinLayers(false), 1);
    EXPECT_EQ(Saves::ExtraManikinLayersFree().Value(), 3);
    EXPECT_EQ(Saves::ExtraManikinAcquiredLayersCount().Value(), 1);
    // The messages add up over both modes: 4 slots from the whole use and 1 from the layer use.
    EXPECT_EQ(acquired, 5);
    MessageExt::UnRegisterHandler<ExtraManikin::MessageExtraManikinLayersAcquired>(this, counter);
}

// The stock as stored: whole uses (free, premium) and layer uses (free, premium).
struct Stock {
    int wholeFree = 0;
    int wholePremium = 0;
    int layersFree = 0;
    int layersPremium = 0;
    bool operator==(const Stock&) const = default;
    // Lets a failed comparison print the stock in readable form, for example "{whole 0+0, layers
    // 11+4}".
    friend std::ostream& operator<<(std::ostream& out, const Stock& s) {
        return out << "{whole " << s.wholeFree << "+" << s.wholePremium << ", layers " << s.layersFree << "+"
                   << s.layersPremium << "}";
    }
};

// Writes the counters directly, past the service, so nothing is migrated until the message is sent
// or the service loads.
void Store(const Stock& s) {
    // A number of uses despite its name, as is the premium counter below: whole uses are counted,
    // not flagged.
    Saves::HasFreeExtraManikin().SetValue(s.wholeFree);
    Saves::IsPremiumExtraManikin().SetValue(s.wholePremium);
    Saves::ExtraManikinLayersFree().SetValue(s.layersFree);
    Saves::ExtraManikinLayersPremium().SetValue(s.layersPremium);
}

Stock Stored() {
    // The values must follow the field order of Stock; two swapped ones would still compile.
    return {Saves::HasFreeExtraManikin().Value(), Saves::IsPremiumExtraManikin().Value(),
            Saves::ExtraManikinLayersFree().Value(), Saves::ExtraManikinLayersPremium().Value()};
}

TEST_F(ExtraManikinServiceTest, TheStockMovesOverAtFourLayerUsesAWholeUseKeepingTheRemainder) {
    struct Case {
        const char* name;
        bool byLayers;
        Stock before;
        Stock after;
    };
    // Free and premium uses are converted separately. In the first case free layers become 3 + 2 *
    // 4 = 11 and premium ones 0 + 1 * 4 = 4. In the fourth, 9 free layers give two whole uses and
    // leave 1, and 7 premium ones give one and leave 3. In the last, 3 and 3 are not pooled into a
    // whole use.
    const Case cases[] = {
        {"whole uses become four layer uses each", true, {2, 1, 3, 0}, {0, 0, 11, 4}},
        {"nothing whole to move", true, {0, 0, 5, 2}, {0, 0, 5, 2}},
        {"eight layer uses are two whole uses", false, {0, 0, 8, 0}, {2, 0, 0, 0}},
        {"the remainder stays as layer uses", false, {1, 0, 9, 7}, {3, 1, 1, 3}},
        {"fewer than four stay as they are", false, {0, 0, 3, 3}, {0, 0, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode must be set before the message goes out, because the migration goes by it.
        switches.Set(RemoteSwitch::AcquireExtraManikinByLayers, c.byLayers);
        Store(c.before);
        MessageExt::DispatchMessage(this, AppMessages::MessageFirebaseRemoteConfigReceived{});
        EXPECT_EQ(Stored(), c.after);
    }

    // At load, when the remote values are already there.
    service->UnLoad();
    switches.Set(RemoteSwitch::AcquireExtraManikinByLayers, false);
    Store({0, 0, 0, 4});
    switches.remoteConfigReceived = true;
    service->Load();
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(Stored(), (Stock{0, 1, 0, 0}));
}

TEST_F(ExtraManikinServiceTest, WholeModeCountsEveryFreeBonus) {
    flow.level = 3;
    Saves::ExtraManikinLastLevelAcquired().SetValue(2);  // the first free use is spent
    service->AcquireFreeUse();
    service->AcquireFreeUse();
    EXPECT_EQ(Stored(), (Stock{2, 0, 0, 0}));
    EXPECT_EQ(service->CreateCurrentExtraManikinConfig(0, false).IsFreeCount, 2);

    // Each use takes one of them; the premium stock comes after the free one.
    Saves::IsPremiumExtraManikin().SetValue(1);
    // The stock starts at 2 free and 1 premium, and the count covers both: after the first use 1 +
    // 1 = 2 are left, then 1, then 0.
    for (int expected : {2, 1, 0}) {
        service->AcquireCurrentExtraManikinLayers(false);
        EXPECT_EQ(service->CreateCurrentExtraManikinConfig(0, false).IsFreeCount, expected);
    }
    EXPECT_EQ(Stored(), (Stock{0, 0, 0, 0}));

    // Two bonuses moved to by-layers mode are eight layer uses.
    service->AcquireFreeUse();
    service->AcquireFreeUse();
    switches.Set(RemoteSwitch::AcquireExtraManikinByLayers, 1);
    MessageExt::DispatchMessage(this, AppMessages::MessageFirebaseRemoteConfigReceived{});
    EXPECT_EQ(service->CreateCurrentExtraManikinConfig(0, false).IsFreeCount, 8);
}

}  // namespace
}  // namespace Woolvane
