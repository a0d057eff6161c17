#pragma once
// Where the level builder gets the manikin template of a skin and rope: loaded on demand
// (ManikinPrefabsServiceAddressables) or referenced directly by the configuration
// (ManikinPrefabsServicePrefabs). A template is an object factory; an empty factory means none.
#include "engine/GameObject.h"
#include "engine/Task.h"
#include "framework/IService.h"
#include "gameplay/manikin/ManikinType.h"
#include "gameplay/manikin/RopeType.h"

namespace Woolvane {

class IManikinPrefabsService : public virtual IService {
public:
    virtual bool IsUsingOldVersionFlow() const = 0;
    virtual bool IsLoadingAsset() const = 0;
    virtual bool IsLoadingOrHasUpcomingRequests() const = 0;
    virtual void Initialize() = 0;
    virtual void DeInitialize() = 0;
    virtual Engine::Task<Engine::GameObject::Factory> AsyncGetManikinPrefab(ManikinType manikinType,
                                                                          RopeType ropeType) = 0;
};

}  // namespace Woolvane
