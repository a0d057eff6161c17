// The extra manikin's unlock button on a real manikin template: its set-up per mode and look,
// the availability look while it asks for an advertisement, opening by tap (free or rewarded),
// and the button destroyed from inside its own click.
#include "gameplay/extramanikin/UIWidgetExtraManikin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "framework/FeatureMessages.h"
#include "framework/GameplayMessages.h"
#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/UIWidgetAdsAvailability.h"
#include "framework/services/IAppFlow.h"
#include "framework/services/IRemoteConfigSwitches.h"
#include "framework/services/IVideoAdsService.h"
#include "gameplay/extramanikin/ExtraManikinIconsConfig.h"
#include "gameplay/extramanikin/ExtraManikinService.h"
#include "gameplay/extramanikin/ExtraManikinWidgetTemplates.h"
#include "gameplay/extramanikin/UIWidgetAdsAvailabilityExtraManikinByLayers.h"
#include "gameplay/manikin/Manikin.h"
#include "gameplay/manikin/ManikinTemplates.h"
#include "support/FakeAppFlow.h"
#include "support/FakeRemoteConfigSwitches.h"
#include "support/UiScene.h"

namespace Woolvane {
namespace {

using Engine::GameObject;

// Stands in for the advertisement service: one flag answers for any placement, so a test turns
// advertisements on or off for the whole scene. Raising the flag notifies nobody; a button sees
// the change only when it next asks.
class FakeVideoAds : public IVideoAdsService {
public:
    bool available = false;
    bool IsRewardedAdAvailable(std::string_view) const override { return available; }
    // The button shows advertisements through the flow, never here.
    Engine::Task<InterAdsAns> AsyncShowInterstitial(int, std::string, bool) override { co_return InterAdsAns{}; }
    Engine::Task<RewardAdsAns> AsyncShowRewarded(std::string) override { co_return RewardAdsAns{}; }
};

// The starting view size lies inside the range 4 to 10 over which the button's scale grows, so the
// default button is unclamped: one sixth of the way up, about 0.0042 + 0.0022 / 6 = 0.00457.
constexpr float OrthoSize = 5.f;

// Runs the real service, templates, manikin and button in a small scene and fakes just the remote
// switches, the application flow and the video service. Tests first write the saves and switches,
// then call MakeExtraManikin, because the button takes its mode and stock from them when it is set
// up.
class ExtraManikinWidgetTest : public TestSupport::UiTest {
protected:
    // The fakes are registered before the service is created and loaded, and the widget prefabs
    // are handed over before Load. The main camera must also exist before the first button is
    // made, since the button's scale follows its view size.
    void SetUp() override {
        UiTest::SetUp();
        Engine::EventSystem::Install();
        ServiceLocator::Register<IRemoteConfigSwitches>(&switches);
        ServiceLocator::Register<IAppFlow>(&flow);
        ServiceLocator::Register<IVideoAdsService>(&videoAds);
        // The stored last level in these tests is 3 or -1, so it differs from the current level
        // when a button is made.
        flow.level = 5;

        auto* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform().SetLocalPosition({0, 0, -1});
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(OrthoSize);
        // The button sits at z -0.8 relative to the manikin and the camera at z -1, so with the
        // manikin at the origin they are 0.2 apart. The near plane has to be closer than that or
        // the button would be clipped.
        camera->SetNearClipPlane(0.05f);

        service = GameObject::Create("ExtraManikinService")->AddComponent<ExtraManikinService>();
        service->SetWidgetPrefabs(ExtraManikinWidgetTemplates::Full(), ExtraManikinWidgetTemplates::ByLayers(),
                                  ExtraManikinWidgetTemplates::ByLayersBar());
        service->Load();
        icons = ExtraManikinIconsConfig::Load("manikins/ExtraIcons");
        ASSERT_TRUE(icons);
    }
    // UnLoad comes before the base teardown, because service is a plain pointer to a component
    // owned by a scene object and must not be used once the scene is gone.
    void TearDown() override {
        service->UnLoad();
        UiTest::TearDown();
    }

    void ByLayers(bool on) { switches.Set(RemoteSwitch::AcquireExtraManikinByLayers, on); }

