#include "app/game/systems/ObjectPool.h"

#include <vector>

#include "app/game/systems/PooledObject.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

std::string ObjectPool::PrefabName() const {
    return Prefab ? Prefab->name : std::string("none");
}

void ObjectPool::Initialize() {
    for (int i = 0; i < InitialSize; ++i) {
        engine::SceneObject* copy = CreateInstance();
        if (!copy) return;
        copy->SetActive(false);
        instances.push_back({copy->InstanceId(), copy});
        queuedIds.insert(copy->InstanceId());
    }
}

engine::SceneObject* ObjectPool::CreateInstance() {
    if (!Prefab || !Prefab->IsValid()) {
        engine::Log::Error("Pool '" + ObjectName() + "' has no template to copy");
        return nullptr;
    }
    engine::SceneObject* copy = engine::Engine::Instantiate(*Prefab);
    copy->AddComponent<PooledObject>()->Pool = this;
    copy->GetTransform()->SetParent(GetTransform(), true);
    return copy;
}

engine::SceneObject* ObjectPool::GetObject() {
    while (!instances.empty()) {
        Queued front = instances.front();
        instances.pop_front();
        queuedIds.erase(front.id);
        // A copy destroyed while queued is dropped.
        engine::SceneObject* copy = front.object.Get();
        if (!copy) continue;
        copy->SetActive(true);
        return copy;
    }
    engine::SceneObject* copy = CreateInstance();
    if (copy) copy->SetActive(true);
    return copy;
}

void ObjectPool::ReturnObject(engine::SceneObject* obj) {
    if (!obj || !obj->IsAlive()) return;
    // Moved under the pool before it is switched off, so that its components hear the
    // deactivation even when it was held below an object that is being switched off itself.
    obj->GetTransform()->SetParent(GetTransform(), true);
    obj->SetActive(false);
    if (queuedIds.insert(obj->InstanceId()).second) instances.push_back({obj->InstanceId(), obj});
}

void ObjectPool::Reset() {
    std::vector<engine::Ref<PooledObject>> marks;
    for (PooledObject* p : GetComponentsInChildren<PooledObject>(true)) {
        if (p->GetSceneObject() != GetSceneObject()) marks.emplace_back(p);
    }
    for (const engine::Ref<PooledObject>& mark : marks) {
        PooledObject* p = mark.Get();
        // A copy is handed out while it is active itself. Giving one back may give back others
        // (a bubble returns its cover), so this is read at the moment of each return.
        if (!p || !p->GetSceneObject()->ActiveSelf()) continue;
        ObjectPool* owner = p->Pool.Get();
        (owner ? owner : this)->ReturnObject(p->GetSceneObject());
    }
}

bool PooledObject::ReturnToPool(engine::SceneObject* object) {
    if (!object) return false;
    auto* mark = object->GetComponent<PooledObject>();
    if (!mark || !mark->Pool) return false;
    mark->Pool->ReturnObject(object);
    return true;
}

}  // namespace game
