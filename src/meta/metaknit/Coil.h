#pragma once
// The coil of ropes on the knitting screen: its yarn ball (a child object) shows the share of
// the coil's capacity that is left. SetTargetPercent sets the share to reach (clamped to 0..1),
// at once or eased: every frame the shown share moves a tenth of a second's worth towards it
// (fill += (target - fill) * clamp(frame time * 10, 0, 1)). The ball's object is active exactly
// while the target is above zero, and while shown it keeps at least one rope's share.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "meta/metaknit/BallOfThread.h"

namespace Woolvane {

class Coil : public Engine::Component {
public:
    void SetBallOfThread(BallOfThread* ball) { _ballOfThread = ball; }
    BallOfThread* Ball() const { return _ballOfThread.Get(); }

    void SetTargetPercent(float percent, bool isInstant);
    float TargetPercent() const { return _targetPercent; }
    float FillPercent() const { return _fillPercent; }
    void SetupColors(std::vector<ColorPart> parts);
    // Where the rope leaves the coil.
    Engine::Vector3 TrPointer() const;

    void Update() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    void ApplyFill();

    Engine::Handle<BallOfThread> _ballOfThread;
    float _targetPercent = 1.f;
    float _fillPercent = 1.f;
};

}  // namespace Woolvane
