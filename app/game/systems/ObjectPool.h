#pragma once
// ObjectPool: inactive copies of one template, handed out oldest first and taken back. A pool
// never refuses while it has a template: an empty queue makes one more copy (the pool grows
// without limit). Each copy carries a PooledObject naming this pool and lives under the pool's
// own object; a copy given back is moved there again, so whatever held it (a cover under its
// bubble) lets go of it. Main thread only.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class SceneObject;
}

namespace game {

class ObjectPool : public engine::Component {
public:
    // The template every copy is made from.
    engine::TemplateRef Prefab;
    // Copies made by Initialize.
    int InitialSize = 0;

    // Makes InitialSize copies, inactive and queued.
    void Initialize();
    // The oldest queued copy, or a new one when none is queued, activated. Null, with a logged
    // error, when the pool has no template.
    [[nodiscard]] engine::SceneObject* GetObject();
    // Deactivates the object under this pool's object and queues it, once however often it comes
    // back. It is not checked that the object came from this pool.
    void ReturnObject(engine::SceneObject* obj);
    // Gives back every active copy below this pool's object (each to the pool it names).
    void Reset();

    // Copies waiting to be handed out.
    [[nodiscard]] size_t QueuedCount() const { return instances.size(); }
    // The template's name, or "none".
    [[nodiscard]] std::string PrefabName() const;

private:
    engine::SceneObject* CreateInstance();

    // The queue, and the instance ids in it (so that a second return is found at once).
    struct Queued {
        uint64_t id;
        engine::Ref<engine::SceneObject> object;
    };
    std::deque<Queued> instances;
    std::unordered_set<uint64_t> queuedIds;
};

}  // namespace game
