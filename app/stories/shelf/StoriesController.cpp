/*
 * Creates the shelf's buttons once and from then on switches them on and off instead of rebuilding
 * them. Each filter action stores one piece of state, the mode or the search text, and hands over
 * to ApplyFilters, which works out every button's visibility afresh from both, so no filter has to
 * undo another. PopulateBookButtons fills the list that the filters walk; until it has run they
 * find no buttons.
 */
#include "app/stories/shelf/StoriesController.h"

#include <memory>

#include "app/stories/shelf/BookButton.h"
#include "app/stories/shelf/BookObject.h"
#include "app/stories/shelf/ReadingProgress.h"
#include "app/stories/shelf/TitleSearch.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/Resources.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace stories {

void StoriesController::Start() {
    PopulateBookButtons();
}

void StoriesController::PopulateBookButtons() {
    // Without a usable template the shelf stays empty, and the filters later run over an empty
    // list.
    if (!bookButtonPrefab || !bookButtonPrefab->IsValid()) return;
    for (auto& book : engine::Resources::LoadAll<BookObject>(BookObject::ResourceFolder)) {
        engine::SceneObject* copy =
            engine::Engine::Instantiate(*bookButtonPrefab, bookButtonContainer.Get());
        if (auto* button = copy->GetComponent<BookButton>()) {
            // The shelf's copy of the book carries what the player has read of it.
            book->progress = ReadingProgress::Progress(*book);
            // The progress is written before this move, since `book` must not be used after it.
            button->bookObject = std::move(book);
            bookButtons.emplace_back(button);
        }
    }
}

void StoriesController::FilterAllBooks() {
    currentFilterMode = BookFilterMode::All;
    ApplyFilters();
}

void StoriesController::FilterBooksByUnlocked() {
    currentFilterMode = BookFilterMode::Unlocked;
    ApplyFilters();
}

void StoriesController::FilterBooksByReading() {
    currentFilterMode = BookFilterMode::Reading;
    ApplyFilters();
}

void StoriesController::FilterBooksByTitle(std::string_view text) {
    searchText = std::string(text);
    ApplyFilters();
}

void StoriesController::ApplyFilters() {
    // Matches expects trimmed text, so it is trimmed once per pass; a search of blanks becomes
    // empty and hides nothing.
    const std::string search = TitleSearch::Trim(searchText);
    for (const auto& button : bookButtons) {
        if (!button) continue;
        button->GetSceneObject()->SetActive(MatchesCurrentMode(*button) &&
                                            MatchesTitleSearch(*button, search));
    }
    // Laid out at once, so the buttons still shown close the gaps left by the hidden ones.
    if (auto* layout = dynamic_cast<engine::RectTransform*>(bookButtonContainer.Get()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(layout);
}

bool StoriesController::MatchesCurrentMode(const BookButton& button) const {
    switch (currentFilterMode) {
        case BookFilterMode::Unlocked:
            return button.isUnlocked;
        case BookFilterMode::Reading:
            // A locked book fails here whatever its progress, and an unlocked one at 0 fails too.
            return button.isUnlocked && button.bookObject && button.bookObject->progress > 0;
        case BookFilterMode::All:
        default:
            return true;
    }
}

bool StoriesController::MatchesTitleSearch(const BookButton& button, std::string_view search) {
    // A button without a book counts as untitled, so it shows only while the search is empty.
    return TitleSearch::Matches(button.bookObject ? button.bookObject->title : std::string_view(),
                                search);
}

}  // namespace stories
