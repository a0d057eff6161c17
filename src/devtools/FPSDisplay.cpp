#include "devtools/FPSDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/Time.h"

namespace Woolvane {

void FPSDisplay::Start() { timeleft = updateInterval; }

void FPSDisplay::Update() { Tick(Engine::Time::DeltaTime(), Engine::Time::TimeScale()); }

void FPSDisplay::Tick(float deltaTime, float timeScale) {
    if (!(deltaTime > 0.f)) return;
    timeleft -= deltaTime;
    accum += timeScale / deltaTime;
    ++frames;
    if (timeleft > 0.f) return;
    const float fps = accum / static_cast<float>(frames);
    average += (std::fabs(fps) - average) * 0.1f;
    currentFPS = fps;
    const float s = fps >= median ? 1.f : -1.f;
    median += s * std::min(average * medianLearnrate, std::fabs(fps - median));
    const float v = showMedian ? median : fps;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f FPS (%.1f ms)", v, 1000.f / v);
    uguiText = text;
    accum = 0.f;
    frames = 0;
    timeleft = updateInterval;
}

void FPSDisplay::ResetMedianAndAverage() {
    median = 0.f;
    average = 0.f;
}

void FPSDisplay::DumpFields(nlohmann::json& fields) const { fields["text"] = uguiText; }

}  // namespace Woolvane
