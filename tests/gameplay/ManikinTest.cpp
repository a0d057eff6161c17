// The manikin component: set-up, base shells, opening locked slots, hidden layers and the
// shared presentation, with stand-ins for the template parts and services it calls.
#include "gameplay/manikin/Manikin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "framework/GameplayMessages.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "gameplay/manikin/IColorPalette.h"
#include "gameplay/manikin/IExtraManikinService.h"
#include "gameplay/manikin/IExtraManikinWidgetHelper.h"
#include "gameplay/manikin/ILevelManikins.h"
#include "framework/services/ISoundService.h"
#include "gameplay/manikin/ManikinsUtility.h"
#include "support/GameTest.h"
#include "support/ManikinMoves.h"

namespace Woolvane {
namespace {

using Engine::GameObject;
using Engine::Material;
using MaterialPtr = std::shared_ptr<Material>;

// Puts a Manikin through set-up, hiding, unlocking, selection and completion, and reads the
// outcome from fakes that record what they were given. In the colour lists index 0 is the bottom
// slot, a positive number is thread, 0 an empty slot and -1 a locked one. Materials are compared
// by name, since the palette fake makes a new object on each call. Setup comes before the other
// presentation calls, and parts such as the animator are attached before it because it prepares
// them. Tests let animations run through Step, which moves the clock and then the tweens.
MaterialPtr NamedMaterial(const std::string& name) {
    auto material = std::make_shared<Material>();
    material->SetName(name);
    return material;
}

// A null material becomes "null", which keeps it apart from the "unset" of a layer that was never
// given one.
std::string NameOf(const MaterialPtr& material) { return material ? material->Name() : "null"; }

class FakePalette : public IColorPalette {
public:
    MaterialPtr GetMaterial(int32_t colorId) const override { return NamedMaterial("colour" + std::to_string(colorId)); }
};

// Both a component and the interface, so that it can sit on a game object and still be handed to
// the manikin as a part.
class FakeBaseLayer : public Engine::Component, public IManikinBaseLayer {
public:
    void SetShellMaterial(MaterialPtr material) override { shell = NameOf(material); }
    void ShowLine(bool status) override { lineShown = status; }
    void SetLineMaterial(MaterialPtr material) override { line = NameOf(material); }
    std::string shell = "unset";
    std::string line = "unset";
    bool lineShown = false;
};

class FakeMarks : public Engine::Component, public IManikinQuestionLayerMarks {
public:
    void Show(bool status) override { shown = status; }
    // Starts as true, so that finding it false after Setup proves that Setup hid the marks.
    bool shown = true;
};

// Replaces the view hooks with recorders, so the shared logic of the base class runs without a
// real view. The two lists keep the order of the calls as well as the indexes.
class TestManikin : public Manikin {
public:
    int setupViews = 0;
    int selects = 0;
    std::vector<int32_t> hiddenInView;
    std::vector<int32_t> revealedInView;

protected:
    void DoSetupView() override { ++setupViews; }
    void DoSelect() override { ++selects; }
    void DoSetLayerAsQuestion(int32_t index, const MaterialPtr& /*material*/) override { hiddenInView.push_back(index); }
    void DoSetLayerAsNoQuestion(int32_t index) override { revealedInView.push_back(index); }
};

class FakeSound : public ISoundService {
public:
    bool IsMuted() const override { return false; }
    void Mute(bool) override {}
    // Stores a string of its own, because the view passed in need not outlive the call.
    void PlayOneShot(std::string_view key) override { played.emplace_back(key); }
    void PlayLoop(std::string_view) override {}
    void StopLoop(std::string_view) override {}
    std::vector<std::string> played;
};

// Keeps a running count of opened slots, so a config asked for after a use differs from one asked
// for before it.
class FakeExtraService : public IExtraManikinService {
public:
    int32_t AcquireCurrentExtraManikinLayers(bool isForAds) override {
        lastForAds = isForAds;
        // The count stops at the four slots of a manikin, while the return value stays the size of
        // one use.
        acquired = std::min(acquired + layersPerUse, 4);
        return layersPerUse;
    }
    ExtraManikinConfig CreateCurrentExtraManikinConfig() override { return {true, acquired, 0}; }
    int32_t layersPerUse = 1;
    int32_t acquired = 0;
    bool lastForAds = false;
};

// Notes each request and returns a real child object of the manikin, so that tests can see whether
// an old widget was destroyed.
class FakeWidgetHelper : public IExtraManikinWidgetHelper {
public:
    bool IsBarWidgetAvailable(const ExtraManikinConfig& /*config*/) const override { return barAvailable; }
    GameObject* CreateWidget(const ExtraManikinConfig& config, bool isBar, Manikin& manikin, ManikinType type,
                             std::shared_ptr<const ExtraManikinIconsConfig> /*icons*/) override {
        created.push_back({config.AcquiredLayersCount, isBar, type});
        return GameObject::Create(isBar ? "Bar" : "Widget", manikin.GetGameObject());
    }
    struct Made {
        int32_t acquired;
        bool isBar;
        ManikinType type;
    };
    // Decides how many widgets one build makes: one when false, a widget and a bar when true.
    bool barAvailable = false;
    std::vector<Made> created;
};

class LiveList : public ILevelManikins {
public:
    const std::vector<Engine::Handle<Manikin>>& Manikins() const override { return manikins; }
    std::vector<Engine::Handle<Manikin>> manikins;
};

// The fixture is itself the handler of the locked layers message, so any test can check how often
// it was announced.
class ManikinTest : public Testing::GameTest,
                   public IMessageHandler<Gameplay::GpMessageManikinUpdatedLockedExtraLayers> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        MessageExt::RegisterHandler<Gameplay::GpMessageManikinUpdatedLockedExtraLayers>(this);
    }

