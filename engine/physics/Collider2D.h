#pragma once
// Collider2D: the 2D shape of a scene object, seen by ray and point queries and by trigger
// contacts. Its shape joins the body of the Rigidbody2D on its object or nearest parent; without
// one it is a static body of its own at the object's place. The object's scale applies to the
// shape, its layer decides which layers it meets (Physics2D's collision matrix) and which query
// masks find it. Changes (transform, size, layer, enabled) take effect at the next fixed step or
// query, whichever comes first.
//
// A trigger collider (IsTrigger) has no collision response: when it overlaps (or touches) another
// collider and at least one of the two belongs to a dynamic or kinematic Rigidbody2D, every
// enabled component of both objects receives OnTriggerEnter2D(the other collider) once, after the
// physics step, and OnTriggerExit2D when they separate or one is disabled or deactivated. So an
// object that moves and must meet triggers needs a Rigidbody2D (kinematic when code moves it); two
// colliders without one never meet. A collider that is destroyed ends its contacts without an exit
// call (its partner is never handed a collider that no longer exists).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Frame2D.h"
#include "engine/physics/ShapePiece.h"

namespace engine {

class Rigidbody2D;
class PhysicsWorld;
class TriggerTracker;
struct ColliderState;

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    [[nodiscard]] bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) {
        isTrigger_ = trigger;
        ShapeChanged();
    }
    // Shape centre in the object's local space (before scale).
    [[nodiscard]] Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset) {
        offset_ = offset;
        ShapeChanged();
    }

    // The Rigidbody2D on this object or the nearest parent, or null (a static collider).
    [[nodiscard]] Rigidbody2D* AttachedRigidbody() const;
    // The world-space box around the shape at the object's current transform (computed whether or
    // not the collider is enabled); z is the object's depth.
    [[nodiscard]] engine::Bounds Bounds() const;
    // True when the world point lies in the shape (edges contain no point).
    [[nodiscard]] bool OverlapPoint(Vec2 point) const;

    // The shape as pieces, mapped by `frame` from the object's local space (engine use).
    virtual void BuildPieces(const Frame2D& frame, std::vector<ShapePiece>& out) const = 0;

protected:
    void Awake() override;
    void OnDisable() override;
    // Kinds call this from every setter that changes their shape.
    void ShapeChanged() { ++shapeVersion_; }

private:
    friend class PhysicsWorld;
    friend class TriggerTracker;

    bool isTrigger_ = false;
    Vec2 offset_{};
    uint32_t shapeVersion_ = 0;
    std::weak_ptr<PhysicsWorld> world_;
    std::unique_ptr<ColliderState> state_;
};

}  // namespace engine
