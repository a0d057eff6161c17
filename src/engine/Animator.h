#pragma once
// A state machine of timed animation states, driven by named triggers.
//
// Each state has a known duration, loops or not, and may go on to a next state when it
// ends. Transitions fire on triggers, from one state or from any state; a trigger stays set
// until a transition uses it (or ResetTrigger). Events placed at times within a state are
// raised when the state's time passes them; an event at the state's duration is its end
// event. The animator advances in LateUpdate by Time::DeltaTime, so triggers set during
// Update, routines and tweens take effect in the same frame. Switched off it does not
// advance; switched on again it starts over from the default state (pending triggers stay).
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {

class Animator : public Component {
public:
    // Called with the state's normalized time after each advance (drives what the state shows).
    using Sampler = std::function<void(float normalizedTime)>;

    // Definition. The first state added is the default state.
    void AddState(const std::string& name, float duration, bool loop = false, const std::string& next = {},
                  Sampler sampler = {});
    void SetDefaultState(const std::string& name);
    const std::string& DefaultState() const;
    bool HasState(const std::string& name) const;
    void AddTransition(const std::string& from, const std::string& trigger, const std::string& to);
    void AddAnyStateTransition(const std::string& trigger, const std::string& to);
    // An event at seconds into a state (at its duration or later: the end event).
    void AddEvent(const std::string& state, float time, const std::string& eventName);

    // Control.
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool IsTriggerSet(const std::string& trigger) const;
    // Jumps to a state at a normalized time; its events from there on are raised as it advances.
    void Play(const std::string& state, float normalizedTime = 0.f);
    // Back to the default state at time 0 with every trigger cleared.
    void Rebind();
    // Advances by seconds now (0 applies pending triggers and raises events at time 0).
    void Advance(float seconds);

    // Reading.
    const std::string& CurrentState() const;
    bool IsInState(const std::string& name) const { return CurrentState() == name; }
    // Time in the current state over its duration: 0..1 (a looping state wraps; a state of no
    // duration reads 1).
    float NormalizedTime() const;

    // Every event raised, by name.
    Event<const std::string&>& OnAnimationEvent() { return _onEvent; }
    // A listener for one event name, while the returned subscription lives (one that throws is logged, and the
    // others still hear the event).
    [[nodiscard]] Subscription SubscribeEvent(std::string eventName, std::function<void()> listener);

    void OnEnable() override;
    void LateUpdate() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    struct StateEvent {
        float time;
        std::string name;
    };
    struct State {
        std::string name;
        float duration = 0.f;
        bool loop = false;
        std::string next;
        Sampler sampler;
        std::vector<StateEvent> events;  // by time
    };
    struct Transition {
        int from;  // -1: any state
        std::string trigger;
        std::string to;
    };

    int FindState(const std::string& name) const;
    void Enter(int state, float time);
    bool ApplyTriggers();
    // Raises the events of the current state with lo < time <= hi; false once something the
    // listeners did (a jump, a switch-off, destruction) ends this advance.
    bool RaiseEvents(float lo, float hi);
    void Raise(const std::string& name);

    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::vector<std::string> _triggers;
    Event<const std::string&> _onEvent;
    Event<const std::string&> _named;  // the listeners of one name
    int _default = -1;
    int _current = -1;
    float _time = 0.f;
    bool _fresh = true;     // entered and not yet advanced: events at time 0 are still due
    unsigned _changes = 0;  // bumps on every jump so that an advance notices listeners' jumps
};

}  // namespace Engine
