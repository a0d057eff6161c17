// The developer test components: the vibration composer's patterns, clamps and presets over
// the haptics stand-in, the knot reveal of a figure, the templates made and destroyed by
// address, and the floating debug button's drag against tap.
#include <gtest/gtest.h>

#include "devtools/AddressablesTest.h"
#include "devtools/DebugConsole.h"
#include "devtools/KnotRevealTest.h"
#include "devtools/MetaKnitTest.h"
#include "devtools/VibroComposer.h"
#include "engine/Addressables.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "meta/metaknit/KnittingDraw2D.h"
#include "platform/haptics/HapticsDevice.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

using Platform::Haptics::HapticPreset;
using Platform::Haptics::HapticsCall;
using Platform::Haptics::HapticsDevice;

// Gives each test a new composer and an empty record of haptics calls. The tests write texts into
// the node rows, trigger an action and then read which calls reached HapticsDevice.
class ComposerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The record is reached through the class and not through an object, so calls from an
        // earlier test could otherwise be counted here.
        HapticsDevice::ClearCalls();
        composer = Engine::GameObject::Create("Composer")->AddComponent<VibroComposer>();
    }
    // Fills the rows from the first one on and leaves later rows as they are. The texts are
    // written directly, without OnEndEdit, so nothing is clamped. The list must not be longer than
    // composer->nodes, as the index is not checked.
    void SetNodes(std::initializer_list<std::pair<const char*, const char*>> values) {
        size_t i = 0;
        for (auto [d, a] : values) {
            composer->nodes[i].duration.text = d;
            composer->nodes[i].amplitude.text = a;
            ++i;
        }
    }
    VibroComposer* composer = nullptr;
};

TEST_F(ComposerTest, PatternSkipsNodesOfNoDurationAndLeadsWithZero) {
    composer->LoadPresetNone();
    SetNodes({{"100", "50"}, {"0", "255"}, {"200", "80"}, {"300", "90"}});
    // The fraction is dropped, not rounded: 3.6 rounded would be 4 and would let the 300 in.
    composer->OnMainSliderValueChange(3.6f);  // three nodes in use: the fourth is past the slider
    LogCapture log;
    // LoadPresetNone itself records a cancel call, which would otherwise stand at index 0 and make
    // the count 3.
    HapticsDevice::ClearCalls();
    composer->TestArrayD();
    composer->TestArrayDA();
    ASSERT_EQ(HapticsDevice::Calls().size(), 2u);
    const HapticsCall& plain = HapticsDevice::Calls()[0];
    // The second row has no duration and drops out together with its amplitude of 255. What
    // remains is 100 and 200 behind the leading zero.
    EXPECT_EQ(plain.pattern, (std::vector<int64_t>{0, 100, 200}));
    EXPECT_TRUE(plain.amplitudes.empty());
    EXPECT_EQ(plain.repeat, -1);
    // Amplitudes run parallel to the pattern, so the leading zero has an amplitude of 0 as well:
    // 0, 50, 80 against 0, 100, 200.
    EXPECT_EQ(HapticsDevice::Calls()[1].amplitudes, (std::vector<int>{0, 50, 80}));
    // Parts counts the rows played, 2, and not the three entries of the pattern.
    EXPECT_TRUE(log.Has(Engine::LogLevel::Debug, {"VIBRO  MakeVibration() parts - 2"}));
}

TEST_F(ComposerTest, EndOfEditClampsDurationAndAmplitude) {
    struct Case {
        const char* duration;
        const char* amplitude;
        const char* durationAfter;
        const char* amplitudeAfter;
    };
    // Durations are held to 0 to 10000 and amplitudes to 0 to 255. A text that is no number, or is
    // empty, stays as typed.
    const Case cases[] = {
        {"20000", "300", "10000", "255"}, {"-5", "-5", "0", "0"}, {"150", "128", "150", "128"}, {"abc", "", "abc", ""},
    };
    for (const Case& c : cases) {
        VibroNode& node = composer->nodes[0];
        node.duration.text = c.duration;
        node.amplitude.text = c.amplitude;
        // One call settles both fields of the row, although only the duration's text is passed in.
        node.OnEndEdit(c.duration);
        EXPECT_EQ(node.duration.text, c.durationAfter) << c.duration;
        EXPECT_EQ(node.amplitude.text, c.amplitudeAfter) << c.amplitude;
    }
}

