#pragma once
// Rigidbody2D: puts its object (and the colliders on it and its children) under 2D simulation.
//
// Who moves whom, at each fixed step: a change that code makes to the transform (position and z
// rotation) moves the body before the step (a teleport, for every body type); after the step,
// dynamic bodies and kinematic bodies with a velocity write their pose back to the transform, z
// unchanged. Dynamic bodies respond to gravity × GravityScale, forces and collisions; kinematic
// bodies move only by their velocity (or by code); static ones do not move by themselves.
//
// Deactivating the object (or SetSimulated(false), or disabling the component) takes the body
// out of the simulation, the queries and the trigger contacts; deactivation also stops it (zero
// velocity and forces), so a pooled object comes back at rest. Units: world units, seconds,
// degrees.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class PhysicsWorld;
struct BodyState;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

enum class ForceMode2D {
    Force,    // applied over the next step (N)
    Impulse,  // an instant change of momentum (N·s)
};

// Axes the simulation may not change; code may still move the transform.
enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    [[nodiscard]] RigidbodyType2D BodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    [[nodiscard]] float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Linear velocity in units per second.
    [[nodiscard]] Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Angular velocity in degrees per second (counter-clockwise positive).
    [[nodiscard]] float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // Off: the body is out of the simulation, the queries and the trigger contacts.
    [[nodiscard]] bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    // Mass of a dynamic body (default 1), spread over its colliders' shapes.
    [[nodiscard]] float Mass() const { return mass_; }
    void SetMass(float mass);
    [[nodiscard]] RigidbodyConstraints2D Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    [[nodiscard]] bool FreezeRotation() const {
        return HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation);
    }
    void SetFreezeRotation(bool freeze);

    // Adds a force or an impulse at the centre of mass (dynamic bodies only).
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to `position` during the next fixed step (it sweeps there at the velocity
    // that step needs, so trigger contacts on the way are seen); the velocity is kept.
    void MovePosition(Vec2 position);

    // The body's pose as the simulation has it (the transform's when there is no body yet).
    [[nodiscard]] Vec2 Position() const;
    [[nodiscard]] float Rotation() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    [[nodiscard]] b2Body* Body() const;

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1;
    Vec2 velocity_{};
    float angularVelocity_ = 0;
    bool simulated_ = true;
    float mass_ = 1;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    std::weak_ptr<PhysicsWorld> world_;
    std::unique_ptr<BodyState> state_;
};

}  // namespace engine
