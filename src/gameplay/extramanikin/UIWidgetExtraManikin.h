#pragma once
// The button that floats on the extra manikin and opens its locked slots: for free while a free
// use is in stock, else for a rewarded advertisement ("get_free_object") through the application
// flow. One of three templates (whole, per layer, per-layer bar), chosen by the extra-manikin
// service; the manikin builds it as its child and sets it up, and destroys it at every use (also
// from inside this button's own click) to build the next one.
//
// Set on the template: the world-space canvas the button is drawn on (seen through the main
// camera, ICameraMainReference, over the manikins, unless it is the bar kind), the content with
// its free and advertisement parts, the blocker shown once the level is solved, the free-use
// counter and its badge, the advertisement icon, the icons showing the opened slots, the scale
// range by camera size and the button it listens to. The rewarded-availability widget on the
// same object polls while the button asks for an advertisement.
//
// Handles GpMessageAllManikinsCompleted and MessageExtraManikinUseCountUpdated from creation to
// destruction.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/FeatureMessages.h"
#include "framework/GameplayMessages.h"
#include "framework/IMessageHandler.h"
#include "gameplay/manikin/ExtraManikinConfig.h"
#include "gameplay/extramanikin/ScaleByOrthoSize.h"
#include "gameplay/manikin/ManikinType.h"

namespace Woolvane {

class ExtraManikinIconsConfig;
class Manikin;
class UIWidgetAdsAvailability;

class UIWidgetExtraManikin : public Engine::Component,
                             public IMessageHandler<Gameplay::GpMessageAllManikinsCompleted>,
                             public IMessageHandler<ExtraManikin::MessageExtraManikinUseCountUpdated> {
public:
    static constexpr const char* AdsPlacement = "get_free_object";
    // Over the manikins' own drawing (sorting orders 0 to 5), under the flying ropes (50 and up).
    static constexpr int CanvasSortingOrder = 10;
    // In front of the manikin, and a little below its centre for the whole button.
    static constexpr float OffsetZ = -0.8f;
    static constexpr float OffsetY = -0.085f;

    // Where the whole button stands on a manikin of that skin (before the offsets above).
    static Engine::Vector2 SkinPosition(ManikinType manikinType);

    void Awake() override;
    void OnDestroy() override;

    void Setup(ManikinType manikinType, Manikin& manikin, const ExtraManikinConfig& config,
               std::shared_ptr<const ExtraManikinIconsConfig> iconsConfig);
    // The look for that many uses in stock and slots open (see the class comment).
    void UpdateIsFreeStateAndView(int32_t isFreeCount, int32_t acquiredLayersCount);
    void OnClicked();
    // Opens at once, paid or not (nothing in the game calls it).
    void AcquireManikinLayers(bool isForAds);

    void Handle(const Gameplay::GpMessageAllManikinsCompleted& message) override;
    void Handle(const ExtraManikin::MessageExtraManikinUseCountUpdated& message) override;

    int32_t IsFreeCount() const { return _isFreeCount; }
    bool IsBarFlow() const { return _isBarFlow; }
    bool IsByLayers() const { return _isByLayers; }
    Manikin* GetManikin() const;
    UIWidgetAdsAvailability* WidgetAdsAvailability() const;

    // Template values.
    struct Parts {
        Engine::Canvas* canvas = nullptr;
        Engine::Button* button = nullptr;
        Engine::GameObject* content = nullptr;
        Engine::GameObject* contentFree = nullptr;
        Engine::GameObject* contentAds = nullptr;
        Engine::GameObject* blocker = nullptr;
        Engine::GameObject* goFreeCounter = nullptr;
        Engine::Text* textStateIsFreeCount = nullptr;
        Engine::GameObject* goStateIconAds = nullptr;
        std::vector<Engine::UIImage*> manikinIcons;
    };
    void SetParts(const Parts& parts);
    void SetKind(bool isBarFlow, bool isByLayers) {
        _isBarFlow = isBarFlow;
        _isByLayers = isByLayers;
    }
    void SetScaleRange(ScaleByOrthoSize minScale, ScaleByOrthoSize maxScale) {
        _minScale = minScale;
        _maxScale = maxScale;
    }

    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Task<void> AsyncShowRewarded();
    void PlaceOnManikin(ManikinType manikinType, const Manikin& manikin, int32_t acquiredLayersCount);

    bool _isBarFlow = false;
    bool _isByLayers = false;
    Engine::Handle<Engine::Canvas> _canvas;
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::GameObject> _content;
    Engine::Handle<Engine::GameObject> _contentFree;
    Engine::Handle<Engine::GameObject> _contentAds;
    Engine::Handle<Engine::GameObject> _blocker;
    ScaleByOrthoSize _minScale;
    ScaleByOrthoSize _maxScale;
    Engine::Handle<Engine::GameObject> _goFreeCounter;
    Engine::Handle<Engine::Text> _textStateIsFreeCount;
    Engine::Handle<Engine::GameObject> _goStateIconAds;
    std::vector<Engine::Handle<Engine::UIImage>> _manikinIcons;

    Engine::Handle<Manikin> _manikin;
    int32_t _isFreeCount = 0;
    // A rewarded video for the manikin is running: further clicks wait for its answer.
    bool _isRewardedInFlight = false;
    int32_t _acquiredLayersCount = 0;
    std::shared_ptr<const ExtraManikinIconsConfig> _manikinIconsConfig;
    Engine::Handle<UIWidgetAdsAvailability> _widgetAdsAvailability;
    Engine::Subscription _clickListener;
};

}  // namespace Woolvane
