#pragma once
// The console's small read-outs: the compact frame-rate counter, the memory in use, the log's
// warning and error counts and the build's version. Each is a component of the debug panel's
// object; the console shows their texts.
#include <cstdint>
#include <deque>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Woolvane {

// The rate over the last few frames, refreshed every few frames: "FPS: 60".
class FPSCounter : public Engine::Component {
public:
    int framesBufferShort = 5;
    int updateEvery = 3;
    std::string formattedString = "FPS: {value}";

    void Update() override;
    // One frame of that unscaled time (0 or less: a stopped clock, left out).
    void Tick(float unscaledDeltaTime);
    const std::string& Counter() const { return counter; }

private:
    std::string counter;
    int _updatesLeft = 0;
    std::deque<float> framesShort;
};

// The memory in use in whole MiB, "<color=#FFFFFF>3</color>MB"; below 1 MiB the text stays.
class UsedMemory : public Engine::Component {
public:
    void Update() override;
    void Show(std::uint64_t bytes);
    const std::string& Text() const { return _currentUsedMemory; }
    // The bytes the allocator holds for the program now (the resident memory where the
    // allocator keeps no count).
    static std::uint64_t AllocatedBytes();

private:
    std::string _currentUsedMemory;
};

// Warnings and errors (with assertions and exceptions) counted since it was enabled.
class LogNotification : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void ResetLogCount();
    const std::string& Warning() const { return _warning; }
    const std::string& Error() const { return _error; }

private:
    std::string _warning, _error;
    int _warningCounter = 0, _errorCounter = 0;
    Engine::Subscription _subscription;
};

// "Build:\n" and the application's version.
class ProjectVersion : public Engine::Component {
public:
    void Start() override;
    const std::string& Text() const { return _version; }
    static const char* ApplicationVersion();

private:
    std::string _version;
};

}  // namespace Woolvane
