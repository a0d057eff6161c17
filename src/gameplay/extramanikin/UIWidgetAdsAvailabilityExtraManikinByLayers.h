#pragma once
// The rewarded-availability look of the extra manikin's per-layer buttons: while no
// advertisement is ready the button cannot be pressed, a spinner stands in for the advertisement
// icon and the button's material draws it in greys (the keyword "BLACK_WHITE").
#include <memory>

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/UIWidgetAdsAvailability.h"
#include "kit/KnitPatchGraphic.h"

namespace Woolvane {

class UIWidgetAdsAvailabilityExtraManikinByLayers : public UIWidgetAdsAvailability {
public:
    static constexpr const char* KeywordBlackWhite = KnitPatchGraphic::KeywordBlackWhite;

    void DoSetAvailability(bool status) override;

    // Template values.
    void SetButton(Engine::Button* button) { _button = button; }
    void SetGoAdsIcon(Engine::GameObject* icon) { _goAdsIcon = icon; }
    void SetGoSpinner(Engine::GameObject* spinner) { _goSpinner = spinner; }
    void SetMaterialUIBlackWhite(std::shared_ptr<Engine::Material> material) {
        _materialUIBlackWhite = std::move(material);
    }
    const std::shared_ptr<Engine::Material>& MaterialUIBlackWhite() const { return _materialUIBlackWhite; }

private:
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::GameObject> _goAdsIcon;
    Engine::Handle<Engine::GameObject> _goSpinner;
    std::shared_ptr<Engine::Material> _materialUIBlackWhite;
};

}  // namespace Woolvane
