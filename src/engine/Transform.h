#pragma once
// Position, rotation and scale of a GameObject, relative to its parent. A change counts in the scene's change
// counter (Changes) and marks the transform, and every transform above it, for the layout pass (RectLayout).
#include <cstdint>

#include "engine/Math.h"
#include "engine/Object.h"

namespace Engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* GetGameObject() const { return _owner; }
    // Shares its object's life, so Handle<Transform> works.
    const std::shared_ptr<detail::Anchor>& LifeAnchor() const;

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) { Set(_localPosition, p); }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q) { Set(_localRotation, q); }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { Set(_localRotation, Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { Set(_localScale, s); }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 LossyScale() const;

    Matrix4x4 LocalMatrix() const { return Matrix4x4::TRS(_localPosition, _localRotation, _localScale); }
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }

    Transform* Parent() const;

    void CopyLocalFrom(const Transform& other) {
        _localPosition = other._localPosition;
        _localRotation = other._localRotation;
        _localScale = other._localScale;
        Touched();
    }

    // Changes with every change of the local position, rotation and scale; no other transform shares a version.
    std::uint64_t Version() const { return _version; }
    // The layout pass's marks: this transform changed since the pass last cleared them, or one below it did.
    bool ChangedForLayout() const { return _changedForLayout; }
    bool ChangedBelowForLayout() const { return _changedBelowForLayout; }
    void ClearLayoutMarks() { _changedForLayout = _changedBelowForLayout = false; }
    // Marks this transform as changed (its object moved under another parent, say).
    void Touched();

private:
    template <class T>
    void Set(T& field, const T& value) {
        bool changed = !(field == value);
        field = value;  // as given, bit for bit
        if (changed) Touched();
    }

    GameObject* _owner;
    Vector3 _localPosition{};
    Quaternion _localRotation{};
    Vector3 _localScale{1, 1, 1};
    std::uint64_t _version = 0;
    bool _changedForLayout = true;
    bool _changedBelowForLayout = true;
};

}  // namespace Engine
