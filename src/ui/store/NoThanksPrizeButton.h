#pragma once
// The no-thanks button of the suitcase screen: a press plays its leaving (the button fades out
// over 0.8 s) and then raises OnOut, through which the screen is closed; a second press meanwhile
// does nothing. Switched off, it stops and forgets the leaving.
#include <optional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace Woolvane {

class NoThanksPrizeButton : public Engine::Component {
public:
    static constexpr const char* OUT = "Out";
    static constexpr float OutSeconds = 0.8f;

    Engine::Event<>& OnOut() { return _onOut; }

    void OnEnable() override;
    void OnDisable() override;
    void OnClick();
    void InterstitialAdClosed() {}

private:
    Engine::Routine CoOut();

    std::optional<Engine::RoutineHandle> _routine;
    Engine::Event<> _onOut;
};

}  // namespace Woolvane
