// The tween factories (values, transforms, shakes, sequences, delayed calls) and the queries
// and kills over every tween.
#include <algorithm>
#include <string>

#include "engine/Tween.h"
#include "engine/TweenData.h"

namespace Engine {
namespace TweenInternal {
namespace {

// Searches sequence items recursively, so a nested tween's target makes its whole top-level
// sequence match. Items without a child are skipped.
bool HasTarget(const TweenData& t, const void* target) {
    if (t.target == target) return true;
    for (const SeqItem& item : t.items)
        if (item.child && HasTarget(*item.child, target)) return true;
    return false;
}

// Ends the live top-level tweens that match and returns how many there were. Sequence children are
// skipped here, because ending one goes through its root anyway. The callers run Compact
// afterwards, once the Busy scope here has closed.
template <class Match>
int KillMatching(Match&& match, bool complete) {
    System& s = S();
    int count = 0;
    Busy busy;
    // Tweens that the ended ones start from their callbacks are not matched.
    const size_t n = s.active.size();
    // Indexing rather than iterating matters: a callback may create a tween, and Allocate then
    // appends to the active list, which can move its storage.
    for (size_t i = 0; i < n; ++i) {
        TweenData* t = s.active[i];
        if (!t->alive || t->parent || !match(*t)) continue;
        ++count;
        EndTween(*t, complete);
    }
    return count;
}

// Shared setup for tweens that drive a transform. The transform doubles as the kill target, and
// the link to its game object lets the runtime drop the tween silently once that object is gone.
// Negative durations become 0.
TweenData& NewTransformTween(Kind kind, Transform& transform, float duration) {
    TweenData& t = Allocate(kind);
    t.duration = std::max(0.f, duration);
    t.transform = &transform;
    t.target = &transform;
    t.link = Handle<GameObject>(transform.GetGameObject());
    t.hasLink = true;
    return t;
}

// Stores the shake settings; the kicks themselves are rolled later by BuildShake, when the tween
// starts. A vibrato below 1 is raised to 1. Linear ease keeps the kicks evenly spaced in time
// unless the caller sets another ease.
TweenData& NewShake(Kind kind, Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    TweenData& t = NewTransformTween(kind, transform, duration);
    t.ease = Ease::Linear;
    t.strength = strength;
    t.vibrato = std::max(1, vibrato);
    t.randomness = randomness;
    t.fadeOut = fadeOut;
    return t;
}

// A tween of a value through its getter and setter.
template <class T>
Tween NewValueTween(Kind kind, std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    TweenData& t = Allocate(kind);
    t.duration = std::max(0.f, duration);
    t.getter = std::move(getter);
    t.setter = std::move(setter);
    // Just the end value is known here. Startup calls the getter when the tween first runs, so the
    // tween begins from the value at that moment, after any delay.
    Store(t.b, endValue);
    return HandleOf(t);
}

// A tween of a transform towards an end value (position, scale or Euler angles).
Tween TransformTo(Kind kind, Transform& transform, Vector3 endValue, float duration) {
    TweenData& t = NewTransformTween(kind, transform, duration);
    Store(t.b, endValue);
    return HandleOf(t);
}

Vector3 Uniform(float v) { return Vector3{v, v, v}; }

}  // namespace
}  // namespace TweenInternal

using namespace TweenInternal;

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    return NewValueTween(Kind::Float, std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                 float duration) {
    return NewValueTween(Kind::Vector2, std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                 float duration) {
    return NewValueTween(Kind::Vector3, std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration) {
    return NewValueTween(Kind::Color, std::move(getter), std::move(setter), endValue, duration);
}

// Both ends are given, so there is no getter, and Startup takes the start from intFrom. ApplyValue
// rounds to whole numbers and skips the setter while the number stays the same.
Tween Tweens::ToInt(int from, int to, float duration, std::function<void(int)> setter) {
    TweenData& t = Allocate(Kind::Int);
    t.duration = std::max(0.f, duration);
    t.intFrom = from;
    t.intTo = to;
    t.setter = std::move(setter);
    return HandleOf(t);
}

Tween Tweens::LocalMove(Transform& transform, Vector3 endValue, float duration) {
    return TransformTo(Kind::LocalMove, transform, endValue, duration);
}

Tween Tweens::Move(Transform& transform, Vector3 endValue, float duration) {
    return TransformTo(Kind::Move, transform, endValue, duration);
}

Tween Tweens::LocalScale(Transform& transform, Vector3 endValue, float duration) {
    return TransformTo(Kind::LocalScale, transform, endValue, duration);
}

Tween Tweens::LocalScale(Transform& transform, float endValue, float duration) {
    return LocalScale(transform, Uniform(endValue), duration);
}

// Unless the tween is relative, Startup reduces each angle's change to the short way round: from
// 350 to 10 turns by +20, not -340. A full turn of 360 therefore comes out as no turn;
// LocalRotateAround can do one.
Tween Tweens::LocalRotate(Transform& transform, Vector3 endEulerDegrees, float duration) {
    return TransformTo(Kind::LocalRotate, transform, endEulerDegrees, duration);
}

// Turns by the full angle about one axis, so 720 degrees gives two turns. The angle multiplies
// onto the rotation the transform has when the tween starts.
Tween Tweens::LocalRotateAround(Transform& transform, Vector3 axis, float degrees, float duration) {
    TweenData& t = NewTransformTween(Kind::LocalRotateAround, transform, duration);
    Vector3 n = axis.Normalized();
    // An axis with no length gives no direction to turn about, so up is used instead.
    if (n.SqrMagnitude() == 0.f) n = Vector3::Up();
    Store(t.b, n);
    // The axis fills the first three numbers of b and the angle takes the fourth; ApplyValue reads
    // them back in that layout.
    t.b[3] = degrees;
    return HandleOf(t);
}

Tween Tweens::ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    return HandleOf(NewShake(Kind::ShakePosition, transform, duration, strength, vibrato, randomness, fadeOut));
}

Tween Tweens::ShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    return ShakePosition(transform, duration, Uniform(strength), vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    return HandleOf(NewShake(Kind::ShakeScale, transform, duration, strength, vibrato, randomness, fadeOut));
}

Tween Tweens::ShakeScale(Transform& transform, float duration, float strength, int vibrato, float randomness,
                         bool fadeOut) {
    return ShakeScale(transform, duration, Uniform(strength), vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    return HandleOf(NewShake(Kind::ShakeRotation, transform, duration, strength, vibrato, randomness, fadeOut));
}

Tween Tweens::ShakeRotation(Transform& transform, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    return ShakeRotation(transform, duration, Uniform(strength), vibrato, randomness, fadeOut);
}

// No duration is set, because LoopDuration reads seqDuration for a sequence instead of the
// duration field.
Sequence Tweens::NewSequence() {
    TweenData& t = Allocate(Kind::Sequence);
    t.ease = Ease::Linear;
    return Sequence(HandleOf(t));
}

// The wait is the delay of a tween that animates nothing, and fn runs as its completion callback.
// Killing it without completing drops the call, while completing it early runs fn at once.
// Negative seconds count as 0.
Tween Tweens::DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale) {
    TweenData& t = Allocate(Kind::Empty);
    t.ease = Ease::Linear;
    t.delay = std::max(0.f, seconds);
    t.ignoreTimeScale = ignoreTimeScale;
    t.onComplete = std::move(fn);
    return HandleOf(t);
}

// Finds targets inside sequences too, and then ends the whole sequence, which counts as one.
int Tweens::Kill(const void* target, bool complete) {
    // A null target would otherwise match tweens whose target is null.
    if (!target) return 0;
    int count = KillMatching([target](const TweenData& t) { return HasTarget(t, target); }, complete);
    // Does nothing when called from a tween callback, since the depth is still above zero; the
    // records are then released by a later Compact, such as the one at the end of Tick.
    Compact();
    return count;
}

// Compares the id of top-level tweens alone; unlike Kill by target, it does not look at the ids of
// tweens inside a sequence. The idKind test keeps the text "5" apart from the number 5.
int Tweens::KillById(const std::string& id, bool complete) {
    int count =
        KillMatching([&id](const TweenData& t) { return t.idKind == IdKind::Text && t.idText == id; }, complete);
    Compact();
    return count;
}

int Tweens::KillById(int id, bool complete) {
    int count = KillMatching(
        [id](const TweenData& t) { return t.idKind == IdKind::Number && t.idNumber == id; }, complete);
    Compact();
    return count;
}

// Paused tweens and those still waiting out their delay count as tweening, because neither state
// is checked.
bool Tweens::IsTweening(const void* target) {
    if (!target) return false;
    for (TweenData* t : S().active)
        if (t->alive && !t->parent && HasTarget(*t, target)) return true;
    return false;
}

// A sequence counts as one, however many tweens it holds. Dead records still waiting for Compact
// are left out.
int Tweens::ActiveCount() {
    int count = 0;
    for (TweenData* t : S().active)
        if (t->alive && !t->parent) ++count;
    return count;
}

}  // namespace Engine
