/*
 * Keeps one chosen book in a component made on demand, where a later choice replaces an earlier
 * one.
 */
#include "app/stories/shelf/ReaderBook.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace stories {

engine::Ref<ReaderBook> ReaderBook::instance_;

void ReaderBook::Choose(std::shared_ptr<const BookObject> book) {
    ReaderBook* holder = instance_.Get();
    if (!holder) {
        engine::SceneObject* object = engine::SceneObject::Create("ReaderBook");
        engine::Engine::Current().Scenes().DontDestroyOnLoad(object);
        holder = object->AddComponent<ReaderBook>();
        instance_ = holder;
    }
    holder->book_ = std::move(book);
}

std::shared_ptr<const BookObject> ReaderBook::Take() {
    // The exchange empties the slot as it reads it, so a second Take without a new Choose gives
    // null.
    ReaderBook* holder = instance_.Get();
    return holder ? std::exchange(holder->book_, nullptr) : nullptr;
}

}  // namespace stories