    // The extra manikin with that many slots open, its button made as the level builder makes it.
    Manikin& MakeExtraManikin(int acquired) {
        // The saved count and the colours below must agree: the count is what the game remembers,
        // the colours are what the manikin shows.
        Saves::ExtraManikinAcquiredLayersCount().SetValue(acquired);
        GameObject* object = ManikinTemplates::Build(nullptr, ManikinType::Cap, RopeType::Knit);
        auto* manikin = object->GetComponent<Manikin>();
        // Four slots, where -1 is locked and 0 is open, filled from the front. With acquired 2
        // this gives {0, 0, -1, -1}, so the next slot to open has index 2, the same number as
        // acquired.
        std::vector<int32_t> colors(4, -1);
        for (int i = 0; i < acquired; ++i) colors[static_cast<size_t>(i)] = 0;
        manikin->Setup(colors, nullptr, service->GetExtraManikinLockedMaterial(), nullptr);
        manikin->SetupExtraManikinWidget(ManikinType::Cap, service->CreateCurrentExtraManikinConfig(acquired, false),
                                         service->GetExtraManikinPrefabWidgetHelper(), icons);
        return *manikin;
    }

    // Gives null both when the manikin holds no extra widget and when its handle points to a
    // destroyed object, so tests can use it to ask whether a button remains. Call it again after a
    // tap, as the button may have been replaced.
    static UIWidgetExtraManikin* WidgetOf(const Manikin& manikin) {
        if (manikin.ExtraWidgets().empty()) return nullptr;
        GameObject* object = manikin.ExtraWidgets().front().Get();
        return object ? object->GetComponent<UIWidgetExtraManikin>() : nullptr;
    }
    static GameObject* Part(const UIWidgetExtraManikin& widget, const std::string& path) {
        return widget.GetGameObject()->FindChild(path);
    }
    // Asks for activity in the whole hierarchy, so a part under a hidden parent counts as hidden
    // whatever its own flag says. A path that is not in the template also reads as hidden, which
    // lets one table cover templates with different parts.
    static bool Shows(const UIWidgetExtraManikin& widget, const std::string& path) {
        GameObject* part = Part(widget, path);
        return part && part->ActiveInHierarchy();
    }
    static Engine::Button* ButtonOf(const UIWidgetExtraManikin& widget) {
        return Part(widget, "Content/Button")->GetComponent<Engine::Button>();
    }
    // Sends the tap to the screen position instead of calling the click handler, so
    // interactability and anything lying over the button take part. The assertion inside ends this
    // helper only; the calling test runs on.
    void TapButton(const UIWidgetExtraManikin& widget) {
        std::optional<Engine::Rect> rect = ButtonOf(widget)->ScreenRect();
        ASSERT_TRUE(rect);
        Tap(rect->Center());
    }

