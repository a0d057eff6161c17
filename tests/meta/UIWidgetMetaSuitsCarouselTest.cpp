// The suit carousel on the main panel as the player meets it: the main panel built as the game
// builds it, over a knitting service with three small suits of its own (5 loops each), its
// buttons tapped through the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Saves.h"
#include "meta/metaknit/MetaKnitScene.h"
#include "meta/metaknit/MetaKnitService.h"
#include "meta/metaknit/MetaSuit.h"
#include "meta/metaknit/MetaSuitLockRenderer.h"
#include "meta/metaknit/MetaSuitSegment.h"
#include "meta/metaknit/MetaSuitTemplates.h"
#include "meta/metaknit/UIWidgetMetaSuitsCarousel.h"
#include "ui/MenuFixture.h"
#include "kit/UIWidgetButtonWrapper.h"

namespace Woolvane {
namespace {

constexpr const char* Carousel = "UI/MainPanel/SafeArea/SuitsCarousel";
constexpr const char* KnitButton = "UI/MainPanel/SafeAreaFront/KnitButton/Button";

// Two pieces, 3 loops and 2 loops at a step of 0.1.
MetaSuitTemplates::Suit SmallSuit(const std::string& name) {
    // The two pieces make five loops in all, so one loop is 20% of the suit: a fill of 2 reads 40%
    // and a fill of 4 reads 80%.
    return {name,
            {{"Lower", {{-0.3f, 0.f}, {0.3f, 0.f}, {0.3f, 0.25f}, {-0.3f, 0.25f}}, {1, 0, 0, 1}},
             {"Upper", {{-0.2f, 0.3f}, {0.2f, 0.3f}, {0.2f, 0.45f}, {-0.2f, 0.45f}}, {0, 0, 1, 1}}},
            0.1f,
            1};
}

// Holds the pieces for driving the carousel through the real menu: opening with stored progress,
// tapping by path, and counting what stands in the world outside the UI.
class UIWidgetMetaSuitsCarouselTest : public Testing::MenuFixture {
protected:
    // The stored progress, then the menu with the knitting service's suit list, then the panel.
    void Open(int suit, int fill) {
        // The progress is stored before the menu is built, so the carousel opens on it instead of
        // reacting to a change.
        Saves::MetaSuit().SetValue(suit);
        Saves::MetaSuitFillAmount().SetValue(fill);
        Saves::CurrencyRopes().SetValue(60);  // half a coil: the badge is up
        std::vector<MetaSuitConfig> suits;
        for (const char* name : {"Hat", "Mitten", "Sock"}) {
            MetaSuitConfig config;
            config.MetaSuitName = name;
            config.Prefab = MetaSuitTemplates::Factory(SmallSuit(name));
            config.PrefabLocked = MetaSuitTemplates::LockedFactory(SmallSuit(name));
            config.OffsetMainScreen = {0.f, 0.05f, 0.f};
            suits.push_back(std::move(config));
        }
        // The service must be registered before BuildMenu, since a menu built without it keeps the
        // cat and shows no carousel.
        service = MetaKnitScene::Build(nullptr, MetaKnitConfig(std::move(suits)))->GetComponent<MetaKnitService>();
        ServiceLocator::Register<MetaKnitService>(service);  // the recording IMetaKnitService stays
        BuildMenu();
        ui->Open(PanelId::MainPanel);
        RunFrames(2);
    }
    // Looked up by path at each call, so it needs the main panel to be there. A test that leaves
    // the panel keeps a handle instead.
    UIWidgetMetaSuitsCarousel* Widget() const {
        return Find(Carousel)->GetComponent<UIWidgetMetaSuitsCarousel>();
    }
    bool Interactable(const std::string& path) const {
        return Find(path)->GetComponent<Engine::Button>()->Interactable();
    }
    std::string FillText() const {
        return Find(std::string(Carousel) + "/FillPercent")->GetComponent<Engine::Text>()->GetText();
    }
    void Tap(const char* button) { TapObject(std::string(Carousel) + "/" + button); }
    // The suits standing in the world's carousel containers right now.
    static int SuitsOnShow() {
        // The suits alternate between two containers, so a slide in progress counts 2 and a
        // carousel at rest counts 1. A container that does not exist adds nothing, which gives 0
        // when there is no carousel.
        int count = 0;
        for (const char* container : {"MainPanelSuits/SuitContainer0", "MainPanelSuits/SuitContainer1"})
            if (Engine::GameObject* o = Engine::GameObject::Find(container)) count += static_cast<int>(o->ChildCount());
        return count;
    }
    // Adds up both pieces, so the result compares directly with the stored fill amount, from 0 to
    // 5.
    static int Filled(Engine::GameObject* suit) {
        int filled = 0;
        for (const char* piece : {"Lower", "Upper"})
            filled += suit->FindChild(piece)->GetComponent<MetaSuitSegment>()->FilledAmount();
        return filled;
    }

