/*
 * Fills the panel for one book, builds its phrase buttons and passes the book on to the reader.
 * UpdateHeader stores the book that CreateButtons and ReadBook work from, so it has to be called
 * before them.
 */
#include "app/stories/shelf/PhraseList.h"

#include <string>
#include <utility>

#include "app/shell/flow/SceneFlow.h"
#include "app/shell/flow/SceneNames.h"
#include "app/stories/shelf/BookObject.h"
#include "app/stories/shelf/PhraseButton.h"
#include "app/stories/shelf/ReaderBook.h"
#include "app/stories/shelf/ShelfProgress.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace stories {

void PhraseList::UpdateHeader(std::shared_ptr<const BookObject> book) {
    bookObject = std::move(book);
    // Without a book there is nothing to show; the header stays as the template has it.
    if (!bookObject) return;
    if (titleText) titleText->text = bookObject->title;
    if (authorText) authorText->text = bookObject->author;
    if (coverImage) coverImage->sprite = bookObject->coverImage;
    if (!progressFillAmount) return;
    progressFillAmount->SetFillAmount(bookObject->progress);
    if (!percentageText) return;
    percentageText->text = std::to_string(ShelfProgress::Percentage(bookObject->progress)) + "%";
}

void PhraseList::CreateButtons() {
    // The old buttons go before the checks below, so a call without a book or a template leaves
    // the list empty.
    for (const auto& button : phraseButtons)
        if (button) engine::Destroy(button->GetSceneObject());
    phraseButtons.clear();
    if (!bookObject || !phraseButtonPrefab || !phraseButtonPrefab->IsValid()) return;
    const auto& pages = bookObject->pages;
    for (size_t i = 0; i < pages.size(); ++i) {
        engine::SceneObject* copy =
            engine::Engine::Instantiate(*phraseButtonPrefab, phraseButtonContainer.Get());
        auto* button = copy->GetComponent<PhraseButton>();
        if (!button) continue;
        // With 4 pages and a progress of 0.5, indexes 0, 1 and 2 are reached (0, 0.25 and 0.5),
        // and index 3 (0.75) is not.
        const bool reached = ShelfProgress::IsPhraseReached(bookObject->progress, i, pages.size());
        // A null page still gets a button, with an empty phrase.
        button->InitializeButton(pages[i] ? pages[i]->text : std::string(), reached);
        phraseButtons.emplace_back(button);
    }
}

void PhraseList::ClosePhraseList() {
    engine::Destroy(GetSceneObject());
}

void PhraseList::ReadBook() {
    if (!bookObject) return;
    // Chosen before the load is requested, so the book is already waiting however soon the scene
    // starts.
    ReaderBook::Choose(bookObject);
    (void)shell::SceneFlow::Load(shell::SceneNames::StoryPlayer, shell::SceneLoadWay::LeftWipe);
}

}  // namespace stories
