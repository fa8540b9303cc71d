#pragma once
// ShelfProgress: the player's level-progress frontier as the stories read it, and the rules that
// follow from it and a book's authored values. The frontier is the preference "next_level",
// written by the game; it reads as 1 when absent.
#include <cstddef>

namespace stories {

struct BookObject;

struct ShelfProgress {
    ShelfProgress() = delete;

    static constexpr const char* NextLevelKey = "next_level";

    // The stored frontier, or 1 when none is stored.
    [[nodiscard]] static int NextLevel();
    // A present book is unlocked once the frontier reaches its requirement; a missing one never.
    [[nodiscard]] static bool IsUnlocked(const BookObject* book, int nextLevel);
    // The progress as a whole percentage, halves going to the even neighbour (0.125 gives 12).
    [[nodiscard]] static int Percentage(float progress);
    // True when page `index` of `pageCount` is reached at that progress: progress >= index/count.
    [[nodiscard]] static bool IsPhraseReached(float progress, size_t index, size_t pageCount);
};

}  // namespace stories
