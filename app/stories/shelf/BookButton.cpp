#include "app/stories/shelf/BookButton.h"

#include "app/shell/flow/SceneNames.h"
#include "app/stories/shelf/BookObject.h"
#include "app/stories/shelf/PhraseList.h"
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
    if (titleText) titleText->text = bookObject->title;
    if (authorText) authorText->text = bookObject->author;
    if (coverImage) coverImage->sprite = bookObject->coverImage;
    if (progressBar) {
        progressBar->SetActive(isUnlocked);
        if (progressFillAmount) progressFillAmount->SetFillAmount(bookObject->progress);
    }
    if (grayFilter) grayFilter->SetActive(!isUnlocked);
}

void BookButton::OnBookButtonClicked() {
    if (!isUnlocked) return;
    if (!phraseCanvas || !phraseCanvas->IsValid()) {
        engine::Log::Warning("BookButton '" + bookObject->title + "' has no phrase list to open");
        return;
    }
    engine::SceneObject* opened = engine::Engine::Instantiate(*phraseCanvas);
    if (auto* list = opened->GetComponent<PhraseList>()) {
        list->UpdateHeader(bookObject);
        list->CreateButtons();
    }
    engine::SceneManager& scenes = engine::Engine::Current().Scenes();
    if (engine::Scene* stories = scenes.GetSceneByName(shell::SceneNames::Stories))
        scenes.MoveObjectToScene(opened, stories);
}

}  // namespace stories
