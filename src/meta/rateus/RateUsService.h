#pragma once
// The rate-us prompt, due once: after winning the main level whose number (index + 1) is the
// remote "rateus_show_lvl". The prompt shows the star popup and waits for the answer: four or
// five stars ask for the store's in-app review, and when that is off or fails the game's store
// page opens (through the engine's web opener) and the prompt waits until the player comes back
// to the game; one to three stars close it after 500 ms; closing without a star closes it at
// once. A store page that cannot be opened is logged and the prompt closes without waiting; so
// does one that has not taken the focus from the game within FocusLeaveTimeoutSeconds of real
// time (no window took it: headless, many desktops). Once the focus has left, the prompt waits
// for its return.
//
// Registered under its own type and IRateUsService while enabled.
#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/services/IRateUsService.h"
#include "meta/rateus/NativeRateUsRequest.h"
#include "ui/menu/UIWidgetRateUsPopup.h"

namespace Woolvane {

class RateUsService : public Engine::Component, public IRateUsService {
public:
    static constexpr std::string_view StoreUrlAndroid =
        "https://play.google.com/store/apps/details?id=com.woolvane.game";
    static constexpr float LowRatingCloseDelaySeconds = 0.5f;
    static constexpr double FocusLeaveTimeoutSeconds = 5.0;

    void SetRateUsPopup(UIWidgetRateUsPopup* popup) { _rateUsPopup = Engine::Handle<UIWidgetRateUsPopup>(popup); }
    void SetNativeRateUsRequest(NativeRateUsRequest* request) {
        _nativeRateUsRequest = Engine::Handle<NativeRateUsRequest>(request);
    }

    bool CanRateUsPopupBeShown(int32_t completedLevelIndex) const override;
    Engine::Task<void> AsyncShowRateUsPopup() override;
    void OnRateUsStarsCountSelected(int32_t count) { _rateUsStarsCountSelected = count; }
    // False when the page could not be opened.
    bool OpenStoreUrl();

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    // After the store page opened: waits for the focus to leave (bounded), then for its return.
    Engine::Routine CoWaitForThePlayersReturn();

    Engine::Handle<UIWidgetRateUsPopup> _rateUsPopup;
    Engine::Handle<NativeRateUsRequest> _nativeRateUsRequest;
    int32_t _rateUsStarsCountSelected = -1;
    bool _isAppReturnedInFocus = true;
    // The focus went away since the store page was opened.
    bool _hasFocusLeft = false;
};

}  // namespace Woolvane
