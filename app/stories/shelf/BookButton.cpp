/*
 * Turns a book and the stored level frontier into the look of a shelf button, and a click into
 * either a phrase list or a locked-book alert. The display pass settles isUnlocked and the click
 * handler relies on that stored flag, so the display has to run before a click can open a book.
 * Both popups take the same path: the template is instantiated, its component is filled, and the
 * new object is moved into the scene "Stories".
 */
#include "app/stories/shelf/BookButton.h"

#include "app/shell/flow/SceneNames.h"
#include "app/stories/shelf/BookObject.h"
#include "app/stories/shelf/LockedBookAlert.h"
#include "app/stories/shelf/PhraseList.h"
#include "app/stories/shelf/ReadingProgress.h"
#include "app/stories/shelf/ShelfProgress.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace stories {

void BookButton::Start() {
    UpdateButtonDisplay();
}

void BookButton::UpdateButtonDisplay() {
    const int nextLevel = ShelfProgress::NextLevel();
    // A button without a book stays locked and shows what its template shows.
    isUnlocked = ShelfProgress::IsUnlocked(bookObject.get(), nextLevel);
    if (!bookObject) return;
    // The result is dropped because isUnlocked already holds the answer; the call is made to store
    // the unlock under the book's title.
    if (isUnlocked) (void)ReadingProgress::UnlockWhenReached(*bookObject, nextLevel);
    if (titleText) titleText->text = bookObject->title;
    if (authorText) authorText->text = bookObject->author;
    if (coverImage) coverImage->sprite = bookObject->coverImage;
    if (progressBar) {
        // A locked book still gets its fill amount set below, but on a bar that is hidden.
        progressBar->SetActive(isUnlocked);
        if (progressFillAmount) progressFillAmount->SetFillAmount(bookObject->progress);
    }
    if (grayFilter) grayFilter->SetActive(!isUnlocked);
}

void BookButton::OnBookButtonClicked() {
    if (!isUnlocked) {
        ShowLockedAlert();
        return;
    }
    if (!phraseCanvas || !phraseCanvas->IsValid()) {
        engine::Log::Warning("BookButton '" + bookObject->title + "' has no phrase list to open");
        return;
    }
    engine::SceneObject* opened = engine::Engine::Instantiate(*phraseCanvas);
    if (auto* list = opened->GetComponent<PhraseList>()) {
        // The header goes first: it stores the book that CreateButtons reads, and without a book
        // no buttons are made.
        list->UpdateHeader(bookObject);
        list->CreateButtons();
    }
    MoveIntoStories(opened);
}

void BookButton::ShowLockedAlert() {
    // A button without a book has nothing to say; an alert already open stays the only one.
    if (!bookObject || openAlert_) return;
    if (!lockedAlert || !lockedAlert->IsValid()) {
        engine::Log::Warning("BookButton '" + bookObject->title + "' has no locked-book alert");
        return;
    }
    engine::SceneObject* opened = engine::Engine::Instantiate(*lockedAlert);
    if (auto* alert = opened->GetComponent<LockedBookAlert>()) alert->Show(*bookObject);
    MoveIntoStories(opened);
    openAlert_ = opened;
}

// When "Stories" is not loaded, the object stays where Instantiate put it.
void BookButton::MoveIntoStories(engine::SceneObject* object) {
    engine::SceneManager& scenes = engine::Engine::Current().Scenes();
    if (engine::Scene* stories = scenes.GetSceneByName(shell::SceneNames::Stories))
        scenes.MoveObjectToScene(object, stories);
}

}  // namespace stories
