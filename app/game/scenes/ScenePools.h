#pragma once
// ScenePools: builds the pool registries of a game scene. CreateBubblePool makes an object
// "BubblePool" with one pool object per bubble, cover, leaf and energy template below it, its
// lists in enumeration order (null at CoverType::None and at SuperAim); CreateFxPool makes "FxPool"
// with one pool per effect template. The bubble pools start empty: the factory fills the colour
// pools, the others grow on demand; the game screen initialises the effect pools.
#include "engine/core/Template.h"

namespace engine {
class Transform;
}

namespace game {

class BubblePool;
class FxPool;
class ObjectPool;

class ScenePools {
public:
    // Copies a colour pool makes when the factory initialises it.
    static constexpr int ColorBubblePoolSize = 30;
    // Copies each effect pool makes when the game screen initialises it.
    static constexpr int EffectPoolSize = 4;

    ScenePools() = delete;

    static BubblePool* CreateBubblePool(engine::Transform* parent = nullptr);
    static FxPool* CreateFxPool(engine::Transform* parent = nullptr);
    // A pool object named "<template name> Pool" below parent.
    static ObjectPool* CreatePool(engine::Transform* parent, engine::TemplateRef prefab,
                                  int initialSize);
};

}  // namespace game
