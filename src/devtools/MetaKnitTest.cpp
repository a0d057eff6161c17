/*
 * Turns a held key into knitting progress along a row of segments, and builds the scene that
 * supplies them. Update samples the key and passes it to Step, which draws the current segment and
 * moves the index on once that segment reports ready; KnitPointerPosition reads the same index.
 * BuildMetaKnitScene has to fill _segments, because with an empty list Step does nothing and the
 * pointer stays at the origin.
 */
#include "devtools/MetaKnitTest.h"

#include <algorithm>

#include "engine/AnimationCurve.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "gameplay/grid/LevelGridService.h"
#include "meta/metaknit/CurrencyRopesConfig.h"
#include "meta/metaknit/KnittingDraw2D.h"
#include "meta/metaknit/MetaKnitConfig.h"
#include "meta/metaknit/MetaSuit.h"

namespace Woolvane {

void MetaKnitTest::Update() { Step(Engine::Input::GetKey("a")); }

void MetaKnitTest::Step(bool keyAHeld) {
    if (!keyAHeld || _currentSegmentIndex >= static_cast<int>(_segments.size())) return;
    KnittingDraw2D* segment = _segments[static_cast<size_t>(_currentSegmentIndex)].Get();
    // A piece that no longer exists is stepped over, at the cost of one frame without drawing.
    if (!segment) {
        ++_currentSegmentIndex;
        return;
    }
    segment->Draw();
    if (segment->IsReady()) ++_currentSegmentIndex;
}

Engine::Vector3 MetaKnitTest::KnitPointerPosition() const {
    if (_segments.empty()) return {};
    // Once all pieces are ready the index equals the size, so it is clamped: with 3 pieces, index
    // 3 reads piece 2.
    const int index = std::clamp(_currentSegmentIndex, 0, static_cast<int>(_segments.size()) - 1);
    const KnittingDraw2D* segment = _segments[static_cast<size_t>(index)].Get();
    return segment ? segment->GetTransform().Position() : Engine::Vector3{};
}

void BuildMetaKnitScene() {
    auto* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetLocalPosition({0, 0, LevelGridService::CameraZ});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(1.6f);  // the suit fills the screen's width
    camera->SetBackgroundColor({0.96f, 0.89f, 0.84f});

    const MetaKnitConfig config = MetaKnitConfig::Default();
    auto* container = Engine::GameObject::Create("Suit");
    auto* test = container->AddComponent<MetaKnitTest>();
    const MetaSuitConfig* suitConfig = config.TryGetSuitConfig(0);
    if (!suitConfig || !suitConfig->Prefab) return;
    container->GetTransform().SetPosition(suitConfig->OffsetKnitMode);
    Engine::GameObject* root = Engine::GameObject::Instantiate(suitConfig->Prefab, container, {0, 0, 0});
    auto* suit = root ? root->GetComponent<MetaSuit>() : nullptr;
    if (!suit) return;
    suit->Fill(0);
    suit->SetupSpeedCurve(Engine::AnimationCurve::Linear(0.f, 2.f, 1.f, 6.f), CurrencyRopesConfig::MaxRopesInCoil,
                          suit->RopesPerLoopCount());
    // The order in which this search returns the pieces is the order in which they are knitted.
    for (KnittingDraw2D* segment : root->GetComponentsInChildren<KnittingDraw2D>()) test->_segments.push_back(segment);
}

}  // namespace Woolvane
