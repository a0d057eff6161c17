#pragma once
// The rewarded-availability look of the store's watch-a-video buttons: while a video is ready the
// button can be pressed, its big text is white and the video icon shows; while none is, the
// button waits, its text takes the inactive colour and the icon goes. The parts a button may
// lack (the additional text, the active and inactive currency icons, the gloss, the spinner)
// follow along when they are there: the additional text coloured like the big one, the active
// currency icon and the gloss with a ready video, the inactive icon and the spinner without.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/UIWidgetAdsAvailability.h"

namespace Woolvane {

class UIWidgetAdsAvailabilityStore : public UIWidgetAdsAvailability {
public:
    void DoSetAvailability(bool status) override;

    // Scene values.
    struct Parts {
        Engine::Button* button = nullptr;
        Engine::GameObject* fxGloss = nullptr;
        Engine::Text* textBig = nullptr;
        Engine::Text* textAdditional = nullptr;
        Engine::GameObject* currencyIconActive = nullptr;
        Engine::GameObject* currencyIconInactive = nullptr;
        Engine::UIImage* adsIcon = nullptr;
        Engine::GameObject* goSpinner = nullptr;
        Engine::Color inactiveColor{0.6f, 0.6f, 0.6f, 1.f};
    };
    void Setup(const Parts& parts);

private:
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::GameObject> _fxGloss;
    Engine::Handle<Engine::Text> _textBig;
    Engine::Handle<Engine::Text> _textAdditional;
    Engine::Handle<Engine::GameObject> _currencyIconActive;
    Engine::Handle<Engine::GameObject> _currencyIconInactive;
    Engine::Handle<Engine::UIImage> _adsIcon;
    Engine::Handle<Engine::GameObject> _goSpinner;
    Engine::Color _inactiveColor{0.6f, 0.6f, 0.6f, 1.f};
};

}  // namespace Woolvane
