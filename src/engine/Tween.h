#pragma once
// Tweens: values animated over time, updated once per frame in the Tweens phase.
//
//   Tweens::LocalScale(tr, 1.1f, 0.2f).SetEase(Ease::OutCubic);
//   Tweens::To([&] { return a; }, [&](float v) { a = v; }, 0.f, 0.2f).OnComplete(next);
//   Tweens::Kill(&tr);
//
// A tween reads its start value when it starts (after its delay). The handles (Tween,
// Sequence) are weak: once the tween finished or was killed they read as inactive and
// every call on them does nothing. Transform tweens are linked to their object and stop
// silently (no writes, no callbacks) once it is destroyed; SetLink does the same for any
// tween. A callback or setter that throws is logged and kills that tween only (for a tween
// inside a sequence, the whole sequence).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/AnimationCurve.h"
#include "engine/Ease.h"
#include "engine/Math.h"

namespace Engine {

class GameObject;
class Transform;
class Tweens;
class Sequence;

enum class LoopType {
    Restart,      // every loop starts again from the start value
    Yoyo,         // every other loop runs backwards
    Incremental,  // every loop continues from where the previous one ended
};

// What every handle shares: identity and queries.
class TweenBase {
public:
    // Not killed and not finished.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Seconds of one loop (a sequence: of its timeline), or of all loops; 0 when inactive,
    // -1 for all loops of an infinite tween.
    float Duration(bool includeLoops = false) const;

    bool operator==(const TweenBase& other) const { return _slot == other._slot && _serial == other._serial; }

protected:
    TweenBase() = default;
    TweenBase(uint32_t slot, uint64_t serial) : _slot(slot), _serial(serial) {}

    void DoSetEase(Ease ease);
    void DoSetCurve(AnimationCurve curve);
    void DoSetDelay(float seconds);
    void DoSetLoops(int count, LoopType type);
    void DoSetRelative(bool relative);
    void DoSetIgnoreTimeScale(bool ignore);
    void DoSetTarget(const void* target);
    void DoSetId(std::string id);
    void DoSetId(int id);
    void DoSetLink(GameObject* object);
    void DoOnStart(std::function<void()> fn);
    void DoOnUpdate(std::function<void()> fn);
    void DoOnComplete(std::function<void()> fn);
    void DoOnKill(std::function<void()> fn);
    void DoSetPlaying(bool playing);
    void DoComplete();
    void DoKill(bool complete);

    friend class Tweens;
    friend class Sequence;
    uint32_t _slot = 0;
    uint64_t _serial = 0;  // 0: no tween
};

// The fluent options, returning the handle's own type so that chains keep it.
template <class Self>
class TweenHandle : public TweenBase {
public:
    // Easing of the whole tween (default OutQuad; Linear for sequences, shakes and delayed calls).
    Self& SetEase(Ease ease) { DoSetEase(ease); return Me(); }
    // Easing by a curve, read over the span of its keys.
    Self& SetEase(AnimationCurve curve) { DoSetCurve(std::move(curve)); return Me(); }
    // Seconds to wait before starting (once, not before every loop).
    Self& SetDelay(float seconds) { DoSetDelay(seconds); return Me(); }
    // count -1 loops for ever. Inside a sequence an infinite count plays once.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) { DoSetLoops(count, type); return Me(); }
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true) { DoSetRelative(relative); return Me(); }
    // Follow unscaled time (keeps running while the time scale is 0).
    Self& SetIgnoreTimeScale(bool ignore = true) { DoSetIgnoreTimeScale(ignore); return Me(); }
    // What Tweens::Kill(target) and Tweens::IsTweening(target) match; transform tweens target
    // their Transform.
    Self& SetTarget(const void* target) { DoSetTarget(target); return Me(); }
    Self& SetId(std::string id) { DoSetId(std::move(id)); return Me(); }
    Self& SetId(const char* id) { DoSetId(std::string(id)); return Me(); }
    Self& SetId(int id) { DoSetId(id); return Me(); }
    // Stop silently once this object is destroyed.
    Self& SetLink(GameObject* object) { DoSetLink(object); return Me(); }
    // After the delay, before the first update.
    Self& OnStart(std::function<void()> fn) { DoOnStart(std::move(fn)); return Me(); }
    // After every update of the value.
    Self& OnUpdate(std::function<void()> fn) { DoOnUpdate(std::move(fn)); return Me(); }
    // When the last loop ends, or on Complete.
    Self& OnComplete(std::function<void()> fn) { DoOnComplete(std::move(fn)); return Me(); }
    // When the tween ends for any reason other than its link or an error (after OnComplete).
    Self& OnKill(std::function<void()> fn) { DoOnKill(std::move(fn)); return Me(); }
    Self& Pause() { DoSetPlaying(false); return Me(); }
    Self& Play() { DoSetPlaying(true); return Me(); }
    // Jumps to the end value, calls OnComplete and OnKill. For a tween inside a sequence
    // these act on the outermost sequence.
    void Complete() { DoComplete(); }
    // Ends the tween where it is (complete: as Complete).
    void Kill(bool complete = false) { DoKill(complete); }

protected:
    using TweenBase::TweenBase;
    TweenHandle(const TweenBase& other) : TweenBase(other) {}
    Self& Me() { return static_cast<Self&>(*this); }
};

