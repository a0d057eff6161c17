/*
 * Steps a tween engine through hand-made frames and compares the tweened values, callbacks and
 * handles with numbers worked out from duration, ease and elapsed time. Most tests build a tween
 * on a local variable, advance the clock by a fixed amount, tick the tweens once and look at the
 * variable. Later sections cover sequences that take over other tweens, ways of ending a tween
 * early, and callbacks that create or kill tweens during a tick. A few tests run the real frame
 * loop instead, which needs Tweens::Install first.
 */
#include "engine/Random.h"
#include "engine/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Ease.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

// Tolerance for values reached by adding up float steps. Checks of end values that must be set
// exactly use equality instead.
constexpr float kTol = 1e-4f;

// Advances time without the frame loop, so a test picks its own frame length. Nothing else of a
// frame happens here: destroyed objects are not freed, for instance.
class TweenTest : public Woolvane::Testing::GameTest {
protected:
    // Frames of dt seconds (unscaled), each followed by one tween update.
    void Step(double dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Time moves first and the tweens are updated second, so a tick sees the time of its
            // own frame. A tween made before Step(0.25) has therefore run 0.25 s after it.
            Time::Advance(dt, Time::RealtimeSinceStartup() + dt);
            Tweens::Tick();
        }
    }

    // A float tween from 0 to end, linear, writing into value.
    Tween Linear(float& value, float end, float duration) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

// ---- eases and curves ----

struct EaseCase {
    // The fraction t of the duration that has passed, and the eased fraction of the way covered by
    // then.
    Ease ease;
    float t;
    float expected;
};

// The InOut eases are built from two halves, so most are checked on both sides of 0.5: InOutQuad
// gives 2 × 0.25² = 0.125 in the first and 1 - 2 × 0.25² = 0.875 in the second. The Back eases
// overshoot, which is why some values lie below 0 or above 1.
TEST(EaseTest, KnownPoints) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},  {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InOutBack, 0.75f, 1.0996818f},
    };
    for (const EaseCase& c : cases)
        EXPECT_NEAR(EaseEvaluate(c.ease, c.t), c.expected, 1e-5f) << ToString(c.ease) << " at " << c.t;
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on InOutBack being the last value. An ease added
    // after it would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBack); ++i) {
        Ease ease = static_cast<Ease>(i);
        EXPECT_NEAR(EaseEvaluate(ease, 0.f), 0.f, 1e-6f) << ToString(ease);
        EXPECT_NEAR(EaseEvaluate(ease, 1.f), 1.f, 1e-6f) << ToString(ease);
    }
}

TEST(AnimationCurveTest, HermiteSegmentsAndClamping) {
    // Tangent 0 at both ends: the smoothstep 3s² - 2s³.
    AnimationCurve smooth = AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    // 3 × 0.0625 - 2 × 0.015625 = 0.15625, below the 0.25 a straight line would give.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);
    // Matching tangents give a straight line, over any span.
    AnimationCurve line = AnimationCurve::Linear(2.f, 10.f, 4.f, 20.f);
    EXPECT_NEAR(line.Evaluate(3.f), 15.f, 1e-5f);
    EXPECT_EQ(line.Evaluate(0.f), 10.f);   // before the first key
    EXPECT_EQ(line.Evaluate(9.f), 20.f);   // after the last key
    // Three keys, added out of order; the middle one is hit exactly.
    AnimationCurve bump;
    // AddKey keeps the keys ordered by time. Evaluate depends on that order to find the segment
    // around a given time.
    bump.AddKey({1.f, 0.f, 0.f, 0.f});
    bump.AddKey({0.f, 0.f, 0.f, 0.f});
    bump.AddKey({0.5f, 2.f, 0.f, 0.f});
    EXPECT_EQ(bump.Keys().front().time, 0.f);
    EXPECT_NEAR(bump.Evaluate(0.5f), 2.f, 1e-6f);
    // Halfway between a key of value 0 and one of value 2, both with flat tangents: 1.
    EXPECT_NEAR(bump.Evaluate(0.25f), 1.f, 1e-6f);
    // An outgoing tangent of 1 at value 0 over a unit segment: h10 term s³ - 2s² + s.
    AnimationCurve sloped{{0.f, 0.f, 0.f, 1.f}, {1.f, 0.f, 0.f, 0.f}};
    // With both values at 0 only the tangent contributes: 0.125 - 0.5 + 0.5 = 0.125.
    EXPECT_NEAR(sloped.Evaluate(0.5f), 0.125f, 1e-6f);
    // An infinite tangent holds the left value (a step).
    AnimationCurve step{{0.f, 1.f, 0.f, INFINITY}, {1.f, 5.f, 0.f, 0.f}};
    EXPECT_EQ(step.Evaluate(0.9f), 1.f);
    // A curve without keys evaluates to 0.
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.f);
}

// The later SetEase replaces the linear ease set by the helper. The curve's output is used as it
// is, not stretched to reach 1, so a curve ending at 0.5 leaves the tween at half of its end
// value.
TEST_F(TweenTest, CurveEasesOverTheSpanOfItsKeys) {
    float v = 0.f;
    // Keys from time 0 to 2: the tween reads the curve at 2 × its progress.
    Linear(v, 10.f, 1.f).SetEase(AnimationCurve::Linear(0.f, 0.f, 2.f, 0.5f));
    Step(0.5);
    EXPECT_NEAR(v, 2.5f, kTol);  // curve(1) = 0.25
    Step(0.5);
    EXPECT_NEAR(v, 5.f, kTol);  // the curve ends at 0.5: the end value is what the curve says
}

