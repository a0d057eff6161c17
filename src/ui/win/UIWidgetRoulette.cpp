/*
 * Swings the pointer with an endless tween and, when stopped, turns its direction into a sector
 * index. StartRoll and StopRoll both kill the pointer's tween first, so repeated starts don't pile
 * up.
 */
#include "ui/win/UIWidgetRoulette.h"

#include <nlohmann/json.hpp>

#include "engine/Tween.h"

namespace Woolvane {

void UIWidgetRoulette::Show(bool status) {
    if (Engine::GameObject* content = _content.Get()) content->SetActive(status);
}

void UIWidgetRoulette::StartRoll() {
    Engine::RectLayout* pointer = _rectTrPointer.Get();
    if (!pointer) return;
    Engine::Transform& t = pointer->GetTransform();
    Engine::Tweens::Kill(&t);
    t.SetLocalEulerAngles({0.f, 0.f, PointerAngle});
    Engine::Tweens::LocalRotate(t, {0.f, 0.f, -PointerAngle}, SwingDuration)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Yoyo);
}

void UIWidgetRoulette::StopRoll() {
    Engine::RectLayout* pointer = _rectTrPointer.Get();
    if (!pointer) return;
    Engine::Transform& t = pointer->GetTransform();
    Engine::Tweens::Kill(&t);
    pointer->ApplyLayout();
    const Engine::Vector3 up = t.Rotation() * Engine::Vector3{0.f, 1.f, 0.f};
    const Engine::Vector3 p = t.Position();
    // The first match wins, so the sectors must be listed counter-clockwise to clockwise. With the
    // pointer upright, up is (0, 1): a spot one right and one up of it gives 0 * 1 - 1 * 1 = -1
    // and is taken, while one left and one up gives 1 and is passed over.
    for (size_t i = 0; i < _sectors.size(); ++i) {
        const Engine::GameObject* spot = _sectors[i].SectorEndSpot.Get();
        if (!spot) continue;
        const Engine::Vector3 e = spot->GetTransform().Position();
        // Negative: the spot lies clockwise of the pointer.
        if (up.x * (e.y - p.y) - up.y * (e.x - p.x) < 0.f) {
            _selectedSectorIndex = static_cast<int>(i);
            return;
        }
    }
}

void UIWidgetRoulette::DumpFields(nlohmann::json& fields) const {
    fields["selectedSectorIndex"] = _selectedSectorIndex;
    if (Engine::RectLayout* pointer = _rectTrPointer.Get()) fields["pointerAngle"] = pointer->GetTransform().LocalEulerAngles().z;
}

}  // namespace Woolvane
