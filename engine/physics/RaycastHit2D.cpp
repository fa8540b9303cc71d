/*
 * Resolves a ray hit to its scene object, null for a miss.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/physics/Collider2D.h"

namespace engine {

SceneObject* RaycastHit2D::Object() const {
    return collider ? collider->GetSceneObject() : nullptr;
}

}  // namespace engine
