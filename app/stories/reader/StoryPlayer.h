#pragma once
// StoryPlayer: the page reader. It shows one page of its book at a time — the page's video
// ("Stories/<title>/<index>", index from 0), phrase and illustration, a counter "<n> / <pages>"
// and a bar filled to n / pages — and turns pages within limits stored per book under
// "<title>_starting_page" (where it opens), "<title>_max_page" (the highest page a turn may
// target) and "<title>_unlocked" (non-zero lifts that limit). When it starts on a book whose level
// requirement is met it stores the book as unlocked, and in an unlocked book every page it shows
// is recorded as read (ReadingProgress); a locked book's limit never moves. Its position lives in
// currentPageIndex and is never stored.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/stories/shelf/ReadingProgress.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Image;
class Label;
class VideoPlayer;
}  // namespace engine

namespace stories {

struct BookObject;
struct PageObject;

class StoryPlayer : public engine::Component {
public:
    enum class PageDirection { Left = 0, Right = 1 };
    using PageList = std::vector<std::shared_ptr<PageObject>>;

    static constexpr const char* StartingPageSuffix = "_starting_page";
    static constexpr const char* MaxPageSuffix = ReadingProgress::MaxPageSuffix;
    static constexpr const char* UnlockedSuffix = ReadingProgress::UnlockedSuffix;

    std::shared_ptr<const BookObject> bookObject;
    // Empty until the reader starts; then the book's own page list (shared, not copied).
    std::shared_ptr<const PageList> pages = std::make_shared<const PageList>();
    int32_t currentPageIndex = 0;
    engine::Ref<engine::VideoPlayer> vp;
    engine::Ref<engine::Label> pageText;
    engine::Ref<engine::Image> pageIllustration;
    engine::Ref<engine::Label> progressText;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::Animator> textBoxAnimator;
    engine::Ref<engine::Animator> uiAnimator;

    // Moves by a signed number of pages, kept within the book. A target above the stored maximum
    // page is refused (nothing changes) unless the book is stored as unlocked.
    void TurnPage(int turnedPages);
    // Plays the current page's video from its start; no clip when the book has none for it.
    void SwitchVideo();
    // Fires the trigger "Move" of the text box's animator.
    void MoveTextBox();
    // Fires the trigger "Fade" of the controls' animator.
    void VisualizeUI();

    // The book's key with the suffix: the title exactly as authored, then the suffix.
    [[nodiscard]] std::string BookKey(const char* suffix) const;

protected:
    void Start() override;

private:
    void ShowPage();
};

}  // namespace stories
