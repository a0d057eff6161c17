/*
 * Advances a clock through states held by index, raising the events the clock passes and moving on
 * when a state ends. An advance first lets at most one waiting trigger cause a transition, then
 * spends its seconds across the states they cover, and last hands the final state's normalized
 * time to its sampler. Each jump goes through Enter, which bumps a counter; that is how
 * RaiseEvents notices that a listener has jumped and ends the advance. States are only ever
 * appended, so stored indices stay valid.
 */
#include "engine/Animator.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Time.h"

namespace Engine {
namespace {

// Jumps through states of no duration end after this many steps in one advance.
constexpr int kMaxStepsPerAdvance = 64;

const std::string& Empty() {
    static const std::string empty;
    return empty;
}

}  // namespace

void Animator::AddState(const std::string& name, float duration, bool loop, const std::string& next,
                        Sampler sampler) {
    if (FindState(name) >= 0) {
        Log::Warning("Animator: state \"" + name + "\" is already defined");
        return;
    }
    State state;
    state.name = name;
    state.duration = std::max(0.f, duration);
    // A looping state of no duration would use up no time and spin until the step limit.
    state.loop = loop && state.duration > 0.f;
    state.next = next;
    state.sampler = std::move(sampler);
    _states.push_back(std::move(state));
    // Entering the first state here makes _current valid without waiting for OnEnable.
    if (_default < 0) {
        _default = 0;
        Enter(0, 0.f);
    }
}

void Animator::SetDefaultState(const std::string& name) {
    int index = FindState(name);
    if (index < 0) {
        Log::Warning("Animator: no state \"" + name + "\" to make the default");
        return;
    }
    _default = index;
}

const std::string& Animator::DefaultState() const { return _default >= 0 ? _states[_default].name : Empty(); }

bool Animator::HasState(const std::string& name) const { return FindState(name) >= 0; }

void Animator::AddTransition(const std::string& from, const std::string& trigger, const std::string& to) {
    int index = FindState(from);
    if (index < 0) {
        Log::Warning("Animator: no state \"" + from + "\" for the transition on \"" + trigger + "\"");
        return;
    }
    // The target is looked up by name when the trigger fires, so it may be added later than this.
    _transitions.push_back({index, trigger, to});
}

void Animator::AddAnyStateTransition(const std::string& trigger, const std::string& to) {
    _transitions.push_back({-1, trigger, to});
}

void Animator::AddEvent(const std::string& state, float time, const std::string& eventName) {
    int index = FindState(state);
    if (index < 0) {
        Log::Warning("Animator: no state \"" + state + "\" for the event \"" + eventName + "\"");
        return;
    }
    State& s = _states[index];
    float at = std::clamp(time, 0.f, s.duration);
    // upper_bound puts an event after others of the same time, so they are raised in the order
    // added.
    auto pos = std::upper_bound(s.events.begin(), s.events.end(), at,
                                [](float t, const StateEvent& e) { return t < e.time; });
    s.events.insert(pos, StateEvent{at, eventName});
}

void Animator::SetTrigger(const std::string& trigger) {
    if (!IsTriggerSet(trigger)) _triggers.push_back(trigger);
}

void Animator::ResetTrigger(const std::string& trigger) { std::erase(_triggers, trigger); }

bool Animator::IsTriggerSet(const std::string& trigger) const {
    return std::find(_triggers.begin(), _triggers.end(), trigger) != _triggers.end();
}

void Animator::Play(const std::string& state, float normalizedTime) {
    int index = FindState(state);
    if (index < 0) {
        Log::Warning("Animator: no state \"" + state + "\" to play");
        return;
    }
    // A start at 0 leaves events at time 0 due; a later start raises only those strictly after it.
    Enter(index, std::clamp(normalizedTime, 0.f, 1.f) * _states[index].duration);
}

void Animator::Rebind() {
    _triggers.clear();
    if (_default >= 0) Enter(_default, 0.f);
}

void Animator::Advance(float seconds) {
    if (_current < 0 || !IsActiveAndEnabled()) return;
    ApplyTriggers();
    float remaining = std::max(0.f, seconds);
    for (int step = 0; step < kMaxStepsPerAdvance; ++step) {
        const State& s = _states[_current];
        // The range leaves out its lower end, so a fresh state starts from -1 to take in events at
        // 0. A 1 s loop at 0.9 advanced by 0.3 raises events in (0.9, 1], then restarts with 0.2
        // left and raises those from 0 to 0.2.
        float lo = _fresh ? -1.f : _time;
        float hi = _time + remaining;
        _fresh = false;
        if (hi < s.duration) {
            _time = hi;
            if (!RaiseEvents(lo, hi)) return;
            break;
        }
        // The state ends within this advance.
        const float duration = s.duration;
        _time = duration;
        if (!RaiseEvents(lo, duration)) return;
        remaining = hi - duration;
        // Read again, because listeners may have added states and moved the vector.
        const State& now = _states[_current];
        if (now.loop) {
            _time = 0.f;
            _fresh = true;
            // Ending exactly on the loop point leaves the state at 0, and its events at 0 wait for
            // the next advance.
            if (remaining <= 0.f) break;
            continue;
        }
        int next = now.next.empty() ? -1 : FindState(now.next);
        if (next < 0) {
            if (!now.next.empty()) Log::Warning("Animator: no state \"" + now.next + "\" after \"" + now.name + "\"");
            // The clock stays at the duration, which becomes the next lower bound, so the end
            // event is not raised again.
            break;
        }
        // Even with nothing remaining the loop goes round again, so the next state's events at 0
        // are raised in this same advance.
        Enter(next, 0.f);
    }
    const State& s = _states[_current];
    if (s.sampler) {
        try {
            s.sampler(NormalizedTime());
        } catch (...) {
            Log::CurrentException("animator state \"" + s.name + "\"");
        }
    }
}

const std::string& Animator::CurrentState() const { return _current >= 0 ? _states[_current].name : Empty(); }

float Animator::NormalizedTime() const {
    if (_current < 0) return 0.f;
    const State& s = _states[_current];
    return s.duration > 0.f ? std::clamp(_time / s.duration, 0.f, 1.f) : 1.f;
}

Subscription Animator::SubscribeEvent(std::string eventName, std::function<void()> listener) {
    return _named.Subscribe([eventName = std::move(eventName), listener = std::move(listener)](const std::string& name) {
        if (name != eventName) return;
        try {
            listener();
        } catch (...) {
            Log::CurrentException("animator event \"" + name + "\"");
        }
    });
}

void Animator::OnEnable() {
    if (_default >= 0) Enter(_default, 0.f);
}

void Animator::LateUpdate() { Advance(Time::DeltaTime()); }

void Animator::DumpFields(nlohmann::json& fields) const {
    fields["state"] = CurrentState();
    fields["normalizedTime"] = NormalizedTime();
}

int Animator::FindState(const std::string& name) const {
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::Enter(int state, float time) {
    _current = state;
    _time = time;
    _fresh = time <= 0.f;
    ++_changes;
}

bool Animator::ApplyTriggers() {
    // Transitions from any state come first, then the current state's, each in the order added.
    for (int pass = 0; pass < 2; ++pass) {
        int from = pass == 0 ? -1 : _current;
        for (const Transition& t : _transitions) {
            if (t.from != from || !IsTriggerSet(t.trigger)) continue;
            int to = FindState(t.to);
            if (to < 0) {
                Log::Warning("Animator: no state \"" + t.to + "\" for the trigger \"" + t.trigger + "\"");
                // The trigger stays set, and a later transition may still use it.
                continue;
            }
            ResetTrigger(t.trigger);
            Enter(to, 0.f);
            return true;
        }
    }
    return false;
}

bool Animator::RaiseEvents(float lo, float hi) {
    // Counting jumps rather than comparing states also catches a listener that re-enters the same
    // state.
    const unsigned changes = _changes;
    const int state = _current;
    // Size and event are fetched anew each time, and the name is copied, since a listener may add
    // events or states.
    for (size_t i = 0; i < _states[state].events.size(); ++i) {
        const StateEvent& e = _states[state].events[i];
        if (e.time <= lo || e.time > hi) continue;
        std::string name = e.name;
        Raise(name);
        if (_changes != changes || IsDestroyed() || !IsActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::Raise(const std::string& name) {
    // Caught here so that a throwing listener does not keep the event from the named ones, which
    // catch their own.
    try {
        _onEvent.Invoke(name);
    } catch (...) {
        Log::CurrentException("animator event \"" + name + "\"");
    }
    _named.Invoke(name);
}

}  // namespace Engine