// A handle to any tween, sequences included.
class Tween final : public TweenHandle<Tween> {
public:
    Tween() = default;
    Tween(const TweenBase& other) : TweenHandle(other) {}
};

// A timeline of tweens, intervals and callbacks; itself a tween. Items are added before the
// sequence starts (its first update); later additions are refused with a warning. A tween
// added to a sequence leaves the top level and is driven by the sequence from then on.
class Sequence final : public TweenHandle<Sequence> {
public:
    Sequence() = default;

    // After everything added so far.
    Sequence& Append(const TweenBase& tween);
    // At the same start time as the item added last.
    Sequence& Join(const TweenBase& tween);
    // At a time (seconds from the sequence's start).
    Sequence& Insert(float atTime, const TweenBase& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atTime, std::function<void()> fn);

private:
    friend class Tweens;
    explicit Sequence(const TweenBase& base) : TweenHandle(base) {}
    bool CanAdd(const char* what);
    void AddTween(double atTime, const TweenBase& tween);
};

class Tweens {
public:
    // Adds the Tweens-phase hook to the frame loop (again after FrameLoop::Reset); idempotent.
    static void Install();
    // Advances every tween by Time::DeltaTime (or UnscaledDeltaTime).
    static void Tick();
    // Kills every tween without callbacks and restores the default shake seed (tests).
    static void Reset();

    // Generic tweens: the getter is read when the tween starts, the setter gets every value.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                    float duration);
    // An integer counter from..to: the setter gets the (rounded) value at every update where it
    // differs from the one before, so at the end it has been given `to`.
    static Tween ToInt(int from, int to, float duration, std::function<void(int)> setter);

    // Transform tweens (target: the Transform; linked to its object).
    static Tween LocalMove(Transform& transform, Vector3 endValue, float duration);
    static Tween Move(Transform& transform, Vector3 endValue, float duration);
    static Tween LocalScale(Transform& transform, Vector3 endValue, float duration);
    static Tween LocalScale(Transform& transform, float endValue, float duration);
    // Local Euler angles in degrees, each axis the short way round (relative: by that much).
    static Tween LocalRotate(Transform& transform, Vector3 endEulerDegrees, float duration);
    // Turns by degrees about a local axis from the start rotation (any amount, 360 included).
    static Tween LocalRotateAround(Transform& transform, Vector3 axis, float degrees, float duration);

    // Shakes of the local position, local scale or local rotation (strength in degrees) around
    // the start value, ending on it: vibrato kicks per second, each kick turning about
    // randomness degrees from the opposite of the previous one; fadeOut shrinks them to 0.
    static Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90.f, bool fadeOut = true);
    static Tween ShakePosition(Transform& transform, float duration, float strength = 1.f, int vibrato = 10,
                               float randomness = 90.f, bool fadeOut = true);
    static Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90.f, bool fadeOut = true);
    static Tween ShakeScale(Transform& transform, float duration, float strength = 1.f, int vibrato = 10,
                            float randomness = 90.f, bool fadeOut = true);
    static Tween ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90.f, bool fadeOut = true);
    static Tween ShakeRotation(Transform& transform, float duration, float strength = 90.f, int vibrato = 10,
                               float randomness = 90.f, bool fadeOut = true);

    static Sequence NewSequence();
    // Calls fn once after seconds of game time (or of unscaled time).
    static Tween DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale = false);

    // Kills the tweens of a target, and the sequences that hold one; returns how many.
    static int Kill(const void* target, bool complete = false);
    static int KillById(const std::string& id, bool complete = false);
    static int KillById(const char* id, bool complete = false) { return KillById(std::string(id), complete); }
    static int KillById(int id, bool complete = false);
    // A live tween (paused ones included) of this target, alone or inside a sequence.
    static bool IsTweening(const void* target);
    // Live top-level tweens (a sequence counts once).
    static int ActiveCount();
};

}  // namespace Engine
