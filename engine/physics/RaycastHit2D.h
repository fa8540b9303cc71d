#pragma once
// RaycastHit2D: one result of a 2D ray query. Transient: read it in the call that made the query
// and do not store it (the collider may be destroyed later; keep a Ref<Collider2D> instead).
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class SceneObject;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // null: nothing was hit
    Vec2 point;          // world point of the hit (the origin for a ray that starts inside)
    Vec2 normal;         // surface normal at the hit; minus the ray direction from inside
    float distance = 0;  // from the origin along the ray, world units
    float fraction = 0;  // distance over the ray's length (the searched length when unbounded)

    explicit operator bool() const { return collider != nullptr; }
    [[nodiscard]] SceneObject* Object() const;
};

}  // namespace engine
