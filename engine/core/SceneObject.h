#pragma once
// SceneObject: a named node of a scene that owns its components and its children. Created in the
// active scene (or under a parent), destroyed through Engine::Destroy, which takes effect at the
// frame's destroy step. Components are looked up by type on the object, its children or parents.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Transform;
class Scene;

class SceneObject : public Object {
public:
    // Creates an empty active object with a Transform, in the active scene or under the parent.
    static SceneObject* Create(std::string name, Transform* parent = nullptr);
    // Finds an active object by name across loaded scenes (scene order, then depth-first).
    static SceneObject* Find(std::string_view name);

    ~SceneObject() override;

    [[nodiscard]] Transform* GetTransform() const { return transform_; }
    [[nodiscard]] Scene* GetScene() const;

    [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
    [[nodiscard]] bool ActiveInHierarchy() const;
    void SetActive(bool active);

    [[nodiscard]] int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    [[nodiscard]] const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // Adds a component; on a live active object its Awake and OnEnable run inside this call.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // Replaces the Transform with a derived kind (a RectTransform), keeping its local values.
    template <class T>
    T* ReplaceTransform() {
        auto t = std::make_unique<T>();
        T* raw = t.get();
        SwapTransform(std::move(t));
        return raw;
    }

    template <class T> [[nodiscard]] T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
        return nullptr;
    }
    template <class T> [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
        return out;
    }
    // Self first, then children depth-first; inactive objects only when asked.
    template <class T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Self first, then each parent up to the root.
    template <class T> [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (!includeInactive && !o->ActiveInHierarchy()) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const {
        return components_;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<SceneObject>>& Children() const {
        return children_;
    }
    [[nodiscard]] SceneObject* ParentObject() const { return parent_; }

private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    explicit SceneObject(std::string name);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> c);
    void SwapTransform(std::unique_ptr<Transform> t);
    // Moves ownership of this object out of its current parent or scene.
    std::unique_ptr<SceneObject> DetachSelf();
    void UpdateHierarchyActive(bool wasActive);
    void SetSceneRecursive(Scene* scene);
    // True while this object or an ancestor waits for its construction scope to close.
    [[nodiscard]] bool InConstruction() const;
    // True when this object and every ancestor are active themselves.
    [[nodiscard]] bool ActiveChain() const;

    Transform* transform_ = nullptr;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    // ActiveChain() as worked out in `activeEpoch_`; every change of an object's own activity or
    // of its parent starts a new epoch, so an activation pass walks each chain of parents once.
    mutable uint64_t activeEpoch_ = 0;
    mutable bool activeChain_ = false;
    static inline uint64_t hierarchyEpoch_ = 1;
    bool pendingConstruction_ = false;
    bool destroyQueued_ = false;
    int layer_ = 0;
    std::string tag_ = "Untagged";
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
};

// Component's look-ups forward to its object.
template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}
}  // namespace engine
