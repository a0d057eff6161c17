#pragma once
// The pulse of a challenge's limit counter near its end: the underlay takes the pulse yarn and
// the texts the pulse colour, the content swells to 1.2 and back every half second (in-out sine,
// for as long as it pulses) and the "TIMER" loop plays; back to normal, the scale returns to 1,
// the default yarn and colours come back and the loop stops. Reporting the pulse again while it
// pulses changes nothing, so the swelling never restarts. Switched off, it stops pulsing.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"

namespace Woolvane {

class KnitPatchGraphic;

class UIWidgetChallengeBadgePulse : public Engine::Component {
public:
    static constexpr float PulseScale = 1.2f;
    static constexpr float PulseDuration = 0.5f;
    static constexpr const char* SoundTimer = "TIMER";

    struct Parts {
        KnitPatchGraphic* underlay = nullptr;
        Engine::Color underlayDefault, underlayPulse;
        std::vector<Engine::Text*> texts;
        Engine::Color colorTextDefault, colorTextPulse;
        Engine::GameObject* trContent = nullptr;
    };
    void SetParts(const Parts& parts);

    void SetIsPulsing(bool value);
    bool IsPulsing() const { return _isPulsing; }

    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    void ResetScale();

    Engine::Handle<KnitPatchGraphic> _underlay;
    Engine::Color _underlayDefault, _underlayPulse;
    std::vector<Engine::Handle<Engine::Text>> _texts;
    Engine::Color _colorTextDefault, _colorTextPulse;
    Engine::Handle<Engine::GameObject> _trContent;
    bool _isPulsing = false;
};

}  // namespace Woolvane
