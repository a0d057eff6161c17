/*
 * Sets up a small scene in which keys create and destroy swatches, to compare a template held
 * directly with one loaded by address. BuildAddressablesScene registers the addressed factory,
 * then gives the test component both sources. Both build through MakeSwatch and differ in colour,
 * so the copies can be told apart. Copies of the addressed template are tracked in _spawnedGoList,
 * which DestroyFromPrefab empties before it turns to the asset.
 */
#include "devtools/AddressablesTest.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScreenScaler.h"
#include "engine/ui/UIImage.h"
#include "kit/UIKnitParts.h"

namespace Woolvane {
namespace {

constexpr const char* KnotAddress = "devtools/knot";

// A knot swatch placed by how many the parent holds already.
Engine::GameObject* MakeSwatch(Engine::GameObject* parent, Engine::Color color) {
    const int index = parent ? parent->ChildCount() : 0;
    // Six swatches to a row, 80 units apart. Index 7 is column 1 of row 1, so x = 80 - 200 = -120
    // and y = -120 - 80 = -200.
    Engine::RectLayout* swatch = UIKnitParts::Place(parent, "Swatch_" + std::to_string(index), {0.5f, 1.f},
                                                    {static_cast<float>(index % 6) * 80.f - 200.f,
                                                     -120.f - static_cast<float>(index / 6) * 80.f},
                                                    {64, 64});
    auto* image = swatch->GetGameObject()->AddComponent<Engine::UIImage>();
    image->SetColor(color);
    // Half the side of 64, which rounds the square into a circle.
    image->SetCornerRadius(32.f);
    return swatch->GetGameObject();
}

}  // namespace

void AddressablesTest::Update() {
    if (Engine::Input::GetKeyDown("t")) CreateFromPrefab();
    if (Engine::Input::GetKeyDown("a")) AsyncCreateFromPrefab();
    if (Engine::Input::GetKeyDown("d")) DestroyFromPrefab();
    // Destroying first releases the asset, so the load that follows has to ask for it again.
    if (Engine::Input::GetKeyDown("r")) {
        DestroyFromPrefab();
        AsyncCreateFromPrefab();
    }
}

void AddressablesTest::CreateFromPrefab() {
    // The copy is not put in _spawnedGoList, so DestroyFromPrefab leaves it in place.
    if (_prefab) Engine::GameObject::Instantiate(_prefab, GetGameObject(), {});
}

Engine::Task<void> AddressablesTest::AsyncCreateFromPrefab() {
    // Ties the coroutine to this component, whose members are used again after the load.
    co_await Engine::BindTo(*this);
    if (!_assetReference) co_return;
    auto factory = co_await _assetReference->LoadAssetAsync<Engine::GameObject::Factory>();
    // Two separate cases: no asset came back, or the asset holds an empty factory.
    if (!factory || !*factory) co_return;
    if (Engine::GameObject* copy = Engine::GameObject::Instantiate(*factory, GetGameObject(), {}))
        _spawnedGoList.push_back(copy);
}

void AddressablesTest::DestroyFromPrefab() {
    // A handle reads null when its copy is already gone, and that entry is skipped.
    for (auto it = _spawnedGoList.rbegin(); it != _spawnedGoList.rend(); ++it)
        if (Engine::GameObject* copy = it->Get()) Engine::GameObject::Destroy(copy);
    _spawnedGoList.clear();
    // Reached even when there were no copies to destroy; the state of the reference alone decides
    // between release and log line.
    if (_assetReference && _assetReference->IsValid())
        _assetReference->ReleaseAsset();
    else
        Engine::Log::Info("Asset is not valid");
}

void BuildAddressablesScene() {
    // The address must be registered before a key press loads it. The lambda captures nothing, so
    // it can run long after this function returns.
    Engine::Addressables::Register<Engine::GameObject::Factory>(KnotAddress, [] {
        return std::make_shared<Engine::GameObject::Factory>(
            [](Engine::GameObject* parent) { return MakeSwatch(parent, {0.93f, 0.42f, 0.45f}); });
    });
    auto* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
    cameraObject->AddComponent<Engine::Camera>()->SetBackgroundColor({0.96f, 0.89f, 0.84f});
    auto* canvasObject = Engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<Engine::ScreenScaler>();
    scaler->SetUiScaleMode(Engine::ScaleMode::ScaleWithScreenSize);
    // A full row spans -232 to 232 around the centre, 464 units, and so fits the reference width
    // of 540.
    scaler->SetReferenceResolution({540, 960});
    auto* test = canvasObject->AddComponent<AddressablesTest>();
    test->_prefab = [](Engine::GameObject* parent) { return MakeSwatch(parent, {0.45f, 0.66f, 0.86f}); };
    test->_assetReference = std::make_unique<Engine::AssetReference>(KnotAddress);
}

}  // namespace Woolvane
