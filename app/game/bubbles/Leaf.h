#pragma once
// Leaf: the leaf that hangs above a top-row cell while the level has a leaves goal. When the
// bubble below it is destroyed the game logic fires "Release" on its animator and calls Destroy;
// DestroyDelay seconds later the leaf resets its look ("Reset", mouth at scale 1, tears shown) and
// goes back to its pool. Object layout: an animator on the leaf itself, the mouth as child 1 and
// the tears as child 2.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class FxPool;

class Leaf : public engine::Component {
public:
    static constexpr float DestroyDelay = 2;
    static constexpr const char* ResetTrigger = "Reset";

    // Set by the game screen when it places the leaf.
    engine::Ref<game::FxPool> FxPool;

    // Starts the timer that resets the leaf and gives it back to its pool.
    void Destroy() { destroy = true; }
    // Takes a leaf effect from FxPool and places it at the leaf.
    void PlayParticleFx();

    [[nodiscard]] bool IsBeingDestroyed() const { return destroy; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> mouth;
    engine::Ref<engine::SceneObject> tears;
    bool destroy = false;
    float accTime = 0;
};

}  // namespace game
