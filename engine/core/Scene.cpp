/*
 * Lists a scene's living root objects as plain pointers and creates new ones in it.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"

namespace engine {

std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_)
        if (r->IsAlive()) out.push_back(r.get());
    return out;
}

SceneObject* Scene::CreateObject(std::string name) {
    SceneObject* o = SceneObject::Create(std::move(name));
    // Create picks the scene being built or the active one, so the new root may have to move here.
    if (o->scene_ != this) Engine::Current().Scenes().MoveObjectToScene(o, this);
    return o;
}

}  // namespace engine
