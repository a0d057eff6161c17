#pragma once
// Chooses and builds the floating unlock button of the extra manikin.
#include <memory>

#include "gameplay/manikin/ExtraManikinConfig.h"
#include "gameplay/manikin/ManikinType.h"

namespace Engine {
class GameObject;
}

namespace Woolvane {

class ExtraManikinIconsConfig;
class Manikin;

class IExtraManikinWidgetHelper {
public:
    virtual ~IExtraManikinWidgetHelper() = default;
    virtual bool IsBarWidgetAvailable(const ExtraManikinConfig& config) const = 0;
    // Instantiates the chosen template as a child of the manikin and sets it up; the new object,
    // or null when there is no template.
    virtual Engine::GameObject* CreateWidget(const ExtraManikinConfig& config, bool isBarWidget, Manikin& manikin,
                                             ManikinType manikinType,
                                             std::shared_ptr<const ExtraManikinIconsConfig> iconsConfig) = 0;
};

}  // namespace Woolvane
