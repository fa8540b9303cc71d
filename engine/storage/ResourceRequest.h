#pragma once
// The handle of a background resource load. The frame loop completes it on a later frame: then
// `asset` holds the loaded record (null when missing or unreadable), `isDone` turns true and
// `completed` is raised once with the asset. Callers read the fields; only Resources writes them.
#include <memory>

#include "engine/core/Event.h"

namespace engine {

template <class T>
struct ResourceRequest {
    bool isDone = false;
    std::shared_ptr<T> asset;
    Event<std::shared_ptr<T>> completed;
};

}  // namespace engine
