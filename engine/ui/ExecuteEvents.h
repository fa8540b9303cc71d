#pragma once
// ExecuteEvents: finds the components that handle an event interface and calls them. Only active,
// enabled components count. A handler that throws is logged and the others still run; a handler
// may destroy objects, including its own.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class ExecuteEvents {
public:
    template <class H>
    [[nodiscard]] static bool CanHandle(const SceneObject* o) {
        if (!o) return false;
        for (auto& c : o->Components())
            if (dynamic_cast<H*>(c.get()) && c->IsAlive() && c->IsActiveAndEnabled()) return true;
        return false;
    }

    // The nearest object at or above `from` that handles H, or null.
    template <class H>
    [[nodiscard]] static SceneObject* GetEventHandler(SceneObject* from) {
        for (SceneObject* o = from; o; o = o->ParentObject())
            if (CanHandle<H>(o)) return o;
        return nullptr;
    }

    // Calls fn(handler) on every component of `target` that handles H; true when there was one.
    template <class H, class F>
    static bool Execute(SceneObject* target, F&& fn) {
        if (!target) return false;
        std::vector<Ref<Component>> handlers;
        for (auto& c : target->Components())
            if (dynamic_cast<H*>(c.get()) && c->IsAlive() && c->IsActiveAndEnabled())
                handlers.emplace_back(c.get());
        for (auto& ref : handlers) {
            Component* c = ref.Get();
            if (!c || !c->IsActiveAndEnabled()) continue;
            H* h = dynamic_cast<H*>(c);
            Engine::Current().RunGuarded("UI event handler", [&] { fn(*h); });
        }
        return !handlers.empty();
    }

    // Executes on the nearest handler at or above `from`; returns that object, or null.
    template <class H, class F>
    static SceneObject* ExecuteHierarchy(SceneObject* from, F&& fn) {
        SceneObject* target = GetEventHandler<H>(from);
        if (target) Execute<H>(target, fn);
        return target;
    }
};

}  // namespace engine