    void Handle(const Gameplay::GpMessageManikinUpdatedLockedExtraLayers&) override { ++lockedLayersUpdates; }

    // A manikin with four base shells and question marks, a view and a shaking part.
    TestManikin* MakeManikin(bool withParts = true) {
        GameObject* object = GameObject::Create("Manikin");
        auto* manikin = object->AddComponent<TestManikin>();
        // Without parts the manikin has no shells, marks, view or collider, which is how the tests
        // cover missing references.
        if (!withParts) return manikin;
        std::vector<ManikinPartRef<IManikinBaseLayer>> shells;
        std::vector<ManikinPartRef<IManikinQuestionLayerMarks>> marks;
        for (int i = 0; i < 4; ++i) {
            GameObject* layer = GameObject::Create("Layer" + std::to_string(i), object);
            // The parts are appended to lists shared by the whole fixture. A second full manikin
            // in one test would have its parts at indexes 4 to 7, so second manikins are made
            // without parts.
            baseLayers.push_back(layer->AddComponent<FakeBaseLayer>());
            questionMarks.push_back(layer->AddComponent<FakeMarks>());
            shells.emplace_back(baseLayers.back());
            marks.emplace_back(questionMarks.back());
        }
        manikin->SetManikinBaseLayers(std::move(shells));
        manikin->SetQuestionLayersMarks(std::move(marks));
        view = GameObject::Create("View", object);
        manikin->SetTrView(view);
        // One object serves as both the view and the part that shakes.
        manikin->SetTrToShake(view);
        return manikin;
    }

    // Frames of 1/60 s, each followed by a tween update.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Game time and real time advance by the same amount, so 12 frames are 0.2 s and 30
            // frames 0.5 s.
            Engine::Time::Advance(1.0 / 60, Engine::Time::RealtimeSinceStartup() + 1.0 / 60);
            Engine::Tweens::Tick();
        }
    }

    ExtraManikinLockedMaterial Locked(bool dotted) {
        return {NamedMaterial("locked"), NamedMaterial("filled"), NamedMaterial("dotted"), dotted};
    }

    FakePalette palette;
    std::vector<FakeBaseLayer*> baseLayers;
    std::vector<FakeMarks*> questionMarks;
    GameObject* view = nullptr;
    int lockedLayersUpdates = 0;
};

TEST_F(ManikinTest, SetupCopiesTheStackAndPreparesTheView) {
    TestManikin* manikin = MakeManikin();
    // Added before Setup, which is the call that has to switch it off.
    auto* animator = manikin->GetGameObject()->AddComponent<Engine::Animator>();
    std::vector<int32_t> colors{1, 2, 2, 0};
    manikin->Setup(colors, &palette, Locked(false), nullptr);
    // Changed after Setup to show that the manikin holds a copy and not a reference to the
    // caller's list.
    colors[0] = 9;

    EXPECT_EQ(manikin->CurrentColors(), (std::vector<int32_t>{1, 2, 2, 0}));
    EXPECT_EQ(manikin->setupViews, 1);
    EXPECT_FALSE(animator->Enabled());
    for (FakeMarks* marks : questionMarks) EXPECT_FALSE(marks->shown);
    for (FakeBaseLayer* layer : baseLayers) {
        // Every shell gets the material of colour 0, even under slots that hold thread 1 or 2.
        EXPECT_EQ(layer->shell, "colour0");
        EXPECT_FALSE(layer->lineShown);
    }
    EXPECT_TRUE(manikin->CanBeSelected());
    // The result is the slot above the top thread: in {1, 2, 2, 0} that thread is at index 2 and 3
    // comes back.
    EXPECT_EQ(manikin->TopNotEmptyLayer(), 3);
}

