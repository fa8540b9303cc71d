#pragma once
// PhraseList: the panel an unlocked book opens on the shelf: a header with the book's title,
// author, cover, progress bar and whole percentage, and one PhraseButton per page marked reached
// once the progress is at least index / pages (so the first page always is). It shows the book
// as it was when opened, lives in the scene "Stories" and destroys itself when closed (by its close
// button or, through its template's back-key target, the platform back key). Its read action opens
// the book in the story reader.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class Image;
class Label;
class Transform;
}  // namespace engine

namespace stories {

struct BookObject;
class PhraseButton;

class PhraseList : public engine::Component {
public:
    std::shared_ptr<const BookObject> bookObject;
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::Label> authorText;
    engine::Ref<engine::Label> percentageText;
    engine::Ref<engine::Image> coverImage;
    engine::Ref<engine::Image> progressFillAmount;
    // The buttons made by the last CreateButtons.
    std::vector<engine::Ref<PhraseButton>> phraseButtons;
    engine::TemplateRef phraseButtonPrefab;
    engine::Ref<engine::Transform> phraseButtonContainer;

    // Shows the book in the header. The percentage is written only when the progress bar image
    // is present too; missing parts are skipped.
    void UpdateHeader(std::shared_ptr<const BookObject> book);
    // Replaces the phrase buttons with one per page of the book shown.
    void CreateButtons();
    // Destroys the panel (at the frame's destroy step).
    void ClosePhraseList();
    // Chooses the book shown for the story reader and opens the reader behind the ordinary wipe;
    // nothing without a book.
    void ReadBook();
};

}  // namespace stories
