#pragma once
// Physics2D: the 2D physics of the current engine (each engine has its own world, made on first
// use): gravity, the layer collision matrix, query settings and the ray, point and circle
// queries. Queries see the colliders as the transforms and layers are now (they bring the world
// up to date first), on enabled colliders of active objects only.
//
// The world steps once per fixed step, after FixedUpdate: transforms changed by code move their
// bodies, Box2D steps by the fixed delta (8 velocity, 3 position iterations), dynamic bodies write
// their pose back to their transforms, and then trigger enter and exit calls are delivered (see
// Collider2D). No engine code runs while Box2D steps, so callbacks may create, destroy, enable or
// deactivate anything.
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int kAllLayers = -1;
    static constexpr int kIgnoreRaycastLayer = 1 << 2;
    // Every layer but "Ignore Raycast": the default mask of every query.
    static constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // World gravity in units per second squared; (0, -9.81) by default.
    [[nodiscard]] static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);

    // Whether trigger colliders answer queries (default true).
    [[nodiscard]] static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Whether a ray that starts inside a collider reports it, at distance 0 (default true).
    [[nodiscard]] static bool QueriesStartInColliders();
    static void SetQueriesStartInColliders(bool report);

    // The collision matrix: objects on layers a and b neither collide nor form trigger contacts
    // while the pair is ignored. Every pair collides by default. Layers are 0..31.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    [[nodiscard]] static bool GetIgnoreLayerCollision(int a, int b);

    // The first collider along the ray within `distance` (unbounded by default) whose object's
    // layer is in the mask. A zero direction (length 1e-5 or less) is a point query at the origin.
    // A ray starting inside a collider reports that collider at distance 0.
    [[nodiscard]] static RaycastHit2D Raycast(Vec2 origin, Vec2 direction,
                                              float distance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers);
    // Every collider along the ray, each once, nearest first (those containing the origin first,
    // by ascending z).
    [[nodiscard]] static std::vector<RaycastHit2D> RaycastAll(
        Vec2 origin, Vec2 direction, float distance = kInfinity,
        int layerMask = kDefaultRaycastLayers);
    // The collider containing the point with the lowest z (nearest the camera), or null.
    [[nodiscard]] static Collider2D* OverlapPoint(Vec2 point,
                                                  int layerMask = kDefaultRaycastLayers);
    // Every collider containing the point, by ascending z.
    [[nodiscard]] static std::vector<Collider2D*> OverlapPointAll(
        Vec2 point, int layerMask = kDefaultRaycastLayers);
    // Colliders overlapping the circle, by ascending z (the first of them, or null).
    [[nodiscard]] static Collider2D* OverlapCircle(Vec2 center, float radius,
                                                   int layerMask = kDefaultRaycastLayers);
    [[nodiscard]] static std::vector<Collider2D*> OverlapCircleAll(
        Vec2 center, float radius, int layerMask = kDefaultRaycastLayers);

    // Brings bodies and shapes up to date with transforms, layers and settings now (queries and
    // the fixed step do this on their own).
    static void SyncTransforms();
};

}  // namespace engine
