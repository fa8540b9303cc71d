#pragma once
// Component: behaviour attached to a scene object. The engine calls its hooks in the documented
// frame order (see Engine.h): Awake inside instantiation, OnEnable/OnDisable following the
// active-in-hierarchy state, Start before the first Update, OnDestroy when a destroy takes effect.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider2D;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    [[nodiscard]] SceneObject* GetSceneObject() const { return owner_; }
    [[nodiscard]] Transform* GetTransform() const;

    // The component's own switch; hooks run only while it and its object are active.
    [[nodiscard]] bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const;

    // The object's name (components share it).
    [[nodiscard]] const std::string& ObjectName() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Starts a routine owned by this component: it runs at once up to its first wait. It ends with
    // the object's deactivation or destruction. Returns a handle for StopRoutine.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // Calls fn after `seconds` of scaled time, as a routine of this component.
    void Invoke(std::function<void()> fn, float seconds);

protected:
    friend class Engine;
    friend class SceneObject;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

public:
    // Physics and render notifications, called by those modules.
    virtual void OnTriggerEnter2D(Collider2D* other) {}
    virtual void OnTriggerExit2D(Collider2D* other) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    // True for the component types a SceneObject may hold only once and never lose (Transform).
    [[nodiscard]] virtual bool IsTransform() const { return false; }

private:
    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyQueued_ = false;
    bool destroyed_ = false;
    size_t liveIndex_ = SIZE_MAX;
};

}  // namespace engine

// The member templates above are defined after SceneObject.
#include "engine/core/SceneObject.h"
