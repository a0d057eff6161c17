/*
 * Picks one of three button templates from the opened-slot count and the current mode,
 * instantiates it under the manikin and passes the manikin, offer and icons to the button's widget
 * component. The mode is asked through a callback at each choice, so a later change of mode
 * affects the next button made, not those already built.
 */
#include "gameplay/extramanikin/ExtraManikinPrefabWidgetHelper.h"

#include "engine/Log.h"
#include "gameplay/extramanikin/UIWidgetExtraManikin.h"
#include "gameplay/manikin/Manikin.h"

namespace Woolvane {

ExtraManikinPrefabWidgetHelper::ExtraManikinPrefabWidgetHelper(Engine::GameObject::Factory widgetPrefabFull,
                                                               Engine::GameObject::Factory widgetPrefabLayer,
                                                               Engine::GameObject::Factory widgetPrefabLayerBar,
                                                               std::function<bool()> isByLayers)
    : _widgetPrefabFull(std::move(widgetPrefabFull)),
      _widgetPrefabLayer(std::move(widgetPrefabLayer)),
      _widgetPrefabLayerBar(std::move(widgetPrefabLayerBar)),
      _isByLayers(std::move(isByLayers)) {}

const Engine::GameObject::Factory& ExtraManikinPrefabWidgetHelper::GetWidgetPrefab(const ExtraManikinConfig& config,
                                                                                bool isRequireBarPrefab) const {
    // By-layers mode still starts with the full template: with 0 slots open the bar flag has no
    // effect, and from 1 on it selects between the two layer templates. The callback is tested
    // first because calling an empty std::function throws.
    if (config.AcquiredLayersCount >= 1 && _isByLayers && _isByLayers()) {
        return isRequireBarPrefab ? _widgetPrefabLayerBar : _widgetPrefabLayer;
    }
    return _widgetPrefabFull;
}

bool ExtraManikinPrefabWidgetHelper::IsBarWidgetAvailable(const ExtraManikinConfig& /*config*/) const {
    return false;
}

Engine::GameObject* ExtraManikinPrefabWidgetHelper::CreateWidget(const ExtraManikinConfig& config, bool isBarWidget,
                                                                 Manikin& manikin, ManikinType manikinType,
                                                                 std::shared_ptr<const ExtraManikinIconsConfig> iconsConfig) {
    const Engine::GameObject::Factory& prefab = GetWidgetPrefab(config, isBarWidget);
    if (!prefab) return nullptr;
    Engine::GameObject* object = Engine::GameObject::Instantiate(prefab, manikin.GetGameObject(), {});
    if (!object) return nullptr;
    if (auto* widget = object->GetComponent<UIWidgetExtraManikin>()) {
        widget->Setup(manikinType, manikin, config, iconsConfig);
    } else {
        // The object is still returned, so the caller gets a button that was never set up rather
        // than null.
        Engine::Log::Warning("Extra manikin: the button template " + object->Name() + " has no UIWidgetExtraManikin");
    }
    return object;
}

}  // namespace Woolvane