TEST_F(ComposerTest, NoUsableNodeOrMoreThanEightPlayNothing) {
    composer->LoadPresetNone();
    // The None preset leaves the slider at 1, so this single row without duration is all there is
    // to play.
    SetNodes({{"0", "10"}});
    HapticsDevice::ClearCalls();
    composer->TestArrayDA();
    EXPECT_TRUE(HapticsDevice::Calls().empty());

    // A scene with nine rows, all in use.
    composer->nodes.resize(9);
    for (VibroNode& node : composer->nodes) {
        node.duration.text = "10";
        node.amplitude.text = "10";
    }
    // The slider has to reach 9 too, because rows past it are not used and the limit would not be
    // met.
    composer->OnMainSliderValueChange(9.f);
    composer->TestArrayD();
    EXPECT_TRUE(HapticsDevice::Calls().empty());
    // The list still holds all nine rows; going over eight stops the playing, not the gathering.
    EXPECT_EQ(composer->ExecutionList().size(), 9u);

    // A field that is not a number ends the action.
    composer->OnMainSliderValueChange(2.f);
    // Row 0 still holds a valid 10, yet nothing is played: one unreadable row within the slider is
    // enough to end the whole action.
    composer->nodes[1].duration.text = "x";
    composer->TestArrayD();
    EXPECT_TRUE(HapticsDevice::Calls().empty());
}

TEST_F(ComposerTest, PresetsFillTheNodesAndNoneStopsTheVibration) {
    composer->LoadPresetSuccess();
    // The preset at index 1 of the defaults is the one LoadPresetSuccess applies, and it serves as
    // the expected value.
    const std::vector<VibroPreset> presets = VibroComposer::DefaultPresets();
    const auto& success = presets[1].nodesSettings;
    EXPECT_EQ(static_cast<size_t>(composer->slider), success.size());
    // GetData gives the row in packed form, so this compares the texts after a full trip through
    // packing and unpacking.
    EXPECT_EQ(VibroNodeSettings::Unpack(*composer->nodes[2].GetData()), success[2]);
    // Index 2 is the last row in use and index 3 the first one past the slider.
    EXPECT_TRUE(composer->nodes[2].enabled);
    EXPECT_FALSE(composer->nodes[3].enabled);
    EXPECT_FALSE(composer->singleShown);

    HapticsDevice::ClearCalls();
    composer->LoadPresetNone();
    // None is not a slider of 0: one emptied row stays in use, and the single view returns.
    EXPECT_EQ(composer->slider, 1.f);
    EXPECT_TRUE(composer->singleShown);
    EXPECT_TRUE(composer->nodes[0].duration.text.empty());
    ASSERT_EQ(HapticsDevice::Calls().size(), 1u);
    EXPECT_EQ(HapticsDevice::Calls()[0].kind, HapticsCall::Kind::Cancel);
}

TEST(VibroNodeSettingsTest, DurationTakesTheLowHalfAndAmplitudeTheHigh) {
    const VibroNodeSettings s{100, 255};
    // The 255 is made 64 bits wide before the shift, since a 32-bit value cannot be shifted by 32.
    // The packed result is 255 x 4294967296 + 100 = 1095216660580.
    EXPECT_EQ(s.Pack(), (std::uint64_t{255} << 32) | 100u);
    EXPECT_EQ(VibroNodeSettings::Unpack(s.Pack()), s);
}

using KnotRevealTest = Testing::GameTest;

