#include "engine/Animator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

// A completion effect like the manikin's: Idle loops; "Play" runs a half-second effect with an
// event in the middle and an end event, then returns to Idle; "Stop" from any state to Idle.
class AnimatorTest : public Woolvane::Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        object = GameObject::Create("fx");
        animator = object->AddComponent<Animator>();
        animator->AddState("Idle", 1.f, true);
        animator->AddState("Play", 0.5f, false, "Idle");
        animator->AddState("Hold", 0.25f);
        animator->AddTransition("Idle", "Play", "Play");
        animator->AddTransition("Play", "Hold", "Hold");
        animator->AddAnyStateTransition("Stop", "Idle");
        animator->AddEvent("Play", 0.25f, "Mid");
        animator->AddEvent("Play", 0.5f, "End");
        animationEvents = animator->OnAnimationEvent().Subscribe([this](const std::string& name) {
            events.push_back(name + "@" + std::to_string(Time::FrameCount()));
        });
    }
    // Frames of the headless clock (1/60 s); the animator advances in LateUpdate.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) FrameLoop::RunFrame();
    }

    GameObject* object = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> events;
    Engine::Subscription animationEvents;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndLoopsIt) {
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(animator->DefaultState(), "Idle");
    Frames(30);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4f);
    Frames(45);  // 1.25 s: wrapped
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_NEAR(animator->NormalizedTime(), 0.25f, 1e-4f);
}

TEST_F(AnimatorTest, TriggerTransitionsFromAStateAndFromAnyState) {
    animator->SetTrigger("Play");
    EXPECT_TRUE(animator->IsTriggerSet("Play"));
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "Play");
    EXPECT_FALSE(animator->IsTriggerSet("Play"));  // used by the transition

    // No transition on "Play" from Play: the trigger waits until one exists (back in Idle).
    animator->SetTrigger("Play");
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "Play");
    EXPECT_TRUE(animator->IsTriggerSet("Play"));
    animator->ResetTrigger("Play");
    EXPECT_FALSE(animator->IsTriggerSet("Play"));

    animator->SetTrigger("Hold");
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "Hold");
    animator->SetTrigger("Stop");
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "Idle");

    // Unknown trigger: set, never used, harmless.
    animator->SetTrigger("Nope");
    Frames(2);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, EventsAtTimesAndTheEndEventThenTheNextState) {
    Frames(1);  // frame 1 in Idle
    animator->SetTrigger("Play");
    Frames(1);  // frame 2: enters Play and advances 1/60 s
    // Play's time after frame f is (f - 1)/60: 0.25 s at frame 16, 0.5 s at frame 31.
    Frames(13);
    EXPECT_TRUE(events.empty());
    Frames(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "Mid@16");
    Frames(14);
    EXPECT_EQ(animator->CurrentState(), "Play");
    EXPECT_NEAR(animator->NormalizedTime(), 29.f / 30.f, 1e-4f);
    Frames(1);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], "End@31");
    EXPECT_EQ(animator->CurrentState(), "Idle");
    Frames(120);
    EXPECT_EQ(events.size(), 2u);  // once per play
}

TEST_F(AnimatorTest, NonLoopingStateWithoutNextHoldsItsEnd) {
    int ends = 0;
    animator->AddEvent("Hold", 10.f, "HoldEnd");  // past the duration: the end event
    auto listener = animator->SubscribeEvent("HoldEnd", [&] { ++ends; });
    animator->Play("Hold");
    Frames(60);
    EXPECT_EQ(animator->CurrentState(), "Hold");
    EXPECT_EQ(animator->NormalizedTime(), 1.f);
    EXPECT_EQ(ends, 1);
}