// ---- timing ----

TEST_F(TweenTest, FloatTweenAdvancesWithFrameTimeAndCompletes) {
    // 8 units over 1 s in frames of 0.25 s are 2 units a frame. In the fourth frame the last value
    // is written, both callbacks run once and the handle goes inactive.
    float v = 0.f;
    int completed = 0, killed = 0;
    Tween t = Linear(v, 8.f, 1.f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    const float expected[] = {2.f, 4.f, 6.f, 8.f};
    for (float e : expected) {
        EXPECT_TRUE(t.IsActive());
        Step(0.25);
        EXPECT_NEAR(v, e, kTol);
    }
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    Step(0.25);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Built without the helper, which would set a linear ease. Half way through, the result is 1 -
// 0.5² = 0.75.
TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float v = 0.f;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f);
    Step(0.5);
    EXPECT_NEAR(v, 0.75f, kTol);
}

TEST_F(TweenTest, DelayWaitsBeforeStartAndReadsStartValueThen) {
    float v = 0.f;
    int starts = 0;
    // The start value is not read here but when the delay has run out, at 0.5 s. By then v is 2,
    // so the tween covers 8 units and not 10.
    Linear(v, 10.f, 1.f).SetDelay(0.5f).OnStart([&] { ++starts; });
    Step(0.25);
    v = 2.f;  // changed during the delay: the tween starts from here
    EXPECT_EQ(starts, 0);
    Step(0.25);  // the delay is over: started, at its start value
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(v, 2.f, kTol);
    Step(0.25);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(v, 4.f, kTol);  // 2 + 8 × 0.25
    Step(0.75);
    EXPECT_NEAR(v, 10.f, kTol);
}

// A frame that reaches beyond the delay is split. If the rest were thrown away, every delayed
// tween would lag by up to one frame.
TEST_F(TweenTest, DelayLeftoverCountsTowardsTheTween) {
    float v = 0.f;
    Linear(v, 1.f, 1.f).SetDelay(0.1f);
    Step(0.25);  // 0.1 of delay, 0.15 of tween
    EXPECT_NEAR(v, 0.15f, kTol);
}

struct LoopCase {
    const char* name;
    // How often the tween plays in all, not how often it repeats after the first time.
    int loops;
    LoopType type;
    std::vector<float> values;  // at every 0.25 s frame
};

// Restart jumps back to 0, yoyo runs every second loop backwards, and incremental goes on from
// where the last loop ended. Two yoyo loops therefore end at 0, while three end at 10.
TEST_F(TweenTest, LoopsRestartYoyoIncremental) {
    const LoopCase cases[] = {
        {"restart", 2, LoopType::Restart, {2.5f, 5.f, 7.5f, 0.f, 2.5f, 5.f, 7.5f, 10.f}},
        {"yoyo", 2, LoopType::Yoyo, {2.5f, 5.f, 7.5f, 10.f, 7.5f, 5.f, 2.5f, 0.f}},
        {"incremental", 2, LoopType::Incremental, {2.5f, 5.f, 7.5f, 10.f, 12.5f, 15.f, 17.5f, 20.f}},
        {"yoyo 3", 3, LoopType::Yoyo, {5.f, 10.f, 5.f, 0.f, 5.f, 10.f}},
    };
    for (const LoopCase& c : cases) {
        // Clears what the last round left behind, because a tween holds a reference to that
        // round's v.
        Tweens::Reset();
        float v = 0.f;
        int completed = 0;
        // The three-loop case has six values: 3 × 0.5 s is 1.5 s, or six frames of 0.25 s. The
        // others need 2 × 1 s, or eight frames.
        float duration = c.loops == 3 ? 0.5f : 1.f;
        Tween t = Linear(v, 10.f, duration).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
        for (size_t i = 0; i < c.values.size(); ++i) {
            Step(0.25);
            // A frame landing exactly on a loop boundary shows the next loop's start, except at
            // the very end, which shows the last loop's end.
            EXPECT_NEAR(v, c.values[i], kTol) << c.name << " frame " << i + 1;
        }
        EXPECT_FALSE(t.IsActive()) << c.name;
        EXPECT_EQ(completed, 1) << c.name;
    }
}

