// The two manikin template sources: the on-demand source's single load with one waiting request,
// its release announcements and failure reports, and the built-in source's checked lookup.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/LevelBuilderFixture.h"
#include "app/ManikinPrefabsServiceAddressables.h"
#include "app/ManikinPrefabsServicePrefabs.h"
#include "engine/Log.h"
#include "framework/MessageExt.h"
#include "framework/Saves.h"

namespace Woolvane {
namespace {

// Drives the on-demand source through slow fake loads and compares three records: the addresses
// loaded, the release announcements counted and the non-fatal reports. SetUp registers the
// templates and the release handler before it creates the service, so nothing the service does
// goes unrecorded. The tests then change the saved skins or ask for a template, and run frames
// until the service or the task has finished. The built-in source is tested apart, on the same app
// config.
class ManikinPrefabsServiceTest : public LevelBuilderFixture {
protected:
    void SetUp() override {
        LevelBuilderFixture::SetUp();
        // Three frames per load leave time for a test to send further requests, or drop the
        // service, while a load is still running.
        Engine::Addressables::SetLoadFrames(3);
        for (const char* address : {"manikins/Cap_Knit", "manikins/Cap_Cylinder", "manikins/Bear_Knit"}) {
            Engine::Addressables::Register<Engine::GameObject::Factory>(address, [this, address] {
                // Recorded when the load produces its asset, so the list shows the order of real
                // loads and not of requests.
                loads.push_back(address);
                return std::make_shared<Engine::GameObject::Factory>(ManikinTemplates::Find(address));
            });
        }
        announcer = MessageDelegate<AppMessages::MessageManikinPrefabWillBeReleased>::Bind(
            this, [this](const auto&) { ++releases; });
        MessageExt::RegisterHandler<AppMessages::MessageManikinPrefabWillBeReleased>(this, announcer);
        service = std::make_unique<ManikinPrefabsServiceAddressables>(&appConfig);
    }
    // The handler goes first, so it is not called while the service is destroyed. The service goes
    // before the fixture is taken down because it was given a pointer to the fixture's appConfig.
    void TearDown() override {
        MessageExt::UnRegisterHandler<AppMessages::MessageManikinPrefabWillBeReleased>(this, announcer);
        service.reset();
        LevelBuilderFixture::TearDown();
    }
    void RunUntilIdle() {
        // The limit of 100 frames turns a load that never ends into a failed assertion instead of
        // a hung test.
        for (int i = 0; i < 100 && service->IsLoadingOrHasUpcomingRequests(); ++i) RunFrames(1);
        ASSERT_FALSE(service->IsLoadingOrHasUpcomingRequests());
    }
    std::string Reports() const {
        std::string text;
        for (const auto& report : Engine::Log::NonFatalReports()) text += report.message + "\n";
        return text;
    }

