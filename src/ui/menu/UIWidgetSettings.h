#pragma once
// The compact settings menu: a rounded strip that opens to 276 units high (showing the vibration
// button under the settings button) and closes to 138, each over 0.25 s. Its vibration button
// flips "VibrationSetting" and shows the on or off picture. Registered as itself while enabled;
// enabled, it shows the stored setting and closes.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/RectLayout.h"
#include "framework/IService.h"
#include "kit/KnitGlyphGraphic.h"

namespace Woolvane {

class UIWidgetSettings : public Engine::Component, public IService {
public:
    inline static constexpr Engine::Vector2 OpenedSize{138.f, 276.f};
    inline static constexpr Engine::Vector2 ClosedSize{138.f, 138.f};
    static constexpr float ResizeTime = 0.25f;

    void SetBackground(Engine::RectLayout* background) { _background = background; }
    // The vibration glyph: inked while vibration is on, faded while off.
    void SetVibroPicture(KnitGlyphGraphic* picture) { _vibroPicture = picture; }
    bool IsSettingsMenuOpened() const { return _settingsMenuOpened; }

    void ToggleSettingsMenu();
    void OpenSettingsMenu(bool value);
    void CloseSettinsMenu();
    void ToggleVibration();
    void SetVibrationState(bool value);
    void SetVibrationStatePicture(bool value);

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    void Resize();

    Engine::Handle<Engine::RectLayout> _background;
    Engine::Handle<KnitGlyphGraphic> _vibroPicture;
    bool _settingsMenuOpened = false;
};

}  // namespace Woolvane