    // The service locator holds the addresses of these fakes. As fixture members they are
    // destroyed after TearDown, so they outlive the service that uses them.
    FakeRemoteConfigSwitches switches;
    FakeAppFlow flow;
    FakeVideoAds videoAds;
    ExtraManikinService* service = nullptr;
    std::shared_ptr<const ExtraManikinIconsConfig> icons;
};

TEST_F(ExtraManikinWidgetTest, SetsItselfUpForTheModeAndTheStock) {
    struct Case {
        const char* name;
        bool byLayers;
        int lastLevel;  // -1: never used, so one free use
        int wholeFree;
        int layersFree;
        int acquired;
        const char* object;
        bool freeLook;
        const char* counter;  // the free-use counter as shown, "" when hidden
        bool badge;
    };
    // By-layers mode with nothing open still expects the full template; the layer template comes
    // once at least one slot is open. The first row expects the count 1 with no stored stock,
    // since a last level of -1 grants the free use by itself.
    const Case cases[] = {
        {"first use ever", false, -1, 0, 0, 0, "WidgetExtraManikinFull", true, "1", false},
        {"two free bonuses", false, 3, 2, 0, 0, "WidgetExtraManikinFull", true, "2", true},
        {"nothing in stock", false, 3, 0, 0, 0, "WidgetExtraManikinFull", false, "", false},
        {"by layers, nothing open yet", true, 3, 0, 4, 0, "WidgetExtraManikinFull", true, "4", true},
        {"by layers, two open", true, 3, 0, 3, 2, "WidgetExtraManikinLayer", true, "3", false},
        {"by layers, stock spent", true, 3, 0, 0, 1, "WidgetExtraManikinLayer", false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByLayers(c.byLayers);
        // The rows share one set of saves, so each row writes every value it depends on, the
        // acquired count following in MakeExtraManikin. A value left out would carry over from the
        // row before.
        Saves::ExtraManikinLastLevelAcquired().SetValue(c.lastLevel);
        Saves::HasFreeExtraManikin().SetValue(c.wholeFree);
        Saves::ExtraManikinLayersFree().SetValue(c.layersFree);
        Manikin& manikin = MakeExtraManikin(c.acquired);
        UIWidgetExtraManikin* widget = WidgetOf(manikin);
        ASSERT_TRUE(widget);
        EXPECT_EQ(widget->GetGameObject()->Name(), c.object);
        EXPECT_EQ(widget->GetManikin(), &manikin);
        EXPECT_TRUE(Shows(*widget, "Content"));
        EXPECT_EQ(Shows(*widget, "Content/Button/ContentFree"), c.freeLook);
        EXPECT_EQ(Shows(*widget, "Content/Button/ContentAds"), !c.freeLook);
        EXPECT_EQ(Shows(*widget, "Content/Button/ContentAds/AdsIcon"), !c.freeLook);
        EXPECT_EQ(Shows(*widget, "Content/Button/ContentFree/FreeCounter"), c.badge);

        // The rewarded-availability widget polls only while the button asks for an advertisement.
        UIWidgetAdsAvailability* availability = widget->WidgetAdsAvailability();
        ASSERT_TRUE(availability);
        EXPECT_EQ(availability->Enabled(), !c.freeLook);
        EXPECT_EQ(availability->AdsPlacement(), c.freeLook ? "" : UIWidgetExtraManikin::AdsPlacement);

        // The path follows the widget's own answer and not the row's switch, because the mode can
        // be by layers while the full template is in use. The text is read even if its badge is
        // hidden, as in the first row, where it is 1.
        const std::string counterPath = widget->IsByLayers() ? "Content/Button/ContentFree/Count"
                                                             : "Content/Button/ContentFree/FreeCounter/Count";
        if (*c.counter) {
            EXPECT_EQ(Part(*widget, counterPath)->GetComponent<Engine::Text>()->GetText(), c.counter);
        }

        // Placed in front of the manikin: on the next locked slot, or a little below the centre.
        const Engine::Vector3 expected =
            widget->IsByLayers()
                ? manikin.GetExtraWidgetByLayerSpotPosition(c.acquired) + Engine::Vector3{0, 0, -0.8f}
                : Engine::Vector3{0, -0.085f, -0.8f};
        const Engine::Vector3 at = widget->GetTransform().LocalPosition();
        EXPECT_NEAR(at.x, expected.x, 1e-5f);
        EXPECT_NEAR(at.y, expected.y, 1e-5f);
        EXPECT_NEAR(at.z, expected.z, 1e-5f);

        if (widget->IsByLayers()) {
            const auto* icon = Part(*widget, c.freeLook ? "Content/Button/ContentFree/SlotsIcon"
                                                        : "Content/Button/ContentAds/SlotsIcon")
                                   ->GetComponent<Engine::UIImage>();
            // The icon is chosen by the number of slots already open: with two open, the expected
            // sprite is the one at index 2.
            EXPECT_EQ(icon->GetSprite(), icons->GetIconSprite(c.acquired));
        }
        GameObject::Destroy(manikin.GetGameObject());
    }
}

TEST_F(ExtraManikinWidgetTest, GrowsWithTheCameraViewWithinItsRange) {
    struct Case {
        float ortho;
        float scale;
    };
    // The templates' range: 0.0042 at size 4, 0.0064 at size 10, kept within it.
    for (Case c : {Case{2.f, 0.0042f}, Case{4.f, 0.0042f}, Case{7.f, 0.0053f}, Case{10.f, 0.0064f}, Case{14.f, 0.0064f}}) {
        SCOPED_TRACE(c.ortho);
        // The size is set before the button is made and no frame runs before the check, so set-up
        // itself must compute the scale. Size 7 is halfway between 4 and 10: 0.0042 + 0.5 * 0.0022
        // = 0.0053. Sizes 2 and 14 fall outside and take the end values.
        Engine::Camera::Main()->SetOrthographicSize(c.ortho);
        Manikin& manikin = MakeExtraManikin(0);
        EXPECT_NEAR(WidgetOf(manikin)->GetTransform().LocalScale().x, c.scale, 1e-6f);
        GameObject::Destroy(manikin.GetGameObject());
    }
}

TEST_F(ExtraManikinWidgetTest, WaitsForAnAdvertisementInTheWaitingLook) {
    ByLayers(true);
    // A stored level removes the free first use, and with no free layers in stock the button has
    // to ask for an advertisement.
    Saves::ExtraManikinLastLevelAcquired().SetValue(3);
    Manikin& manikin = MakeExtraManikin(1);
    UIWidgetExtraManikin* widget = WidgetOf(manikin);
    // The cast is unchecked. It relies on the layer template, used here because one slot is open,
    // carrying this derived availability widget.
    auto* availability = static_cast<UIWidgetAdsAvailabilityExtraManikinByLayers*>(widget->WidgetAdsAvailability());

    // The first availability check happens in a frame, so the waiting look cannot be expected
    // straight after set-up.
    Engine::FrameLoop::RunFrame();
    EXPECT_FALSE(ButtonOf(*widget)->Interactable());
    EXPECT_TRUE(Shows(*widget, "Content/Button/ContentAds/Spinner"));
    EXPECT_FALSE(Shows(*widget, "Content/Button/ContentAds/AdsIcon"));
    EXPECT_TRUE(availability->MaterialUIBlackWhite()->IsKeywordEnabled("BLACK_WHITE"));

    // An advertisement becomes ready: the next check (a second later) shows the ready look.
    videoAds.available = true;
    for (int i = 0; i < 61; ++i) Engine::FrameLoop::RunFrame();
    EXPECT_TRUE(ButtonOf(*widget)->Interactable());
    EXPECT_TRUE(Shows(*widget, "Content/Button/ContentAds/AdsIcon"));
    EXPECT_FALSE(Shows(*widget, "Content/Button/ContentAds/Spinner"));
    EXPECT_FALSE(availability->MaterialUIBlackWhite()->IsKeywordEnabled("BLACK_WHITE"));
}

TEST_F(ExtraManikinWidgetTest, AFreeUseGivenWhileWaitingMakesTheButtonPressableAtOnce) {
    Saves::ExtraManikinLastLevelAcquired().SetValue(3);
    Manikin& manikin = MakeExtraManikin(0);
    UIWidgetExtraManikin* widget = WidgetOf(manikin);
    Engine::FrameLoop::RunFrame();
    ASSERT_FALSE(ButtonOf(*widget)->Interactable());  // no advertisement ready

    // No frame runs between this call and the checks, so the button must react within the call:
    // switch to the free look, stop the polling and undo the block that the missing advertisement
    // had put on it.
    service->AcquireFreeUse();  // the daily bonus

    EXPECT_EQ(widget->IsFreeCount(), 1);
    EXPECT_TRUE(Shows(*widget, "Content/Button/ContentFree"));
    EXPECT_FALSE(widget->WidgetAdsAvailability()->Enabled());
    EXPECT_TRUE(ButtonOf(*widget)->Interactable());
    TapButton(*widget);
    EXPECT_EQ(manikin.CurrentColors(), (std::vector<int32_t>{0, 0, 0, 0}));
}

TEST_F(ExtraManikinWidgetTest, ATapOnTheFreeButtonOpensTheManikinAndReplacesTheButton) {
    struct Case {
        bool byLayers;
        int acquired;
        std::vector<int32_t> opened;
        bool nextButton;
    };
    // Whole, by layers with one open, by layers on the last locked slot (no button after it).
    for (const Case& c : {Case{false, 0, {0, 0, 0, 0}, false}, Case{true, 1, {0, 0, -1, -1}, true},
                          Case{true, 3, {0, 0, 0, 0}, false}}) {
        SCOPED_TRACE(::testing::Message() << c.byLayers << " " << c.acquired);
        ByLayers(c.byLayers);
        Saves::ExtraManikinLastLevelAcquired().SetValue(3);
        Saves::ExtraManikinLayersFree().SetValue(2);
        Saves::HasFreeExtraManikin().SetValue(1);
        Manikin& manikin = MakeExtraManikin(c.acquired);
        UIWidgetExtraManikin* clicked = WidgetOf(manikin);
        // The handle reports whether the object still exists. The plain pointer clicked dangles
        // after the tap and must not be touched again.
        Engine::Handle<GameObject> clickedObject = clicked->GetGameObject();

        TapButton(*clicked);  // the click destroys the button it came from

        EXPECT_EQ(manikin.CurrentColors(), c.opened);
        EXPECT_FALSE(clickedObject.Get());
        EXPECT_TRUE(flow.rewardedPlacements.empty());
        UIWidgetExtraManikin* next = WidgetOf(manikin);
        ASSERT_EQ(next != nullptr, c.nextButton);
        if (next) {
            // The layer stock began at 2 and the tap spent one, so the replacement button shows 1.
            EXPECT_EQ(next->IsFreeCount(), 1);
            // The bus reaches the new button only; the old one left it when it went.
            MessageExt::DispatchMessage(this, ExtraManikin::MessageExtraManikinUseCountUpdated{});
            Engine::FrameLoop::RunFrame();
            EXPECT_EQ(next->IsFreeCount(), 1);
        }
        GameObject::Destroy(manikin.GetGameObject());
        Engine::FrameLoop::RunFrame();
    }
}

TEST_F(ExtraManikinWidgetTest, WithoutStockATapAsksForARewardedAdvertisement) {
    for (bool rewarded : {true, false}) {
        SCOPED_TRACE(rewarded);
        flow.rewarded = rewarded;
        // The flow records every request, so the list is emptied for each round; otherwise the
        // second round would find two placements instead of one.
        flow.rewardedPlacements.clear();
        videoAds.available = true;
        Saves::ExtraManikinLastLevelAcquired().SetValue(3);
        Manikin& manikin = MakeExtraManikin(0);
        UIWidgetExtraManikin* widget = WidgetOf(manikin);
        Engine::FrameLoop::RunFrame();  // the first availability check
        ASSERT_TRUE(ButtonOf(*widget)->Interactable());

        TapButton(*widget);

        EXPECT_EQ(flow.rewardedPlacements, (std::vector<std::string>{"get_free_object"}));
        EXPECT_EQ(manikin.CurrentColors(),
                  rewarded ? (std::vector<int32_t>{0, 0, 0, 0}) : (std::vector<int32_t>{-1, -1, -1, -1}));
        // A refused reward leaves the slots locked and the button in place for another try, while
        // a granted one opens all four and leaves nothing to unlock.
        EXPECT_EQ(WidgetOf(manikin) != nullptr, !rewarded);
        GameObject::Destroy(manikin.GetGameObject());
        Engine::FrameLoop::RunFrame();
    }
}

TEST_F(ExtraManikinWidgetTest, TapsWhileTheRewardedVideoRunsAskForNoSecondVideo) {
    flow.rewarded = true;
    // The flow now keeps the request open until answer is set, which leaves time for a second tap
    // while the first is still waiting.
    flow.holdAnswer = true;
    videoAds.available = true;
    Saves::ExtraManikinLastLevelAcquired().SetValue(3);
    Manikin& manikin = MakeExtraManikin(0);
    UIWidgetExtraManikin* widget = WidgetOf(manikin);
    Engine::FrameLoop::RunFrame();
    TapButton(*widget);
    TapButton(*widget);
    EXPECT_EQ(flow.rewardedPlacements, (std::vector<std::string>{"get_free_object"}));
    flow.answer = true;
    // The waiting request picks up its answer in a frame, and only then does the manikin open.
    Engine::FrameLoop::RunFrame();
    EXPECT_EQ(manikin.CurrentColors(), (std::vector<int32_t>{0, 0, 0, 0}));
}

TEST_F(ExtraManikinWidgetTest, ASolvedLevelBlocksTheButtonAndHidesTheBar) {
    ByLayers(true);
    Saves::ExtraManikinLastLevelAcquired().SetValue(3);
    Manikin& manikin = MakeExtraManikin(1);
    UIWidgetExtraManikin* button = WidgetOf(manikin);
    // The same arguments as in MakeExtraManikin(1), so the bar and the button on the manikin
    // describe the same state.
    const ExtraManikinConfig config = service->CreateCurrentExtraManikinConfig(1, false);
    GameObject* barObject =
        GameObject::Instantiate(service->GetExtraManikinPrefabWidgetHelper()->GetWidgetPrefab(config, true), nullptr, {});
    auto* bar = barObject->GetComponent<UIWidgetExtraManikin>();
    // Taken before Setup, so the later comparison shows that Setup left the bar's position alone.
    const Engine::Vector3 barPosition = barObject->GetTransform().LocalPosition();
    bar->Setup(ManikinType::Cap, manikin, config, icons);
    EXPECT_TRUE(bar->IsBarFlow());
    EXPECT_FALSE(barObject->GetComponent<Engine::Canvas>());  // it lives on the bar's canvas
    EXPECT_EQ(barObject->GetTransform().LocalPosition(), barPosition);  // and is not placed on the manikin
    EXPECT_TRUE(Shows(*bar, "Content"));

    // One message reaches both widgets, and they answer differently: the bar hides its content,
    // while the button on the manikin stays visible under its blocker.
    MessageExt::DispatchMessage(this, Gameplay::GpMessageAllManikinsCompleted{});

    EXPECT_FALSE(Shows(*bar, "Content"));
    EXPECT_TRUE(Shows(*bar, "Blocker"));
    EXPECT_TRUE(Shows(*button, "Content"));
    EXPECT_TRUE(Shows(*button, "Blocker"));
    // The blocker takes the press: the slot stays locked.
    TapButton(*button);
    EXPECT_EQ(manikin.CurrentColors(), (std::vector<int32_t>{0, -1, -1, -1}));
}

}  // namespace
}  // namespace Woolvane
