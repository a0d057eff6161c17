#pragma once
// Pointer, touch and keyboard state for the current frame. Platform back ends and the
// input script queue events; the frame loop applies them at the start of each frame.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Mouse button 0 is the primary pointer (also fed by the first touch).
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels, origin bottom left.
    static Vector2 MousePosition();

    static bool GetKeyDown(std::string_view key);
    static bool GetKey(std::string_view key);
    static bool GetKeyUp(std::string_view key);

    static int TouchCount();
    static Touch GetTouch(int index);
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // An overlay drawn above the game (the developer console) may claim the presses that begin
    // over it: a claimed press of the primary pointer is hidden from the Get... queries above
    // until its release; the overlay reads it through the Raw... ones. None set: nothing claimed.
    using PointerClaim = std::function<bool(Vector2 position)>;
    static void SetPointerClaim(PointerClaim claim);
    static bool RawMouseButton(int button);
    static bool RawMouseButtonDown(int button);

    // Queued by back ends; applied by ApplyQueued at the start of the next frame.
    static void QueuePointerDown(Vector2 position, int button = 0);
    static void QueuePointerMove(Vector2 position);
    static void QueuePointerUp(Vector2 position, int button = 0);
    static void QueueKeyDown(std::string key);
    static void QueueKeyUp(std::string key);
    static void QueueTouch(int fingerId, Vector2 position, TouchPhase phase);

    // Clears last frame's edges and applies what was queued (the frame loop calls it).
    static void ApplyQueued();
    static void Reset();
};

}  // namespace Engine
