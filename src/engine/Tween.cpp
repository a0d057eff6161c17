/*
 * Animates values over time. Tweens are records in a pool, and handles name them by slot and
 * serial. A frame loop hook advances the top-level ones: after the delay Startup captures the
 * start values, then ApplyValue writes the eased value through a setter or a Transform. A sequence
 * is itself a tween whose timeline position drives its children, which the tick skips. User
 * callbacks may kill or create tweens at almost any step, so the code checks Alive after calling
 * out, and Compact releases dead records only when no tween code is running.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <variant>
#include <vector>

#include "engine/Random.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Engine {
namespace {

// The three shake kinds must stay next to each other: Startup recognises them by the range from
// ShakePosition to ShakeRotation.
enum class Kind : uint8_t {
    Float,
    Vector2,
    Vector3,
    Color,
    Int,
    LocalMove,
    Move,
    LocalScale,
    LocalRotate,
    LocalRotateAround,
    ShakePosition,
    ShakeScale,
    ShakeRotation,
    Empty,  // delayed calls and intervals
    Sequence,
};

enum class IdKind : uint8_t { None, Text, Number };

// Total length of a tween that loops for ever. No position reaches it, so such a tween does not
// complete in Advance.
constexpr double kInfinite = std::numeric_limits<double>::infinity();

using Setter = std::variant<std::monostate, std::function<void(float)>, std::function<void(Vector2)>,
                            std::function<void(Vector3)>, std::function<void(Color)>, std::function<void(int)>>;
using Getter = std::variant<std::monostate, std::function<float()>, std::function<Vector2()>,
                            std::function<Vector3()>, std::function<Color()>>;

struct TweenData;

// One entry of a sequence's timeline, kept sorted by `at`. The child belongs to the pool, not to
// the item.
struct SeqItem {
    double at = 0.0;
    TweenData* child = nullptr;  // or a callback
    std::function<void()> callback;
};

struct TweenData {
    // 0 is never handed out by Allocate, so a handle with serial 0 resolves to nothing.
    uint64_t serial = 0;
    uint32_t slot = 0;
    bool alive = false;
    bool started = false;     // start values read, OnStart called
    bool playing = true;
    bool relative = false;
    bool ignoreTimeScale = false;
    bool hasLink = false;
    bool reachedEnd = false;  // inside a sequence: at its end
    // False until the setter has run once, so that a first value of 0 is not mistaken for a repeat
    // of intLast.
    bool intPrimed = false;
    Kind kind = Kind::Empty;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    IdKind idKind = IdKind::None;
    int loops = 1;  // -1: for ever
    float duration = 0.f;
    float delay = 0.f;
    double delayElapsed = 0.0;
    double position = 0.0;  // seconds since the delay ended
    double loopLocal = 0.0;  // position within the current loop
    // 1 / duration, cached by Startup for the per-frame path; 0 for a tween without length.
    double invDuration = 0.0;
    double total = 0.0;  // all loops (infinite for ever); set at the start
    int loopIndex = 0;
    std::shared_ptr<const AnimationCurve> curve;
    TweenData* parent = nullptr;

    // Values: start, end as given, change from start to end.
    float a[4] = {};
    // LocalRotateAround uses this differently: the axis is in the first three places and the angle
    // in degrees in the fourth.
    float b[4] = {};
    float c[4] = {};
    int intFrom = 0, intTo = 0, intLast = 0;
    Transform* transform = nullptr;
    Handle<GameObject> link;
    Setter setter;
    std::function<void()> onUpdate;
    Getter getter;

    // Shakes: the offset at the end of each kick.
    std::vector<Vector3> shake;
    Vector3 strength;
    int vibrato = 10;
    float randomness = 90.f;
    bool fadeOut = true;

    const void* target = nullptr;
    std::string idText;
    int idNumber = 0;

    std::function<void()> onStart, onComplete, onKill;

    // Sequences.
    std::vector<SeqItem> items;
    double seqDuration = 0.0;
    double lastStart = 0.0;  // start time of the item added last (for Join)
    // Starting below 0 matters: a callback placed at time 0 has to be later than the last position
    // to fire.
    double seqLast = -1.0;   // timeline position applied last; -1: before the start
    int seqLoop = 0;
};

constexpr uint32_t kChunkBits = 8;
constexpr uint32_t kChunkSize = 1u << kChunkBits;

// Records live in fixed arrays that the chunk list only points to, so a TweenData* stays valid
// while the pool grows. Until Compact runs, dead tweens remain in `active` as well as in `dead`.
struct System {
    std::vector<std::unique_ptr<TweenData[]>> chunks;
    std::vector<uint32_t> free;
    std::vector<TweenData*> active;  // top-level tweens in creation order
    std::vector<TweenData*> dead;    // killed, released at the next compaction
    bool needsCompact = false;
    bool ticking = false;
    int depth = 0;  // > 0 while tween code runs: nothing is released then
    uint64_t nextSerial = 1;
    int hookId = 0;
};

System& S() {
    static System s;
    return s;
}

// Splits the slot into a chunk number and a place in that chunk: slot 600 is chunk 2, place 88. A
// handle from before a Reset may name a chunk that is gone, which gives nullptr.
TweenData* SlotData(uint32_t slot) {
    System& s = S();
    uint32_t chunk = slot >> kChunkBits;
    if (chunk >= s.chunks.size()) return nullptr;
    return &s.chunks[chunk][slot & (kChunkSize - 1)];
}

// The serial tells apart two tweens that used the same slot one after the other, so an old handle
// cannot reach the newer one.
TweenData* Resolve(uint32_t slot, uint64_t serial) {
    if (serial == 0) return nullptr;
    TweenData* t = SlotData(slot);
    return t && t->alive && t->serial == serial ? t : nullptr;
}

// Pausing, killing and completing work on the outermost sequence, because a child has no clock of
// its own.
TweenData& Root(TweenData& t) {
    TweenData* r = &t;
    while (r->parent) r = r->parent;
    return *r;
}

// A live check across calls that may kill or replace the tween.
struct Alive {
    TweenData& t;
    uint64_t serial;
    explicit Alive(TweenData& tween) : t(tween), serial(tween.serial) {}
    bool operator()() const { return t.alive && t.serial == serial; }
};

// Takes a free slot, adding a chunk of 256 when there is none. A new tween is listed as top-level
// at first; once AddTween gives it a parent, the tick skips it and the next Compact drops it from
// `active`. The returned reference survives later allocations.
TweenData& Allocate(Kind kind) {
    System& s = S();
    if (s.free.empty()) {
        uint32_t base = static_cast<uint32_t>(s.chunks.size()) * kChunkSize;
        s.chunks.push_back(std::make_unique<TweenData[]>(kChunkSize));
        // Pushed in reverse, so that pop_back hands out the lowest slot first.
        for (uint32_t i = kChunkSize; i-- > 0;) s.free.push_back(base + i);
    }
    uint32_t slot = s.free.back();
    s.free.pop_back();
    TweenData& t = *SlotData(slot);
    t = TweenData{};
    t.slot = slot;
    t.serial = s.nextSerial++;
    t.alive = true;
    t.kind = kind;
    s.active.push_back(&t);
    return t;
}

// Calls a once-only callback, moving it out first so that the callback may replace it or
// kill its own tween.
void CallOnce(std::function<void()>& fn) {
    if (!fn) return;
    std::function<void()> local = std::move(fn);
    fn = nullptr;
    local();
}

// Takes the children down with their sequence. Their own onKill is not called; KillData calls just
// that of the tween it was given. The contents stay readable until Compact clears the record.
void MarkDead(TweenData& t) {
    if (!t.alive) return;
    t.alive = false;
    S().dead.push_back(&t);
    S().needsCompact = true;
    for (SeqItem& item : t.items)
        if (item.child) MarkDead(*item.child);
}

// Ends a tween; onKill is called unless silent.
void KillData(TweenData& t, bool silent) {
    if (!t.alive) return;
    // Marked before the callback, so a handle used inside onKill already finds the tween inactive
    // and cannot end it twice.
    MarkDead(t);
    if (!silent) CallOnce(t.onKill);
}

// A curve takes precedence over the ease. Progress is stretched over the curve's own time range:
// with keys from 2 to 4, u = 0.25 is read at 2.5.
float Eased(const TweenData& t, float u) {
    if (t.curve) {
        const AnimationCurve& curve = *t.curve;
        float span = curve.EndTime() - curve.StartTime();
        return curve.Evaluate(curve.StartTime() + u * span);
    }
    return EaseEvaluate(t.ease, u);
}

double LoopDuration(const TweenData& t) { return t.kind == Kind::Sequence ? t.seqDuration : t.duration; }

// Excludes the delay: 0.5 seconds with 3 loops gives 1.5. The zero test comes first, so an endless
// tween without length has a total of 0 and ends at once instead of running for ever.
double TotalDuration(const TweenData& t) {
    double d = LoopDuration(t);
    if (d <= 0.0) return 0.0;
    return t.loops < 0 ? kInfinite : d * t.loops;
}

// Seconds a tween takes inside a sequence.
double Span(const TweenData& t) { return t.delay + TotalDuration(t); }

float RandomRange(float lo, float hi) { return Random::Range(lo, hi); }

// Picks the kicks once at the start; ShakeOffset then moves between them. Their number is vibrato
// per second, at least 2: vibrato 10 over 0.5 seconds gives 5. Each azimuth is about opposite to
// the previous one, give or take the randomness.
void BuildShake(TweenData& t) {
    int kicks = std::max(2, static_cast<int>(std::lround(t.vibrato * t.duration)));
    t.shake.assign(static_cast<size_t>(kicks), Vector3{});
    float azimuth = RandomRange(0.f, 360.f);
    // Stops one short, so the last entry stays zero and the shake ends where it began.
    for (int i = 0; i < kicks - 1; ++i) {
        if (i > 0) azimuth += 180.f + RandomRange(-t.randomness, t.randomness);
        float elevation = Mathf::Clamp(RandomRange(-t.randomness, t.randomness), -90.f, 90.f);
        float az = azimuth * Mathf::Deg2Rad;
        float el = elevation * Mathf::Deg2Rad;
        Vector3 dir{std::cos(el) * std::cos(az), std::cos(el) * std::sin(az), std::sin(el)};
        // With 5 kicks the factors are 1, 0.75, 0.5 and 0.25 before the zero at the end.
        float fade = t.fadeOut ? 1.f - static_cast<float>(i) / static_cast<float>(kicks - 1) : 1.f;
        t.shake[static_cast<size_t>(i)] = Vector3::Scale(dir, t.strength) * fade;
    }
}

void Store(float* out, Vector3 v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

void Store(float* out, Quaternion q) {
    out[0] = q.x;
    out[1] = q.y;
    out[2] = q.z;
    out[3] = q.w;
}

// Brings an angle into the range above -180 up to and including 180. Turning from 350 to 10
// degrees is a difference of -340, which becomes 20: the short way round.
float WrapDegrees(float d) {
    d = std::fmod(d, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d <= -180.f) d += 360.f;
    return d;
}

// Reads the start values; true when the tween may go on (its object still exists).
bool Startup(TweenData& t) {
    // Set before any getter or callback runs, so from here on the timing options and the items of
    // a sequence are locked.
    t.started = true;
    t.invDuration = t.duration > 0.f ? 1.0 / t.duration : 0.0;
    t.total = TotalDuration(t);
    // Must come before the switch, which reads through the raw transform pointer.
    if (t.hasLink && !t.link.Get()) return false;
    Transform* tr = t.transform;
    switch (t.kind) {
        // The index is the position in the variant, where 0 is the empty state: 1 float, 2
        // Vector2, 3 Vector3, 4 Color, and 5 int in Setter alone.
        case Kind::Float: t.a[0] = std::get<1>(t.getter)(); break;
        case Kind::Vector2: {
            Vector2 v = std::get<2>(t.getter)();
            t.a[0] = v.x;
            t.a[1] = v.y;
            break;
        }
        case Kind::Vector3: Store(t.a, std::get<3>(t.getter)()); break;
        case Kind::Color: {
            Color v = std::get<4>(t.getter)();
            t.a[0] = v.r;
            t.a[1] = v.g;
            t.a[2] = v.b;
            t.a[3] = v.a;
            break;
        }
        // Both ends came from the caller, so there is nothing to read, and the relative flag plays
        // no part.
        case Kind::Int:
            t.a[0] = static_cast<float>(t.intFrom);
            t.b[0] = static_cast<float>(t.intTo);
            t.c[0] = t.b[0] - t.a[0];
            return true;
        case Kind::LocalMove: Store(t.a, tr->LocalPosition()); break;
        case Kind::Move: Store(t.a, tr->Position()); break;
        case Kind::LocalScale: Store(t.a, tr->LocalScale()); break;
        case Kind::LocalRotate: {
            Store(t.a, tr->LocalEulerAngles());
            // An absolute target turns the short way on each axis. A relative one is taken as
            // given, so 720 makes two full turns.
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
    if (t.kind >= Kind::ShakePosition && t.kind <= Kind::ShakeRotation) {
        BuildShake(t);
        return true;
    }
    // b holds an axis and an angle here, not an end value, so there is no difference to work out.
    if (t.kind == Kind::LocalRotateAround) return true;
    // From 2 to 10 the change is 8; as a relative tween the change is 10 and the value ends at 12.
    for (int i = 0; i < 4; ++i) t.c[i] = t.relative ? t.b[i] : t.b[i] - t.a[i];
    return true;
}

// k is the loop number for Incremental loops and 0 otherwise, so each loop carries on where the
// last ended: from 0 with a change of 5, halfway through the second loop gives 5 * 1.5 = 7.5.
Vector3 ValueV3(const TweenData& t, float e, float k) {
    return {t.a[0] + t.c[0] * (e + k), t.a[1] + t.c[1] * (e + k), t.a[2] + t.c[2] * (e + k)};
}

// Gives every kick an equal share of the progress and blends from the previous offset to the next.
// With 5 kicks, u = 0.5 is x = 2.5, halfway from shake[1] to shake[2]. At u = 1 the segment is
// held at the last one with f = 1, which yields the closing zero.
Vector3 ShakeOffset(const TweenData& t, float u) {
    const size_t n = t.shake.size();
    if (n == 0) return {};
    float x = Mathf::Clamp01(u) * static_cast<float>(n);
    size_t seg = std::min(n - 1, static_cast<size_t>(x));
    float f = x - static_cast<float>(seg);
    Vector3 from = seg == 0 ? Vector3{} : t.shake[seg - 1];
    return Vector3::LerpUnclamped(from, t.shake[seg], f);
}

// Writes the value at loop-local progress u (0..1) of loop `loop`.
void ApplyValue(TweenData& t, float u, int loop) {
    if (t.hasLink && !t.link.Get()) {
        // The root goes, not just this tween: one lost object ends the whole sequence it is part
        // of, without calling onKill.
        KillData(Root(t), true);
        return;
    }
    // Odd loops run backwards. The progress is mirrored before easing, so the way back retraces
    // the same curve.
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
            // Several frames can round to the same whole number; the setter hears about a change
            // only.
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
            // Turned from the stored start every time rather than from the current rotation, so
            // rounding errors do not pile up over the frames.
            Quaternion start{t.a[0], t.a[1], t.a[2], t.a[3]};
            tr->SetLocalRotation(start * Quaternion::AngleAxis(t.b[3] * (e + k), {t.b[0], t.b[1], t.b[2]}));
            break;
        }
        // The offset is added to the start position, so anything else that moves this transform
        // during the shake is overwritten.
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

void Goto(TweenData& t, double pos);

// Puts a sequence's children back at their start values, last first.
void Rewind(TweenData& s) {
    // The root is watched because a setter can end the tween at any level, and that always takes
    // the whole sequence.
    Alive alive(Root(s));
    // Backwards matters when two children animate the same value: the earlier one writes last, so
    // its start value is the one that remains.
    for (size_t i = s.items.size(); i-- > 0;) {
        TweenData* child = s.items[i].child;
        // A child that never started has changed nothing. The others stay started, so the next
        // loop replays them from the same start values without reading them again.
        if (!child || !child->started) continue;
        child->reachedEnd = false;
        child->position = 0.0;
        if (child->kind == Kind::Sequence) {
            Rewind(*child);
        } else {
            // Lets the integer setter run even if the start value equals the last one sent.
            child->intPrimed = false;
            ApplyValue(*child, 0.f, 0);
        }
        if (!alive()) return;
    }
    // Back before the start, so that callbacks at time 0 fire again in the next loop.
    s.seqLast = -1.0;
    s.seqLoop = 0;
}

// Moves a child to `local` seconds of its span (delay included).
void GotoChild(TweenData& child, double local) {
    Alive alive(Root(child));
    if (!child.started) {
        // Still within the delay, so the start values are not read yet; they are taken when the
        // child's own motion begins.
        if (local < child.delay) return;
        if (!Startup(child)) {
            KillData(Root(child), true);
            return;
        }
        CallOnce(child.onStart);
        if (!alive()) return;
    }
    double total = TotalDuration(child);
    // For a child placed at 1 with a delay of 0.5, timeline position 2 arrives as local 1 and
    // gives pos 0.5.
    double pos = std::clamp(local - child.delay, 0.0, total);
    child.position = pos;
    Goto(child, pos);
    if (!alive()) return;
    if (child.onUpdate) child.onUpdate();
    if (!alive()) return;
    if (pos >= total) {
        // reachedEnd may be set again in later loops, but CallOnce has emptied onComplete by then,
        // so it runs once in the sequence's life.
        if (!child.reachedEnd) {
            child.reachedEnd = true;
            CallOnce(child.onComplete);
        }
    } else {
        child.reachedEnd = false;
    }
}

// Moves a sequence's timeline from where it was to p (seconds, within one loop).
void SeqMoveTo(TweenData& s, double p) {
    Alive alive(Root(s));
    double from = s.seqLast;
    if (p == from) return;
    // Stored before anything is called: a callback that completes its own sequence then continues
    // from p and does not run a second time.
    s.seqLast = p;
    const size_t n = s.items.size();
    if (p > from) {
        for (size_t i = 0; i < n; ++i) {
            SeqItem& item = s.items[i];
            // Items are sorted by time, so the remaining ones are later still.
            if (item.at > p) break;
            if (item.child) {
                TweenData& c = *item.child;
                // Finished before the previous position, so its end value is already written and
                // must not be written over later changes.
                if (c.reachedEnd && item.at + Span(c) <= from) continue;
                GotoChild(c, p - item.at);
            } else if (item.at > from && item.callback) {
                // Fires for from < at <= p. The way back uses p <= at < from, so a callback at the
                // very end of a Yoyo sequence fires once at the turn, not twice.
                item.callback();
            }
            if (!alive()) return;
        }
    } else {
        for (size_t i = n; i-- > 0;) {
            SeqItem& item = s.items[i];
            if (item.at > from) continue;
            if (item.child) {
                TweenData& c = *item.child;
                // Skips children the timeline has not reached yet and those that lie wholly before
                // p, which stay at their end.
                if (!c.started || item.at + Span(c) < p) continue;
                // When p is before the child, local 0 puts it back at its start value.
                GotoChild(c, std::max(0.0, p - item.at));
            } else if (item.at >= p && item.at < from && item.callback) {
                item.callback();
            }
            if (!alive()) return;
        }
    }
}

// Maps time within a loop to a place on the timeline, with the sequence's own ease bending it as a
// whole. A linear 4 second Yoyo at 1 second of its second loop has u = 0.25, mirrored to 0.75, so
// it stands at 3. The clamp holds easings that overshoot inside the timeline.
double SeqPosition(const TweenData& s, int loop, double local) {
    double d = s.seqDuration;
    if (d <= 0.0) return 0.0;
    float u = static_cast<float>(local / d);
    if (s.loopType == LoopType::Yoyo && (loop & 1)) u = 1.f - u;
    return std::clamp(static_cast<double>(Eased(s, u)) * d, 0.0, d);
}

// Walks through every loop in between, so that a long frame skips no callback. With a 1 second
// loop, going from 0.9 to 1.2 finishes loop 0 and then moves to 0.2 of loop 1.
void GotoSequence(TweenData& s, int loop, double local) {
    Alive alive(Root(s));
    // Going back to an earlier loop starts over: Rewind sets seqLoop to 0 and the loop below plays
    // forward again from there.
    if (loop < s.seqLoop) Rewind(s);
    while (s.seqLoop < loop && alive()) {
        // Finish the loop in progress, then start the next one.
        SeqMoveTo(s, SeqPosition(s, s.seqLoop, s.seqDuration));
        if (!alive()) return;
        // Remembered first, because Rewind resets seqLoop.
        int next = s.seqLoop + 1;
        // A Yoyo sequence travels back from where it stands, so its children must keep their end
        // values.
        if (s.loopType != LoopType::Yoyo) Rewind(s);
        s.seqLoop = next;
    }
    if (alive()) SeqMoveTo(s, SeqPosition(s, loop, local));
}

// Moves a started tween to pos seconds after its delay (all loops).
void Goto(TweenData& t, double pos) {
    double d = LoopDuration(t);
    int loop = 0;
    double local = 0.0;
    if (d <= 0.0) {
        // Without length there is just an end: the last loop, applied with full progress below.
        loop = t.loops > 0 ? t.loops - 1 : 0;
    } else {
        double total = TotalDuration(t);
        // The exact end belongs to the last loop. With 2 seconds and 3 loops, position 6 would
        // otherwise count as loop 3, which does not exist, at local time 0.
        if (pos >= total) {
            loop = t.loops - 1;
            local = d;
        } else {
            double whole = std::floor(pos / d);
            // Capped before the conversion, since a double beyond the range of int must not be
            // cast.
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

// The delay and the start of a top-level tween; false while it waits (or once it ended).
// On true, dt is what is left of the frame after the delay.
bool StartAfterDelay(TweenData& t, double& dt) {
    if (t.hasLink && !t.link.Get()) {
        KillData(t, true);
        return false;
    }
    if (t.delayElapsed < t.delay) {
        t.delayElapsed += dt;
        if (t.delayElapsed < t.delay) return false;
        // Carries the rest of the frame into the motion, so timing does not depend on the frame
        // rate: 0.48 elapsed of a 0.5 delay plus a frame of 0.03 leaves 0.01.
        dt = t.delayElapsed - t.delay;
        t.delayElapsed = t.delay;
    }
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
        // A paused tween still has to notice that its object is gone, or it would stay active
        // until someone resumed it.
        if (t.hasLink && !t.link.Get()) KillData(t, true);
        return;
    }
    if (!t.started && !StartAfterDelay(t, dt)) return;
    t.position += dt;
    // Sequences go through Goto even in mid-loop, because their children have to be moved.
    if (t.position < t.total && t.kind != Kind::Sequence) {
        // The common case: a running tween within its loops.
        t.loopLocal += dt;
        // A long frame can cross several loops: 1.3 seconds into a 0.5 second loop makes 2 wraps
        // and leaves 0.3. The duration is above 0 here, as a tween without length has a total of 0
        // and does not enter this branch.
        if (t.loopLocal >= t.duration) {
            double wraps = std::floor(t.loopLocal * t.invDuration);
            t.loopIndex += static_cast<int>(wraps);
            t.loopLocal -= wraps * t.duration;
        }
        ApplyValue(t, static_cast<float>(t.loopLocal * t.invDuration), t.loopIndex);
        // ApplyValue may have ended the tween, through its setter or a lost link.
        if (t.onUpdate && t.alive) t.onUpdate();
        return;
    }
    Alive alive(t);
    bool done = t.position >= t.total;
    if (done) t.position = t.total;
    Goto(t, t.position);
    if (!alive()) return;
    if (t.onUpdate) t.onUpdate();
    if (!alive() || !done) return;
    // onComplete comes before onKill, and the tween is still active while it runs, so it may kill
    // the tween itself; the check below then prevents a second end.
    CallOnce(t.onComplete);
    if (alive()) KillData(t, false);
}

void CompleteData(TweenData& t) {
    Alive alive(t);
    // Completing a tween that is still waiting skips the rest of its delay but still reads the
    // start values and calls onStart.
    if (!t.started) {
        if (!Startup(t)) {
            KillData(t, true);
            return;
        }
        CallOnce(t.onStart);
        if (!alive()) return;
    }
    double total = TotalDuration(t);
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

// Runs fn on a top-level tween, logging what it throws and killing that tween.
template <class F>
void Guarded(TweenData& t, const char* context, F&& fn) {
    Alive alive(t);
    try {
        fn();
    } catch (...) {
        Log::CurrentException(context);
        // Silent, so no further user code of the failed tween runs. The exception stops here, and
        // the tick goes on with the next tween.
        if (alive()) KillData(t, true);
    }
}

// A handle to a child ends the outermost sequence, not the child alone.
void EndTween(TweenData& t, bool complete) {
    TweenData& root = Root(t);
    if (!root.alive) return;
    if (complete)
        Guarded(root, "tween complete", [&] { CompleteData(root); });
    else
        Guarded(root, "tween kill", [&] { KillData(root, false); });
}

// Marks a stretch of tween code; slots are released only outside every such stretch, so no
// callback, setter or sequence item is destroyed while it runs.
struct Busy {
    Busy() { ++S().depth; }
    ~Busy() { --S().depth; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};

// Returns dead records to the free list. It does nothing while tween code is on the stack, and the
// caller outside that code runs it later.
void Compact() {
    System& s = S();
    if (s.depth > 0 || !s.needsCompact) return;
    // Clearing a record destroys its callbacks, and an object captured by one may kill tweens in
    // its destructor. The raised depth keeps that from entering Compact again.
    Busy busy;
    s.needsCompact = false;
    // Children leave the list here too; their sequence reaches them through its items.
    std::erase_if(s.active, [](TweenData* t) { return !t->alive || t->parent; });
    std::vector<TweenData*> dead;
    // Works on a separate list, so tweens that die during the clearing gather in s.dead for the
    // next run.
    dead.swap(s.dead);
    for (TweenData* t : dead) {
        uint32_t slot = t->slot;
        *t = TweenData{};
        t->slot = slot;
        s.free.push_back(slot);
    }
    dead.clear();
    if (s.dead.empty()) s.dead.swap(dead);  // keeps the capacity
}

bool HasTarget(const TweenData& t, const void* target) {
    if (t.target == target) return true;
    for (const SeqItem& item : t.items)
        if (item.child && HasTarget(*item.child, target)) return true;
    return false;
}

// Tests top-level tweens and returns how many it ended. It goes by index because callbacks may add
// to the list and move its storage; Busy keeps Compact from shortening it meanwhile.
template <class Match>
int KillMatching(Match&& match, bool complete) {
    System& s = S();
    int count = 0;
    Busy busy;
    // Tweens that the ended ones start from their callbacks are not matched.
    const size_t n = s.active.size();
    for (size_t i = 0; i < n; ++i) {
        TweenData* t = s.active[i];
        if (!t->alive || t->parent || !match(*t)) continue;
        ++count;
        EndTween(*t, complete);
    }
    return count;
}

// The transform itself becomes the target, so Tweens::Kill(&transform) finds the tween, and the
// link to its object ends the tween when that object is gone. Negative durations count as 0.
TweenData& NewTransformTween(Kind kind, Transform& transform, float duration) {
    TweenData& t = Allocate(kind);
    t.duration = std::max(0.f, duration);
    t.transform = &transform;
    t.target = &transform;
    t.link = Handle<GameObject>(transform.GetGameObject());
    t.hasLink = true;
    return t;
}

TweenData& NewShake(Kind kind, Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    TweenData& t = NewTransformTween(kind, transform, duration);
    // Linear spreads the kicks evenly over time; the default ease would crowd them towards the
    // start.
    t.ease = Ease::Linear;
    t.strength = strength;
    t.vibrato = std::max(1, vibrato);
    t.randomness = randomness;
    t.fadeOut = fadeOut;
    return t;
}

void StoreEnd(TweenData& t, Vector3 v) { Store(t.b, v); }

}  // namespace

// ---- handles ----

namespace {
TweenData* Data(uint32_t slot, uint64_t serial) { return Resolve(slot, serial); }

// Goes through a local derived type to reach the TweenBase constructor that takes a slot and a
// serial.
Tween HandleOf(const TweenData& t) {
    struct Maker : TweenBase {
        Maker(uint32_t slot, uint64_t serial) : TweenBase(slot, serial) {}
    };
    return Tween(Maker(t.slot, t.serial));
}
}  // namespace

bool TweenBase::IsActive() const { return Data(_slot, _serial) != nullptr; }

// DoSetPlaying writes the flag of the root, so a child also has to ask there. A tween waiting out
// its delay counts as playing.
bool TweenBase::IsPlaying() const {
    TweenData* t = Data(_slot, _serial);
    return t && t->playing && (!t->parent || Root(*t).playing);
}

// The delay is not included. An endless tween reports -1 with loops included, and an inactive
// handle 0.
float TweenBase::Duration(bool includeLoops) const {
    TweenData* t = Data(_slot, _serial);
    if (!t) return 0.f;
    if (!includeLoops) return static_cast<float>(LoopDuration(*t));
    double total = TotalDuration(*t);
    return std::isinf(total) ? -1.f : static_cast<float>(total);
}

void TweenBase::DoSetEase(Ease ease) {
    if (TweenData* t = Data(_slot, _serial)) {
        t->ease = ease;
        // Eased prefers the curve, so a leftover one would hide the new ease.
        t->curve.reset();
    }
}

void TweenBase::DoSetCurve(AnimationCurve curve) {
    if (TweenData* t = Data(_slot, _serial)) {
        if (curve.Empty()) {
            Log::Warning("Tween: an empty easing curve was ignored");
            return;
        }
        t->curve = std::make_shared<const AnimationCurve>(std::move(curve));
    }
}

namespace {
// Timing options must be set before a tween is placed in a sequence, which reads them then.
bool TimingLocked(const TweenData& t, const char* what) {
    if (t.parent) {
        Log::Warning(std::string("Tween: ") + what + " must be set before the tween is added to a sequence");
        return true;
    }
    return t.started;
}
}  // namespace

void TweenBase::DoSetDelay(float seconds) {
    if (TweenData* t = Data(_slot, _serial)) {
        if (TimingLocked(*t, "the delay")) return;
        t->delay = std::max(0.f, seconds);
    }
}

void TweenBase::DoSetLoops(int count, LoopType type) {
    if (TweenData* t = Data(_slot, _serial)) {
        if (TimingLocked(*t, "the loops")) return;
        // -1 means endless; 0 and anything below -1 become a single run.
        if (count == 0 || count < -1) count = 1;
        t->loops = count;
        t->loopType = type;
    }
}

// Has no effect after the start, when the change from start to end has been fixed.
void TweenBase::DoSetRelative(bool relative) {
    if (TweenData* t = Data(_slot, _serial))
        if (!t->started) t->relative = relative;
}

void TweenBase::DoSetIgnoreTimeScale(bool ignore) {
    // Read by the tick for top-level tweens; inside a sequence the clock of the root decides.
    if (TweenData* t = Data(_slot, _serial)) t->ignoreTimeScale = ignore;
}

void TweenBase::DoSetTarget(const void* target) {
    if (TweenData* t = Data(_slot, _serial)) t->target = target;
}

void TweenBase::DoSetId(std::string id) {
    if (TweenData* t = Data(_slot, _serial)) {
        t->idKind = IdKind::Text;
        t->idText = std::move(id);
    }
}

void TweenBase::DoSetId(int id) {
    if (TweenData* t = Data(_slot, _serial)) {
        t->idKind = IdKind::Number;
        t->idNumber = id;
    }
}

void TweenBase::DoSetLink(GameObject* object) {
    if (TweenData* t = Data(_slot, _serial)) {
        t->link = Handle<GameObject>(object);
        t->hasLink = object != nullptr;
    }
}

void TweenBase::DoOnStart(std::function<void()> fn) {
    if (TweenData* t = Data(_slot, _serial)) t->onStart = std::move(fn);
}
void TweenBase::DoOnUpdate(std::function<void()> fn) {
    if (TweenData* t = Data(_slot, _serial)) t->onUpdate = std::move(fn);
}
void TweenBase::DoOnComplete(std::function<void()> fn) {
    if (TweenData* t = Data(_slot, _serial)) t->onComplete = std::move(fn);
}
void TweenBase::DoOnKill(std::function<void()> fn) {
    if (TweenData* t = Data(_slot, _serial)) t->onKill = std::move(fn);
}

void TweenBase::DoSetPlaying(bool playing) {
    // Pausing one child therefore pauses its whole sequence.
    if (TweenData* t = Data(_slot, _serial)) Root(*t).playing = playing;
}

void TweenBase::DoComplete() { DoKill(true); }

void TweenBase::DoKill(bool complete) {
    if (TweenData* t = Data(_slot, _serial)) {
        // The inner scope matters: the depth must be back down before Compact below, which
        // otherwise returns without doing anything.
        Busy busy;
        EndTween(*t, complete);
    }
    Compact();
}

// ---- sequences ----

bool Sequence::CanAdd(const char* what) {
    TweenData* s = Data(_slot, _serial);
    if (!s) return false;
    // SeqMoveTo holds references into the items while callbacks run, so the list must not change
    // once the sequence has started.
    if (s->started) {
        Log::Warning(std::string("Sequence: cannot add ") + what + " after the sequence started");
        return false;
    }
    return true;
}

void Sequence::AddTween(double atTime, const TweenBase& tween) {
    TweenData* s = Data(_slot, _serial);
    TweenData* c = Data(tween._slot, tween._serial);
    if (!c) {
        Log::Warning("Sequence: the tween to add is no longer active");
        return;
    }
    // Climbs from this sequence to its root. Finding the tween on the way means adding it would
    // close a ring, and Root would never return.
    for (TweenData* p = s; p; p = p->parent) {
        if (p == c) {
            Log::Warning("Sequence: a sequence cannot hold itself");
            return;
        }
    }
    if (c->parent || c->started) {
        Log::Warning("Sequence: a tween already started or inside a sequence cannot be added");
        return;
    }
    // An endless child would give the sequence no end to append to, so it runs once instead.
    if (c->loops < 0) c->loops = 1;
    c->parent = s;
    S().needsCompact = true;
    atTime = std::max(0.0, atTime);
    SeqItem item;
    item.at = atTime;
    item.child = c;
    // upper_bound places the item after those with the same time, so items that share a time run
    // in the order they were added.
    auto pos = std::upper_bound(s->items.begin(), s->items.end(), atTime,
                                [](double at, const SeqItem& i) { return at < i.at; });
    s->items.insert(pos, std::move(item));
    s->lastStart = atTime;
    // A child at 2 with a delay of 0.5 and two loops of 1 second ends at 4.5. The length never
    // shrinks, so inserting an early tween leaves it alone.
    double end = atTime + Span(*c);
    s->seqDuration = std::max(s->seqDuration, end);
}

Sequence& Sequence::Append(const TweenBase& tween) {
    if (CanAdd("a tween")) AddTween(Data(_slot, _serial)->seqDuration, tween);
    return *this;
}

// Starts with the tween added last, also if that one came through Insert. Callbacks and intervals
// do not move this point, and in an empty sequence it is 0.
Sequence& Sequence::Join(const TweenBase& tween) {
    if (CanAdd("a tween")) AddTween(Data(_slot, _serial)->lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float atTime, const TweenBase& tween) {
    if (CanAdd("a tween")) AddTween(atTime, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (CanAdd("an interval")) {
        TweenData* s = Data(_slot, _serial);
        // No item is stored; the longer duration alone moves the place of the next Append.
        s->seqDuration += std::max(0.f, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (CanAdd("a callback")) InsertCallback(static_cast<float>(Data(_slot, _serial)->seqDuration), std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
    if (!CanAdd("a callback")) return *this;
    TweenData* s = Data(_slot, _serial);
    double at = std::max(0.0, static_cast<double>(atTime));
    SeqItem item;
    item.at = at;
    item.callback = std::move(fn);
    auto pos = std::upper_bound(s->items.begin(), s->items.end(), at,
                                [](double a, const SeqItem& i) { return a < i.at; });
    s->items.insert(pos, std::move(item));
    s->seqDuration = std::max(s->seqDuration, at);
    return *this;
}

// ---- the system ----

void Tweens::Install() {
    System& s = S();
    // Replaces an earlier hook, so installing twice does not advance the tweens twice per frame.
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
    // Fixed before the loop: tweens created by callbacks in this frame begin with the next one.
    const size_t n = s.active.size();
    for (size_t i = 0; i < n; ++i) {
        TweenData* t = s.active[i];
        // Checked at each turn, because an earlier tween's callback may have ended this one or put
        // it into a sequence.
        if (!t->alive || t->parent) continue;
        Guarded(*t, "tween", [&] { Advance(*t, t->ignoreTimeScale ? unscaled : dt); });
    }
    s.ticking = false;
}
}  // namespace

void Tweens::Tick() {
    System& s = S();
    // A callback may cause a tick from inside a tick; the inner one is ignored so that no tween
    // advances twice.
    if (s.ticking) return;
    Compact();
    TickAll();
    Compact();
}

// Drops everything without calling onKill. The hook stays installed.
void Tweens::Reset() {
    System& s = S();
    if (s.depth > 0) {
        // From inside a callback: end everything now, release it once the callback returns.
        for (TweenData* t : s.active) KillData(*t, true);
        return;
    }
    uint64_t serial = s.nextSerial;
    int hook = s.hookId;
    s = System{};
    s.nextSerial = serial;  // handles from before the reset must never match a new tween
    s.hookId = hook;
}

// The getter is called when the motion starts, not here, so the tween begins from the value at the
// end of its delay.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    TweenData& t = Allocate(Kind::Float);
    t.duration = std::max(0.f, duration);
    t.getter = std::move(getter);
    t.setter = std::move(setter);
    t.b[0] = endValue;
    return HandleOf(t);
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                 float duration) {
    TweenData& t = Allocate(Kind::Vector2);
    t.duration = std::max(0.f, duration);
    t.getter = std::move(getter);
    t.setter = std::move(setter);
    t.b[0] = endValue.x;
    t.b[1] = endValue.y;
    return HandleOf(t);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                 float duration) {
    TweenData& t = Allocate(Kind::Vector3);
    t.duration = std::max(0.f, duration);
    t.getter = std::move(getter);
    t.setter = std::move(setter);
    StoreEnd(t, endValue);
    return HandleOf(t);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration) {
    TweenData& t = Allocate(Kind::Color);
    t.duration = std::max(0.f, duration);
    t.getter = std::move(getter);
    t.setter = std::move(setter);
    t.b[0] = endValue.r;
    t.b[1] = endValue.g;
    t.b[2] = endValue.b;
    t.b[3] = endValue.a;
    return HandleOf(t);
}

// The start is given, not read, so there is no getter.
Tween Tweens::ToInt(int from, int to, float duration, std::function<void(int)> setter) {
    TweenData& t = Allocate(Kind::Int);
    t.duration = std::max(0.f, duration);
    t.intFrom = from;
    t.intTo = to;
    t.setter = std::move(setter);
    return HandleOf(t);
}

Tween Tweens::LocalMove(Transform& transform, Vector3 endValue, float duration) {
    TweenData& t = NewTransformTween(Kind::LocalMove, transform, duration);
    StoreEnd(t, endValue);
    return HandleOf(t);
}

Tween Tweens::Move(Transform& transform, Vector3 endValue, float duration) {
    TweenData& t = NewTransformTween(Kind::Move, transform, duration);
    StoreEnd(t, endValue);
    return HandleOf(t);
}

Tween Tweens::LocalScale(Transform& transform, Vector3 endValue, float duration) {
    TweenData& t = NewTransformTween(Kind::LocalScale, transform, duration);
    StoreEnd(t, endValue);
    return HandleOf(t);
}

Tween Tweens::LocalScale(Transform& transform, float endValue, float duration) {
    return LocalScale(transform, Vector3{endValue, endValue, endValue}, duration);
}

Tween Tweens::LocalRotate(Transform& transform, Vector3 endEulerDegrees, float duration) {
    TweenData& t = NewTransformTween(Kind::LocalRotate, transform, duration);
    StoreEnd(t, endEulerDegrees);
    return HandleOf(t);
}

// The angle is kept as a number and not as an end rotation, so 720 degrees really makes two turns.
// An axis without length falls back to up.
Tween Tweens::LocalRotateAround(Transform& transform, Vector3 axis, float degrees, float duration) {
    TweenData& t = NewTransformTween(Kind::LocalRotateAround, transform, duration);
    Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.f) n = Vector3::Up();
    StoreEnd(t, n);
    t.b[3] = degrees;
    return HandleOf(t);
}

Tween Tweens::ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    return HandleOf(NewShake(Kind::ShakePosition, transform, duration, strength, vibrato, randomness, fadeOut));
}

Tween Tweens::ShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    return ShakePosition(transform, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    return HandleOf(NewShake(Kind::ShakeScale, transform, duration, strength, vibrato, randomness, fadeOut));
}

Tween Tweens::ShakeScale(Transform& transform, float duration, float strength, int vibrato, float randomness,
                         bool fadeOut) {
    return ShakeScale(transform, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    return HandleOf(NewShake(Kind::ShakeRotation, transform, duration, strength, vibrato, randomness, fadeOut));
}

Tween Tweens::ShakeRotation(Transform& transform, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    return ShakeRotation(transform, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}


// Linear, so that the default ease does not bend the timeline. Add the items before the sequence
// first advances; afterwards they are refused.
Sequence Tweens::NewSequence() {
    TweenData& t = Allocate(Kind::Sequence);
    t.ease = Ease::Linear;
    return Sequence(HandleOf(t));
}

// A tween without length whose onComplete is fn, so it ends in the tick in which the delay runs
// out. Completing it early calls fn at once, killing it drops the call, and setting another
// onComplete replaces fn.
Tween Tweens::DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale) {
    TweenData& t = Allocate(Kind::Empty);
    t.ease = Ease::Linear;
    t.delay = std::max(0.f, seconds);
    t.ignoreTimeScale = ignoreTimeScale;
    t.onComplete = std::move(fn);
    return HandleOf(t);
}

int Tweens::Kill(const void* target, bool complete) {
    // Tweens without a target hold null, so a null argument would match every one of them.
    if (!target) return 0;
    // A match on a child ends its whole sequence, which counts once.
    int count = KillMatching([target](const TweenData& t) { return HasTarget(t, target); }, complete);
    Compact();
    return count;
}

int Tweens::KillById(const std::string& id, bool complete) {
    int count =
        KillMatching([&id](const TweenData& t) { return t.idKind == IdKind::Text && t.idText == id; }, complete);
    Compact();
    return count;
}

int Tweens::KillById(int id, bool complete) {
    // The kind is compared too, because idNumber is 0 in tweens that were never given an id.
    int count = KillMatching(
        [id](const TweenData& t) { return t.idKind == IdKind::Number && t.idNumber == id; }, complete);
    Compact();
    return count;
}

bool Tweens::IsTweening(const void* target) {
    if (!target) return false;
    for (TweenData* t : S().active)
        if (t->alive && !t->parent && HasTarget(*t, target)) return true;
    return false;
}

// A sequence counts as one, whatever it holds, and dead tweens awaiting release are left out.
int Tweens::ActiveCount() {
    int count = 0;
    for (TweenData* t : S().active)
        if (t->alive && !t->parent) ++count;
    return count;
}

}  // namespace Engine
