/*
 * Produces the texts of four small read-outs. The frame rate and the memory figure are renewed
 * from Update through Tick and Show, which take their input as arguments; the log counts are
 * pushed by a subscription held between OnEnable and OnDisable; the version text is built once in
 * Start.
 */
#include "devtools/ReadOuts.h"

#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <numeric>

#include "engine/Log.h"
#include "engine/Time.h"

#ifndef WOOLVANE_VERSION
#define WOOLVANE_VERSION "0.0.0"
#endif

namespace Woolvane {

void FPSCounter::Update() { Tick(Engine::Time::UnscaledDeltaTime()); }

void FPSCounter::Tick(float unscaledDeltaTime) {
    if (unscaledDeltaTime > 0.f) {
        framesShort.push_back(unscaledDeltaTime);
        while (static_cast<int>(framesShort.size()) > framesBufferShort) framesShort.pop_front();
    }
    // The counter is set to updateEvery and lowered in the same call, so 3 becomes 2, 1, 0 and the
    // text is renewed on every third call. The check for an empty buffer also keeps the division
    // below from a zero sum.
    if (_updatesLeft <= 0 && !framesShort.empty()) {
        const float sum = std::accumulate(framesShort.begin(), framesShort.end(), 0.f);
        // Frames divided by their summed time: 5 frames of 0.02 s give 5 / 0.1 = 50.
        const long fps = std::lround(static_cast<float>(framesShort.size()) / sum);
        std::string text = formattedString;
        const auto at = text.find("{value}");
        // 7 is the length of "{value}"; a rate that rounds to 0 leaves the place blank.
        if (at != std::string::npos) text.replace(at, 7, fps == 0 ? std::string() : std::to_string(fps));
        counter = text;
        _updatesLeft = updateEvery;
    }
    --_updatesLeft;
}

void UsedMemory::Update() { Show(AllocatedBytes()); }

void UsedMemory::Show(std::uint64_t bytes) {
    constexpr std::uint64_t MiB = 1048576;
    if (bytes < MiB) return;
    _currentUsedMemory = "<color=#FFFFFF>" + std::to_string(bytes / MiB) + "</color>MB";
}

std::uint64_t UsedMemory::AllocatedBytes() {
    const struct mallinfo2 info = mallinfo2();
    const std::uint64_t allocated = static_cast<std::uint64_t>(info.uordblks) + static_cast<std::uint64_t>(info.hblkhd);
    if (allocated > 0) return allocated;
    // An allocator that keeps no such count (a sanitizer's): the memory the process holds.
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    // statm counts in pages: 1000 resident pages of 4096 bytes are 4096000 bytes.
    return resident * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

void LogNotification::OnEnable() {
    _warningCounter = _errorCounter = 0;
    _subscription = Engine::Log::Subscribe([this](const Engine::LogEntry& entry) {
        if (entry.level == Engine::LogLevel::Error || entry.level == Engine::LogLevel::Exception) ++_errorCounter;
        if (entry.level == Engine::LogLevel::Warning) ++_warningCounter;
        _warning = std::to_string(_warningCounter);
        _error = std::to_string(_errorCounter);
    });
}

void LogNotification::OnDisable() { _subscription.Reset(); }

void LogNotification::ResetLogCount() { _warningCounter = _errorCounter = 0; }

void ProjectVersion::Start() { _version = std::string("Build:\n") + ApplicationVersion(); }
const char* ProjectVersion::ApplicationVersion() { return WOOLVANE_VERSION; }

}  // namespace Woolvane
