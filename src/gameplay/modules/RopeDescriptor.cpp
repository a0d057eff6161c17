/*
 * Drives a simulated rope between two end objects and builds the default object tree for it. The
 * parts are held through handles that are looked up at each use, so a part that has been destroyed
 * turns a call into a no-op. ChangeRopeLength reads the current end positions, so it has to be
 * called again after the ends move.
 */
#include "gameplay/modules/RopeDescriptor.h"

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace Woolvane {

void RopeDescriptor::ChangeRopeLength() {
    Engine::Rope* rope = _rope.Get();
    const Engine::Transform* start = RopeStartTransform();
    const Engine::Transform* end = RopeEndTransform();
    if (!rope || !start || !end) return;
    const float distance = Engine::Vector3::Distance(start->Position(), end->Position());
    // With the curve from BuildDefault, a distance of 4 gives 0.05 + 4 * 1.095 = 4.43. From a
    // distance of about 9.09 the curve exceeds 10 and the clamp holds the length at MaxLength.
    rope->SetLength(Engine::Mathf::Clamp(_lenthCurve.Evaluate(distance), MinLength, MaxLength));
    rope->SetTextureScale(_lenthToUvScaleCurve.Evaluate(distance));
}

void RopeDescriptor::SetSharedMaterial(std::shared_ptr<Engine::Material> material) {
    if (Engine::Rope* rope = _rope.Get()) rope->SetSharedMaterial(std::move(material));
}

void RopeDescriptor::RopeVisible(bool value) {
    if (Engine::Rope* rope = _rope.Get()) {
        // The state is cleared just when a hidden rope is about to show. Calling this with true on
        // a visible rope leaves its running simulation alone.
        if (value && !rope->Enabled()) rope->ClearState();
        rope->SetEnabled(value);
    }
}

bool RopeDescriptor::IsRopeVisible() const {
    const Engine::Rope* rope = _rope.Get();
    return rope && rope->Enabled();
}

void RopeDescriptor::DestroyRope() { Engine::GameObject::Destroy(GetGameObject()); }

Engine::GameObject* RopeDescriptor::BuildDefault(Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("TransferRope", parent);
    Engine::GameObject* solver = Engine::GameObject::Create("RopeSolver", root);
    Engine::GameObject* start = Engine::GameObject::Create("RopeStart", root);
    Engine::GameObject* end = Engine::GameObject::Create("RopeEnd", root);
    auto* rope = solver->AddComponent<Engine::Rope>();
    rope->SetStart(&start->GetTransform());
    rope->SetEnd(&end->GetTransform());
    rope->SetColor(Engine::Color::White());
    rope->SetWidth(0.09f);
    rope->SetSortingOrder(50);
    rope->SetEnabled(false);
    // The descriptor sits on the root while the rope component sits on the solver child, so
    // DestroyRope acts on the root.
    auto* descriptor = root->AddComponent<RopeDescriptor>();
    descriptor->SetRopeSolverTransform(solver);
    descriptor->SetRopeStartTransform(start);
    descriptor->SetRopeEndTransform(end);
    descriptor->SetRope(rope);
    // A little slack over the straight distance, so the yarn sags between the manikins.
    descriptor->SetLengthCurve(Engine::AnimationCurve::Linear(0, 0.05f, 10, 11.f));
    descriptor->SetLengthToUvScaleCurve(Engine::AnimationCurve::Linear(0, 6, 10, 6));
    return root;
}

void RopeDescriptor::DumpFields(nlohmann::json& fields) const {
    const Engine::Rope* rope = _rope.Get();
    fields["Visible"] = IsRopeVisible();
    fields["Length"] = rope ? rope->Length() : 0.f;
}

}  // namespace Woolvane
