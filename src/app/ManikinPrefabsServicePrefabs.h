#pragma once
// The built-in template source: the template named by entry ropeType of the skin's "prefab" list
// of the application configuration, answered at once. A skin without configuration or a rope
// type past the list answers none (logged), and the level builder falls back to its own template.
#include "app/AppConfig.h"
#include "app/IManikinPrefabsService.h"

namespace Woolvane {

class ManikinPrefabsServicePrefabs : public IManikinPrefabsService {
public:
    explicit ManikinPrefabsServicePrefabs(const AppConfig* appConfig) : _appConfig(appConfig) {}

    bool IsUsingOldVersionFlow() const override { return true; }
    bool IsLoadingAsset() const override { return false; }
    bool IsLoadingOrHasUpcomingRequests() const override { return false; }
    void Initialize() override {}
    void DeInitialize() override {}
    Engine::Task<Engine::GameObject::Factory> AsyncGetManikinPrefab(ManikinType manikinType,
                                                                  RopeType ropeType) override;
    // The same answer without waiting.
    Engine::GameObject::Factory GetManikinPrefab(ManikinType manikinType, RopeType ropeType) const;

private:
    const AppConfig* _appConfig;
};

}  // namespace Woolvane
