/*
 * Counts down after Destroy and then recycles the leaf. Destroy only sets a flag; Update does the
 * timing and the return, so the leaf must stay active until the delay has passed.
 */
#include "app/game/bubbles/Leaf.h"

#include "app/game/systems/FxPool.h"
#include "app/game/systems/ObjectPool.h"
#include "app/game/systems/PooledObject.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Leaf::Awake() {
    animator = GetComponent<engine::Animator>();
    mouth = GetTransform()->GetChild(1);
    if (engine::Transform* t = GetTransform()->GetChild(2)) tears = t->GetSceneObject();
}

void Leaf::OnEnable() {
    destroy = false;
    // The timer restarts too, or a reused leaf would be returned as soon as it was destroyed
    // again.
    accTime = 0;
}

void Leaf::Update() {
    if (!destroy) return;
    accTime += engine::Time::DeltaTime();
    if (accTime < DestroyDelay) return;
    // The look is restored before the return because OnEnable resets only the flag and the timer.
    if (engine::Animator* a = animator.Get()) a->SetTrigger(ResetTrigger);
    if (engine::Transform* m = mouth.Get()) m->SetLocalScale(engine::Vec3::One());
    if (engine::SceneObject* t = tears.Get()) t->SetActive(true);
    PooledObject::ReturnToPool(GetSceneObject());
}

void Leaf::PlayParticleFx() {
    game::FxPool* fx = FxPool.Get();
    if (!fx || !fx->LeafParticlePool) return;
    if (engine::SceneObject* o = fx->LeafParticlePool->GetObject()) {
        o->GetTransform()->SetPosition(GetTransform()->Position());
    }
}

}  // namespace game
