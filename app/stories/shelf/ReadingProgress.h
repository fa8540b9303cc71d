#pragma once
// ReadingProgress: what the player has read of each book, kept in the preference store under the
// book's title exactly as authored. "<title>_max_page" is the furthest page index the reader has
// shown (it only grows), and "<title>_unlocked" becomes 1 once the book's level requirement is met,
// which lets the reader turn to any page. A book counts as begun once a page has been recorded;
// its shown progress is then the share of pages up to the furthest one, (max page + 1) / pages,
// or its authored progress when that is higher.
#include <cstdint>
#include <string>

namespace stories {

struct BookObject;

struct ReadingProgress {
    ReadingProgress() = delete;

    static constexpr const char* MaxPageSuffix = "_max_page";
    static constexpr const char* UnlockedSuffix = "_unlocked";

    // The book's key with the suffix: its title, then the suffix.
    [[nodiscard]] static std::string Key(const BookObject& book, const char* suffix);

    // Records that the page was shown: the stored furthest page becomes the page when it is
    // further (or none is stored). A page outside the book is not recorded.
    static void RecordPage(const BookObject& book, int32_t pageIndex);
    // True once a page of the book has been recorded.
    [[nodiscard]] static bool IsBegun(const BookObject& book);
    // The progress the shelf and the phrase list show, from 0 to 1 (see above).
    [[nodiscard]] static float Progress(const BookObject& book);

    // Stores the book as unlocked when the frontier meets its level requirement; a book once
    // unlocked stays so. Returns whether the book is stored as unlocked afterwards.
    static bool UnlockWhenReached(const BookObject& book, int nextLevel);
    // True when the book is stored as unlocked (any value other than 0).
    [[nodiscard]] static bool IsStoredUnlocked(const BookObject& book);
};

}  // namespace stories
