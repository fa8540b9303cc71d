/*
 * Words the locked-book message from the book's level requirement, writes it into the label if
 * there is one, and destroys the whole alert object on closing.
 */
#include "app/stories/shelf/LockedBookAlert.h"

#include "app/stories/shelf/BookObject.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

namespace stories {

std::string LockedBookAlert::MessageFor(const BookObject& book) {
    return "Reach level " + std::to_string(book.levelRequirement) + " to unlock this book";
}

void LockedBookAlert::Show(const BookObject& book) {
    if (messageText) messageText->text = MessageFor(book);
}

void LockedBookAlert::Close() {
    engine::Destroy(GetSceneObject());
}

}  // namespace stories
