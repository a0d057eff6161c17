// The tween pool and the handles: records in chunks of slots, handed out and released only
// between tween code (Busy), and the options a handle sets on its live record.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Tween.h"
#include "engine/TweenData.h"

namespace Engine {
namespace TweenInternal {

// Returns a cleared record from the free list, adding a chunk when the list is empty. Chunks are
// separate arrays that do not move when another is added, so pointers to records stay valid. The
// new tween joins the active list at once.
TweenData& Allocate(Kind kind) {
    System& s = S();
    if (s.free.empty()) {
        uint32_t base = static_cast<uint32_t>(s.chunks.size()) * kChunkSize;
        s.chunks.push_back(std::make_unique<TweenData[]>(kChunkSize));
        // Pushed from the highest slot down, so the back of the list hands out the chunk's lowest
        // slot first.
        for (uint32_t i = kChunkSize; i-- > 0;) s.free.push_back(base + i);
    }
    uint32_t slot = s.free.back();
    s.free.pop_back();
    TweenData& t = *SlotData(slot);
    t = TweenData{};
    t.slot = slot;
    // A reused slot gets a new serial, which is how a handle to its previous tween is told apart
    // from one to the new.
    t.serial = s.nextSerial++;
    t.alive = true;
    t.kind = kind;
    s.active.push_back(&t);
    return t;
}

void CallOnce(std::function<void()>& fn) {
    if (!fn) return;
    // The function is moved out before it runs, so a callback that ends the same tween cannot
    // trigger itself again, and one that sets a new callback does not destroy the one running.
    std::function<void()> local = std::move(fn);
    fn = nullptr;
    local();
}

// Marks a tween and its nested children dead without freeing them. The alive test puts each record
// on the dead list once, so its slot cannot be released twice.
void MarkDead(TweenData& t) {
    if (!t.alive) return;
    t.alive = false;
    S().dead.push_back(&t);
    S().needsCompact = true;
    for (SeqItem& item : t.items)
        if (item.child) MarkDead(*item.child);
}

// The tween is dead before onKill runs, so killing it again from that callback does nothing.
// Children are marked without their own onKill being called.
void KillData(TweenData& t, bool silent) {
    if (!t.alive) return;
    MarkDead(t);
    if (!silent) CallOnce(t.onKill);
}

void Compact() {
    System& s = S();
    // Code further up the stack may still hold pointers to records while depth is above zero, so
    // nothing is released then.
    if (s.depth > 0 || !s.needsCompact) return;
    Busy busy;
    // Cleared before the work, so a tween that dies during the release below sets it again for the
    // next call.
    s.needsCompact = false;
    // A tween placed in a sequence leaves this list but keeps its record; the sequence reaches it
    // through its items.
    std::erase_if(s.active, [](TweenData* t) { return !t->alive || t->parent; });
    std::vector<TweenData*> dead;
    // Clearing a record destroys its callbacks and whatever they captured. Working on a
    // swapped-out list keeps the loop intact if that destruction marks more tweens dead.
    dead.swap(s.dead);
    for (TweenData* t : dead) {
        // Clearing the record wipes its slot number too, so it is saved and put back.
        uint32_t slot = t->slot;
        *t = TweenData{};
        t->slot = slot;
        s.free.push_back(slot);
    }
    dead.clear();
    if (s.dead.empty()) s.dead.swap(dead);  // keeps the capacity
}

Tween HandleOf(const TweenData& t) {
    // Deriving from TweenBase gives access to the constructor that takes a slot and serial.
    struct Maker : TweenBase {
        Maker(uint32_t slot, uint64_t serial) : TweenBase(slot, serial) {}
    };
    return Tween(Maker(t.slot, t.serial));
}

}  // namespace TweenInternal

using namespace TweenInternal;

// ---- handles ----

namespace {
// The handle methods look their record up here on each call; a null result turns setters into
// no-ops.
TweenData* Data(uint32_t slot, uint64_t serial) { return Resolve(slot, serial); }
}  // namespace

bool TweenBase::IsActive() const { return Data(_slot, _serial) != nullptr; }

bool TweenBase::IsPlaying() const {
    TweenData* t = Data(_slot, _serial);
    // A child plays if its own flag and that of its outermost sequence are both set.
    return t && t->playing && (!t->parent || Root(*t).playing);
}

// Leaves out the delay. With a duration of 2 and 3 loops it returns 6, or 2 without loops; endless
// loops give -1 and an ended tween 0.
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
        // Eased prefers a curve over the ease, so an old curve would hide the new ease.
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
    // A tween that has started refuses the change without a warning, since Startup has already
    // derived its total from these values.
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
        // -1 means endless. Zero and anything below -1 become a single loop.
        if (count == 0 || count < -1) count = 1;
        t->loops = count;
        t->loopType = type;
    }
}

// Startup folds this flag into the stored change, so setting it later would have no effect on the
// motion.
void TweenBase::DoSetRelative(bool relative) {
    if (TweenData* t = Data(_slot, _serial))
        if (!t->started) t->relative = relative;
}

void TweenBase::DoSetIgnoreTimeScale(bool ignore) {
    // TickAll reads this each frame from the top-level tween, so a sequence's flag decides for its
    // children.
    if (TweenData* t = Data(_slot, _serial)) t->ignoreTimeScale = ignore;
}

void TweenBase::DoSetTarget(const void* target) {
    // Changes what Kill and IsTweening match, not what is animated: a transform tween keeps
    // driving its transform.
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
    // Pausing or resuming a child acts on its whole sequence.
    if (TweenData* t = Data(_slot, _serial)) Root(*t).playing = playing;
}

void TweenBase::DoComplete() { DoKill(true); }

void TweenBase::DoKill(bool complete) {
    if (TweenData* t = Data(_slot, _serial)) {
        // The inner scope closes Busy before Compact below, which could not release anything
        // otherwise. EndTween goes to the root, so ending a child ends its sequence.
        Busy busy;
        EndTween(*t, complete);
    }
    Compact();
}

}  // namespace Engine
