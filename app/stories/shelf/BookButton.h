#pragma once
// BookButton: one book on the shelf. When it starts (after the shelf has set its book) it shows
// the book's title, author and cover, and works out once whether the book is unlocked: a locked
// book is greyed and hides its progress bar; an unlocked one shows the bar filled to the
// progress; an unlocked book is also stored as unlocked for the reader (ReadingProgress). A click
// on an unlocked book opens its phrase list in the scene "Stories"; a click on a locked one opens
// an alert there saying which level unlocks it (one at a time). The lock state does not follow
// later changes of the frontier.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace stories {

struct BookObject;

class BookButton : public engine::Component {
public:
    std::shared_ptr<const BookObject> bookObject;
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::Label> authorText;
    engine::Ref<engine::Image> coverImage;
    engine::Ref<engine::SceneObject> progressBar;
    engine::Ref<engine::Image> progressFillAmount;
    engine::Ref<engine::SceneObject> grayFilter;
    // The phrase list template (carries a PhraseList).
    engine::TemplateRef phraseCanvas;
    // The template of what a locked book says when clicked (carries a LockedBookAlert).
    engine::TemplateRef lockedAlert;
    bool isUnlocked = false;

    // Shows the book and computes the lock state; missing parts are skipped.
    void UpdateButtonDisplay();
    // Opens the book's phrase list when the book is unlocked, else says what unlocks it.
    void OnBookButtonClicked();

protected:
    void Start() override;

private:
    void ShowLockedAlert();
    // Moves an object made at the top level into the scene "Stories", when that is loaded.
    static void MoveIntoStories(engine::SceneObject* object);

    engine::Ref<engine::SceneObject> openAlert_;
};

}  // namespace stories
