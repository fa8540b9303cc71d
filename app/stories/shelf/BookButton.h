#pragma once
// BookButton: one book on the shelf. When it starts (after the shelf has set its book) it shows
// the book's title, author and cover, and works out once whether the book is unlocked: a locked
// book is greyed and hides its progress bar; an unlocked one shows the bar filled to the
// progress. A click on an unlocked book opens its phrase list in the scene "Stories"; a click on
// a locked one does nothing. The lock state does not follow later changes of the frontier.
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
    bool isUnlocked = false;

    // Shows the book and computes the lock state; missing parts are skipped.
    void UpdateButtonDisplay();
    // Opens the book's phrase list when the book is unlocked.
    void OnBookButtonClicked();

protected:
    void Start() override;
};

}  // namespace stories
