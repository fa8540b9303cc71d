#pragma once
// PhysicsWorld: the Box2D world of one engine and the bookkeeping between it and the scene
// (internal to the physics module; the rest of the engine and the app use Physics2D and the
// components). It is made on first use for the current engine and lives as long as that
// engine's fixed-step hook, which owns it.
//
// Bodies and shapes follow the scene by reconciliation (Sync): each rigidbody and collider is
// compared with what was built for it last time, and only what differs is rebuilt. Sync runs
// before each step and before each query, never while Box2D steps.
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/ShapePiece.h"
#include "engine/physics/TransformChainKey.h"
#include "engine/physics/TriggerTracker.h"

namespace engine {

class Engine;
class SceneObject;
class Collider2D;
class Rigidbody2D;

// A pose as a transform reports it: world position and z rotation in degrees.
struct Pose2D {
    Vec2 position;
    float degrees = 0;
    bool operator==(const Pose2D&) const = default;
};

// What the world built for one collider.
struct ColliderState {
    size_t index = 0;                 // in PhysicsWorld's collider list
    b2Body* ownBody = nullptr;        // static body of a collider without a rigidbody
    Pose2D ownPose;                   // the pose ownBody was last put at
    b2Body* fixtureBody = nullptr;    // the body carrying the fixtures (own or the rigidbody's)
    Rigidbody2D* attached = nullptr;  // the rigidbody owning fixtureBody, if any
    std::vector<b2Fixture*> fixtures;
    std::vector<ShapePiece> pieces;  // as built, in fixtureBody's frame
    bool builtTrigger = false;
    int layer = 0;            // the layer the contact filter sees
    uint32_t generation = 0;  // bumped when the collider is disabled or deactivated
    uint32_t version = 0;     // bumped whenever its fixtures or their filter change
    TriggerStamp stamp;       // as the last trigger pass saw it
    bool dirty = true;
    // What the shapes were built from; while all of it holds, sync skips the geometry.
    bool fresh = false;
    TransformChainKey chain;
    uint32_t shapeVersion = 0;
    uint32_t bodiesVersion = 0;
};

// What the world built for one rigidbody.
struct BodyState {
    size_t index = 0;
    b2Body* body = nullptr;
    Pose2D synced;            // the transform pose the body was last put at or wrote
    TransformChainKey chain;  // the transform chain `synced` was read from
    bool massDirty = true;
    std::optional<Vec2> move;  // MovePosition target for the next step
    b2Vec2 savedVelocity{0, 0};
    b2Vec2 preStepPosition{0, 0};
    float preStepAngle = 0;
};

class PhysicsWorld {
public:
    // The world of that engine, made (with its fixed-step hook) on first use.
    static std::shared_ptr<PhysicsWorld> Of(Engine& engine);
    // The current engine's world; null when no engine runs.
    static std::shared_ptr<PhysicsWorld> Current();

    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Settings.
    [[nodiscard]] Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    [[nodiscard]] const LayerCollisionMatrix& Matrix() const { return matrix_; }
    void SetLayerCollision(int a, int b, bool collide);

    // Components join on Awake and leave when destroyed.
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);
    // A collider was disabled or deactivated: its contacts end (exit calls follow the next step).
    void OnColliderDisabled(Collider2D& collider);
    void OnBodyEnabledChanged(Rigidbody2D& body);
    void ApplyMass(Rigidbody2D& body);

    // Brings every body and shape up to date with the scene.
    void Sync();
    // One fixed step: sync, Box2D step, write-back, trigger calls.
    void FixedStep(float dt);

    // Queries (they sync first).
    void CastRay(Vec2 origin, Vec2 direction, float distance, int mask, bool all,
                 std::vector<RaycastHit2D>& out);
    [[nodiscard]] std::vector<Collider2D*> PointOverlaps(Vec2 point, int mask);
    [[nodiscard]] std::vector<Collider2D*> CircleOverlaps(Vec2 center, float radius, int mask);

    [[nodiscard]] b2World& World() { return world_; }
    [[nodiscard]] bool Locked() const { return world_.IsLocked(); }
    [[nodiscard]] const std::vector<Collider2D*>& Colliders() const { return colliders_; }
    [[nodiscard]] static Collider2D* ColliderOf(const b2Fixture* fixture);

private:
    explicit PhysicsWorld(Engine& engine);

    class LayerFilter : public b2ContactFilter {
    public:
        explicit LayerFilter(const LayerCollisionMatrix& m) : matrix_(m) {}
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    private:
        const LayerCollisionMatrix& matrix_;
    };

    void CreateBody(Rigidbody2D& rb);
    void SyncBody(Rigidbody2D& rb);
    void SyncCollider(Collider2D& c);
    void RebuildFixtures(Collider2D& c, b2Body* target, Rigidbody2D* rb);
    void ClearFixtures(ColliderState& s);
    [[nodiscard]] Rigidbody2D* FindRigidbody(const Collider2D& c) const;
    [[nodiscard]] bool Queryable(const b2Fixture* f, int mask) const;
    [[nodiscard]] float Reach(Vec2 origin);
    void PreStep(float dt);
    void PostStep();

    Engine& engine_;
    b2World world_;
    LayerCollisionMatrix matrix_;
    LayerFilter filter_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::unordered_map<const SceneObject*, Rigidbody2D*> bodyByObject_;
    TriggerTracker triggers_;
    std::vector<ShapePiece> scratch_;
    uint32_t bodiesVersion_ = 0;  // bumped when a rigidbody joins or leaves
    bool reachValid_ = false;     // `reachBox_` covers every fixture
    bool reachEmpty_ = true;
    b2AABB reachBox_{};
    bool syncing_ = false;
};

}  // namespace engine
