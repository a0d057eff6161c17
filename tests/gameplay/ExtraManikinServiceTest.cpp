// The extra manikin's offer and stock: availability by level, free uses, one use in whole and
// by-layers mode, and the stock migration when the remote mode changes.
#include "gameplay/extramanikin/ExtraManikinService.h"

#include <gtest/gtest.h>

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

namespace Woolvane {
namespace {

using RemoteSwitch = Woolvane::RemoteSwitch;

using Flow = FakeAppFlow;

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
    for (Case c : {Case{0, false, false, false}, Case{1, false, false, false}, Case{2, false, false, true},
                   Case{7, true, false, false}, Case{0, false, true, true}}) {
        SCOPED_TRACE(c.level);
        flow.level = c.level;
        Saves::CachedLevelConfig().SetValue(c.saved ? R"({"Manikins":[]})" : "");
        ExtraManikinConfig config = service->CreateCurrentExtraManikinConfig(2, c.challenge);
        EXPECT_EQ(config.IsAvailable, c.available);
        EXPECT_EQ(config.AcquiredLayersCount, 2);
    }
}

TEST_F(ExtraManikinServiceTest, TheFirstUseIsFreeAndLaterOnesTakeFromTheStock) {
    flow.level = 4;
    int acquired = 0;
    auto counter = MessageDelegate<ExtraManikin::MessageExtraManikinLayersAcquired>::Bind(
        this, [&](const ExtraManikin::MessageExtraManikinLayersAcquired& m) { acquired += m.AcquiredLayersCount; });
    MessageExt::RegisterHandler<ExtraManikin::MessageExtraManikinLayersAcquired>(this, counter);

    EXPECT_EQ(service->CreateCurrentExtraManikinConfig(0, false).IsFreeCount, 1);
    EXPECT_EQ(service->AcquireCurrentExtraManikinLayers(false), 4);  // whole mode
    EXPECT_EQ(Saves::ExtraManikinAcquiredLayersCount().Value(), 4);
    EXPECT_EQ(Saves::ExtraManikinLastLevelAcquired().Value(), 4);
    EXPECT_EQ(service->CreateCurrentExtraManikinConfig(0, false).IsFreeCount, 0);

    // By layers: one slot a use; a free layer use in stock is taken.
    switches.Set(RemoteSwitch::AcquireExtraManikinByLayers, true);
    EXPECT_TRUE(service->GetExtraManikinLockedMaterial().IsApplyDottedLayer);
    Saves::ExtraManikinAcquiredLayersCount().SetValue(0);
    service->AcquireFreeUse();
    EXPECT_EQ(Saves::ExtraManikinLayersFree().Value(), 4);
    EXPECT_EQ(service->AcquireCurrentExtraManikinLayers(false), 1);
    EXPECT_EQ(Saves::ExtraManikinLayersFree().Value(), 3);
    EXPECT_EQ(Saves::ExtraManikinAcquiredLayersCount().Value(), 1);
    EXPECT_EQ(acquired, 5);
    MessageExt::UnRegisterHandler<ExtraManikin::MessageExtraManikinLayersAcquired>(this, counter);
}

TEST_F(ExtraManikinServiceTest, TheStockFollowsTheRemoteMode) {
    Saves::HasFreeExtraManikin().SetValue(1);
    switches.Set(RemoteSwitch::AcquireExtraManikinByLayers, true);
    MessageExt::DispatchMessage(this, AppMessages::MessageFirebaseRemoteConfigReceived{});
    EXPECT_EQ(Saves::HasFreeExtraManikin().Value(), 0);
    EXPECT_EQ(Saves::ExtraManikinLayersFree().Value(), 4);

    // Back to whole mode with fewer than four layer uses: they stay as they are.
    Saves::ExtraManikinLayersFree().SetValue(3);
    switches.Set(RemoteSwitch::AcquireExtraManikinByLayers, false);
    MessageExt::DispatchMessage(this, AppMessages::MessageFirebaseRemoteConfigReceived{});
    EXPECT_EQ(Saves::ExtraManikinLayersFree().Value(), 3);
    EXPECT_EQ(Saves::HasFreeExtraManikin().Value(), 0);

    // At load, when the remote values are already there.
    service->UnLoad();
    Saves::ExtraManikinLayersPremium().SetValue(4);
    switches.remoteConfigReceived = true;
    service->Load();
    EXPECT_EQ(Saves::IsPremiumExtraManikin().Value(), 1);
    EXPECT_EQ(Saves::ExtraManikinLayersPremium().Value(), 0);
}

}  // namespace
}  // namespace Woolvane
