#pragma once
// Inside the tween system (Tween*.cpp only): the pooled tween records, the pool, and what the
// pool, the runtime, the sequences and the factories call of each other. Everything here is
// main-thread state behind the handles of engine/Tween.h.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

namespace Engine::TweenInternal {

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

inline constexpr double kInfinite = std::numeric_limits<double>::infinity();

using Setter = std::variant<std::monostate, std::function<void(float)>, std::function<void(Vector2)>,
                            std::function<void(Vector3)>, std::function<void(Color)>, std::function<void(int)>>;
using Getter = std::variant<std::monostate, std::function<float()>, std::function<Vector2()>,
                            std::function<Vector3()>, std::function<Color()>>;

struct TweenData;

struct SeqItem {
    double at = 0.0;
    TweenData* child = nullptr;  // or a callback
    std::function<void()> callback;
};

struct TweenData {
    uint64_t serial = 0;
    uint32_t slot = 0;
    bool alive = false;
    bool started = false;     // start values read, OnStart called
    bool playing = true;
    bool relative = false;
    bool ignoreTimeScale = false;
    bool hasLink = false;
    bool reachedEnd = false;  // inside a sequence: at its end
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
    double invDuration = 0.0;
    double total = 0.0;  // all loops (infinite for ever); set at the start
    int loopIndex = 0;
    std::shared_ptr<const AnimationCurve> curve;
    TweenData* parent = nullptr;

    // Values: start, end as given, change from start to end.
    float a[4] = {};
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
    double seqLast = -1.0;   // timeline position applied last; -1: before the start
    int seqLoop = 0;
};

inline constexpr uint32_t kChunkBits = 8;
inline constexpr uint32_t kChunkSize = 1u << kChunkBits;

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

// The pool's one instance.
inline System& S() {
    static System s;
    return s;
}

inline TweenData* SlotData(uint32_t slot) {
    System& s = S();
    uint32_t chunk = slot >> kChunkBits;
    if (chunk >= s.chunks.size()) return nullptr;
    return &s.chunks[chunk][slot & (kChunkSize - 1)];
}

// The live record a handle names, or null.
inline TweenData* Resolve(uint32_t slot, uint64_t serial) {
    if (serial == 0) return nullptr;
    TweenData* t = SlotData(slot);
    return t && t->alive && t->serial == serial ? t : nullptr;
}

inline TweenData& Root(TweenData& t) {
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

// Marks a stretch of tween code; slots are released only outside every such stretch, so no
// callback, setter or sequence item is destroyed while it runs.
struct Busy {
    Busy() { ++S().depth; }
    ~Busy() { --S().depth; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};

// A value into a record's four floats (start, end or change), in its fields' order.
inline void Store(float* out, float v) { out[0] = v; }
inline void Store(float* out, Vector2 v) {
    out[0] = v.x;
    out[1] = v.y;
}
inline void Store(float* out, Vector3 v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

inline void Store(float* out, Quaternion q) {
    out[0] = q.x;
    out[1] = q.y;
    out[2] = q.z;
    out[3] = q.w;
}
inline void Store(float* out, Color v) {
    out[0] = v.r;
    out[1] = v.g;
    out[2] = v.b;
    out[3] = v.a;
}

// The pool (TweenPool.cpp).
TweenData& Allocate(Kind kind);
// Calls a once-only callback, moving it out first so that the callback may replace it or
// kill its own tween.
void CallOnce(std::function<void()>& fn);
void MarkDead(TweenData& t);
// Ends a tween; onKill is called unless silent.
void KillData(TweenData& t, bool silent);
// Releases the killed tweens' slots (outside every Busy stretch).
void Compact();
Tween HandleOf(const TweenData& t);

// The runtime (TweenRuntime.cpp).
float Eased(const TweenData& t, float u);
double LoopDuration(const TweenData& t);
double TotalDuration(const TweenData& t);
// Seconds a tween takes inside a sequence.
double Span(const TweenData& t);
// Reads the start values; true when the tween may go on (its object still exists).
bool Startup(TweenData& t);
// Writes the value at loop-local progress u (0..1) of loop `loop`.
void ApplyValue(TweenData& t, float u, int loop);
// Moves a started tween to pos seconds after its delay (all loops).
void Goto(TweenData& t, double pos);
// Completes or kills a tween's top-level tween, logging what its callbacks throw.
void EndTween(TweenData& t, bool complete);

// Sequences (TweenSequence.cpp).
// Puts a sequence's children back at their start values, last first.
void Rewind(TweenData& s);
void GotoSequence(TweenData& s, int loop, double local);

// Runs fn on a top-level tween, logging what it throws and killing that tween.
template <class F>
void Guarded(TweenData& t, const char* context, F&& fn) {
    Alive alive(t);
    try {
        fn();
    } catch (...) {
        Log::CurrentException(context);
        if (alive()) KillData(t, true);
    }
}

}  // namespace Engine::TweenInternal
