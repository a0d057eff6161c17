#pragma once
// The main-thread dispatcher: work posted from any thread runs on the main thread
// at the start of the next frame.
#include <functional>

namespace Engine {

class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs what was posted before this call; called by the frame loop. Exceptions are logged.
    static void RunPending();
    static bool IsMainThread();
    // Marks the calling thread as the main thread (the frame loop does this at start).
    static void BindToCurrentThread();
};

}  // namespace Engine
