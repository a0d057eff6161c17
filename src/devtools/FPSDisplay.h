#pragma once
// The detailed frame-rate read-out: every half second the mean rate over the frames since, a
// running average and a median that creeps toward the rate, shown as "60.00 FPS (16.7 ms)".
// A frame whose time is 0 or less (a stopped clock) is left out: it has no rate.
#include <string>

#include "engine/Component.h"

namespace Woolvane {

class FPSDisplay : public Engine::Component {
public:
    float updateInterval = 0.5f;
    bool showMedian = false;
    float medianLearnrate = 0.05f;

    void Start() override;
    void Update() override;
    // One frame of the given frame time and time scale (Update passes the engine's).
    void Tick(float deltaTime, float timeScale);
    void ResetMedianAndAverage();

    float CurrentFPS() const { return currentFPS; }
    float FPSMedian() const { return median; }
    float FPSAverage() const { return average; }
    const std::string& Text() const { return uguiText; }
    void DumpFields(nlohmann::json& fields) const override;

private:
    float accum = 0.f;
    int frames = 0;
    float timeleft = 0.f;
    float currentFPS = 0.f;
    float median = 0.f;
    float average = 0.f;
    std::string uguiText;
};

}  // namespace Woolvane