TEST_F(TweenTest, InfiniteLoopsNeverComplete) {
    float v = 0.f;
    int completed = 0;
    Tween t = Linear(v, 1.f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    // A tween without an end has no total length, and -1 stands for that.
    EXPECT_EQ(t.Duration(true), -1.f);
    // 1000 frames of 0.1 s are 100 s, or 200 loops of 0.5 s. Loops count from 0, so an even number
    // runs forwards.
    Step(0.1, 1000);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_GE(v, 0.f);
    EXPECT_LE(v, 1.f);
    Step(0.25);  // 100.25 s: loop 200 (forward), half way
    // The wider tolerance allows for the rounding that builds up over a thousand steps.
    EXPECT_NEAR(v, 0.5f, 1e-3f);
}

// The end is taken as start plus offset: from x 2 by 1 to 3, with y untouched at 1. A negative
// offset works the same way, from 5 by -2 to 3.
TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    GameObject* o = GameObject::Create("o");
    Transform& tr = o->GetTransform();
    tr.SetLocalPosition({2, 1, 0});
    Tweens::LocalMove(tr, {1, 0, 0}, 1.f).SetRelative().SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_NEAR(tr.LocalPosition().x, 2.5f, kTol);
    Step(0.5);
    EXPECT_NEAR(tr.LocalPosition().x, 3.f, kTol);
    EXPECT_NEAR(tr.LocalPosition().y, 1.f, kTol);

    float v = 5.f;
    Linear(v, -2.f, 1.f).SetRelative();
    Step(1.0);
    EXPECT_NEAR(v, 3.f, kTol);
}

TEST_F(TweenTest, IgnoreTimeScaleKeepsRunningAtTimeScaleZero) {
    Time::SetTimeScale(0.f);
    float scaled = 0.f, unscaled = 0.f;
    Linear(scaled, 1.f, 1.f);
    Linear(unscaled, 1.f, 1.f).SetIgnoreTimeScale();
    Step(0.5);
    EXPECT_EQ(scaled, 0.f);
    EXPECT_NEAR(unscaled, 0.5f, kTol);
    Time::SetTimeScale(0.5f);
    Step(0.5);
    EXPECT_NEAR(scaled, 0.25f, kTol);
    EXPECT_NEAR(unscaled, 1.f, kTol);
}

// A paused tween is still active, so it keeps its place and its progress. The four frames in
// between would have been enough to finish it; after Play it goes on from 0.25 as if they had not
// happened.
TEST_F(TweenTest, PausedTweenHoldsUntilPlayed) {
    float v = 0.f;
    Tween t = Linear(v, 1.f, 1.f);
    Step(0.25);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    Step(0.25, 4);
    EXPECT_NEAR(v, 0.25f, kTol);
    t.Play();
    Step(0.25);
    EXPECT_NEAR(v, 0.5f, kTol);
}

// Creating the tween does not touch the value, even with nothing to wait for. The first tick sets
// the exact end value, with no division by the zero duration showing in the result, and completes
// it.
TEST_F(TweenTest, ZeroDurationTweenSetsTheEndValueOnItsFirstUpdate) {
    float v = 0.f;
    int completed = 0;
    Linear(v, 1.f, 0.f).OnComplete([&] { ++completed; });
    EXPECT_EQ(v, 0.f);
    Step(1.0 / 60);
    EXPECT_EQ(v, 1.f);
    EXPECT_EQ(completed, 1);
}

// ---- ending tweens ----

struct KillCase {
    // Whether the kill first brings the tween to its end, and what value and how many completion
    // calls that gives when it is a quarter done.
    bool complete;
    float expectedValue;
    int expectedCompletes;
};

TEST_F(TweenTest, KillByTargetWithAndWithoutCompleting) {
    for (const KillCase& c : {KillCase{false, 0.25f, 0}, KillCase{true, 1.f, 1}}) {
        // The tween named keep is still running when a round ends and refers to that round's w. It
        // has to be removed before the next tick.
        Tweens::Reset();
        int target = 0, other = 0;
        float v = 0.f, w = 0.f;
        int completes = 0, kills = 0;
        Tween t = Linear(v, 1.f, 1.f).SetTarget(&target).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        Tween keep = Linear(w, 1.f, 1.f).SetTarget(&other);
        Step(0.25);
        EXPECT_TRUE(Tweens::IsTweening(&target));
        // The return value counts the tweens that were ended, here the one with this target. The
        // pointer just serves as a key for finding it.
        EXPECT_EQ(Tweens::Kill(&target, c.complete), 1);
        EXPECT_FALSE(t.IsActive());
        EXPECT_FALSE(Tweens::IsTweening(&target));
        EXPECT_NEAR(v, c.expectedValue, kTol) << "complete " << c.complete;
        EXPECT_EQ(completes, c.expectedCompletes) << "complete " << c.complete;
        // OnKill runs in both cases, whereas OnComplete runs only if the tween was completed.
        EXPECT_EQ(kills, 1);
        Step(0.25);
        EXPECT_NEAR(v, c.expectedValue, kTol);  // no further writes
        EXPECT_TRUE(keep.IsActive());
        EXPECT_NEAR(w, 0.5f, kTol);
    }
}

