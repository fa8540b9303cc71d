/*
 * Adds up game time from each activation and, once the total reaches Delay, hands the object to
 * the pool that its PooledObject names.
 */
#include "app/game/systems/AutoKillPooled.h"

#include "app/game/systems/ObjectPool.h"
#include "app/game/systems/PooledObject.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace game {

void AutoKillPooled::Start() {
    pooledObject = GetComponent<PooledObject>();
}

void AutoKillPooled::OnEnable() {
    // A copy that is reused starts from zero, not from the count of its previous activation.
    accTime = 0;
}

void AutoKillPooled::Update() {
    accTime += engine::Time::DeltaTime();
    if (accTime < Delay) return;
    PooledObject* mark = pooledObject.Get();
    if (mark && mark->Pool) mark->Pool->ReturnObject(GetSceneObject());
}

}  // namespace game
