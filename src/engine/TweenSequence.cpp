// Sequences: a timeline of child tweens and callbacks, moved forwards or back as a whole.
#include <algorithm>
#include <string>

#include "engine/Tween.h"
#include "engine/TweenData.h"

namespace Engine {
namespace TweenInternal {
namespace {

// Moves a child to `local` seconds of its span (delay included).
void GotoChild(TweenData& child, double local) {
    Alive alive(Root(child));
    if (!child.started) {
        if (local < child.delay) return;
        if (!Startup(child)) {
            KillData(Root(child), true);
            return;
        }
        CallOnce(child.onStart);
        if (!alive()) return;
    }
    double total = TotalDuration(child);
    double pos = std::clamp(local - child.delay, 0.0, total);
    child.position = pos;
    Goto(child, pos);
    if (!alive()) return;
    if (child.onUpdate) child.onUpdate();
    if (!alive()) return;
    if (pos >= total) {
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
    s.seqLast = p;
    const size_t n = s.items.size();
    if (p > from) {
        for (size_t i = 0; i < n; ++i) {
            SeqItem& item = s.items[i];
            if (item.at > p) break;
            if (item.child) {
                TweenData& c = *item.child;
                if (c.reachedEnd && item.at + Span(c) <= from) continue;
                GotoChild(c, p - item.at);
            } else if (item.at > from && item.callback) {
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
                if (!c.started || item.at + Span(c) < p) continue;
                GotoChild(c, std::max(0.0, p - item.at));
            } else if (item.at >= p && item.at < from && item.callback) {
                item.callback();
            }
            if (!alive()) return;
        }
    }
}

double SeqPosition(const TweenData& s, int loop, double local) {
    double d = s.seqDuration;
    if (d <= 0.0) return 0.0;
    float u = static_cast<float>(local / d);
    if (s.loopType == LoopType::Yoyo && (loop & 1)) u = 1.f - u;
    return std::clamp(static_cast<double>(Eased(s, u)) * d, 0.0, d);
}

}  // namespace

void Rewind(TweenData& s) {
    Alive alive(Root(s));
    for (size_t i = s.items.size(); i-- > 0;) {
        TweenData* child = s.items[i].child;
        if (!child || !child->started) continue;
        child->reachedEnd = false;
        child->position = 0.0;
        if (child->kind == Kind::Sequence) {
            Rewind(*child);
        } else {
            child->intPrimed = false;
            ApplyValue(*child, 0.f, 0);
        }
        if (!alive()) return;
    }
    s.seqLast = -1.0;
    s.seqLoop = 0;
}

void GotoSequence(TweenData& s, int loop, double local) {
    Alive alive(Root(s));
    if (loop < s.seqLoop) Rewind(s);
    while (s.seqLoop < loop && alive()) {
        // Finish the loop in progress, then start the next one.
        SeqMoveTo(s, SeqPosition(s, s.seqLoop, s.seqDuration));
        if (!alive()) return;
        int next = s.seqLoop + 1;
        if (s.loopType != LoopType::Yoyo) Rewind(s);
        s.seqLoop = next;
    }
    if (alive()) SeqMoveTo(s, SeqPosition(s, loop, local));
}

}  // namespace TweenInternal

using namespace TweenInternal;

namespace {
TweenData* Data(uint32_t slot, uint64_t serial) { return Resolve(slot, serial); }
}  // namespace

// ---- sequences ----

bool Sequence::CanAdd(const char* what) {
    TweenData* s = Data(_slot, _serial);
    if (!s) return false;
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
    if (c->loops < 0) c->loops = 1;
    c->parent = s;
    S().needsCompact = true;
    atTime = std::max(0.0, atTime);
    SeqItem item;
    item.at = atTime;
    item.child = c;
    auto pos = std::upper_bound(s->items.begin(), s->items.end(), atTime,
                                [](double at, const SeqItem& i) { return at < i.at; });
    s->items.insert(pos, std::move(item));
    s->lastStart = atTime;
    double end = atTime + Span(*c);
    s->seqDuration = std::max(s->seqDuration, end);
}

Sequence& Sequence::Append(const TweenBase& tween) {
    if (CanAdd("a tween")) AddTween(Data(_slot, _serial)->seqDuration, tween);
    return *this;
}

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

}  // namespace Engine
