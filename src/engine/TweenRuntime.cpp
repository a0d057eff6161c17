// The tween runtime: start values, the value at a point of the timeline, one frame of a
// top-level tween, completion, and the frame hook that advances every tween.
#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/FrameLoop.h"
#include "engine/ProcessState.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/TweenData.h"

namespace Engine {
namespace TweenInternal {
namespace {

float RandomRange(float lo, float hi) { return Random::Range(lo, hi); }

// Rolls the offsets the shake passes through, about vibrato per second and at least two. With
// vibrato 10 over 0.5 seconds there are 5: four random kicks and a final zero one, which brings
// the value back to its start. With fadeOut the four are scaled by 1, 0.75, 0.5 and 0.25.
void BuildShake(TweenData& t) {
    int kicks = std::max(2, static_cast<int>(std::lround(t.vibrato * t.duration)));
    t.shake.assign(static_cast<size_t>(kicks), Vector3{});
    float azimuth = RandomRange(0.f, 360.f);
    for (int i = 0; i < kicks - 1; ++i) {
        // Each kick points roughly opposite the one before, off by up to randomness degrees.
        if (i > 0) azimuth += 180.f + RandomRange(-t.randomness, t.randomness);
        float elevation = Mathf::Clamp(RandomRange(-t.randomness, t.randomness), -90.f, 90.f);
        float az = azimuth * Mathf::Deg2Rad;
        float el = elevation * Mathf::Deg2Rad;
        Vector3 dir{std::cos(el) * std::cos(az), std::cos(el) * std::sin(az), std::sin(el)};
        float fade = t.fadeOut ? 1.f - static_cast<float>(i) / static_cast<float>(kicks - 1) : 1.f;
        t.shake[static_cast<size_t>(i)] = Vector3::Scale(dir, t.strength) * fade;
    }
}

// Brings an angle into the range above -180 up to and including 180: 270 becomes -90, and -180
// becomes 180.
float WrapDegrees(float d) {
    d = std::fmod(d, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d <= -180.f) d += 360.f;
    return d;
}

// Start plus change times eased progress, where k adds the finished loops of an incremental tween.
// From 0 with change 10, e 0.5 and k 2 gives 25.
Vector3 ValueV3(const TweenData& t, float e, float k) {
    return {t.a[0] + t.c[0] * (e + k), t.a[1] + t.c[1] * (e + k), t.a[2] + t.c[2] * (e + k)};
}

// Blends from the previous kick to the next, starting at zero. With 5 kicks, u 0.5 gives x 2.5,
// halfway from kick 1 to kick 2.
Vector3 ShakeOffset(const TweenData& t, float u) {
    const size_t n = t.shake.size();
    if (n == 0) return {};
    float x = Mathf::Clamp01(u) * static_cast<float>(n);
    // At u 1, x equals n, one past the last kick; the limit keeps the last segment with f at 1,
    // which lands on the final zero.
    size_t seg = std::min(n - 1, static_cast<size_t>(x));
    float f = x - static_cast<float>(seg);
    Vector3 from = seg == 0 ? Vector3{} : t.shake[seg - 1];
    return Vector3::LerpUnclamped(from, t.shake[seg], f);
}

// The delay and the start of a top-level tween; false while it waits (or once it ended).
// On true, dt is what is left of the frame after the delay.
bool StartAfterDelay(TweenData& t, double& dt) {
    // Checked while still waiting, so a tween whose object is gone does not sit out its delay.
    if (t.hasLink && !t.link.Get()) {
        KillData(t, true);
        return false;
    }
    if (t.delayElapsed < t.delay) {
        t.delayElapsed += dt;
        if (t.delayElapsed < t.delay) return false;
        // With a delay of 0.1, 0.08 already elapsed and a frame of 0.05, the remaining 0.03 goes
        // to the animation, so no time is lost.
        dt = t.delayElapsed - t.delay;
        t.delayElapsed = t.delay;
    }
    // Startup runs a getter and onStart runs user code; either may end the tween, so the result
    // reports whether it survived.
    Alive alive(t);
    if (!Startup(t)) {
        KillData(t, true);
        return false;
    }
    CallOnce(t.onStart);
    return alive();
}

// One frame of a top-level tween.
void Advance(TweenData& t, double dt) {
    if (!t.playing) {
        // A paused tween is still dropped when its linked object is gone.
        if (t.hasLink && !t.link.Get()) KillData(t, true);
        return;
    }
    if (!t.started && !StartAfterDelay(t, dt)) return;
    t.position += dt;
    // Sequences take the path below even mid-run, because Goto must place their children.
    // Zero-length tweens also go there, as their total is 0.
    if (t.position < t.total && t.kind != Kind::Sequence) {
        // The common case: a running tween within its loops.
        t.loopLocal += dt;
        if (t.loopLocal >= t.duration) {
            // A long frame can cross several loops. With duration 0.5 and loopLocal 1.2, wraps is
            // 2, leaving 0.2 in the loop; the index picks the yoyo direction and incremental
            // offset.
            double wraps = std::floor(t.loopLocal * t.invDuration);
            t.loopIndex += static_cast<int>(wraps);
            t.loopLocal -= wraps * t.duration;
        }
        ApplyValue(t, static_cast<float>(t.loopLocal * t.invDuration), t.loopIndex);
        // ApplyValue may have ended the tween, through a lost link or its setter, hence the alive
        // test.
        if (t.onUpdate && t.alive) t.onUpdate();
        return;
    }
    Alive alive(t);
    bool done = t.position >= t.total;
    // Stops exactly at the end, so an overshooting frame still applies the final value.
    if (done) t.position = t.total;
    Goto(t, t.position);
    if (!alive()) return;
    if (t.onUpdate) t.onUpdate();
    // The order at the end is final value, onUpdate, onComplete, onKill. Each step may end the
    // tween itself, in which case the rest is skipped.
    if (!alive() || !done) return;
    CallOnce(t.onComplete);
    if (alive()) KillData(t, false);
}

// Jumps to the end and runs the completion callbacks. A tween that has not started is started
// first, skipping what is left of its delay, so it has start values and onStart still precedes
// onComplete.
void CompleteData(TweenData& t) {
    Alive alive(t);
    if (!t.started) {
        if (!Startup(t)) {
            KillData(t, true);
            return;
        }
        CallOnce(t.onStart);
        if (!alive()) return;
    }
    double total = TotalDuration(t);
    // An endless tween has no final position, so the next loop boundary stands in. The loop length
    // cannot be zero here, because TotalDuration returns 0 for such tweens even when they loop
    // forever.
    if (std::isinf(total)) {
        double d = LoopDuration(t);
        total = (std::floor(t.position / d) + 1.0) * d;
    }
    t.position = total;
    Goto(t, total);
    if (!alive()) return;
    CallOnce(t.onComplete);
    if (alive()) KillData(t, false);
}

}  // namespace

float Eased(const TweenData& t, float u) {
    if (t.curve) {
        const AnimationCurve& curve = *t.curve;
        // Stretches progress over the curve's own time range: for a curve from 1 to 3, u 0.5 is
        // read at time 2.
        float span = curve.EndTime() - curve.StartTime();
        return curve.Evaluate(curve.StartTime() + u * span);
    }
    return EaseEvaluate(t.ease, u);
}

double LoopDuration(const TweenData& t) { return t.kind == Kind::Sequence ? t.seqDuration : t.duration; }

double TotalDuration(const TweenData& t) {
    double d = LoopDuration(t);
    // Tested before the loop count, so a zero-length tween ends at once even with endless loops.
    if (d <= 0.0) return 0.0;
    return t.loops < 0 ? kInfinite : d * t.loops;
}

double Span(const TweenData& t) { return t.delay + TotalDuration(t); }

// Captures the start value in a and works out the change in c, once, when the tween first runs.
// Returns false if the linked object is gone; the callers then kill the tween silently.
bool Startup(TweenData& t) {
    t.started = true;
    t.invDuration = t.duration > 0.f ? 1.0 / t.duration : 0.0;
    t.total = TotalDuration(t);
    // Must come before the switch, which reads through the transform.
    if (t.hasLink && !t.link.Get()) return false;
    Transform* tr = t.transform;
    switch (t.kind) {
        case Kind::Float: Store(t.a, std::get<1>(t.getter)()); break;
        case Kind::Vector2: Store(t.a, std::get<2>(t.getter)()); break;
        case Kind::Vector3: Store(t.a, std::get<3>(t.getter)()); break;
        case Kind::Color: Store(t.a, std::get<4>(t.getter)()); break;
        case Kind::Int:
            t.a[0] = static_cast<float>(t.intFrom);
            t.b[0] = static_cast<float>(t.intTo);
            // Returns before the shared step below, so relative does not apply to whole-number
            // tweens.
            t.c[0] = t.b[0] - t.a[0];
            return true;
        case Kind::LocalMove: Store(t.a, tr->LocalPosition()); break;
        case Kind::Move: Store(t.a, tr->Position()); break;
        case Kind::LocalScale: Store(t.a, tr->LocalScale()); break;
        case Kind::LocalRotate: {
            Store(t.a, tr->LocalEulerAngles());
            // Takes the short way round, from 350 to 10 as +20. A relative turn is used as given,
            // so 720 makes two turns.
            for (int i = 0; i < 3; ++i) t.c[i] = t.relative ? t.b[i] : WrapDegrees(t.b[i] - t.a[i]);
            return true;
        }
        case Kind::LocalRotateAround:
        case Kind::ShakeRotation: Store(t.a, tr->LocalRotation()); break;
        case Kind::ShakePosition: Store(t.a, tr->LocalPosition()); break;
        case Kind::ShakeScale: Store(t.a, tr->LocalScale()); break;
        case Kind::Empty:
        case Kind::Sequence: return true;
    }
    // Relies on the three shake kinds standing together in the enum, with position first and
    // rotation last.
    if (t.kind >= Kind::ShakePosition && t.kind <= Kind::ShakeRotation) {
        BuildShake(t);
        return true;
    }
    if (t.kind == Kind::LocalRotateAround) return true;
    // From 2 to 5 the change is 3; a relative 5 is itself the change and ends at 7.
    for (int i = 0; i < 4; ++i) t.c[i] = t.relative ? t.b[i] : t.b[i] - t.a[i];
    return true;
}

// Writes the value at progress u of the given loop. A lost link ends the whole root tween, not
// just this child.
void ApplyValue(TweenData& t, float u, int loop) {
    if (t.hasLink && !t.link.Get()) {
        KillData(Root(t), true);
        return;
    }
    // Odd loops run backwards. Flipping before easing retraces the same path: u 0.25 in loop 1
    // gives the value of u 0.75 in loop 0.
    if (t.loopType == LoopType::Yoyo && (loop & 1)) u = 1.f - u;
    float e = Eased(t, u);
    float k = t.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.f;
    Transform* tr = t.transform;
    switch (t.kind) {
        case Kind::Float: std::get<1>(t.setter)(t.a[0] + t.c[0] * (e + k)); break;
        case Kind::Vector2: std::get<2>(t.setter)(Vector2{t.a[0] + t.c[0] * (e + k), t.a[1] + t.c[1] * (e + k)}); break;
        case Kind::Vector3: std::get<3>(t.setter)(ValueV3(t, e, k)); break;
        case Kind::Color:
            std::get<4>(t.setter)(Color{t.a[0] + t.c[0] * (e + k), t.a[1] + t.c[1] * (e + k),
                                        t.a[2] + t.c[2] * (e + k), t.a[3] + t.c[3] * (e + k)});
            break;
        case Kind::Int: {
            int v = static_cast<int>(std::lround(t.a[0] + t.c[0] * (e + k)));
            // The setter is called when the rounded number changes; intPrimed makes sure the first
            // one is delivered even if it happens to equal intLast.
            if (t.intPrimed && v == t.intLast) break;
            t.intPrimed = true;
            t.intLast = v;
            std::get<5>(t.setter)(v);
            break;
        }
        case Kind::LocalMove: tr->SetLocalPosition(ValueV3(t, e, k)); break;
        case Kind::Move: tr->SetPosition(ValueV3(t, e, k)); break;
        case Kind::LocalScale: tr->SetLocalScale(ValueV3(t, e, k)); break;
        case Kind::LocalRotate: tr->SetLocalEulerAngles(ValueV3(t, e, k)); break;
        case Kind::LocalRotateAround: {
            Quaternion start{t.a[0], t.a[1], t.a[2], t.a[3]};
            // Computed from the start rotation each time, so rounding errors do not build up, and
            // multiplied on the right so the axis is in the transform's local space.
            tr->SetLocalRotation(start * Quaternion::AngleAxis(t.b[3] * (e + k), {t.b[0], t.b[1], t.b[2]}));
            break;
        }
        case Kind::ShakePosition: tr->SetLocalPosition(Vector3{t.a[0], t.a[1], t.a[2]} + ShakeOffset(t, e)); break;
        case Kind::ShakeScale: tr->SetLocalScale(Vector3{t.a[0], t.a[1], t.a[2]} + ShakeOffset(t, e)); break;
        case Kind::ShakeRotation: {
            Quaternion start{t.a[0], t.a[1], t.a[2], t.a[3]};
            tr->SetLocalRotation(start * Quaternion::Euler(ShakeOffset(t, e)));
            break;
        }
        case Kind::Empty:
        case Kind::Sequence: break;
    }
}

// Turns an absolute position into a loop and a time within it, then applies it.
void Goto(TweenData& t, double pos) {
    double d = LoopDuration(t);
    int loop = 0;
    double local = 0.0;
    if (d <= 0.0) {
        // A zero-length tween goes straight to the end of its last loop. With 4 yoyo loops that is
        // loop 3, which runs backwards and so lands on the start value.
        loop = t.loops > 0 ? t.loops - 1 : 0;
    } else {
        double total = TotalDuration(t);
        if (pos >= total) {
            // The very end belongs to the last loop. With duration 2 and 3 loops, position 6 is
            // loop 2 at time 2, not the start of a loop 3.
            loop = t.loops - 1;
            local = d;
        } else {
            double whole = std::floor(pos / d);
            // Capped because converting a double too large for an int is undefined.
            loop = static_cast<int>(std::min(whole, static_cast<double>(INT_MAX - 1)));
            local = pos - whole * d;
        }
    }
    t.loopIndex = loop;
    t.loopLocal = local;
    if (t.kind == Kind::Sequence) {
        GotoSequence(t, loop, d <= 0.0 ? 0.0 : local);
    } else {
        ApplyValue(t, d <= 0.0 ? 1.f : static_cast<float>(local / d), loop);
    }
}

// Ends the outermost tween, so a child cannot end apart from its sequence. Callers hold Busy,
// which keeps the record in place while callbacks run.
void EndTween(TweenData& t, bool complete) {
    TweenData& root = Root(t);
    if (!root.alive) return;
    if (complete)
        Guarded(root, "tween complete", [&] { CompleteData(root); });
    else
        Guarded(root, "tween kill", [&] { KillData(root, false); });
}

}  // namespace TweenInternal

using namespace TweenInternal;

// ---- the system ----

void Tweens::Install() {
    System& s = S();
    // Installing again replaces the hook, so tweens do not advance twice a frame.
    if (s.hookId) FrameLoop::RemoveHook(s.hookId);
    s.hookId = FrameLoop::AddHook(FramePhase::Tweens, [] { Tweens::Tick(); });
}

namespace {
void TickAll() {
    System& s = S();
    s.ticking = true;
    Busy busy;
    const double dt = Time::DeltaTime();
    const double unscaled = Time::UnscaledDeltaTime();
    // Tweens created by callbacks during this pass lie past n and first advance next frame. Kills
    // leave their entries in place, as Busy holds off Compact, so the indices stay valid.
    const size_t n = s.active.size();
    for (size_t i = 0; i < n; ++i) {
        TweenData* t = s.active[i];
        if (!t->alive || t->parent) continue;
        Guarded(*t, "tween", [&] { Advance(*t, t->ignoreTimeScale ? unscaled : dt); });
    }
    s.ticking = false;
}
}  // namespace

void Tweens::Tick() {
    System& s = S();
    // A callback that calls Tick would otherwise advance tweens a second time within the same
    // frame.
    if (s.ticking) return;
    Compact();
    TickAll();
    Compact();
}

void Tweens::Reset() {
    System& s = S();
    if (s.depth > 0) {
        // From inside a callback: end everything now, release it once the callback returns.
        for (TweenData* t : s.active) KillData(*t, true);
        return;
    }
    uint64_t serial = s.nextSerial;
    // The frame hook stays registered through a reset, so its id is kept for Install to remove
    // later.
    int hook = s.hookId;
    s = System{};
    s.nextSerial = serial;  // handles from before the reset must never match a new tween
    s.hookId = hook;
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Flows, "Tweens", &::Engine::Tweens::Reset};
}  // namespace

}  // namespace Engine
