// The win screens' you-earned block and the multiplier's rounding: the block pops in only the
// counters that have something to show, with or without the plus sign; a multiplied amount is
// rounded to the nearest 5 but never falls below the amount itself.
#include "ui/win/UIWidgetEarnedMultiplier.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "ui/win/UIWidgetEarnedContainer.h"
#include "ui/win/UIWidgetGiftEarnedContainerEntry.h"
#include "support/UiScene.h"

namespace Woolvane {
namespace {

using Multiplier = UIWidgetEarnedMultiplier::WidgetMultiplier;

// Covers the arithmetic of the multiplier and the display of the earned block separately. The
// first tests call GetMultipliedValue and MultiplierText without a scene. The later ones build a
// container with gold, ropes and leader points counters under one message object, then run frames
// to follow the pop-in and the counting. The container works on the Parts it was last given, so
// SetParts comes before any call that shows amounts.
TEST(WidgetMultiplierTest, RoundsToTheNearestFiveWithoutFallingBelowTheAmount) {
    struct Case {
        float m;
        int value;
        int expected;
    };
    // The product is rounded to a whole number first and to a multiple of 5 after that: 1.5 x 35 =
    // 52.5 -> 52 -> 50. For 2 x 1 the nearest multiple of 5 is 0, below the amount 1, so the
    // product 2 is kept; 3 x 2 = 6 -> 5 is not below 2 and stands.
    const Case cases[] = {
        {1.5f, 25, 40},  // 37.5 -> 38 -> 40
        {1.5f, 15, 20},  // 22.5 -> 22 (ties to even) -> 20
        {1.5f, 5, 10},   // 7.5 -> 8 -> 10
        {2.f, 5, 10},  {1.5f, 35, 50}, {3.f, 7, 20}, {5.f, 35, 175}, {2.f, 0, 0},
        // Small amounts, which rounding to 5 would take to 0: the whole product stands.
        {2.f, 1, 2},   {1.5f, 1, 2},   {1.f, 2, 2},  {3.f, 2, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Multiplier(c.m, {}).GetMultipliedValue(c.value), c.expected) << c.m << " x " << c.value;

    // Sweeps the lower bound over many amounts. Plain rounding would break it at 1 x 7, which
    // gives 5. ASSERT stops at the first failure instead of reporting hundreds.
    for (float m : {1.f, 1.5f, 2.f, 3.f, 5.f})
        for (int value = 0; value <= 200; ++value)
            ASSERT_GE(Multiplier(m, {}).GetMultipliedValue(value), value) << m << " x " << value;
}

TEST(WidgetMultiplierTest, SectorsShowTheMultiplierInItsShortForm) {
    EXPECT_EQ(UIWidgetEarnedMultiplier::MultiplierText(2.f), "X2");
    EXPECT_EQ(UIWidgetEarnedMultiplier::MultiplierText(1.5f), "X1.5");
}

class UIWidgetEarnedContainerTest : public TestSupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* root = Engine::GameObject::Create("Earned");
        message = Engine::GameObject::Create("Message", root);
        UIWidgetEarnedContainer::Parts parts;
        parts.earnedMessageObj = message;
        parts.isUsePlusSignInEarnText = true;
        // Fills two fields of Parts in one call: the text through the reference, the entry widget
        // through the return value.
        auto entry = [&](const char* name, Engine::Text*& text) {
            auto* o = Engine::GameObject::Create(name, message);
            text = Engine::GameObject::Create("Text", o)->AddComponent<Engine::Text>();
            auto* widget = o->AddComponent<UIWidgetGiftEarnedContainerEntry>();
            widget->SetParts(text, nullptr, nullptr);
            return widget;
        };
        parts.earnedContainerGold = gold = entry("Gold", parts.earnedTextGold);
        parts.earnedContainerRopes = ropes = entry("Ropes", parts.earnedTextRopes);
        parts.earnedContainerLeaderPoints = points = entry("LeaderPoints", parts.earnedTextLeaderPoints);
        // The tests index this array as 0 gold, 1 ropes, 2 leader points.
        texts = {parts.earnedTextGold, parts.earnedTextRopes, parts.earnedTextLeaderPoints};
        container = root->AddComponent<UIWidgetEarnedContainer>();
        container->SetParts(parts);
        // Switched off last, so a test can see the container switch it on.
        message->SetActive(false);
    }
    // Counts 60 frames to the second and drops any fraction: 0.6 s is 36 frames.
    static void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) Engine::FrameLoop::RunFrame();
    }
    // The pop-in shows in the scale: 0 is still hidden, 1 is fully shown.
    static float Scale(const UIWidgetGiftEarnedContainerEntry* entry) { return entry->GetTransform().LocalScale().x; }

    Engine::GameObject* message = nullptr;
    UIWidgetGiftEarnedContainerEntry* gold = nullptr;
    UIWidgetGiftEarnedContainerEntry* ropes = nullptr;
    UIWidgetGiftEarnedContainerEntry* points = nullptr;
    std::array<Engine::Text*, 3> texts{};
    UIWidgetEarnedContainer* container = nullptr;
};

TEST_F(UIWidgetEarnedContainerTest, PopsInOnlyTheCountersThatHaveSomethingToShow) {
    // The zero for ropes still gets its text, "+0", but its entry must never grow.
    container->SetupEarnedContainer(5, 0, 35);
    EXPECT_TRUE(message->ActiveSelf());
    EXPECT_EQ(texts[0]->GetText(), "+5");
    EXPECT_EQ(texts[1]->GetText(), "+0");
    EXPECT_EQ(texts[2]->GetText(), "+35");
    EXPECT_FLOAT_EQ(Scale(gold), 0.f);  // each waits its short delay
    // Long enough for both the delay and the pop-in to finish.
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(Scale(gold), 1.f);
    EXPECT_FLOAT_EQ(Scale(ropes), 0.f);
    EXPECT_FLOAT_EQ(Scale(points), 1.f);
}

TEST_F(UIWidgetEarnedContainerTest, CountersCountUpAndShowThePlusSignOnlyWhenSet) {
    // With true the final amount is written at once, without a frame; with false, as for the ropes
    // below, the text starts at the second argument and counts up to the first.
    container->SetEarnedTextGold(40, 0, true);
    EXPECT_EQ(texts[0]->GetText(), "+40");

    container->SetEarnedTextRopes(10, 5, false);
    EXPECT_EQ(texts[1]->GetText(), "+5");
    RunSeconds(1.1f);
    EXPECT_EQ(texts[1]->GetText(), "+10");

    // The plus sign setting is left at its default here, so the same call on the same text now
    // writes no sign.
    UIWidgetEarnedContainer::Parts plain;
    plain.earnedTextGold = texts[0];
    container->SetParts(plain);
    container->SetEarnedTextGold(40, 0, true);
    EXPECT_EQ(texts[0]->GetText(), "40");
}

}  // namespace
}  // namespace Woolvane
