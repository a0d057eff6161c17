#pragma once
// The gift block of the win panel. Given a UIGiftData it shows one of:
//   an object gaining progress (its picture knitted up from FillFrom to FillTo, the percentage
//   counting 0.25 s in, over 1 s), closing itself 2 s after the count begins unless skipped;
//   an object completed: after the count the percentage goes and the object plays its
//   completion (2.0 s in), the get-it button shows at 3.0 s (with a video for the with-ad kind,
//   and the decline button after the skip delay); taking it grants the object of the record's
//   level and the block closes itself 2 s later;
//   a gift box: opened by its button (or a rewarded video) it gives undo steps, coins or the
//   prepared rope, which rises out of the box (the rope as a ball of its yarn), shows its
//   message GiftMessageDelay s later and closes itself 3.25 s after opening.
// The block is done when it dispatches MessageUIWinPanelIsReadyToBeClosed (continue, decline,
// skip or the auto-close). A record of a kind it does not know shows nothing and is done at
// once (logged), so the win sequence goes on. A rope gift that the store can no longer grant is
// given as undo steps instead.
//
// Routines are tagged "WinScreen" (the show), "AutoClose" and "GiftOpenSound"; a new record and
// the block switched off or destroyed end them.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/IDataConsumer.h"
#include "framework/UIWidgetAdsAvailability.h"
#include "ui/win/KnitObjectGraphic.h"
#include "ui/win/UIGiftData.h"
#include "ui/win/UIWidgetGiftElementsController.h"

namespace Woolvane {

class UIWidgetGift : public Engine::Component, public IDataConsumer {
public:
    static constexpr const char* TagWinScreen = "WinScreen";
    static constexpr const char* TagAutoClose = "AutoClose";
    static constexpr const char* TagGiftOpenSound = "GiftOpenSound";
    static constexpr float _autoCloseDelayInSec = 2.0f;
    static constexpr float GiftAutoCloseDelayInSec = 3.25f;
    static constexpr const char* TriggerComplete = "Complete";
    static constexpr const char* TriggerGetIt = "GetIt";
    static constexpr const char* TriggerOpenBox = "OpenBox";
    static constexpr float PrizeRiseDelay = 0.25f;
    static constexpr float PrizeRiseDuration = 0.4f;
    static constexpr float PrizeRiseHeight = 60.f;

    struct Parts {
        Engine::Text* textFillPercentage = nullptr;
        Engine::UIImage* glowFullFill = nullptr;
        Engine::Animator* anim = nullptr;
        UIWidgetGiftElementsController* controller = nullptr;
        UIWidgetAdsAvailability* mainButtonWithAdsAvailability = nullptr;
        Engine::GameObject* objFullGo = nullptr;
        KnitObjectGraphic* imageFill = nullptr;
        Engine::UIImage* imageBack = nullptr;
        Engine::Animator* objAnimator = nullptr;
        Engine::GameObject* giftFullGo = nullptr;
        Engine::UIImage* imageGift = nullptr;
        // What the opened box gave: the holder rises out of the box with one of its pictures.
        Engine::GameObject* prize = nullptr;
        Engine::Graphic* prizeRope = nullptr;  // tinted with the rope skin's yarn
        Engine::GameObject* prizeSteps = nullptr;
        Engine::GameObject* prizeMoney = nullptr;
    };
    void SetParts(const Parts& parts);

    void SetData(const std::shared_ptr<IDataProvider>& data) override;
    void OnMainButtonPressed() { _mainButtonPressed = true; }
    void OnWatchAdPressed();
    void OnLoseItPressed();
    void OnContinuePressed();
    static std::string GetAdsPlacement(WinType type);
    void CancelAndResetProcesses();

    WinType CurrentWinType() const { return _currentWinType; }
    bool MainButtonPressed() const { return _mainButtonPressed; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Routine CoShow(std::shared_ptr<const UIGiftData> data);
    Engine::Routine CoObject(const UIGiftData& data, int32_t from, int32_t to);
    Engine::Routine CoGift(const UIGiftData& data);
    Engine::Task<void> AsyncShowAds();
    void StartAutoClose(float delay);
    void SetPercentText(int32_t value);
    void Trigger(const Engine::Handle<Engine::Animator>& animator, const char* trigger);
    Engine::Routine CoWaitForMainButton();
    // Shows the box's prize (the rope skin's yarn for a rope) rising out of the box; none hides it.
    void ShowPrize(GiftType gift, int32_t ropeId);
    void HidePrize();

    Engine::Handle<Engine::Text> _textFillPercentage;
    Engine::Handle<Engine::UIImage> _glowFullFill;
    Engine::Handle<Engine::Animator> _anim;
    Engine::Handle<UIWidgetGiftElementsController> _controller;
    Engine::Handle<UIWidgetAdsAvailability> _mainButtonWithAdsAvailability;
    Engine::Handle<Engine::GameObject> _objFullGo;
    Engine::Handle<KnitObjectGraphic> _imageFill;
    Engine::Handle<Engine::UIImage> _imageBack;
    Engine::Handle<Engine::Animator> _objAnimator;
    Engine::Handle<Engine::GameObject> _giftFullGo;
    Engine::Handle<Engine::UIImage> _imageGift;
    Engine::Handle<Engine::GameObject> _prize;
    Engine::Handle<Engine::Graphic> _prizeRope;
    Engine::Handle<Engine::GameObject> _prizeSteps;
    Engine::Handle<Engine::GameObject> _prizeMoney;
    Engine::Vector3 _prizeRest{};
    std::string _shownPrize;  // "Rope", "Rollbacks", "Money" or empty
    int32_t _shownPrizeRopeId = -1;

    bool _mainButtonPressed = false;
    WinType _currentWinType = WinType::None;
    int32_t _shownPercent = 0;
};

}  // namespace Woolvane