TEST_F(KnotRevealTest, ThirtyKnotsShowOneEveryFiftiethOfASecondAfterA) {
    // Six by five gives the thirty pieces asserted below.
    BuildKnotRevealScene(6, 5);
    auto* test = Engine::GameObject::FindObjectOfType<Cloth_Anim_Test>();
    Cloth_Anim* cloth = test->cloth_Anim.Get();
    ASSERT_EQ(cloth->PiecesCount(), 30);
    test->Start();
    EXPECT_EQ(cloth->ShownCount(), 0);
    // The flags stand for the A and S keys, and the last argument is the time step. This step only
    // starts the reveal; the five steps after it show one knot each.
    test->Step(true, false, 0.05f);
    for (int i = 1; i <= 5; ++i) test->Step(false, false, 0.05f);
    EXPECT_EQ(cloth->ShownCount(), 5);
    // Twenty-five knots are left and forty steps are run, so the count must stop at 30 and not run
    // past the pieces.
    for (int i = 0; i < 40; ++i) test->Step(false, false, 0.05f);
    EXPECT_EQ(cloth->ShownCount(), 30);
    // S hides the figure again.
    test->Step(false, true, 0.05f);
    EXPECT_EQ(cloth->ShownCount(), 0);
}

// With zero pieces, both the reveal and the hiding must still run through without touching a knot.
TEST_F(KnotRevealTest, AFigureWithoutKnotsRevealsNothing) {
    BuildKnotRevealScene(0, 0);
    auto* test = Engine::GameObject::FindObjectOfType<Cloth_Anim_Test>();
    test->Start();
    test->Step(true, false, 0.05f);
    test->Step(false, true, 0.05f);
    EXPECT_EQ(test->cloth_Anim.Get()->ShownCount(), 0);
}

using MetaKnitTestTest = Testing::GameTest;

TEST_F(MetaKnitTestTest, HoldingAKnitsEachPieceInTurnAndReleasingStops) {
    BuildMetaKnitScene();
    auto* test = Engine::GameObject::FindObjectOfType<MetaKnitTest>();
    ASSERT_EQ(test->Segments().size(), 3u);
    // Half a minute of no key is not needed; thirty frames without holding must leave the first
    // segment idle.
    for (int i = 0; i < 30; ++i) {
        test->Step(false);
        Engine::FrameLoop::RunFrame();
    }
    EXPECT_FALSE(test->Segments()[0].Get()->IsPlaying());
    int frames = 0;
    // The cap of 7200 frames makes a knit that stalls fail at the expectation below instead of
    // looping forever.
    while (test->CurrentSegmentIndex() < 3 && frames < 60 * 120) {
        test->Step(true);
        Engine::FrameLoop::RunFrame();
        ++frames;
    }
    // An index equal to the number of segments, 3, means that all of them are done; the pointer
    // then stays at the last one.
    EXPECT_EQ(test->CurrentSegmentIndex(), 3);
    for (const auto& segment : test->Segments()) EXPECT_TRUE(segment.Get()->IsReady());
    EXPECT_EQ(test->KnitPointerPosition(), test->Segments()[2].Get()->GetTransform().Position());
}

using AddressablesTestTest = Testing::GameTest;

TEST_F(AddressablesTestTest, DestroyingTwiceEmptiesTheListOnceAndReleasesTheAsset) {
    BuildAddressablesScene();
    auto* test = Engine::GameObject::FindObjectOfType<AddressablesTest>();
    test->AsyncCreateFromPrefab();
    test->AsyncCreateFromPrefab();
    // Creation is asynchronous, so the instances are counted only after some frames.
    for (int i = 0; i < 5; ++i) Engine::FrameLoop::RunFrame();
    EXPECT_EQ(test->SpawnedCount(), 2u);
    // Both instances come from one asset, which is loaded once.
    EXPECT_EQ(Engine::Addressables::LoadedCount(), 1);

    LogCapture log;
    test->DestroyFromPrefab();
    EXPECT_EQ(test->SpawnedCount(), 0u);
    // The asset is released within the call itself, before another frame runs.
    EXPECT_EQ(Engine::Addressables::LoadedCount(), 0);
    EXPECT_FALSE(log.Has(Engine::LogLevel::Debug, {"Asset is not valid"}));
    test->DestroyFromPrefab();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Debug, {"Asset is not valid"}));
    // The children are counted after a frame, so that the destruction has had time to take effect.
    Engine::FrameLoop::RunFrame();
    EXPECT_EQ(test->GetGameObject()->ChildCount(), 0);
}

