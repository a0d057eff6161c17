#include "devtools/SuitcaseScene.h"

#include "app/GameRoot.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "ui/store/StoreManager.h"
#include "ui/store/SuitcaseTemplate.h"

namespace Woolvane {
namespace {

constexpr float OpenDelay = 1.f;

// Builds and opens the screen once the game's own start is through.
class SuitcaseSceneDriver : public Engine::Component {
public:
    void Start() override { StartRoutine(CoOpen()); }

private:
    Engine::Routine CoOpen() {
        co_await Engine::WaitForSeconds{OpenDelay};
        StoreManager* store = StoreManager::Instance();
        Engine::GameObject* screen =
            SuitcaseTemplate::Build(GetGameObject(), store ? store->SharedStore(StoreType::Items) : nullptr);
        screen->SetActive(true);
    }
};

}  // namespace

void SuitcaseScene::Register() { Engine::SceneManager::Register(Name, [] { Build(); }); }

void SuitcaseScene::Build() {
    // The main scene with the maker's SDK, so that the suitcases' videos can be shown.
    GameRoot* root = GameRoot::Build();
    root->GetGameObject()->AddComponent<SuitcaseSceneDriver>();
}

}  // namespace Woolvane