// Tweens made for a transform have it as their target without SetTarget, so a single Kill finds
// both the scale and the move.
TEST_F(TweenTest, KillByTargetTransformAndHandleCalls) {
    GameObject* o = GameObject::Create("o");
    Transform& tr = o->GetTransform();
    Tween a = Tweens::LocalScale(tr, 2.f, 1.f);
    Tween b = Tweens::LocalMove(tr, {1, 1, 1}, 1.f);
    EXPECT_EQ(Tweens::ActiveCount(), 2);
    EXPECT_EQ(Tweens::Kill(&tr), 2);
    EXPECT_FALSE(a.IsActive() || b.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    float v = 0.f;
    Tween c = Linear(v, 3.f, 1.f);
    // Jumps to the end value within the call, without a tick, although the tween had not even
    // started.
    c.Complete();
    EXPECT_EQ(v, 3.f);
    EXPECT_FALSE(c.IsActive());
    c.Kill();  // on an inactive handle: nothing
    Tween none;
    EXPECT_FALSE(none.IsActive());
    // Calls on an empty handle do nothing and still return a handle, so a chain needs no check for
    // null.
    none.SetDelay(1.f).Kill();
}

// Ids can be text or numbers. The second kill asks for completion, so b jumps to 1, while a was
// ended before its first tick and stays at 0.
TEST_F(TweenTest, KillByIdTextAndNumber) {
    float a = 0.f, b = 0.f, c = 0.f;
    Linear(a, 1.f, 1.f).SetId("pulse");
    Linear(b, 1.f, 1.f).SetId(7);
    Linear(c, 1.f, 1.f).SetId("other");
    EXPECT_EQ(Tweens::KillById("pulse"), 1);
    EXPECT_EQ(Tweens::KillById(7, true), 1);
    EXPECT_EQ(Tweens::KillById(8), 0);
    EXPECT_EQ(b, 1.f);
    Step(0.5);
    EXPECT_EQ(a, 0.f);
    EXPECT_NEAR(c, 0.5f, kTol);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, LinkedObjectDestroyedMidTweenStopsSilently) {
    // This test runs the real frame loop, because freeing a destroyed object is part of a frame.
    // Without Install the loop would not tick the tweens.
    Tweens::Install();
    GameObject* o = GameObject::Create("o");
    int writes = 0, completes = 0, kills = 0;
    // A tween on a transform stops with its object by itself. The one further down writes to a
    // plain variable and knows about the object only through SetLink.
    Tween move = Tweens::LocalMove(o->GetTransform(), {5, 0, 0}, 1.f)
                     .OnUpdate([&] { ++writes; })
                     .OnComplete([&] { ++completes; })
                     .OnKill([&] { ++kills; });
    float v = 0.f;
    int setterCalls = 0;
    Tweens::To([&] { return v; }, [&](float x) { v = x; ++setterCalls; }, 1.f, 1.f).SetLink(o);
    FrameLoop::RunFrame();
    FrameLoop::RunFrame();
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(setterCalls, 2);
    GameObject::Destroy(o);
    FrameLoop::RunFrame();  // the object is freed at the end of this frame
    // 120 frames are 2 s, twice the duration, so a tween that had survived would have written and
    // completed by now.
    for (int i = 0; i < 120; ++i) FrameLoop::RunFrame();
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(setterCalls, 2);
    EXPECT_EQ(completes, 0);
    // Losing the linked object is not the same as being killed: neither OnComplete nor OnKill
    // runs.
    EXPECT_EQ(kills, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    move.Complete();  // the handle no longer reaches the freed transform
}

TEST_F(TweenTest, LinkedTweenInsideSequenceStopsTheSequence) {
    GameObject* o = GameObject::Create("o");
    Transform& tr = o->GetTransform();
    int callbacks = 0;
    // The sequence has no link of its own; it stops because a tween inside it lost its object. The
    // callback at 0.5 s must not run even though another full second is stepped through.
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalScale(tr, 2.f, 0.5f)).AppendCallback([&] { ++callbacks; });
    Step(0.25);
    GameObject::Destroy(o);
    // Step runs no frame loop, so the destroyed object has to be freed by hand.
    World::FreeDestroyed();
    Step(0.25, 4);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(callbacks, 0);
}

// ---- sequences ----

TEST_F(TweenTest, SequenceAppendJoinInsertTiming) {
    // On the sequence's timeline a covers 0 to 1, b 0 to 0.5, d 0.5 to 0.75 and c 1 to 2. The
    // interval covers 2 to 2.5, and the callback sits at 2.5.
    std::vector<std::pair<std::string, double>> starts;
    // Makes a callback that records a name together with the game time of the tick in which it
    // ran.
    auto track = [&](const char* name) { return [&starts, name] { starts.emplace_back(name, Time::GameTime()); }; };
    float a = 0.f, b = 0.f, c = 0.f, d = 0.f;
    int done = 0;
    double callbackAt = -1.0;
    Sequence s = Tweens::NewSequence();
    // Append places a tween at the current end, and Join places it beside the one appended last.
    // Insert uses a fixed time, and since d ends at 0.75 it does not move the end, so the interval
    // still begins at 2.
    s.Append(Linear(a, 1.f, 1.f).OnStart(track("a")))
        .Join(Linear(b, 1.f, 0.5f).OnStart(track("b")))     // with a, at 0
        .Append(Linear(c, 1.f, 1.f).OnStart(track("c")))    // after a, at 1
        .Insert(0.5f, Linear(d, 1.f, 0.25f).OnStart(track("d")))
        .AppendInterval(0.5f)
        .AppendCallback([&] { callbackAt = Time::GameTime(); })
        .OnComplete([&] { ++done; });
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // the children are the sequence's now

    Step(0.25);
    EXPECT_NEAR(a, 0.25f, kTol);
    EXPECT_NEAR(b, 0.5f, kTol);
    EXPECT_EQ(c, 0.f);
    Step(0.25);  // 0.5: d starts
    EXPECT_NEAR(b, 1.f, kTol);
    EXPECT_NEAR(d, 0.f, kTol);
    Step(0.25);  // 0.75
    EXPECT_NEAR(d, 1.f, kTol);
    // From 0.75 to 1.25 in a single step, across the point where a ends and c begins. Both must
    // come out right: a at its end and c a quarter in.
    Step(0.5);  // 1.25
    EXPECT_NEAR(a, 1.f, kTol);
    EXPECT_NEAR(c, 0.25f, kTol);
    Step(0.75);  // 2.0: c ends, the interval runs
    EXPECT_NEAR(c, 1.f, kTol);
    EXPECT_LT(callbackAt, 0.0);
    EXPECT_EQ(done, 0);
    Step(0.5);  // 2.5
    EXPECT_NEAR(callbackAt, 2.5, 1e-6);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(s.IsActive());

    ASSERT_EQ(starts.size(), 4u);
    // The times are those of the first tick at or after each start. a and b begin at 0 but the
    // first tick is at 0.25, and c begins at 1, between the ticks at 0.75 and 1.25.
    const std::pair<std::string, double> expected[] = {{"a", 0.25}, {"b", 0.25}, {"d", 0.5}, {"c", 1.25}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(starts[i].first, expected[i].first);
        EXPECT_NEAR(starts[i].second, expected[i].second, 1e-6) << expected[i].first;
    }
}

TEST_F(TweenTest, SequenceOfTweensOnOneValueStartsEachFromWhereTheLastEnded) {
    // Scale x up to 1.2 and back: the second tween reads 1.2 when it starts.
    GameObject* o = GameObject::Create("o");
    Transform& tr = o->GetTransform();
    // Each child reads its start value when its turn comes. If both read it on creation, the
    // second would go from 1 to 1 and the scale would jump at 0.5 s.
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalScale(tr, Vector3{1.2f, 1.f, 1.2f}, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalScale(tr, Vector3{1.f, 1.f, 1.f}, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Restart);
    Step(0.25);
    EXPECT_NEAR(tr.LocalScale().x, 1.1f, kTol);
    Step(0.5);
    EXPECT_NEAR(tr.LocalScale().x, 1.1f, kTol);  // on the way back
    EXPECT_NEAR(tr.LocalScale().y, 1.f, kTol);
    Step(0.5);  // 1.25: second loop, a quarter in
    EXPECT_NEAR(tr.LocalScale().x, 1.1f, kTol);
    // 2.0 s in all, the end of the second loop. Restart plays up and down again, so the scale ends
    // at 1.
    Step(0.75);
    EXPECT_NEAR(tr.LocalScale().x, 1.f, kTol);
    EXPECT_FALSE(s.IsActive());
}

// One pass lasts 1 s, and the second runs the timeline in reverse: b goes back to 0 by 1.5 s, and
// then a by 2 s. While one child moves, the other holds the value at its nearer end.
TEST_F(TweenTest, SequenceYoyoPlaysBackwards) {
    float a = 0.f, b = 0.f;
    std::vector<double> calls;
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(a, 1.f, 0.5f))
        .AppendCallback([&] { calls.push_back(Time::GameTime()); })
        .Append(Linear(b, 1.f, 0.5f));
    s.SetLoops(2, LoopType::Yoyo);
    const float expectA[] = {0.5f, 1.f, 1.f, 1.f, 1.f, 1.f, 0.5f, 0.f};
    const float expectB[] = {0.f, 0.f, 0.5f, 1.f, 0.5f, 0.f, 0.f, 0.f};
    for (int i = 0; i < 8; ++i) {
        Step(0.25);
        EXPECT_NEAR(a, expectA[i], kTol) << "frame " << i + 1;
        EXPECT_NEAR(b, expectB[i], kTol) << "frame " << i + 1;
    }
    EXPECT_FALSE(s.IsActive());
    // The callback sits at 0.5 on the timeline. The way back reaches that point after 1 + 0.5 =
    // 1.5 s.
    ASSERT_EQ(calls.size(), 2u);  // passed forwards, then backwards
    EXPECT_NEAR(calls[0], 0.5, 1e-6);
    EXPECT_NEAR(calls[1], 1.5, 1e-6);
}

TEST_F(TweenTest, SequenceOptionsDelayKillAndRefusedLateAdds) {
    float a = 0.f;
    int inserted = 0;
    Sequence s = Tweens::NewSequence();
    // The delay holds back the whole sequence, including the callback at time 0. The target is set
    // on the sequence itself, so Kill(&a) finds it as one unit.
    s.InsertCallback(0.f, [&] { ++inserted; }).Append(Linear(a, 1.f, 1.f)).SetDelay(0.5f).SetTarget(&a);
    Step(0.25);
    EXPECT_EQ(inserted, 0);
    // 0.75 s in all, less the delay of 0.5 s, puts the sequence at 0.25.
    Step(0.5);
    EXPECT_EQ(inserted, 1);
    EXPECT_NEAR(a, 0.25f, kTol);
    float late = 0.f;
    Tween extra = Linear(late, 1.f, 1.f);
    s.Append(extra);  // refused: the sequence started; the tween stays on its own
    EXPECT_TRUE(extra.IsActive());
    EXPECT_TRUE(Tweens::IsTweening(&a));
    EXPECT_EQ(Tweens::Kill(&a, true), 1);
    EXPECT_EQ(a, 1.f);
    // Completing does not repeat a callback that has already been passed.
    EXPECT_EQ(inserted, 1);
    // The one left is extra, which the sequence did not take over.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

// A child's delay becomes part of the timeline: 0.25 + 0.5 + 1 = 1.75 s. At 0.5 s the first child
// has run for 0.25 of its 0.5 s and stands at half.
TEST_F(TweenTest, ChildDelayTakesItsPlaceInTheSequenceAndCompleteRunsToTheEnd) {
    float a = 0.f, b = 0.f;
    int callbacks = 0, completes = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(a, 1.f, 0.5f).SetDelay(0.25f))  // 0.25..0.75
        .Append(Linear(b, 1.f, 1.f))                 // 0.75..1.75
        .AppendCallback([&] { ++callbacks; })
        .OnComplete([&] { ++completes; });
    EXPECT_FLOAT_EQ(s.Duration(), 1.75f);
    Step(0.25);
    EXPECT_NEAR(a, 0.f, kTol);
    Step(0.25);
    EXPECT_NEAR(a, 0.5f, kTol);
    // Completing runs the rest of the timeline in one go, so b goes to its end without having
    // started, and the callback on the way is called.
    s.Complete();
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(s.IsActive());
}

// The target is set two levels down, on a tween in s, which is itself in outer. A child cannot be
// taken out alone, so the outermost sequence ends with all it holds and counts as one kill.
TEST_F(TweenTest, KillTargetOfANestedTweenKillsItsSequence) {
    int target = 0;
    float a = 0.f, b = 0.f;
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(a, 1.f, 1.f).SetTarget(&target)).Join(Linear(b, 1.f, 1.f));
    Sequence outer = Tweens::NewSequence();
    outer.AppendInterval(0.1f).Append(s);
    Step(0.5);
    EXPECT_TRUE(Tweens::IsTweening(&target));
    EXPECT_EQ(Tweens::Kill(&target), 1);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// ---- counters, delayed calls, rotation, shakes ----

TEST_F(TweenTest, IntegerCounterGivesEachNewValueOnce) {
    std::vector<int> seen;
    // The setter is called only when the rounded value differs from the last one given, so twelve
    // frames produce four calls. The starting value counts as new if the first tick still rounds
    // to it, as 0 does here.
    Tweens::ToInt(0, 3, 1.f, [&](int v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Step(0.1, 12);
    // 0.3→0, 0.6→1, 0.9→1, 1.2→1, 1.5→2, ..., 2.7→3, 3.0→3
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));

    seen.clear();
    Tweens::ToInt(50, 40, 0.5f, [&](int v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Step(0.125, 4);
    // Counting down from 50, each frame takes 2.5: 47.5, 45, 42.5 and 40. The 50 itself is not
    // reported, because the first tick has already moved on to 48.
    EXPECT_EQ(seen, (std::vector<int>{48, 45, 43, 40}));  // 47.5 rounds away from zero
}

// At half speed one second of game time takes two seconds of unscaled time. The unscaled call
// therefore comes in the fourth frame of 0.25 s and the scaled one in the eighth.
TEST_F(TweenTest, DelayedCallFollowsGameTimeOrUnscaledTime) {
    Time::SetTimeScale(0.5f);
    double gameCall = -1.0, realCall = -1.0;
    Tweens::DelayedCall(1.f, [&] { gameCall = Time::UnscaledTime(); });
    Tweens::DelayedCall(1.f, [&] { realCall = Time::UnscaledTime(); }, true);
    Step(0.25, 3);
    EXPECT_LT(realCall, 0.0);
    Step(0.25);
    EXPECT_NEAR(realCall, 1.0, 1e-9);
    EXPECT_LT(gameCall, 0.0);
    Step(0.25, 3);
    EXPECT_LT(gameCall, 0.0);
    Step(0.25);
    EXPECT_NEAR(gameCall, 2.0, 1e-9);

    Time::SetTimeScale(0.f);
    int frozen = 0, unscaled = 0;
    Tweens::DelayedCall(0.025f, [&] { ++frozen; });
    Tweens::DelayedCall(0.025f, [&] { ++unscaled; }, true);
    // One second at time scale 0: far longer than either wait, yet the call on game time must not
    // come.
    Step(1.0 / 60, 60);
    EXPECT_EQ(frozen, 0);
    EXPECT_EQ(unscaled, 1);
}

TEST_F(TweenTest, LocalRotateTakesTheShortWayAndRotateAroundTurnsFully) {
    GameObject* o = GameObject::Create("o");
    Transform& tr = o->GetTransform();
    Tweens::LocalRotate(tr, {0, 0, 350}, 1.f).SetEase(Ease::Linear);
    Step(0.5);
    Vector3 right = tr.LocalRotation() * Vector3{1, 0, 0};
    // Turns the rotated x axis back into an angle about z, in degrees.
    float angle = std::atan2(right.y, right.x) * Mathf::Rad2Deg;
    EXPECT_NEAR(angle, -5.f, 1e-3f);  // half of -10, not half of 350
    // Lets the first tween finish before the rotation is reset below; otherwise it would go on
    // writing to the same transform.
    Step(0.5);

    tr.SetLocalRotation(Quaternion::Identity());
    // This one turns by an angle about an axis and not towards a target rotation. 360° ends where
    // it began, so a tween between two rotations would not move at all.
    Tween turn = Tweens::LocalRotateAround(tr, Vector3::Up(), 360.f, 1.f).SetEase(Ease::Linear);
    Step(0.25);
    Vector3 f = tr.LocalRotation() * Vector3{1, 0, 0};
    // Just the size of z is checked, so the test does not fix the direction of the turn.
    EXPECT_NEAR(std::fabs(f.z), 1.f, 1e-4f);  // a quarter turn about up
    Step(0.25);
    f = tr.LocalRotation() * Vector3{1, 0, 0};
    EXPECT_NEAR(f.x, -1.f, 1e-4f);  // half a turn
    Step(0.5);
    f = tr.LocalRotation() * Vector3{1, 0, 0};
    EXPECT_NEAR(f.x, 1.f, 1e-4f);  // all the way round
    EXPECT_FALSE(turn.IsActive());
}

TEST_F(TweenTest, ShakeStaysWithinStrengthEndsOnStartAndRepeatsWithTheSeed) {
    GameObject* o = GameObject::Create("o");
    Transform& tr = o->GetTransform();
    const Vector3 start{1, 2, 0};
    auto run = [&](uint64_t seed) {
        // Seeding comes before the shake is created, so its random numbers follow from the seed
        // alone, wherever they are drawn.
        Random::InitState(static_cast<uint32_t>(seed));
        tr.SetLocalPosition(start);
        Tweens::ShakePosition(tr, 0.5f, Vector3{0.015f, 0.015f, 0.f}, 10, 90.f, true);
        std::vector<Vector3> path;
        // 30 frames of 1/60 s are exactly the 0.5 s of the shake, so the last one must put the
        // transform back on its start.
        for (int i = 0; i < 30; ++i) {
            Step(1.0 / 60);
            Vector3 off = tr.LocalPosition() - start;
            EXPECT_LE(std::fabs(off.x), 0.015f + 1e-6f);
            EXPECT_LE(std::fabs(off.y), 0.015f + 1e-6f);
            // A strength of 0 on z must leave that axis exactly alone, hence equality without a
            // tolerance.
            EXPECT_EQ(off.z, 0.f);
            path.push_back(off);
        }
        EXPECT_NEAR(Vector3::Distance(tr.LocalPosition(), start), 0.f, 1e-6f);
        EXPECT_FALSE(Tweens::IsTweening(&tr));
        return path;
    };
    std::vector<Vector3> first = run(42), again = run(42), other = run(43);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    // A shake that did not move would pass all the limits above, so the largest offset has to be
    // clearly above zero.
    float moved = 0.f;
    for (const Vector3& p : first) moved = std::max(moved, p.Magnitude());
    EXPECT_GT(moved, 0.005f);

    tr.SetLocalScale({1, 1, 1});
    Tweens::ShakeScale(tr, 0.3f, 0.2f);
    tr.SetLocalRotation(Quaternion::Identity());
    Tweens::ShakeRotation(tr, 0.3f, Vector3{0, 0, 20});
    // A third of the way into the 0.3 s, the scale must be off its start. The three frames that
    // follow go past the end, and both transform parts must be back.
    Step(0.1);
    EXPECT_NE(tr.LocalScale(), Vector3::One());
    Step(0.1, 3);
    EXPECT_NEAR(tr.LocalScale().x, 1.f, 1e-6f);
    EXPECT_NEAR((tr.LocalRotation() * Vector3{1, 0, 0}).x, 1.f, 1e-6f);
}

// Every component runs on its own from 0 to its end, so half way each holds half of it: 4 gives 2,
// 6 gives 3, and a green of 0.5 gives 0.25.
TEST_F(TweenTest, VectorAndColourTweens) {
    Vector2 v2{0, 0};
    Vector3 v3{0, 0, 0};
    Color col{0, 0, 0, 0};
    Tweens::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{2, 4}, 1.f).SetEase(Ease::Linear);
    Tweens::To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{2, 4, 6}, 1.f).SetEase(Ease::Linear);
    Tweens::To([&] { return col; }, [&](Color c) { col = c; }, Color{1, 0.5f, 0, 1}, 1.f).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_NEAR(v2.y, 2.f, kTol);
    EXPECT_NEAR(v3.z, 3.f, kTol);
    EXPECT_NEAR(col.g, 0.25f, kTol);
    EXPECT_NEAR(col.a, 0.5f, kTol);
}

// The child starts at the parent's place, world x 10. Half way to 12 is 11, which is 1 in the
// parent's space: the tween works in world space and the transform converts.
TEST_F(TweenTest, WorldMoveUnderAMovedParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    GameObject* child = GameObject::Create("child", parent);
    Tweens::Move(child->GetTransform(), {12, 2, 0}, 1.f).SetEase(Ease::Linear);
    Step(0.5);
    Vector3 world = child->GetTransform().Position();
    EXPECT_NEAR(world.x, 11.f, kTol);
    EXPECT_NEAR(world.y, 1.f, kTol);
    EXPECT_NEAR(child->GetTransform().LocalPosition().x, 1.f, kTol);
}

// ---- callbacks ----

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndKillsOnlyItsTween) {
    std::vector<std::string> errors;
    auto logged = Log::Subscribe([&](const LogEntry& e) {
        if (e.level == LogLevel::Exception || e.level == LogLevel::Error) errors.push_back(e.text);
    });
    // The errors are intended, so they are kept off the test output. The subscription still
    // receives them.
    Log::SetStderr(false);
    float a = 0.f, b = 0.f;
    Tween bad = Linear(a, 1.f, 1.f).OnUpdate([] { throw std::runtime_error("boom in update"); });
    Tween good = Linear(b, 1.f, 1.f);
    Tween badSetter = Tweens::To([] { return 0.f; }, [](float) { throw std::runtime_error("bad setter"); }, 1.f, 1.f);
    Step(0.25, 2);
    Log::SetStderr(true);
    logged.Reset();
    EXPECT_FALSE(bad.IsActive());
    EXPECT_FALSE(badSetter.IsActive());
    EXPECT_TRUE(good.IsActive());
    EXPECT_NEAR(b, 0.5f, kTol);
    // Two frames were run but each error came once, because a tween is killed by its first
    // exception and is not updated again.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("boom in update"), std::string::npos);
    EXPECT_NE(errors[1].find("bad setter"), std::string::npos);
}

