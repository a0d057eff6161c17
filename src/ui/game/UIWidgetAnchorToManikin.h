#pragma once
// Places a screen-space content just above the level's manikins: when enabled, and again each
// time a level's manikins are built (MessageManikinsGenerated), the content hides until the
// screen's safe-area adjustment is done, then shows at the top centre of the manikin group
// (raised by 0.15 world units) mapped into the parent rectangle, never higher than the max-top
// spot's local height. Needs the level builder (ILevelManikinsGroup), the main camera and the
// UI camera reference; a missing one ends that placement (logged).
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "framework/AppMessages.h"
#include "framework/IMessageHandler.h"

namespace Engine {
class RectLayout;
}

namespace Woolvane {

class OffsetSafeArea;

class UIWidgetAnchorToManikin : public Engine::Component,
                                public IMessageHandler<AppMessages::MessageManikinsGenerated> {
public:
    static constexpr float RaiseAboveManikins = 0.15f;

    struct Parts {
        OffsetSafeArea* offsetSafeArea = nullptr;
        Engine::RectLayout* targetContent = nullptr;
        Engine::RectLayout* rectParent = nullptr;
        Engine::RectLayout* trMaxTopPosition = nullptr;
    };
    void SetParts(const Parts& parts);

    Engine::Task<void> AsyncSetup();
    void Handle(const AppMessages::MessageManikinsGenerated& message) override;

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Handle<OffsetSafeArea> _offsetSafeArea;
    Engine::Handle<Engine::RectLayout> _targetContent;
    Engine::Handle<Engine::RectLayout> _rectParent;
    Engine::Handle<Engine::RectLayout> _trMaxTopPosition;
};

}  // namespace Woolvane