TEST_F(ManikinTest, LockedSlotsGetTheLockedShellAndInDottedModeOneDottedEdge) {
    TestManikin* manikin = MakeManikin();
    // The lowest locked slot is index 2, so the filled edge belongs to index 1 and the dotted one
    // to index 2; indexes 0 and 3 are away from the border and show no line.
    manikin->Setup(std::vector<int32_t>{0, 0, -1, -1}, &palette, Locked(true), nullptr);

    EXPECT_EQ(baseLayers[0]->shell, "colour0");
    EXPECT_FALSE(baseLayers[0]->lineShown);
    EXPECT_EQ(baseLayers[1]->shell, "colour0");
    EXPECT_EQ(baseLayers[1]->line, "filled");  // the edge under the lowest locked slot
    EXPECT_TRUE(baseLayers[1]->lineShown);
    EXPECT_EQ(baseLayers[2]->shell, "locked");
    EXPECT_EQ(baseLayers[2]->line, "dotted");
    EXPECT_TRUE(baseLayers[2]->lineShown);
    EXPECT_EQ(baseLayers[3]->shell, "locked");
    EXPECT_FALSE(baseLayers[3]->lineShown);
}

TEST_F(ManikinTest, LockedSlotsWithoutDottedModeShowNoEdges) {
    TestManikin* manikin = MakeManikin();
    manikin->Setup(std::vector<int32_t>{-1, -1, -1, -1}, &palette, Locked(false), nullptr);
    for (FakeBaseLayer* layer : baseLayers) {
        EXPECT_EQ(layer->shell, "locked");
        EXPECT_FALSE(layer->lineShown);
    }
    EXPECT_FALSE(manikin->CanBeSelected());  // four locked slots count as complete
}

TEST_F(ManikinTest, UnlockingOpensSlotsRebuildsTheWidgetsAndAnnouncesIt) {
    FakeExtraService service;
    ServiceLocator::Register<IExtraManikinService>(&service);
    FakeWidgetHelper helper;
    helper.barAvailable = true;
    TestManikin* manikin = MakeManikin();
    manikin->Setup(std::vector<int32_t>{-1, -1, -1, -1}, &palette, Locked(true), nullptr);
    // The config reads as available, no slots acquired yet and one free use.
    manikin->SetupExtraManikinWidget(ManikinType::Sock, {true, 0, 1}, &helper, nullptr);
    ASSERT_EQ(manikin->ExtraWidgets().size(), 2u);
    // Fetched before the unlock, because the widget list is rebuilt by it.
    GameObject* firstWidget = manikin->ExtraWidgets()[0].Get();

    manikin->UnlockLayers(true);

    EXPECT_TRUE(service.lastForAds);
    // One use opens one slot, starting from the bottom.
    EXPECT_EQ(manikin->CurrentColors(), (std::vector<int32_t>{0, -1, -1, -1}));
    EXPECT_TRUE(firstWidget->IsDestroyed());
    // Two widgets from the first build and two from the rebuild, as the bar is available both
    // times.
    ASSERT_EQ(helper.created.size(), 4u);
    // Index 2 is the first widget of the rebuild. Its count of 1 shows that the config was asked
    // for again after the use was taken.
    EXPECT_EQ(helper.created[2].acquired, 1);
    EXPECT_FALSE(helper.created[2].isBar);
    EXPECT_TRUE(helper.created[3].isBar);
    // UnlockLayers is given no type, so the manikin must have kept the one from
    // SetupExtraManikinWidget.
    EXPECT_EQ(helper.created[3].type, ManikinType::Sock);
    EXPECT_EQ(baseLayers[0]->shell, "colour0");
    // The lowest locked slot moved from index 0 to index 1, and the dotted edge moved with it.
    EXPECT_EQ(baseLayers[1]->line, "dotted");
    EXPECT_EQ(lockedLayersUpdates, 1);
    // It pops in again from nothing.
    EXPECT_EQ(manikin->GetTransform().LocalScale().x, 0.f);
    Step(30);
    EXPECT_NEAR(manikin->GetTransform().LocalScale().x, 1.f, 1e-4f);
}

