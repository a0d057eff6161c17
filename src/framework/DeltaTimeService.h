#pragma once
// A frame-time meter: over windows of _sampleDuration seconds it keeps the shortest and longest
// unscaled frame and publishes their mean (or the frame itself once that mean passes half a second).
#include <limits>

#include "engine/Component.h"
#include "framework/ILoadableAppService.h"
#include "framework/IService.h"
#include "framework/IUnLoadableAppService.h"

namespace Woolvane {

class DeltaTimeService : public Engine::Component,
                         public virtual IService,
                         public ILoadableAppService,
                         public IUnLoadableAppService {
public:
    DeltaTimeService() = default;

    float AverageDeltaTime() const { return _averageDuration; }
    float SampleDuration() const { return _sampleDuration; }
    void SetSampleDuration(float seconds) { _sampleDuration = seconds; }

    void Load() override;
    void UnLoad() override;
    void Update() override;

private:
    float _duration = 0.f;
    float _bestDuration = std::numeric_limits<float>::max();
    float _worstDuration = 0.f;
    float _sampleDuration = 1.f;
    float _averageDuration = 0.f;
};

}  // namespace Woolvane