    std::vector<std::string> loads;
    int releases = 0;
    // Starts out bound to the do-nothing handler and is rebound in SetUp. It is kept as a member
    // because unregistering takes the same delegate as registering.
    MessageDelegate<AppMessages::MessageManikinPrefabWillBeReleased> announcer{&Ignore};
    std::unique_ptr<ManikinPrefabsServiceAddressables> service;
    static void Ignore(const AppMessages::MessageManikinPrefabWillBeReleased&) {}
};

// The running Cap_Knit load is not cut short by newer requests. Cap_Cylinder never appears among
// the loads, because its request is overwritten before its turn comes.
TEST_F(ManikinPrefabsServiceTest, RequestsDuringALoadCollapseIntoTheNewest) {
    service->Initialize();  // the stored skins: Cap with the Knit rope
    EXPECT_TRUE(service->IsLoadingAsset());
    Saves::RopeSkin().SetValue(1);      // Cap, Cylinder: waits
    Saves::ManikinsSkin().SetValue(8);  // Bear, Cylinder: replaces it
    ASSERT_TRUE(service->GetUpcomingRequest());
    EXPECT_EQ(service->GetUpcomingRequest()->manikinType, ManikinType::Bear);
    EXPECT_EQ(releases, 0);

    RunUntilIdle();
    // The Bear skin has one reference: rope 1 past it loads the last one.
    EXPECT_EQ(loads, (std::vector<std::string>{"manikins/Cap_Knit", "manikins/Bear_Knit"}));
    EXPECT_EQ(releases, 1);  // the Cap template was announced and released before the Bear load
    EXPECT_EQ(Engine::Addressables::LoadedCount(), 1);
    ASSERT_TRUE(service->CurrentManikinReference());
    EXPECT_EQ(service->CurrentManikinReference()->manikinType, ManikinType::Bear);
    // The reference keeps the rope that was asked for, Cylinder, although the template loaded for
    // it is Bear_Knit. That is what lets a repeated request for the same skin be recognised.
    EXPECT_EQ(service->CurrentManikinReference()->ropeType, RopeType::Cylinder);

    // The same skin again: no load and no announcement.
    service->OnManikinSkinChanged(8);
    RunUntilIdle();
    EXPECT_EQ(loads.size(), 2u);
    EXPECT_EQ(releases, 1);
    service->DeInitialize();
}

// Initialize has already started loading Cap with the Knit rope, so the first call joins that
// load: one entry in loads, not two.
TEST_F(ManikinPrefabsServiceTest, GetWaitsForTheRunningLoadAndAnswersItsTemplate) {
    service->Initialize();
    auto task = service->AsyncGetManikinPrefab(ManikinType::Cap, RopeType::Knit);
    EXPECT_FALSE(task.IsDone());
    RunUntilDone(task);
    ASSERT_TRUE(task.IsDone());
    Engine::GameObject::Factory prefab = task.Result();
    ASSERT_TRUE(prefab);
    EXPECT_EQ(loads.size(), 1u);
    // Another rope: loaded on the spot, the previous one released.
    auto other = service->AsyncGetManikinPrefab(ManikinType::Cap, RopeType::Cylinder);
    RunUntilDone(other);
    EXPECT_TRUE(other.Result());
    EXPECT_EQ(loads.back(), "manikins/Cap_Cylinder");
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(Reports().empty());
    service->DeInitialize();
}

TEST_F(ManikinPrefabsServiceTest, AServiceThatGoesDuringALoadEndsItQuietly) {
    service->Initialize();
    auto task = service->AsyncGetManikinPrefab(ManikinType::Cap, RopeType::Knit);
    RunFrames(1);
    service.reset();
    // No frame runs between the reset and this check, so destroying the service must itself finish
    // the waiting task. Its result then throws instead of passing for an empty template.
    ASSERT_TRUE(task.IsDone());
    EXPECT_THROW(task.Result(), Engine::OwnerDestroyedException);
    // One of the three load frames has passed, so five more take the load beyond its end. The load
    // still runs once, but its asset must not stay loaded.
    RunFrames(5);  // the asset arrives for nobody
    EXPECT_EQ(loads.size(), 1u);
    EXPECT_EQ(Engine::Addressables::LoadedCount(), 0);
    EXPECT_EQ(releases, 0);
    EXPECT_TRUE(Reports().empty()) << Reports();
}

TEST_F(ManikinPrefabsServiceTest, FailedLoadsAreReportedAndAnswerNone) {
    // Registering the address again replaces the factory from SetUp with one that yields a null
    // asset, which the service has to treat as a failed load.
    Engine::Addressables::Register<Engine::GameObject::Factory>("manikins/Cap_Knit", [] {
        return std::shared_ptr<Engine::GameObject::Factory>();
    });
    auto task = service->AsyncGetManikinPrefab(ManikinType::Cap, RopeType::Knit);
    RunUntilDone(task);
    EXPECT_FALSE(task.Result());
    // One failure gives two reports: the load names the address it tried, and the check on the
    // resulting template names the skin and rope.
    EXPECT_NE(Reports().find("Manikin Prefabs: failed to load manikin manikins/Cap_Knit: the asset failed to load "
                             "(manikin Cap, rope Knit)"),
              std::string::npos)
        << Reports();
    EXPECT_NE(Reports().find("Manikin Prefabs: addressable manikin prefab is null (manikin Cap, rope Knit)"),
              std::string::npos)
        << Reports();
}

TEST_F(ManikinPrefabsServiceTest, TheBuiltInSourceChecksTheSkinAndTheRope) {
    ManikinPrefabsServicePrefabs prefabsSource(&appConfig);
    EXPECT_TRUE(prefabsSource.IsUsingOldVersionFlow());
    struct Case {
        ManikinType type;
        int rope;
        bool found;
    };
    // Cap has templates for ropes 0 and 1, so 2 and -1 fall just outside on either side and must
    // give an empty template, not a neighbouring one.
    for (Case c : {Case{ManikinType::Cap, 0, true}, Case{ManikinType::Cap, 1, true}, Case{ManikinType::Cap, 2, false},
                   Case{ManikinType::Cap, -1, false}, Case{ManikinType::Dress, 0, false},
                   Case{ManikinType::Bear, 0, true}}) {
        // Puts both values in one number: a type of value 3 with rope 1 traces as 301, and with
        // rope -1 as 299.
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.rope);
        auto task = prefabsSource.AsyncGetManikinPrefab(c.type, static_cast<RopeType>(c.rope));
        ASSERT_TRUE(task.IsDone());
        EXPECT_EQ(static_cast<bool>(task.Result()), c.found);
    }
}

}  // namespace
}  // namespace Woolvane