TEST_F(AnimatorTest, EventListenersByNameAndTheirErrors) {
    std::vector<std::string> seen;
    Subscription mid = animator->SubscribeEvent("Mid", [&] { seen.push_back("mid"); });
    Subscription ends[] = {animator->SubscribeEvent("End", [&] { seen.push_back("end-1"); }),
                           animator->SubscribeEvent("End", [] { throw std::runtime_error("listener failed"); }),
                           animator->SubscribeEvent("End", [&] { seen.push_back("end-3"); })};
    std::vector<std::string> errors;
    auto logged = Log::Subscribe([&](const LogEntry& e) {
        if (e.level == LogLevel::Exception) errors.push_back(e.text);
    });
    Log::SetStderr(false);
    animator->Play("Play");
    animator->Advance(0.3f);
    mid.Reset();
    animator->Play("Play");
    animator->Advance(0.6f);
    Log::SetStderr(true);
    logged.Reset();
    EXPECT_EQ(seen, (std::vector<std::string>{"mid", "end-1", "end-3"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("listener failed"), std::string::npos);
}

TEST_F(AnimatorTest, EndEventSwitchingTheAnimatorOffStopsIt) {
    // The manikin pattern: switch on, trigger, and switch off again from the end event.
    animator->SetEnabled(false);
    auto listener = animator->SubscribeEvent("End", [this] { animator->SetEnabled(false); });
    animator->SetEnabled(true);
    animator->SetTrigger("Play");
    Frames(40);
    EXPECT_FALSE(animator->Enabled());
    EXPECT_EQ(animator->CurrentState(), "Play");  // stopped where the event left it
    std::vector<std::string> raised;
    for (const auto& e : events) raised.push_back(e.substr(0, e.find('@')));
    EXPECT_EQ(raised, (std::vector<std::string>{"Mid", "End"}));
}

TEST_F(AnimatorTest, DisabledAnimatorDoesNotAdvanceAndRestartsWhenEnabled) {
    animator->SetTrigger("Play");
    Frames(6);
    EXPECT_EQ(animator->CurrentState(), "Play");
    animator->SetEnabled(false);
    float before = animator->NormalizedTime();
    Frames(60);
    EXPECT_EQ(animator->NormalizedTime(), before);
    EXPECT_TRUE(events.empty());
    animator->Advance(1.f);  // a manual advance honours the switch too
    EXPECT_EQ(animator->NormalizedTime(), before);

    // Triggers set while off stay pending; switched on, it starts over from the default state.
    animator->SetTrigger("Play");
    animator->SetEnabled(true);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "Play");

    // An inactive object does not advance its animator either.
    object->SetActive(false);
    Frames(60);
    EXPECT_EQ(animator->CurrentState(), "Play");
    EXPECT_TRUE(events.empty());
}

TEST_F(AnimatorTest, PlayRebindAndAdvanceByZero) {
    animator->Play("Play", 0.5f);
    EXPECT_EQ(animator->CurrentState(), "Play");
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-6f);
    animator->Advance(0.01f);
    EXPECT_TRUE(events.empty());  // Mid (at 0.25 s) was already behind the start point
    animator->SetTrigger("Hold");
    animator->Rebind();
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_FALSE(animator->IsTriggerSet("Hold"));

    // The gift box's reset: rebind, update by 0, then trigger.
    animator->AddEvent("Idle", 0.f, "IdleStart");
    animator->Advance(0.f);
    EXPECT_EQ(events.size(), 1u);
    animator->Advance(0.f);
    EXPECT_EQ(events.size(), 1u);  // time-0 events once per entry
    animator->Play("Nowhere");     // logged, ignored
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, SamplerDrivesWhatTheStateShowsAndDumpShowsTheState) {
    float shown = -1.f;
    Animator* pointer = object->AddComponent<Animator>();
    pointer->AddState("Tap", 0.5f, true, {}, [&](float t) { shown = t; });
    pointer->Advance(0.125f);
    EXPECT_NEAR(shown, 0.25f, 1e-6f);
    nlohmann::json fields;
    pointer->DumpFields(fields);
    EXPECT_EQ(fields["state"], "Tap");
    EXPECT_NEAR(fields["normalizedTime"].get<float>(), 0.25f, 1e-6f);
}

TEST_F(AnimatorTest, LongStepThroughAShortStateRaisesEveryEventInOrder) {
    animator->AddEvent("Idle", 0.f, "IdleStart");
    animator->Play("Play");
    animator->Advance(0.75f);  // through Play's end into Idle
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].substr(0, 3), "Mid");
    EXPECT_EQ(events[1].substr(0, 3), "End");
    EXPECT_EQ(events[2].substr(0, 9), "IdleStart");
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_NEAR(animator->NormalizedTime(), 0.25f, 1e-6f);
}

}  // namespace
