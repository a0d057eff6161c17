#pragma once
// One counter of the you-earned block: its number, its icon and the knitted back behind them.
// Fade takes all three to transparent; the entry shows them opaque again whenever it is enabled.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Woolvane {

class UIWidgetGiftEarnedContainerEntry : public Engine::Component {
public:
    // Scene values; the icon and the back may be any graphic.
    void SetParts(Engine::Text* text, Engine::Graphic* icon, Engine::Graphic* back) {
        _text = text;
        _icon = icon;
        _back = back;
    }
    Engine::Text* GetText() const { return _text.Get(); }
    // Where flying coins land: the icon's transform (the entry's own without an icon).
    Engine::Transform& TrIcon() const;

    void Fade(float fadeTime);
    void OnEnable() override;

private:
    Engine::Handle<Engine::Text> _text;
    Engine::Handle<Engine::Graphic> _icon;
    Engine::Handle<Engine::Graphic> _back;
};

}  // namespace Woolvane
