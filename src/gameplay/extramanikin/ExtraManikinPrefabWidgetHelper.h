#pragma once
// Chooses the template of the extra manikin's floating unlock button: the per-layer one (or its
// bar variant) once a layer is open in by-layers mode, the full one otherwise.
#include <functional>

#include "engine/GameObject.h"
#include "gameplay/manikin/IExtraManikinWidgetHelper.h"

namespace Woolvane {

class ExtraManikinPrefabWidgetHelper : public IExtraManikinWidgetHelper {
public:
    ExtraManikinPrefabWidgetHelper(Engine::GameObject::Factory widgetPrefabFull,
                                   Engine::GameObject::Factory widgetPrefabLayer,
                                   Engine::GameObject::Factory widgetPrefabLayerBar,
                                   std::function<bool()> isByLayers);

    const Engine::GameObject::Factory& GetWidgetPrefab(const ExtraManikinConfig& config, bool isRequireBarPrefab) const;
    bool IsBarWidgetAvailable(const ExtraManikinConfig& config) const override;
    // Instantiates the chosen template under the manikin and sets its button up; null when that
    // template is not set.
    Engine::GameObject* CreateWidget(const ExtraManikinConfig& config, bool isBarWidget, Manikin& manikin,
                                     ManikinType manikinType, std::shared_ptr<const ExtraManikinIconsConfig> iconsConfig) override;

private:
    Engine::GameObject::Factory _widgetPrefabFull;
    Engine::GameObject::Factory _widgetPrefabLayer;
    Engine::GameObject::Factory _widgetPrefabLayerBar;
    std::function<bool()> _isByLayers;
};

}  // namespace Woolvane
