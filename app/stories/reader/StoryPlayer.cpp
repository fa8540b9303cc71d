/*
 * Start and TurnPage settle currentPageIndex first and then call SwitchVideo and ShowPage, which
 * both read it. Neither of those checks the index against the book, so code that changes it must
 * clamp it beforehand. ShowPage also records progress, so showing a page can write to storage.
 */
#include "app/stories/reader/StoryPlayer.h"

#include <algorithm>
#include <cstdint>

#include "app/stories/shelf/BookObject.h"
#include "app/stories/shelf/ReadingProgress.h"
#include "app/stories/shelf/ShelfProgress.h"
#include "engine/anim/Animator.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace stories {

std::string StoryPlayer::BookKey(const char* suffix) const {
    // Without a book the key is the bare suffix.
    return (bookObject ? bookObject->title : std::string()) + suffix;
}

void StoryPlayer::Start() {
    if (bookObject) {
        // Points at the book's page list while sharing ownership of the book, so the list stays
        // valid as long as `pages` does.
        pages = std::shared_ptr<const PageList>(bookObject, &bookObject->pages);
        // A book the player has reached by level may be read to its end.
        (void)ReadingProgress::UnlockWhenReached(*bookObject, ShelfProgress::NextLevel());
    }
    currentPageIndex = engine::PreferenceStore::Default().GetInt(BookKey(StartingPageSuffix), 0);
    // A stored page outside the book would index past its pages: open on the nearest page.
    const auto last = static_cast<int32_t>(pages->size()) - 1;
    // With five pages a stored 9 opens index 4 and a stored -2 opens 0. Without pages `last` is
    // -1, and the outer max still yields 0.
    if (currentPageIndex > last || currentPageIndex < 0)
        currentPageIndex = std::max<int32_t>(0, std::min(currentPageIndex, last));
    SwitchVideo();
    ShowPage();
}

void StoryPlayer::TurnPage(int turnedPages) {
    const engine::PreferenceStore& prefs = engine::PreferenceStore::Default();
    // Widened to 64 bits so that the sum cannot overflow.
    const int64_t target = int64_t{currentPageIndex} + turnedPages;
    // In a locked book with a stored maximum of 3, a step from 3 to 4 returns here, before the
    // video is touched; stepping back to 2 passes.
    if (target > prefs.GetInt(BookKey(MaxPageSuffix), 0) &&
        prefs.GetInt(BookKey(UnlockedSuffix), 0) == 0)
        return;
    const int64_t last = static_cast<int64_t>(pages->size()) - 1;
    // Turning past either end stays on the end page, and its video starts again.
    currentPageIndex = static_cast<int32_t>(std::max<int64_t>(0, std::min(target, last)));
    SwitchVideo();
    ShowPage();
}

void StoryPlayer::SwitchVideo() {
    engine::VideoPlayer* player = vp.Get();
    if (!player) return;
    player->Stop();
    player->clip =
        bookObject ? engine::Resources::Load<engine::VideoClip>(
                         "Stories/" + bookObject->title + "/" + std::to_string(currentPageIndex))
                   : nullptr;
    player->Play();
}

void StoryPlayer::ShowPage() {
    const size_t count = pages->size();
    // Null for a book without pages; text and picture are then cleared.
    const PageObject* page =
        count > 0 ? (*pages)[static_cast<size_t>(currentPageIndex)].get() : nullptr;
    if (pageText) pageText->text = page ? page->text : std::string();
    if (pageIllustration) pageIllustration->sprite = page ? page->image : nullptr;
    if (count == 0) {
        // A book without pages has no position to show.
        if (progressText) progressText->text = "0 / 0";
        if (progressBar) progressBar->SetFillAmount(0);
        return;
    }
    // Index 0 of 8 pages reads "1 / 8" and fills the bar to 0.125.
    if (progressText)
        progressText->text = std::to_string(currentPageIndex + 1) + " / " + std::to_string(count);
    if (progressBar)
        progressBar->SetFillAmount(static_cast<float>(currentPageIndex + 1) /
                                   static_cast<float>(count));
    // Only an unlocked book records: a locked book's stored maximum is its page limit.
    if (bookObject && ReadingProgress::IsStoredUnlocked(*bookObject))
        ReadingProgress::RecordPage(*bookObject, currentPageIndex);
}

void StoryPlayer::MoveTextBox() {
    if (textBoxAnimator) textBoxAnimator->SetTrigger("Move");
}

void StoryPlayer::VisualizeUI() {
    if (uiAnimator) uiAnimator->SetTrigger("Fade");
}

}  // namespace stories
