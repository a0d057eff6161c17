/*
 * Keeps one unlock button in step with its manikin's state. Setup, and later each use-count
 * message, end in UpdateIsFreeStateAndView, which stores the counts and switches the template's
 * parts; a click then reads the stored free count to choose between unlocking directly and waiting
 * for a rewarded advertisement. Both ways finish in the manikin's UnlockLayers. The template
 * values, from SetParts and SetKind, must be in place before Awake, which reads the canvas, the
 * button and the bar flag once.
 */
#include "gameplay/extramanikin/UIWidgetExtraManikin.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "framework/MathUtility.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "framework/UIWidgetAdsAvailability.h"
#include "framework/services/IAppFlow.h"
#include "framework/services/ICameraMainReference.h"
#include "gameplay/extramanikin/ExtraManikinIconsConfig.h"
#include "gameplay/manikin/IExtraManikinService.h"
#include "gameplay/manikin/Manikin.h"
#include "gameplay/rules/Rules.h"

namespace Woolvane {
namespace {

// Accepts an empty handle, so a template may leave out a part and callers need no check of their
// own.
void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

// Offsets from the manikin's origin, in its local space. A skin not listed gets zero. For Dress
// the button ends at y = -0.2 - 0.085 = -0.285 once PlaceOnManikin has added OffsetY.
Engine::Vector2 UIWidgetExtraManikin::SkinPosition(ManikinType manikinType) {
    switch (manikinType) {
        case ManikinType::Mitten: return {0.017f, -0.01f};
        case ManikinType::Pants: return {0.f, -0.0518f};
        case ManikinType::Shirt: return {0.f, -0.08f};
        case ManikinType::Bra: return {0.f, -0.08f};
        case ManikinType::Dress: return {0.f, -0.2f};
        default: return {0.f, 0.f};
    }
}

void UIWidgetExtraManikin::SetParts(const Parts& parts) {
    _canvas = parts.canvas;
    _button = parts.button;
    _content = parts.content;
    _contentFree = parts.contentFree;
    _contentAds = parts.contentAds;
    _blocker = parts.blocker;
    _goFreeCounter = parts.goFreeCounter;
    _textStateIsFreeCount = parts.textStateIsFreeCount;
    _goStateIconAds = parts.goStateIconAds;
    _manikinIcons.assign(parts.manikinIcons.begin(), parts.manikinIcons.end());
}

void UIWidgetExtraManikin::Awake() {
    // Looked up on the button's own object and null when there is none, so later uses test it
    // first.
    _widgetAdsAvailability = GetGameObject()->GetComponent<UIWidgetAdsAvailability>();
    // The bar kind keeps the canvas settings of its template.
    if (Engine::Canvas* canvas = _canvas.Get(); canvas && !_isBarFlow) {
        canvas->SetRenderMode(Engine::RenderMode::WorldSpace);
        canvas->SetWorldCamera(ServiceLocator::Resolve<ICameraMainReference>()->MainCamera());
        canvas->SetSortingOrder(CanvasSortingOrder);
    }
    if (Engine::Button* button = _button.Get()) _clickListener = button->OnClick().Subscribe([this] { OnClicked(); });
    MessageExt::RegisterHandler<Gameplay::GpMessageAllManikinsCompleted>(this);
    MessageExt::RegisterHandler<ExtraManikin::MessageExtraManikinUseCountUpdated>(this);
}

void UIWidgetExtraManikin::OnDestroy() {
    MessageExt::UnRegisterHandler<Gameplay::GpMessageAllManikinsCompleted>(this);
    MessageExt::UnRegisterHandler<ExtraManikin::MessageExtraManikinUseCountUpdated>(this);
    _clickListener.Reset();
}

Manikin* UIWidgetExtraManikin::GetManikin() const { return _manikin.Get(); }

UIWidgetAdsAvailability* UIWidgetExtraManikin::WidgetAdsAvailability() const { return _widgetAdsAvailability.Get(); }

void UIWidgetExtraManikin::Setup(ManikinType manikinType, Manikin& manikin, const ExtraManikinConfig& config,
                                 std::shared_ptr<const ExtraManikinIconsConfig> iconsConfig) {
    // The icons have to be stored before the view update below, which takes its sprite from them.
    _manikin = &manikin;
    _manikinIconsConfig = std::move(iconsConfig);
    if (!_isBarFlow) PlaceOnManikin(manikinType, manikin, config.AcquiredLayersCount);
    UpdateIsFreeStateAndView(config.IsFreeCount, config.AcquiredLayersCount);
}

// Runs only from Setup: neither a use-count message nor a later change of the camera's size moves
// or rescales a button that already stands.
void UIWidgetExtraManikin::PlaceOnManikin(ManikinType manikinType, const Manikin& manikin,
                                          int32_t acquiredLayersCount) {
    Engine::Canvas* canvas = _canvas.Get();
    if (!canvas) return;
    Engine::Vector3 position;
    if (_isByLayers) {
        // The spot already belongs to the next slot, so only the depth offset is added; OffsetY is
        // for the whole button.
        position = manikin.GetExtraWidgetByLayerSpotPosition(acquiredLayersCount) + Engine::Vector3{0, 0, OffsetZ};
    } else {
        const Engine::Vector2 spot = SkinPosition(manikinType);
        position = {spot.x, spot.y + OffsetY, OffsetZ};
    }
    Engine::Transform& transform = canvas->GetTransform();
    transform.SetLocalPosition(position);
    const Engine::Camera* camera = ServiceLocator::Resolve<ICameraMainReference>()->MainCamera();
    if (!camera) {
        Engine::Log::Warning("Extra manikin button: no main camera; left at its template's scale");
        return;
    }
    // Linear between the two ends and carried on beyond them. With ends (size 1, scale 0.5) and
    // (size 3, scale 1.5), size 2 gives scale 1 and size 4 gives scale 2.
    const float scale = MathUtility::RemapUnclamped(camera->OrthographicSize(), _minScale.CameraOrthoSize,
                                                    _maxScale.CameraOrthoSize, _minScale.UIWidgetScale,
                                                    _maxScale.UIWidgetScale);
    transform.SetLocalScale({scale, scale, scale});
}

void UIWidgetExtraManikin::UpdateIsFreeStateAndView(int32_t isFreeCount, int32_t acquiredLayersCount) {
    _isFreeCount = isFreeCount;
    _acquiredLayersCount = acquiredLayersCount;
    // The same test as in OnClicked, so the look shown and the effect of a click agree. Zero and
    // negative counts both mean an advertisement.
    const bool forAds = isFreeCount <= 0;
    UIWidgetAdsAvailability* availability = _widgetAdsAvailability.Get();
    if (availability) {
        availability->SetupAdsPlacement(forAds ? AdsPlacement : "");
        availability->SetEnabled(forAds);
        // A free use needs no advertisement: the button must not keep the waiting look.
        if (!forAds) availability->DoSetAvailability(true);
    }
    SetActive(_contentAds, forAds);
    SetActive(_goStateIconAds, forAds);
    SetActive(_contentFree, !forAds);
    if (Engine::Text* text = _textStateIsFreeCount.Get()) {
        text->GetGameObject()->SetActive(!forAds);
        text->SetText(std::to_string(isFreeCount));
    }
    // The badge needs more than one use: a count of 1 shows the free look without it, 3 shows it.
    SetActive(_goFreeCounter, isFreeCount > 1);
    if (_manikinIconsConfig) {
        const Engine::SpritePtr sprite = _manikinIconsConfig->GetIconSprite(acquiredLayersCount);
        // All icons share the one sprite for this layer count; without an icons config they keep
        // what the template gave them.
        for (const auto& icon : _manikinIcons) {
            if (Engine::UIImage* image = icon.Get()) image->SetSprite(sprite);
        }
    }
    // Only the content is hidden once every layer is open. The component lives on and still
    // handles messages, so a later update with fewer layers shows it again.
    SetActive(_content, acquiredLayersCount < Rules::ManikinLayersCount);
}

void UIWidgetExtraManikin::OnClicked() {
    if (_isFreeCount <= 0) {
        AsyncShowRewarded();  // runs on by itself
        return;
    }
    // Must stay the last step: UnlockLayers can destroy this button, so no member may be touched
    // after it.
    if (Manikin* manikin = _manikin.Get()) manikin->UnlockLayers(false);
}

Engine::Task<void> UIWidgetExtraManikin::AsyncShowRewarded() {
    co_await Engine::BindTo(*this);
    if (_isRewardedInFlight) co_return;
    // Set before the wait, so a second click during the video returns at the check above instead
    // of asking for another one.
    _isRewardedInFlight = true;
    RewardAdsAns answer;
    try {
        answer = co_await ServiceLocator::Resolve<IAppFlow>()->AsyncShowRewarded(AdsPlacement);
    } catch (...) {
        // Without this reset a failed request would leave the flag set and every later click on
        // this button ignored.
        _isRewardedInFlight = false;
        throw;
    }
    // Cleared before the unlock, which may destroy this object, and also when no reward was
    // earned, so the player can try again.
    _isRewardedInFlight = false;
    if (!answer.IsRewarded) co_return;
    // The handle is read again after the wait, since the manikin may have gone while the video
    // ran.
    if (Manikin* manikin = _manikin.Get()) manikin->UnlockLayers(true);
}

void UIWidgetExtraManikin::AcquireManikinLayers(bool isForAds) {
    if (Manikin* manikin = _manikin.Get()) manikin->UnlockLayers(isForAds);
}

void UIWidgetExtraManikin::Handle(const Gameplay::GpMessageAllManikinsCompleted& /*message*/) {
    // The bar loses its content; a button on the manikin keeps it and only gets the blocker.
    if (_isBarFlow) SetActive(_content, false);
    SetActive(_blocker, true);
}

void UIWidgetExtraManikin::Handle(const ExtraManikin::MessageExtraManikinUseCountUpdated& /*message*/) {
    // The message serves only as a signal; both counts are taken afresh from the service, so they
    // belong to the same moment.
    const ExtraManikinConfig config = ServiceLocator::Resolve<IExtraManikinService>()->CreateCurrentExtraManikinConfig();
    UpdateIsFreeStateAndView(config.IsFreeCount, config.AcquiredLayersCount);
}

void UIWidgetExtraManikin::DumpFields(nlohmann::json& fields) const {
    fields["isFreeCount"] = _isFreeCount;
    fields["acquiredLayersCount"] = _acquiredLayersCount;
    fields["isByLayers"] = _isByLayers;
    fields["isBarFlow"] = _isBarFlow;
    fields["look"] = _isFreeCount > 0 ? "free" : "ads";
}

}  // namespace Woolvane
