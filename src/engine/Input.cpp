/*
 * Turns queued pointer, key and touch events into input state that stays steady for a frame. The
 * Queue methods only append; ApplyQueued, meant to run once per frame before the state is read,
 * clears the last frame's presses and releases and then plays the queue in order. The getters read
 * the result, and a claim callback can hide a primary-button press from the ordinary mouse queries
 * while the raw ones still see it.
 */
#include "engine/Input.h"
#include "engine/ProcessState.h"

#include <algorithm>
#include <set>

namespace Engine {
namespace {

constexpr int kButtons = 3;

// One event of any kind; the fields its kind does not use keep empty or zero values.
struct Queued {
    enum Kind { Down, Move, Up, KeyDown, KeyUp, TouchEvent } kind;
    Vector2 position;
    int button = 0;
    std::string key;
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
};

struct InputState {
    // held lasts from press to release, while down and up are true just for the frame in which the
    // change was applied.
    bool held[kButtons] = {};
    bool down[kButtons] = {};
    bool up[kButtons] = {};
    Vector2 mouse;
    // The transparent comparator lets the getters look up a string_view without building a string.
    std::set<std::string, std::less<>> keysHeld, keysDown, keysUp;
    std::vector<Touch> touches;
    bool multiTouch = true;
    std::vector<Queued> queue;
    Input::PointerClaim claim;
    bool claimed = false;  // the primary pointer's current press belongs to the overlay
};

InputState& S() {
    static InputState s;
    return s;
}

// Guards the array accesses: buttons 0 to 2 pass, and any other number reads as not pressed or has
// its event ignored.
bool ValidButton(int b) { return b >= 0 && b < kButtons; }

}  // namespace

// A claim hides button 0 alone; the other buttons are reported whoever owns the pointer.
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().down[b] && !(b == 0 && S().claimed); }
bool Input::GetMouseButton(int b) { return ValidButton(b) && S().held[b] && !(b == 0 && S().claimed); }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().up[b] && !(b == 0 && S().claimed); }
bool Input::RawMouseButton(int b) { return ValidButton(b) && S().held[b]; }
bool Input::RawMouseButtonDown(int b) { return ValidButton(b) && S().down[b]; }
// The callback is asked when a press is applied, so replacing it does not change the answer for a
// press already held.
void Input::SetPointerClaim(PointerClaim claim) { S().claim = std::move(claim); }
Vector2 Input::MousePosition() { return S().mouse; }

bool Input::GetKeyDown(std::string_view key) { return S().keysDown.count(key) > 0; }
bool Input::GetKey(std::string_view key) { return S().keysHeld.count(key) > 0; }
bool Input::GetKeyUp(std::string_view key) { return S().keysUp.count(key) > 0; }

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
    auto& t = S().touches;
    // An index out of range gives a default Touch instead of failing.
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)] : Touch{};
}
bool Input::MultiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

void Input::QueuePointerDown(Vector2 p, int button) { S().queue.push_back({Queued::Down, p, button, {}, 0, {}}); }
void Input::QueuePointerMove(Vector2 p) { S().queue.push_back({Queued::Move, p, 0, {}, 0, {}}); }
void Input::QueuePointerUp(Vector2 p, int button) { S().queue.push_back({Queued::Up, p, button, {}, 0, {}}); }
void Input::QueueKeyDown(std::string key) { S().queue.push_back({Queued::KeyDown, {}, 0, std::move(key), 0, {}}); }
void Input::QueueKeyUp(std::string key) { S().queue.push_back({Queued::KeyUp, {}, 0, std::move(key), 0, {}}); }
void Input::QueueTouch(int finger, Vector2 p, TouchPhase phase) {
    S().queue.push_back({Queued::TouchEvent, p, 0, {}, finger, phase});
}

void Input::ApplyQueued() {
    InputState& s = S();
    // A claimed press stays claimed through the frame of its release.
    if (s.claimed && !s.held[0]) s.claimed = false;
    std::fill(std::begin(s.down), std::end(s.down), false);
    std::fill(std::begin(s.up), std::end(s.up), false);
    s.keysDown.clear();
    s.keysUp.clear();
    // An ended or cancelled touch stays readable for the frame that applied its end and is dropped
    // here at the start of the next.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    // Touches that get no event this frame read as stationary; an event below overwrites this.
    for (auto& t : s.touches) t.phase = TouchPhase::Stationary;

    // Apply queued events in order. A press and a release of the same button in one frame
    // both stay visible for this frame.
    for (Queued& q : s.queue) {
        switch (q.kind) {
            case Queued::Down:
                if (!ValidButton(q.button)) break;
                s.mouse = q.position;
                // Asked once per press, at its position, before the press becomes visible. Without
                // a callback the press is unclaimed.
                if (q.button == 0 && !s.held[0]) s.claimed = s.claim && s.claim(q.position);
                // A second down while the button is held gives no new press. Down then up in one
                // frame leaves down and up true and held false.
                if (!s.held[q.button]) s.down[q.button] = true;
                s.held[q.button] = true;
                break;
            case Queued::Move:
                s.mouse = q.position;
                break;
            case Queued::Up:
                if (!ValidButton(q.button)) break;
                s.mouse = q.position;
                // A release with no press before it moves the pointer but reports no up.
                if (s.held[q.button]) s.up[q.button] = true;
                s.held[q.button] = false;
                break;
            case Queued::KeyDown:
                // Repeated key-down events for a held key do not count as new presses.
                if (!s.keysHeld.count(q.key)) s.keysDown.insert(q.key);
                s.keysHeld.insert(q.key);
                break;
            case Queued::KeyUp:
                // erase returns how many keys it removed, so releasing a key that was not held
                // reports nothing.
                if (s.keysHeld.erase(q.key)) s.keysUp.insert(q.key);
                break;
            case Queued::TouchEvent: {
                // With multi-touch off, events of every finger but 0 are ignored.
                if (!s.multiTouch && q.finger != 0) break;
                auto it = std::find_if(s.touches.begin(), s.touches.end(),
                                       [&](const Touch& t) { return t.fingerId == q.finger; });
                if (it == s.touches.end()) {
                    // A finger not yet tracked can only enter with Began; a stray move or end is
                    // dropped.
                    if (q.phase != TouchPhase::Began) break;
                    s.touches.push_back({q.finger, q.position, TouchPhase::Began});
                } else {
                    it->position = q.position;
                    it->phase = q.phase;
                }
                break;
            }
        }
    }
    s.queue.clear();
}

// Also drops the claim callback and any events still queued, and turns multi-touch back on.
void Input::Reset() { S() = InputState{}; }

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Engine, "Input", &::Engine::Input::Reset};
}  // namespace

}  // namespace Engine
