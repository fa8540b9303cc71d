#pragma once
// Transform: an object's place in the hierarchy and in the world. Position is 3D (z orders depth),
// rotation is about the z axis in degrees, scale is per axis. World values compose along the
// parent chain; setting a world value solves for the local one.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
public:
    [[nodiscard]] bool IsTransform() const final { return true; }

    [[nodiscard]] Vec3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    [[nodiscard]] float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    [[nodiscard]] Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    [[nodiscard]] Vec3 Position() const;
    void SetPosition(Vec3 world);
    [[nodiscard]] float Rotation() const;  // world z rotation in degrees
    void SetRotation(float degrees);
    [[nodiscard]] Vec3 LossyScale() const;
    void Translate(Vec3 delta) { SetPosition(Position() + delta); }

    [[nodiscard]] Vec3 TransformPoint(Vec3 local) const;
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const;
    [[nodiscard]] Vec3 TransformDirection(Vec3 local) const;  // rotation only
    // Up and right axes of the object in world space (unit length).
    [[nodiscard]] Vec3 Up() const;
    [[nodiscard]] Vec3 Right() const;

    [[nodiscard]] Transform* Parent() const;
    // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] int ChildCount() const;
    // The child at a sibling index (inactive children included); null when out of range.
    [[nodiscard]] Transform* GetChild(int index) const;
    // A direct child by name, or a path "a/b/c" of names; inactive children included.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    [[nodiscard]] bool IsChildOf(const Transform* ancestor) const;
    void DetachChildren();

    // Called after the parent changed (rect transforms recompute their layout).
    virtual void OnParentChanged() {}

protected:
    // Copies the local values of another transform (used when an object's transform is replaced).
    void CopyLocalFrom(const Transform& other) {
        localPosition_ = other.localPosition_;
        localRotation_ = other.localRotation_;
        localScale_ = other.localScale_;
    }
    friend class SceneObject;

    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
