/*
 * Works out world poses from local ones and edits the object tree. World values are not stored:
 * WorldOf and the rotation and scale getters walk the parent chain on each call, so a change to an
 * ancestor shows at once. The world setters turn their value into a local one through the parent.
 * SetParent is the central edit: it records the world pose, moves ownership between the children_
 * and roots_ lists, restores the pose if asked and then updates activity. Sibling order is simply
 * the order in those lists.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A 2D affine map with a z offset: world = M * local + t.
struct Affine {
    float m00 = 1, m01 = 0, m10 = 0, m11 = 1, tx = 0, ty = 0, tz = 0;

    static Affine Local(Vec3 p, float degrees, Vec3 s) {
        float r = degrees * kDeg2Rad, c = std::cos(r), sn = std::sin(r);
        // Scale applies before rotation. With 90 degrees and scale (2, 1), the local point (1, 0)
        // becomes (2, 0) and then turns to (0, 2).
        return {c * s.x, -sn * s.y, sn * s.x, c * s.y, p.x, p.y, p.z};
    }
    // The product applies b first and this map second, so a parent stands on the left of its
    // child.
    Affine operator*(const Affine& b) const {
        return {m00 * b.m00 + m01 * b.m10, m00 * b.m01 + m01 * b.m11,
                m10 * b.m00 + m11 * b.m10, m10 * b.m01 + m11 * b.m11,
                m00 * b.tx + m01 * b.ty + tx, m10 * b.tx + m11 * b.ty + ty, tz + b.tz};
    }
    Vec3 Apply(Vec3 p) const { return {m00 * p.x + m01 * p.y + tx, m10 * p.x + m11 * p.y + ty, p.z + tz}; }
    Vec3 ApplyInverse(Vec3 w) const {
        float det = m00 * m11 - m01 * m10;
        // A zero scale on x or y flattens the map and leaves no inverse; x and y then fall back to
        // 0 instead of dividing by almost nothing.
        if (std::fabs(det) < 1e-12f) return {0, 0, w.z - tz};
        float x = w.x - tx, y = w.y - ty;
        return {(m11 * x - m01 * y) / det, (-m10 * x + m00 * y) / det, w.z - tz};
    }
};

Affine WorldOf(const Transform* t) {
    Affine m = Affine::Local(t->LocalPosition(), t->LocalRotation(), t->LocalScale());
    for (Transform* p = t->Parent(); p; p = p->Parent())
        m = Affine::Local(p->LocalPosition(), p->LocalRotation(), p->LocalScale()) * m;
    return m;
}

}  // namespace

Transform* Transform::Parent() const {
    SceneObject* o = GetSceneObject();
    return o && o->ParentObject() ? o->ParentObject()->GetTransform() : nullptr;
}

Vec3 Transform::Position() const {
    Affine m = WorldOf(this);
    return {m.tx, m.ty, m.tz};
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = Parent();
    SetLocalPosition(p ? WorldOf(p).ApplyInverse(world) : world);
}

float Transform::Rotation() const {
    float r = localRotation_;
    // Angles are summed without wrapping, so 350 under a parent at 20 reads as 370. Scale plays no
    // part, not even a negative one.
    for (Transform* p = Parent(); p; p = p->Parent()) r += p->localRotation_;
    return r;
}

void Transform::SetRotation(float degrees) {
    Transform* p = Parent();
    localRotation_ = p ? degrees - p->Rotation() : degrees;
}

Vec3 Transform::LossyScale() const {
    Vec3 s = localScale_;
    // Multiplied axis by axis with rotation ignored, so the result is approximate when a rotated
    // child sits under an unevenly scaled parent.
    for (Transform* p = Parent(); p; p = p->Parent()) s = Vec3::Scale(s, p->localScale_);
    return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const { return WorldOf(this).Apply(local); }
Vec3 Transform::InverseTransformPoint(Vec3 world) const { return WorldOf(this).ApplyInverse(world); }

Vec3 Transform::TransformDirection(Vec3 d) const {
    float r = Rotation() * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {c * d.x - s * d.y, s * d.x + c * d.y, d.z};
}

Vec3 Transform::Up() const { return TransformDirection({0, 1, 0}); }
Vec3 Transform::Right() const { return TransformDirection({1, 0, 0}); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    SceneObject* self = GetSceneObject();
    if (!self || parent == Parent()) return;
    // Without this check an object could end up owned by its own subtree, and walks up the parents
    // would not end.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("Cannot parent '" + self->Name() + "' under itself or one of its children");
        return;
    }
    // These depend on the old parent chain, so they are read before the object is detached.
    Vec3 pos = Position(), scale = LossyScale();
    float rot = Rotation();
    bool wasActive = self->ActiveInHierarchy();
    Scene* scene = parent ? parent->GetSceneObject()->scene_ : self->scene_;
    std::unique_ptr<SceneObject> owned = self->DetachSelf();
    if (parent) {
        owned->parent_ = parent->GetSceneObject();
        owned->SetSceneRecursive(scene);
        parent->GetSceneObject()->children_.push_back(std::move(owned));
    } else {
        owned->parent_ = nullptr;
        owned->SetSceneRecursive(scene);
        scene->roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        Vec3 ps = parent ? parent->LossyScale() : Vec3::One();
        // World scale 2 under a parent of scale 4 gives local 0.5. Where the parent's scale is
        // about 0, the world value is kept as it is.
        auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
        localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
    }
    OnParentChanged();
    // Comes last, so hooks that run here see the new parent and the final pose.
    self->UpdateHierarchyActive(wasActive);
}

int Transform::ChildCount() const {
    return GetSceneObject() ? static_cast<int>(GetSceneObject()->children_.size()) : 0;
}

Transform* Transform::GetChild(int index) const {
    SceneObject* o = GetSceneObject();
    if (!o || index < 0 || index >= static_cast<int>(o->children_.size())) return nullptr;
    return o->children_[static_cast<size_t>(index)]->GetTransform();
}

// "A/B" looks for a direct child A, then for its direct child B. The first match at each level is
// final, with no return to a later sibling of the same name. Inactive children are found too.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (cur && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& child : cur->GetSceneObject()->children_)
            if (child->Name() == name) {
                next = child->GetTransform();
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path leaves cur at this and gives null, just like a failed search.
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

int Transform::GetSiblingIndex() const {
    SceneObject* o = GetSceneObject();
    if (!o) return 0;
    const auto& list = o->parent_ ? o->parent_->children_ : o->scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == o) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    SceneObject* o = GetSceneObject();
    if (!o) return;
    auto& list = o->parent_ ? o->parent_->children_ : o->scene_->roots_;
    size_t from = static_cast<size_t>(GetSiblingIndex());
    // Counts as the index after the move, since the item is erased before it is inserted: moving A
    // from 0 to 2 in A, B, C gives B, C, A.
    size_t to = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1));
    if (from == to) return;
    auto item = std::move(list[from]);
    list.erase(list.begin() + static_cast<long>(from));
    list.insert(list.begin() + static_cast<long>(to), std::move(item));
}

// The huge index is clamped to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* ancestor) const {
    // The walk starts at this, so a transform counts as a child of itself; SetParent's callers get
    // the same answer for both cases.
    for (const Transform* t = this; t; t = t->Parent())
        if (t == ancestor) return true;
    return false;
}

// Each SetParent takes child 0 out of the list, so the next one moves up to 0 and the children
// become roots in their old order.
void Transform::DetachChildren() {
    while (ChildCount() > 0) GetChild(0)->SetParent(nullptr, true);
}

}  // namespace engine
