#pragma once
// The developer test of templates loaded by address: T makes a copy of a plain template, A
// loads the addressed one and makes a copy, D destroys every copy made by A (last first) and
// releases the asset, R does D then A. Destroying twice is harmless: the list is emptied.
#include <memory>
#include <vector>

#include "engine/Addressables.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Task.h"

namespace Woolvane {

class AddressablesTest : public Engine::Component {
public:
    Engine::GameObject::Factory _prefab;
    std::unique_ptr<Engine::AssetReference> _assetReference;

    void Update() override;
    void CreateFromPrefab();
    Engine::Task<void> AsyncCreateFromPrefab();
    void DestroyFromPrefab();
    size_t SpawnedCount() const { return _spawnedGoList.size(); }

private:
    std::vector<Engine::Handle<Engine::GameObject>> _spawnedGoList;
};

// The scene "assets": a canvas whose copies stack up as they are made.
void BuildAddressablesScene();

}  // namespace Woolvane