    MetaKnitService* service = nullptr;
};

// One opening of the panel: the stored suit index, and what the state and each control should be
// for it. An index equal to the number of suits means that all are knitted.
struct OpeningCase {
    const char* name;
    int suit;
    SuitState state;
    bool knit, next, previous, fillShown, noSuitContent, ropes;
    const char* fill;
};

class UIWidgetMetaSuitsCarouselOpeningTest : public UIWidgetMetaSuitsCarouselTest,
                                             public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(UIWidgetMetaSuitsCarouselOpeningTest, OpensOnTheStoredSuitWithItsControls) {
    const OpeningCase& c = GetParam();
    // The fill is 2 in each case, even with every suit knitted, where it must not be shown.
    Open(c.suit, 2);
    ASSERT_TRUE(IsShown(Carousel));
    EXPECT_FALSE(IsShown("UI/MainPanel/SafeArea/Cat")) << "the carousel takes the cat's place";
    EXPECT_EQ(Widget()->State(), c.state);
    EXPECT_EQ(Widget()->CurrentIndex(), c.suit);
    EXPECT_TRUE(IsShown("UI/MainPanel/SafeAreaFront/KnitButton")) << "the knit button stays, on or off";
    EXPECT_EQ(Interactable(KnitButton), c.knit);
    EXPECT_EQ(Interactable(std::string(Carousel) + "/NextButton"), c.next);
    EXPECT_EQ(Interactable(std::string(Carousel) + "/PreviousButton"), c.previous);
    EXPECT_EQ(IsShown(std::string(Carousel) + "/FillPercent"), c.fillShown);
    EXPECT_EQ(IsShown(std::string(Carousel) + "/NoSuitContent"), c.noSuitContent);
    EXPECT_EQ(IsShown("UI/MainPanel/SafeAreaFront/KnitButton/CurrencyRopes"), c.ropes);
    EXPECT_EQ(IsShown(std::string(KnitButton) + "/RopesNotification/RopesBadge"), c.ropes);
    if (c.fillShown) {
        EXPECT_EQ(FillText(), c.fill);
    }
    // The finished collection counts as one object too, although it holds several suits.
    EXPECT_EQ(SuitsOnShow(), 1);
    if (c.state == SuitState::NoSuit) {
        // The finished collection: every suit in it whole.
        auto finished = Widget()->ShownSuit()->GetComponentsInChildren<MetaSuit>();
        // Without this check the loop below would pass on an empty collection.
        EXPECT_FALSE(finished.empty());
        for (MetaSuit* suit : finished) EXPECT_EQ(suit->CurrentSegmentIndex(), suit->SegmentsCount());
    }
}

// With three suits the valid indices are 0 to 2, so a stored 3 is one past the last. Next is on
// for the first suit although the one after it is locked: locked suits can be looked at, just not
// knitted.
INSTANTIATE_TEST_SUITE_P(
    StoredSuit, UIWidgetMetaSuitsCarouselOpeningTest,
    ::testing::Values(
        // 2 loops of 5.
        OpeningCase{"FirstSuitBegun", 0, SuitState::Current, true, true, false, true, false, true, "40%"},
        OpeningCase{"LaterSuitBegun", 1, SuitState::Current, true, true, true, true, false, true, "40%"},
        OpeningCase{"EverySuitKnitted", 3, SuitState::NoSuit, false, false, true, false, true, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIWidgetMetaSuitsCarouselTest, PutsTheMainCameraInFrontOfTheSuits) {
    Open(0, 0);
    const Engine::Camera* camera = Engine::Camera::Main();
    EXPECT_EQ(camera->GetTransform().Position(), (Engine::Vector3{0, 0, -1}));
    // 540 x 960 is taller than 1.45: 1.98 units across.
    EXPECT_NEAR(camera->OrthographicSize(), 1.98f / (540.f / 960.f) * 0.5f, 1e-4f);
}

// 1000 x 1450 sits exactly on the 1.45 limit and counts as wide, so it fits 2.48 units: about
// 1.80. A width of 0 gives 0.99, half of 1.98, with no division by zero. The menu's camera differs
// on wide screens: 768 x 1024 would come to 1.65 but stays at 1.76, while 1080 x 2340 grows to
// about 2.15.
TEST(UIWidgetMetaSuitsCarouselRulesTest, FitsTheSuitsWidthToTallAndWideScreens) {
    struct Case {
        float width, height, size;
    };
    for (const Case& c : {Case{540, 960, 1.76f}, Case{1080, 1920, 1.76f}, Case{1000, 1450, 2.48f / (1000.f / 1450.f) * 0.5f},
                          Case{768, 1024, 2.48f / 0.75f * 0.5f}, Case{0, 960, 0.99f}})
        EXPECT_NEAR(UIWidgetMetaSuitsCarousel::CameraOrthoSize(c.width, c.height), c.size, 1e-3f)
            << c.width << " x " << c.height;
    // The camera keeps the suits to the phone's layout that the canvas keeps on a wide window, and
    // lets a taller phone see more.
    for (const Case& c : {Case{1600, 900, 1.76f}, Case{768, 1024, 1.76f}, Case{1080, 2340, 1.98f / (1080.f / 2340.f) * 0.5f}})
        EXPECT_NEAR(UIWidgetMetaSuitsCarousel::MenuCameraOrthoSize(c.width, c.height), c.size, 1e-3f)
            << c.width << " x " << c.height;
}

TEST_F(UIWidgetMetaSuitsCarouselTest, BrowsingOnShowsTheLockedSuitAndBackTheCurrentOneWithItsFill) {
    // Opens on the middle suit, so there is a locked one on one side and a finished one on the
    // other.
    Open(1, 2);
    Tap("NextButton");
    EXPECT_TRUE(Widget()->IsPerformingTransition());
    EXPECT_EQ(SuitsOnShow(), 2) << "the old suit slides out while the next slides in";
    // A slide lasts 0.4 s, so 0.45 s takes it past its end, when the old suit is removed and the
    // arrows respond again.
    RunSeconds(0.45f);
    EXPECT_FALSE(Widget()->IsPerformingTransition());
    EXPECT_EQ(Widget()->State(), SuitState::Locked);
    EXPECT_EQ(SuitsOnShow(), 1);
    Engine::GameObject* locked = Widget()->ShownSuit();
    ASSERT_NE(locked, nullptr);
    // The name shows that the locked prefab was used and not the normal one with a lock added.
    EXPECT_EQ(locked->Name(), "SockLocked");
    auto locks = locked->GetComponentsInChildren<MetaSuitLockRenderer>();
    ASSERT_EQ(locks.size(), 1u);
    const Engine::Vector3 lock = locks[0]->GetTransform().Position();
    // The lock is measured from the row that holds the suits, 0.1 below it and 0.2 towards the
    // camera, so it is drawn in front of the suit.
    const Engine::Vector3 row = Engine::GameObject::Find("MainPanelSuits")->GetTransform().Position();
    EXPECT_NEAR(lock.x, row.x, 1e-4f);
    EXPECT_NEAR(lock.y, row.y - 0.1f, 1e-4f);
    EXPECT_NEAR(lock.z, row.z - 0.2f, 1e-4f);
    EXPECT_FALSE(Interactable(KnitButton));
    EXPECT_FALSE(IsShown(std::string(Carousel) + "/FillPercent"));
    EXPECT_FALSE(IsShown("UI/MainPanel/SafeAreaFront/KnitButton/CurrencyRopes"));
    EXPECT_FALSE(IsShown(std::string(KnitButton) + "/RopesNotification/RopesBadge"));
    // The last suit still has a place after it, the one for the finished collection, so Next goes
    // off only there.
    EXPECT_TRUE(Interactable(std::string(Carousel) + "/NextButton"));

    Tap("PreviousButton");
    RunSeconds(0.45f);
    EXPECT_EQ(Widget()->State(), SuitState::Current);
    ASSERT_NE(Widget()->ShownSuit(), nullptr);
    // The suit was taken down when it slid out, so its 2 loops have to be filled in again from the
    // stored amount.
    EXPECT_EQ(Filled(Widget()->ShownSuit()), 2);
    EXPECT_EQ(FillText(), "40%");
    EXPECT_TRUE(Interactable(KnitButton));
    EXPECT_TRUE(IsShown("UI/MainPanel/SafeAreaFront/KnitButton/CurrencyRopes"));
    EXPECT_TRUE(IsShown(std::string(KnitButton) + "/RopesNotification/RopesBadge"));
    // One sound for each of the two taps so far; a click from the button itself would add more
    // entries.
    EXPECT_EQ(sound.played, (std::vector<std::string>{"SWOOSH", "SWOOSH"})) << "the arrows make no click of their own";
    EXPECT_EQ(vibration.vibrated, (std::vector<VibrationConfigType>{VibrationConfigType::Easy, VibrationConfigType::Easy}));

    Tap("PreviousButton");
    RunSeconds(0.45f);
    // The stored suit is 1, so index 0 counts as done and shows 100%, whatever fill is stored for
    // the current suit.
    EXPECT_EQ(Widget()->State(), SuitState::Completed);
    auto* whole = Widget()->ShownSuit()->GetComponent<MetaSuit>();
    EXPECT_EQ(whole->CurrentSegmentIndex(), whole->SegmentsCount()) << "an earlier suit shows whole";
    EXPECT_EQ(FillText(), "100%");
    EXPECT_FALSE(Interactable(std::string(Carousel) + "/PreviousButton"));
}

TEST_F(UIWidgetMetaSuitsCarouselTest, TheSlideEasesOutAlongX) {
    Open(0, 0);
    Tap("NextButton");
    // During a slide this already returns the suit coming in, not the one on its way out.
    Engine::GameObject* incoming = Widget()->ShownSuit();
    ASSERT_NE(incoming, nullptr);
    const float start = incoming->GetTransform().LocalPosition().x;
    EXPECT_NEAR(start, 2.f, 0.2f) << "the next suit comes in from 2 units on the right";
    RunSeconds(0.2f);
    // 14 frames into the 0.4 s: out-sine is well ahead of an even pace.
    const float u = 14.f / 60.f / 0.4f;
    // Here u is about 0.58. Out-sine leaves about 0.41 of the 2 units to go, where an even pace
    // would leave 0.83, so the tolerance of 0.04 tells the two apart.
    EXPECT_NEAR(incoming->GetTransform().LocalPosition().x, 2.f * (1.f - std::sin(u * 1.5707963f)), 0.04f);
    // Well past the 0.4 s in total; the suit must rest exactly at the centre, with nothing left
    // over from the easing.
    RunSeconds(0.25f);
    EXPECT_NEAR(incoming->GetTransform().LocalPosition().x, 0.f, 1e-4f);
}

TEST_F(UIWidgetMetaSuitsCarouselTest, APressDuringASlideIsIgnored) {
    Open(0, 0);
    Tap("NextButton");
    Tap("NextButton");
    // Calls the handler directly, so the press must be refused there as well and not only by a
    // button that is switched off.
    Widget()->OnClickedNext();
    RunSeconds(0.45f);
    // Three presses move the index by one, from 0 to 1, and make one swoosh. If the others were
    // queued, it would end further on.
    EXPECT_EQ(Widget()->CurrentIndex(), 1);
    EXPECT_EQ(sound.played.size(), 1u);
    EXPECT_EQ(SuitsOnShow(), 1);
    Tap("NextButton");
    RunSeconds(0.45f);
    EXPECT_EQ(Widget()->CurrentIndex(), 2) << "once the slide is over the arrows work again";
}

TEST_F(UIWidgetMetaSuitsCarouselTest, AStoredChangeRebuildsTheShownSuit) {
    Open(0, 1);
    Tap("NextButton");
    RunSeconds(0.45f);
    ASSERT_EQ(Widget()->State(), SuitState::Locked);
    // The first suit finished: the stored suit moves on, the carousel shows it as the current one.
    Saves::MetaSuit().SetValue(1);
    // No frame has run since the value was stored, so the carousel rebuilds inside the change
    // itself.
    EXPECT_EQ(Widget()->CurrentIndex(), 1);
    EXPECT_EQ(Widget()->State(), SuitState::Current);
    // The old suit has to be removed in the same step, or the locked and the current one would
    // stand in the same place.
    EXPECT_EQ(SuitsOnShow(), 1);
    Saves::MetaSuitFillAmount().SetValue(4);
    // Progress stored while the suit is on show reaches it at once, 4 loops of 5, and the text
    // follows.
    EXPECT_EQ(Filled(Widget()->ShownSuit()), 4);
    EXPECT_EQ(FillText(), "80%");
    EXPECT_EQ(SuitsOnShow(), 1);
}

TEST_F(UIWidgetMetaSuitsCarouselTest, LeavingThePanelMidSlideTakesEverySuitAwayAndStopsFollowing) {
    Open(1, 0);
    // The handle turns false if the component is destroyed, so the check below can tell a hidden
    // carousel from one that is gone.
    Engine::Handle<UIWidgetMetaSuitsCarousel> carousel(Widget());
    Tap("NextButton");
    ASSERT_EQ(SuitsOnShow(), 2);
    ui->Open(PanelId::DailyBonusesPanel);
    RunFrames(2);
    // The suits stand in the world and not under the panel, so hiding the panel does not take them
    // away; the carousel has to do it, for both suits of the slide.
    EXPECT_EQ(SuitsOnShow(), 0);
    ASSERT_TRUE(carousel);
    EXPECT_FALSE(carousel->IsPerformingTransition());
    // The carousel object still exists here, so it must have stopped listening to the stored
    // value, or it would build a suit behind the other panel.
    Saves::MetaSuit().SetValue(2);
    EXPECT_EQ(SuitsOnShow(), 0) << "a change while the panel is away builds nothing";

    ui->Open(PanelId::MainPanel);
    RunFrames(2);
    // The change it did not follow is picked up on return, because opening reads the stored suit
    // afresh.
    EXPECT_EQ(Widget()->CurrentIndex(), 2);
    EXPECT_EQ(SuitsOnShow(), 1);
    TapObject(KnitButton);
    EXPECT_EQ(knit.calls, std::vector<std::string>{"EnterMode"}) << "the knit button enters the mode as before";
}

TEST_F(UIWidgetMetaSuitsCarouselTest, WithoutTheKnittingModeTheCatStays) {
    // Open is skipped on purpose: it would register the knitting service, and its absence is what
    // keeps the cat.
    BuildMenu();
    ui->Open(PanelId::MainPanel);
    RunFrames(2);
    EXPECT_TRUE(IsShown("UI/MainPanel/SafeArea/Cat"));
    EXPECT_FALSE(IsShown(Carousel));
    EXPECT_EQ(SuitsOnShow(), 0);
}

}  // namespace
}  // namespace Woolvane
