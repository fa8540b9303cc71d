/*
 * Ties a collider's life to its engine's physics world: Awake registers it, disabling drops its
 * fixtures and destruction unregisters it. Bounds and OverlapPoint bypass Box2D and build the
 * pieces afresh from the current transform.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
    // The world may be gone already, and a collider that never woke has no state to remove.
    if (auto w = world_.lock(); w && state_) w->Unregister(*this);
}

void Collider2D::Awake() {
    // Register creates state_, so a second Awake must not list the collider twice.
    if (state_) return;
    world_ = PhysicsWorld::Of(Engine::Current());
    world_.lock()->Register(*this);
}

void Collider2D::OnDisable() {
    if (auto w = world_.lock(); w && state_) w->OnColliderDisabled(*this);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return GetSceneObject() ? GetComponentInParent<Rigidbody2D>(true) : nullptr;
}

engine::Bounds Collider2D::Bounds() const {
    const Transform* t = GetTransform();
    if (!t) return {};
    std::vector<ShapePiece> pieces;
    BuildPieces(Frame2D::World(*t), pieces);
    engine::Bounds b = BoundsOf(pieces);
    // The pieces are flat, so depth comes from the transform.
    b.center.z = t->Position().z;
    return b;
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    const Transform* t = GetTransform();
    if (!t) return false;
    std::vector<ShapePiece> pieces;
    BuildPieces(Frame2D::World(*t), pieces);
    for (const auto& p : pieces)
        if (p.Contains(point)) return true;
    return false;
}

}  // namespace engine