using PanelWidgetTest = Testing::GameTest;

TEST_F(PanelWidgetTest, ADragMovesAndStoresTheButtonATapOpensTheConsole) {
    DebugConsole* console = DebugConsole::Build();
    auto* widget = Engine::GameObject::FindObjectOfType<PanelWidget>();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->Position(), Engine::Vector2(widget->_defaultPosition.x, widget->_defaultPosition.y));

    // A drag also ends with a pointer up, so the widget has to remember that it was dragged, or
    // this release would open the console.
    widget->OnPointerDown();
    widget->OnDrag({200.f, 300.f});
    widget->OnEndDrag();
    widget->OnPointerUp();
    EXPECT_FALSE(console->IsOpen());
    EXPECT_FLOAT_EQ(Engine::PreferenceStore::GetFloat(PanelWidget::PositionXKey), 200.f);
    EXPECT_FLOAT_EQ(Engine::PreferenceStore::GetFloat(PanelWidget::PositionYKey), 300.f);

    // With no drag between down and up this is a tap; it also shows that the earlier drag is
    // forgotten.
    widget->OnPointerDown();
    widget->OnPointerUp();
    EXPECT_TRUE(console->IsOpen());
    EXPECT_EQ(console->CurrentTab(), DebugConsole::GameEvents);

    // A new start puts the button where it was left.
    console->GetGameObject()->SetActive(false);
    // The button is moved off (200, 300) while the console is inactive, so the match below can
    // only come from the stored position.
    widget->ResetPosition();
    console->GetGameObject()->SetActive(true);
    EXPECT_EQ(widget->Position(), Engine::Vector2(200.f, 300.f));
}

TEST_F(PanelWidgetTest, TheWidgetSwitchesShowWhatStandsAndMakeOrDestroyTheirWidget) {
    DebugConsole* console = DebugConsole::Build();
    Engine::FrameLoop::RunFrame();
    auto* select = console->GetGameObject()->GetComponent<SelectWidgetByToggleGroup>();
    ASSERT_EQ(select->_toggles.size(), 2u);
    EXPECT_TRUE(select->_toggles[0].isOn);  // the button stands from the start
    EXPECT_FALSE(select->_toggles[1].isOn);

    // Searches the scene afresh on each call, because the actions below make and destroy widgets.
    auto kinds = [] {
        std::vector<WidgetType> out;
        for (PanelWidget* w : Engine::GameObject::FindObjectsOfType<PanelWidget>()) out.push_back(w->GetWidgetType());
        return out;
    };
    // The second "on" must not add another FPS widget; the list below holds just one.
    console->Run("Widget fps on");
    console->Run("Widget fps on");
    Engine::FrameLoop::RunFrame();
    EXPECT_EQ(kinds(), (std::vector<WidgetType>{WidgetType::Base, WidgetType::FpsOnly}));
    console->Run("Widget button off");
    Engine::FrameLoop::RunFrame();
    EXPECT_EQ(kinds(), (std::vector<WidgetType>{WidgetType::FpsOnly}));
    // The FPS widget opens the console too.
    Engine::GameObject::FindObjectOfType<PanelWidget>()->OnPointerDown();
    // The base button is gone, so the search can only return the FPS widget.
    Engine::GameObject::FindObjectOfType<PanelWidget>()->OnPointerUp();
    EXPECT_TRUE(console->IsOpen());
}

}  // namespace
}  // namespace Woolvane