TEST_F(ManikinTest, OpeningTheLastSlotsLeavesNoWidget) {
    FakeExtraService service;
    // A single use opens all four slots, as in whole mode.
    service.layersPerUse = 4;
    ServiceLocator::Register<IExtraManikinService>(&service);
    FakeWidgetHelper helper;
    TestManikin* manikin = MakeManikin();
    manikin->Setup(std::vector<int32_t>{-1, -1, -1, -1}, &palette, Locked(false), nullptr);
    manikin->SetupExtraManikinWidget(ManikinType::Cap, {true, 0, 1}, &helper, nullptr);

    manikin->UnlockLayers(false);

    EXPECT_EQ(manikin->CurrentColors(), (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_TRUE(manikin->ExtraWidgets().empty());
    // The one widget dates from before the unlock: with no locked slot left, none is built again.
    EXPECT_EQ(helper.created.size(), 1u);
}

TEST_F(ManikinTest, UnlockingWithoutTheExtraManikinServiceFails) {
    TestManikin* manikin = MakeManikin();
    manikin->Setup(std::vector<int32_t>{-1, -1, -1, -1}, &palette, Locked(false), nullptr);
    EXPECT_THROW(manikin->UnlockLayers(false), ServiceNotFoundException);
    // The failure must come before any slot is changed, so that a failed unlock leaves the stack
    // as it was.
    EXPECT_EQ(manikin->CurrentColors(), (std::vector<int32_t>{-1, -1, -1, -1}));
}

TEST_F(ManikinTest, RevealingAfterAMoveShowsTheNewTopRunOnly) {
    TestManikin* manikin = MakeManikin();
    // The ignore list is given before the layers are hidden, since it decides which shells change
    // then.
    manikin->SetBaseLayerIndexesToIgnoreForQuestions({2});
    manikin->Setup(std::vector<int32_t>{5, 7, 7, 4}, &palette, Locked(false), nullptr);
    // One material for each hidden index, in the same order as the index list below.
    const std::vector<MaterialPtr> materials{NamedMaterial("q0"), NamedMaterial("q1"), NamedMaterial("q2")};
    manikin->SetupQuestionLayers(std::vector<int32_t>{2, 1, 0}, materials, NamedMaterial("questionShell"));

    EXPECT_EQ(manikin->hiddenInView, (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(baseLayers[0]->shell, "questionShell");
    EXPECT_EQ(baseLayers[1]->shell, "questionShell");
    EXPECT_EQ(baseLayers[2]->shell, "colour0");  // on the ignore list
    // The ignore list spares the shell alone: the slot still counts as hidden and shows its mark.
    EXPECT_TRUE(questionMarks[2]->shown);

    // The move took index 3 away.
    TestManikin* target = MakeManikin(false);
    target->Setup(std::vector<int32_t>{0, 0, 0, 0}, &palette, Locked(false), nullptr);
    Testing::MoveTopRun(*manikin, *target);
    ASSERT_EQ(manikin->CurrentColors(), (std::vector<int32_t>{5, 7, 7, 0}));
    // With index 3 empty, the top run is the two 7s at indexes 2 and 1. Both are revealed, from
    // the top down, while the 5 at index 0 has another colour and stays hidden.
    manikin->UpdateQuestionLayers(3);

    EXPECT_EQ(manikin->QuestionLayerIndexes(), (std::vector<int32_t>{0}));
    EXPECT_EQ(manikin->revealedInView, (std::vector<int32_t>{2, 1}));
    EXPECT_FALSE(questionMarks[1]->shown);
    EXPECT_FALSE(questionMarks[2]->shown);
    EXPECT_TRUE(questionMarks[0]->shown);
    EXPECT_EQ(baseLayers[1]->shell, "colour0");
    EXPECT_EQ(baseLayers[0]->shell, "questionShell");

    manikin->UpdateQuestionLayers(0);  // nothing left on top to reveal
    EXPECT_EQ(manikin->QuestionLayerIndexes(), (std::vector<int32_t>{0}));
}

TEST_F(ManikinTest, SelectionScalesPlaysItsSoundAndUnselectionScalesBack) {
    FakeSound sound;
    ServiceLocator::Register<ISoundService>(&sound);
    TestManikin* manikin = MakeManikin();
    manikin->Setup(std::vector<int32_t>{1, 0, 0, 0}, &palette, Locked(false), nullptr);

    manikin->Select();
    EXPECT_EQ(manikin->selects, 1);
    EXPECT_EQ(sound.played, (std::vector<std::string>{"SUBJECT_SELECTION"}));
    Step(12);
    // After 0.2 s the growth to 1.1 is complete.
    EXPECT_NEAR(manikin->GetTransform().LocalScale().y, 1.1f, 1e-4f);

    manikin->Select();  // again: the running scale is replaced, not stacked
    manikin->UnSelect();
    Step(12);
    // After two selections one UnSelect must still end at exactly 1, which would fail if the
    // scales had multiplied.
    EXPECT_NEAR(manikin->GetTransform().LocalScale().y, 1.f, 1e-4f);
}

TEST_F(ManikinTest, PresentationWithoutPartsOrServicesDoesNothingHarmful) {
    TestManikin* manikin = MakeManikin(false);
    // The palette, the shader config and the locked materials are missing too, so each later call
    // has to cope with null.
    manikin->Setup(std::vector<int32_t>{1, 1, 1, 1}, nullptr, {}, nullptr);
    manikin->Select();
    manikin->UnSelect();
    manikin->Shake();
    manikin->PlayVfxComplete();
    manikin->PlayVfxCompleteLevel();
    manikin->AnimCompleteFXFinished();
    manikin->TransitionAnimationEnd();
    manikin->EnableCollider(false);
    // Two indexes with an empty material list: the missing entries must not be read.
    manikin->SetupQuestionLayers(std::vector<int32_t>{3, 2}, {}, nullptr);
    manikin->SetLayerAsNoQuestion(3);
    // Runs 40 frames so that delayed and running tweens also meet the missing parts, not just the
    // direct calls.
    Step(40);
    EXPECT_EQ(manikin->TrView(), nullptr);
    // Without any spots the position falls back to zero.
    EXPECT_EQ(manikin->GetExtraWidgetByLayerSpotPosition(1), (Engine::Vector3{0, 0, 0}));
    EXPECT_TRUE(manikin->IsCompleted(false));
}

TEST_F(ManikinTest, CompletionEffectsDriveTheAnimator) {
    FakeSound sound;
    ServiceLocator::Register<ISoundService>(&sound);
    TestManikin* manikin = MakeManikin();
    auto* animator = manikin->GetGameObject()->AddComponent<Engine::Animator>();
    manikin->Setup(std::vector<int32_t>{2, 2, 2, 2}, &palette, Locked(false), nullptr);

    manikin->PlayVfxComplete();
    EXPECT_TRUE(animator->Enabled());
    EXPECT_TRUE(animator->IsTriggerSet("Play"));
    EXPECT_EQ(sound.played, (std::vector<std::string>{"COLLECTED_THE_ITEM"}));
    manikin->AnimCompleteFXFinished();
    // The animator runs just for the length of the effect and is switched off when the animation
    // reports its end.
    EXPECT_FALSE(animator->Enabled());

    manikin->PlayVfxCompleteLevel();
    EXPECT_TRUE(animator->IsTriggerSet("Complete_Level"));
    manikin->AnimCompleteFXFinished();  // ignored once the level effect runs
    EXPECT_TRUE(animator->Enabled());
}

TEST_F(ManikinTest, TheLevelEffectSkipsAManikinWithLockedSlots) {
    TestManikin* manikin = MakeManikin();
    auto* animator = manikin->GetGameObject()->AddComponent<Engine::Animator>();
    manikin->Setup(std::vector<int32_t>{0, 0, -1, -1}, &palette, Locked(false), nullptr);
    manikin->PlayVfxCompleteLevel();
    // Setup left the animator off, and the two locked slots keep the level effect from switching
    // it on.
    EXPECT_FALSE(animator->Enabled());
    EXPECT_FALSE(animator->IsTriggerSet("Complete_Level"));
}

TEST_F(ManikinTest, TheEndOfATransferRestoresTheViewShortlyAfter) {
    TestManikin* manikin = MakeManikin();
    // Set before Setup, which records this position as the one to return to.
    view->GetTransform().SetLocalPosition({0.f, 0.5f, 0.f});
    manikin->Setup(std::vector<int32_t>{1, 0, 0, 0}, &palette, Locked(false), nullptr);
    view->GetTransform().SetLocalPosition({3.f, 3.f, 0.f});
    view->GetTransform().SetLocalScale({2.f, 2.f, 2.f});

    manikin->TransitionAnimationEnd();
    // Nothing moves in the call itself; the view is put back after a short delay that ends within
    // the three frames, or 0.05 s, stepped next.
    EXPECT_EQ(view->GetTransform().LocalPosition().x, 3.f);
    Step(3);
    EXPECT_EQ(view->GetTransform().LocalPosition(), (Engine::Vector3{0.f, 0.5f, 0.f}));
    // The scale returns to 1 along with the position, though the view had been enlarged to 2.
    EXPECT_EQ(view->GetTransform().LocalScale(), (Engine::Vector3{1.f, 1.f, 1.f}));
}

TEST_F(ManikinTest, TopAndBottomPointsFollowTheCollider) {
    TestManikin* manikin = MakeManikin();
    manikin->GetTransform().SetPosition({2.f, 1.f, 0.5f});
    auto* collider = manikin->GetGameObject()->AddComponent<Engine::BoxCollider>();
    collider->SetSize({1.f, 3.f});
    manikin->SetCollider(collider);
    // Half the collider's height of 3 is added to the manikin's y of 1, giving 2.5, and taken from
    // it below, giving -0.5; x and z are the manikin's own.
    EXPECT_EQ(manikin->TopPoint(), (Engine::Vector3{2.f, 2.5f, 0.5f}));
    EXPECT_EQ(manikin->BottomPoint(), (Engine::Vector3{2.f, -0.5f, 0.5f}));
    manikin->EnableCollider(false);
    EXPECT_FALSE(collider->Enabled());
}

TEST_F(ManikinTest, WidgetSpotsByOpenedSlots) {
    TestManikin* manikin = MakeManikin();
    std::vector<Engine::Handle<GameObject>> spots;
    for (int i = 0; i < 4; ++i) {
        GameObject* spot = GameObject::Create("Spot", manikin->GetGameObject());
        // The spots lie at heights 0, 0.25, 0.5 and 0.75, so the height tells which one was
        // picked.
        spot->GetTransform().SetLocalPosition({0.f, 0.25f * i, 0.f});
        spots.emplace_back(spot);
    }
    manikin->SetTrExtraWidgetByLayerSpots(spots);
    EXPECT_EQ(manikin->GetExtraWidgetByLayerSpotPosition(1), (Engine::Vector3{0.f, 0.f, 0.f}));
    // The argument counts from one: 3 picks the spot at index 2, at height 0.5.
    EXPECT_EQ(manikin->GetExtraWidgetByLayerSpotPosition(3), (Engine::Vector3{0.f, 0.5f, 0.f}));
    // There are four spots, so 5 is out of range and gives the zero position instead of failing.
    EXPECT_EQ(manikin->GetExtraWidgetByLayerSpotPosition(5), (Engine::Vector3{0.f, 0.f, 0.f}));
}

TEST_F(ManikinTest, TheSolvedTestReadsTheLevelBuildersList) {
    LiveList live;
    ServiceLocator::Register<ILevelManikins>(&live);
    TestManikin* done = MakeManikin(false);
    done->Setup(std::vector<int32_t>{2, 2, 2, 2}, nullptr, {}, nullptr);
    TestManikin* extra = MakeManikin(false);
    extra->Setup(std::vector<int32_t>{0, 0, -1, -1}, nullptr, {}, nullptr);
    live.manikins = {done, extra};
    // The extra manikin is neither full nor wholly locked, but with no thread in it it does not
    // hold up the level.
    EXPECT_TRUE(ManikinsUtility::IsAllManikinsCompleted());
    EXPECT_FALSE(ManikinsUtility::HasAvailableTransition(std::vector<Manikin*>{done, extra}));

    // The extra manikin takes thread: {2, 2, -1, -1}.
    ManikinsUtility::ApplyTransition(*done, *extra, ManikinTransitionParam{2, 3, 0, 1, 2});
    ASSERT_EQ(extra->CurrentColors(), (std::vector<int32_t>{2, 2, -1, -1}));
    // With two slots of thread and two locked ones the extra manikin now holds an unfinished
    // stack, so the level is no longer solved.
    EXPECT_FALSE(ManikinsUtility::IsAllManikinsCompleted());
}

}  // namespace
}  // namespace Woolvane
