/*
 * Holds the settings of one simulated object and passes changes on to its Box2D body when that can
 * be reached. Setters such as SetVelocity store the value first and then go through Body(), which
 * gives null before registration, after the world is gone and during a Box2D step. Velocity and
 * pose getters prefer the live body and fall back to the stored value or the transform. Box2D
 * works in radians and this interface in degrees, so angles are converted here.
 */
#include "engine/physics/Rigidbody2D.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::~Rigidbody2D() {
    // The world is held weakly, so if it went first there is nothing left to unregister from.
    if (auto w = world_.lock(); w && state_) w->Unregister(*this);
}

b2Body* Rigidbody2D::Body() const {
    auto w = world_.lock();
    // Bodies are never changed while Box2D steps.
    return w && state_ && !w->Locked() ? state_->body : nullptr;
}

void Rigidbody2D::Awake() {
    if (state_) return;
    world_ = PhysicsWorld::Of(Engine::Current());
    // The world outlives the temporary pointer from Of() because the engine's fixed-step hook owns
    // it, so this lock succeeds.
    world_.lock()->Register(*this);
}

void Rigidbody2D::OnEnable() {
    if (auto w = world_.lock(); w && state_) w->OnBodyEnabledChanged(*this);
}

void Rigidbody2D::OnDisable() {
    velocity_ = {};
    angularVelocity_ = 0;
    if (b2Body* b = Body()) {
        b->SetAwake(false);  // zero velocity and forces
        // Box2D wakes a body only for a non-zero velocity, so these zeros leave it asleep.
        b->SetLinearVelocity({0, 0});
        b->SetAngularVelocity(0);
        state_->move.reset();
    }
    if (auto w = world_.lock(); w && state_) w->OnBodyEnabledChanged(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    type_ = type;
    if (b2Body* b = Body()) {
        b2BodyType bt = type == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                        : type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                             : b2_staticBody;
        if (b->GetType() == bt) return;
        b->SetType(bt);
        // SetType makes Box2D recompute the mass from the fixtures, so the configured mass has to
        // be applied again.
        world_.lock()->ApplyMass(*this);
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (b2Body* b = Body()) {
        b->SetGravityScale(scale);
        // Box2D does not integrate sleeping bodies, so a resting one would ignore the new scale
        // until something woke it.
        b->SetAwake(true);
    }
}

Vec2 Rigidbody2D::Velocity() const {
    if (b2Body* b = Body()) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    return velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (b2Body* b = Body()) b->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::AngularVelocity() const {
    if (b2Body* b = Body()) return b->GetAngularVelocity() * kRad2Deg;
    return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (b2Body* b = Body()) b->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated_ == simulated) return;
    simulated_ = simulated;
    if (auto w = world_.lock(); w && state_) w->OnBodyEnabledChanged(*this);
}

void Rigidbody2D::SetMass(float mass) {
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(mass > 0)) {
        Log::Warning("Rigidbody2D mass must be positive; keeping " + std::to_string(mass_));
        return;
    }
    mass_ = mass;
    if (Body()) world_.lock()->ApplyMass(*this);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    constraints_ = constraints;
    if (b2Body* b = Body()) {
        bool freeze = FreezeRotation();
        // SetFixedRotation also resets the mass data, so it is called only on a real change and
        // followed by ApplyMass. The position bits are just stored here.
        if (b->IsFixedRotation() != freeze) {
            b->SetFixedRotation(freeze);
            world_.lock()->ApplyMass(*this);
        }
    }
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    // Clears the rotation bit and keeps the position bits: FreezeAll (7) with freeze false becomes
    // 3, FreezePosition.
    int bits =
        static_cast<int>(constraints_) & ~static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    if (freeze) bits |= static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    SetConstraints(static_cast<RigidbodyConstraints2D>(bits));
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    b2Body* b = Body();
    if (!b) {
        Log::Warning("AddForce on '" + ObjectName() + "', whose body is not in the simulation yet");
        return;
    }
    if (mode == ForceMode2D::Impulse)
        b->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        b->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::MovePosition(Vec2 position) {
    // Goes to the state directly, not through Body(), so a target can be set even while Box2D
    // steps. A later call replaces a target still waiting.
    if (state_) state_->move = position;
}

Vec2 Rigidbody2D::Position() const {
    if (b2Body* b = Body()) return {b->GetPosition().x, b->GetPosition().y};
    Vec3 p = GetTransform() ? GetTransform()->Position() : Vec3{};
    return {p.x, p.y};
}

float Rigidbody2D::Rotation() const {
    if (b2Body* b = Body()) return b->GetAngle() * kRad2Deg;
    return GetTransform() ? GetTransform()->Rotation() : 0;
}

}  // namespace engine
