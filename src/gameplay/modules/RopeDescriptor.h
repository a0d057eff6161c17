#pragma once
// The rope that carries one transfer: a simulated yarn rope whose start follows ropeStartTransform
// and whose end follows ropeEndTransform (the solver anchor moves with the start). Its length
// follows the distance between the ends through two curves.
#include <memory>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/Rope.h"

namespace Woolvane {

class RopeDescriptor : public Engine::Component {
public:
    static constexpr float MinLength = 0.01f;
    static constexpr float MaxLength = 10.f;

    Engine::Transform* RopeSolverTransform() const { return TransformOf(_ropeSolverTransform); }
    Engine::Transform* RopeStartTransform() const { return TransformOf(_ropeStartTransform); }
    Engine::Transform* RopeEndTransform() const { return TransformOf(_ropeEndTransform); }
    Engine::Rope* Rope() const { return _rope.Get(); }

    // Rope length = the length curve at the ends' distance (0.01..10); texture scale = the
    // other curve at that distance. Nothing without the rope or either end.
    void ChangeRopeLength();
    void SetSharedMaterial(std::shared_ptr<Engine::Material> material);
    void RopeVisible(bool value);
    bool IsRopeVisible() const;
    // Destroys the rope's object (it leaves its parent at once).
    void DestroyRope();

    // Template values.
    void SetRopeSolverTransform(Engine::GameObject* object) { _ropeSolverTransform = object; }
    void SetRopeStartTransform(Engine::GameObject* object) { _ropeStartTransform = object; }
    void SetRopeEndTransform(Engine::GameObject* object) { _ropeEndTransform = object; }
    void SetRope(Engine::Rope* rope) { _rope = rope; }
    void SetLengthCurve(Engine::AnimationCurve curve) { _lenthCurve = std::move(curve); }
    void SetLengthToUvScaleCurve(Engine::AnimationCurve curve) { _lenthToUvScaleCurve = std::move(curve); }

    // The game's transfer rope, built under parent (hidden until a transfer shows it): the rope
    // object with its solver, start and end children.
    static Engine::GameObject* BuildDefault(Engine::GameObject* parent);

    void DumpFields(nlohmann::json& fields) const override;

private:
    static Engine::Transform* TransformOf(const Engine::Handle<Engine::GameObject>& object) {
        Engine::GameObject* o = object.Get();
        return o ? &o->GetTransform() : nullptr;
    }

    Engine::Handle<Engine::GameObject> _ropeSolverTransform;
    Engine::Handle<Engine::GameObject> _ropeStartTransform;
    Engine::Handle<Engine::GameObject> _ropeEndTransform;
    Engine::Handle<Engine::Rope> _rope;
    Engine::AnimationCurve _lenthCurve = Engine::AnimationCurve::Linear(0, 0, 10, 10);
    Engine::AnimationCurve _lenthToUvScaleCurve = Engine::AnimationCurve::Linear(0, 1, 10, 10);
};

}  // namespace Woolvane
