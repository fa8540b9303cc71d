#pragma once
// PooledObject: the mark every pool copy carries, naming the pool it belongs to. Whoever gives an
// object back looks its pool up here.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class ObjectPool;

class PooledObject : public engine::Component {
public:
    engine::Ref<ObjectPool> Pool;

    // Gives the object back to the pool named by its PooledObject. False (and nothing happens)
    // when the object is null or carries no pool record.
    static bool ReturnToPool(engine::SceneObject* object);
};

}  // namespace game
