/*
 * Holds a target share and a shown share, and passes the shown one to the yarn ball through
 * ApplyFill when the target, the colours or the frame's easing changes it.
 */
#include "meta/metaknit/Coil.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "meta/metaknit/CurrencyRopesConfig.h"

namespace Woolvane {

void Coil::SetTargetPercent(float percent, bool isInstant) {
    _targetPercent = std::clamp(percent, 0.f, 1.f);
    if (isInstant) _fillPercent = _targetPercent;
    if (BallOfThread* ball = Ball()) ball->GetGameObject()->SetActive(_targetPercent > 1e-14f);
    ApplyFill();
}

void Coil::SetupColors(std::vector<ColorPart> parts) {
    if (BallOfThread* ball = Ball()) {
        ball->SetBallColors(std::move(parts));
        ball->Rebuild();
        // The rebuilt ball is given the current share again.
        ApplyFill();
    }
}

Engine::Vector3 Coil::TrPointer() const {
    BallOfThread* ball = Ball();
    return ball ? ball->EndPosition() : GetTransform().Position();
}

void Coil::ApplyFill() {
    BallOfThread* ball = Ball();
    if (!ball) return;
    const float oneRope = 1.f / static_cast<float>(CurrencyRopesConfig::MaxRopesInCoil);
    // The floor of one rope goes to the ball only; _fillPercent keeps its true value, so the
    // easing is not disturbed.
    ball->SetFill(_targetPercent > 1e-14f ? std::max(_fillPercent, oneRope) : _fillPercent);
}

void Coil::Update() {
    // The clamp stops a frame of 0.1 s or longer at the target instead of past it; a frame of 0.02
    // s closes a fifth of the gap.
    _fillPercent += (_targetPercent - _fillPercent) * std::clamp(Engine::Time::DeltaTime() * 10.f, 0.f, 1.f);
    ApplyFill();
}

void Coil::DumpFields(nlohmann::json& fields) const {
    fields["TargetPercent"] = _targetPercent;
    fields["FillPercent"] = _fillPercent;
}

}  // namespace Woolvane
