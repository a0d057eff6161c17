/*
 * Measures frame times for whoever looks the service up between Load and UnLoad.
 */
#include "framework/DeltaTimeService.h"

#include <algorithm>

#include "engine/Time.h"
#include "framework/ServiceLocator.h"

namespace Woolvane {

void DeltaTimeService::Load() { ServiceLocator::Register<DeltaTimeService>(this); }

void DeltaTimeService::UnLoad() { ServiceLocator::UnRegister<DeltaTimeService>(this); }

void DeltaTimeService::Update() {
    const float dt = Engine::Time::UnscaledDeltaTime();
    const float total = _duration + dt;
    _duration = total;
    _bestDuration = std::min(_bestDuration, dt);
    _worstDuration = std::max(_worstDuration, dt);
    const float mean = (_worstDuration + _bestDuration) * 0.5f;
    // With frames of 0.01 and 0.03 seconds the result is 0.02; with 0.02 and 1.2 the mean is 0.61,
    // so this frame's own time is published.
    _averageDuration = mean > 0.5f ? dt : mean;
    if (total >= _sampleDuration) {
        _duration = 0.f;
        // The largest float lets the next frame become the shortest.
        _bestDuration = std::numeric_limits<float>::max();
        _worstDuration = 0.f;
    }
}

}  // namespace Woolvane