// Changes the set of tweens while it is being walked. A tween killed during the tick must not run
// any more in it, even if its turn was still to come, and a new one waits for the next tick.
TEST_F(TweenTest, CreatingAndKillingFromCallbacksDuringTick) {
    float a = 0.f, b = 0.f, c = 0.f;
    Tween later;
    Tween spawned;
    int spawnedCompletes = 0;
    Tween first = Linear(a, 1.f, 0.5f).OnUpdate([&] {
        later.Kill();  // a tween after this one in the same frame
        // Without the second condition a new tween would be spawned again after the first had
        // completed.
        if (!spawned.IsActive() && spawnedCompletes == 0)
            spawned = Linear(c, 1.f, 0.25f).OnComplete([&] { ++spawnedCompletes; });
    });
    first.OnComplete([&] {
        first.Kill();  // already ending: harmless
        Tweens::Kill(&a);
        // Even with a delay of 0 the call is not made in the tick that creates it. It comes in the
        // next one, where b becomes 42.
        Tweens::DelayedCall(0.f, [&] { b = 42.f; });
    });
    later = Linear(b, 1.f, 1.f);
    // first comes before later in the update order, so its callback kills later before that has
    // written anything, and b stays at 0.
    Step(0.25);
    EXPECT_FALSE(later.IsActive());
    EXPECT_EQ(b, 0.f);
    EXPECT_TRUE(spawned.IsActive());
    EXPECT_EQ(c, 0.f);  // starts in the next frame
    Step(0.25);
    EXPECT_NEAR(c, 1.f, kTol);
    EXPECT_EQ(spawnedCompletes, 1);
    EXPECT_FALSE(first.IsActive());
    Step(0.25);
    EXPECT_EQ(b, 42.f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TweenStartedByACompletedOneSurvivesTheSameKill) {
    // Hide-then-show on one target: completing the hide starts the show, which the kill spares.
    GameObject* o = GameObject::Create("button");
    Transform& tr = o->GetTransform();
    Tween show;
    Tweens::LocalScale(tr, 0.f, 0.4f).OnComplete([&] { show = Tweens::LocalScale(tr, 1.f, 0.4f); });
    // The count covers the tweens that existed when the kill began. The show tween has the same
    // target but is created by the completion callback during the call.
    EXPECT_EQ(Tweens::Kill(&tr, true), 1);
    EXPECT_EQ(tr.LocalScale().x, 0.f);
    EXPECT_TRUE(show.IsActive());
    Step(0.4);
    EXPECT_NEAR(tr.LocalScale().x, 1.f, kTol);
}

// The callback sits at time 0, ahead of the tween, and removes the sequence while it is being
// updated. The tween behind it must not be touched afterwards, so a stays at 0 although the frame
// had 0.25 s to give.
TEST_F(TweenTest, SequenceKilledFromItsOwnCallback) {
    float a = 0.f;
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([&] { s.Kill(); Tweens::Reset(); }).Append(Linear(a, 1.f, 1.f));
    Step(0.25);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(a, 0.f);
    Step(0.25);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, InstallDrivesTweensOncePerFrameEvenWhenRepeated) {
    Tweens::Install();
    // A second hook would update the tweens twice a frame and give 2/60 after one frame.
    Tweens::Install();
    float v = 0.f;
    Linear(v, 1.f, 1.f);
    FrameLoop::RunFrame();  // headless clock: 1/60 s
    EXPECT_NEAR(v, 1.f / 60, kTol);
    // Removes the hook but not the tween, which stands still for a frame and goes on after the
    // next Install. The missed frame is not made up for: the value ends at 2/60 and not 3/60.
    FrameLoop::Reset();
    FrameLoop::RunFrame();  // hooks cleared: no tween update
    EXPECT_NEAR(v, 1.f / 60, kTol);
    Tweens::Install();
    FrameLoop::RunFrame();
    EXPECT_NEAR(v, 2.f / 60, kTol);
}

}  // namespace
