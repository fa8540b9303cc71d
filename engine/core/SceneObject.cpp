/*
 * Builds the object tree and keeps activation in step with it. An object is owned by one list, its
 * parent's children_ or its scene's roots_, and DetachSelf hands that ownership to the caller for
 * a move. Activity joins the object's own flag with those of its ancestors, cached per epoch in
 * ActiveChain. SetActive and Transform::SetParent record the old state, make the change, then call
 * UpdateHierarchyActive, which activates or deactivates components where the result differs.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

SceneObject::SceneObject(std::string name) { SetName(std::move(name)); }

SceneObject::~SceneObject() {
    // Children go first, then components in reverse order of adding (the Transform last).
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    Engine& e = Engine::Current();
    auto owned = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
    SceneObject* raw = owned.get();
    auto t = std::make_unique<Transform>();
    t->owner_ = raw;
    raw->transform_ = t.get();
    // The Transform takes slot 0: SwapTransform replaces that slot, and the destructor, popping
    // from the back, frees it last.
    raw->components_.push_back(std::move(t));
    e.OnComponentAttached(raw->transform_);
    if (parent && parent->GetSceneObject()) {
        SceneObject* p = parent->GetSceneObject();
        raw->parent_ = p;
        raw->scene_ = p->scene_;
        raw->layer_ = 0;
        p->children_.push_back(std::move(owned));
    } else {
        Scene* scene = e.Scenes().SceneForNewObjects();
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }
    e.RegisterConstructed(raw);
    return raw;
}

SceneObject* SceneObject::Find(std::string_view name) {
    struct Walk {
        static SceneObject* Run(SceneObject* o, std::string_view name) {
            // An inactive object hides its whole subtree from the search.
            if (!o->ActiveInHierarchy()) return nullptr;
            if (o->Name() == name) return o;
            for (auto& c : o->children_)
                if (SceneObject* hit = Run(c.get(), name)) return hit;
            return nullptr;
        }
    };
    for (Scene* s : Engine::Current().Scenes().AllScenes())
        for (SceneObject* root : s->GetRootObjects())
            if (SceneObject* hit = Walk::Run(root, name)) return hit;
    return nullptr;
}

Scene* SceneObject::GetScene() const { return scene_; }

bool SceneObject::ActiveInHierarchy() const {
    return ActiveChain() && IsAlive();
}

bool SceneObject::ActiveChain() const {
    if (activeEpoch_ != hierarchyEpoch_) {
        // An active object under an inactive parent yields false. The parent's answer is cached on
        // the way, so siblings reuse it.
        activeChain_ = activeSelf_ && (!parent_ || parent_->ActiveChain());
        activeEpoch_ = hierarchyEpoch_;
    }
    return activeChain_;
}

bool SceneObject::InConstruction() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o->pendingConstruction_) return true;
    return false;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Read before the flag changes, as the old state can't be worked out afterwards.
    bool was = ActiveInHierarchy();
    activeSelf_ = active;
    ++hierarchyEpoch_;
    UpdateHierarchyActive(was);
}

void SceneObject::UpdateHierarchyActive(bool wasActive) {
    bool now = ActiveInHierarchy();
    // While the object or an ancestor is under construction, no component is switched here even if
    // the state changed.
    if (wasActive == now || InConstruction()) return;
    Engine& e = Engine::Current();
    // Components first, then children that are active themselves, in order.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (now)
            e.ActivateComponent(c);
        else
            e.DeactivateComponent(c, true);
        if (activeSelf_ != now && now) return;  // a hook switched us off again
    }
    // Indexes are used because a hook may add children and reallocate the list. A child that is
    // off itself was inactive before and stays so, so its subtree is skipped.
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->activeSelf_) children_[i]->UpdateHierarchyActive(wasActive);
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    Engine& e = Engine::Current();
    e.OnComponentAttached(raw);
    if (!InConstruction() && ActiveInHierarchy()) e.ActivateComponent(raw);
}

void SceneObject::SwapTransform(std::unique_ptr<Transform> t) {
    t->owner_ = this;
    // Copied while the old Transform still exists; filling slot 0 below destroys it.
    t->CopyLocalFrom(*transform_);
    Engine::Current().OnComponentAttached(t.get());
    transform_ = t.get();
    components_[0] = std::move(t);
    if (!InConstruction() && ActiveInHierarchy()) Engine::Current().ActivateComponent(transform_);
}

std::unique_ptr<SceneObject> SceneObject::DetachSelf() {
    // The object is about to get a new parent (or none).
    ++hierarchyEpoch_;
    // parent_ and scene_ must still hold their old values here, as they choose the list to search.
    // The caller must set the new parent_ before anything asks for activity, or the old answer is
    // cached under the new epoch.
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) {
            auto owned = std::move(list[i]);
            list.erase(list.begin() + static_cast<long>(i));
            return owned;
        }
    return nullptr;
}

}  // namespace engine
