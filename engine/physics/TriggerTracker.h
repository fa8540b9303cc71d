#pragma once
// TriggerTracker: finds the trigger contacts of a world after each step and tells both sides when
// one begins or ends. A contact is a pair of colliders on different bodies, at least one of them a
// trigger and at least one body dynamic or kinematic, on layers that meet, whose shapes overlap.
// Each pass recomputes only the pairs of colliders that moved or changed since the last one, so a
// board at rest costs a walk over the colliders. (Box2D itself makes contacts only when a dynamic
// body takes part; triggers on kinematic and static bodies need this.)
//
// Calls run after the pass, exits first, then enters, each in pair order (by the colliders'
// instance ids), to every enabled component of each collider's object (and of its rigidbody's
// object when that is another one). A side that is destroyed meanwhile is skipped; a pair with a
// destroyed collider is dropped without calls.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider2D;
class PhysicsWorld;
class SceneObject;

// What a trigger pass knows of a collider; a change of any field makes it recompute its pairs.
struct TriggerStamp {
    bool active = false;  // has shapes in the simulation
    int bodyType = 0;     // b2BodyType of the body carrying them
    b2Vec2 position{0, 0};
    float angle = 0;
    uint32_t version = 0;
    uint32_t generation = 0;
    int layer = 0;
    bool operator==(const TriggerStamp& o) const {
        return active == o.active && bodyType == o.bodyType && position.x == o.position.x &&
               position.y == o.position.y && angle == o.angle && version == o.version &&
               generation == o.generation && layer == o.layer;
    }
};

class TriggerTracker {
public:
    // Recomputes the contacts and delivers the enter and exit calls.
    void Update(PhysicsWorld& world);
    // Drops every contact of a collider that is going away, without calls.
    void Forget(const Collider2D* collider);

private:
    struct Pair {
        uint64_t idA, idB;
        uint32_t genA, genB;
        Collider2D* a;
        Collider2D* b;
        // The objects of their rigidbodies when those are other objects (they hear the calls too).
        Ref<SceneObject> hostA, hostB;
        bool operator<(const Pair& o) const;
        bool operator==(const Pair& o) const;
    };
    struct Event {
        bool enter;
        Ref<Collider2D> a, b;
        Ref<SceneObject> hostA, hostB;
    };
    void FindPairs(PhysicsWorld& world, Collider2D& c, std::vector<Pair>& out);
    // The rigidbody's object when it is not the collider's own.
    static SceneObject* HostOf(const Collider2D& c);
    static void Deliver(const std::vector<Event>& events);
    static void Send(Collider2D& self, SceneObject* host, Collider2D& other, bool enter);

    std::vector<Pair> pairs_;  // sorted
    uint32_t matrixVersion_ = 0;
    bool first_ = true;
};

}  // namespace engine
