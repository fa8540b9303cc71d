/*
 * Keeps two preferences per book, the furthest page shown and an unlock flag, and derives a
 * progress share from the first. Both keys start with the title, so books with equal titles share
 * their records.
 */
#include "app/stories/shelf/ReadingProgress.h"

#include <algorithm>

#include "app/stories/shelf/BookObject.h"
#include "app/stories/shelf/ShelfProgress.h"
#include "engine/storage/PreferenceStore.h"

namespace stories {

std::string ReadingProgress::Key(const BookObject& book, const char* suffix) {
    return book.title + suffix;
}

void ReadingProgress::RecordPage(const BookObject& book, int32_t pageIndex) {
    if (pageIndex < 0 || static_cast<size_t>(pageIndex) >= book.pages.size()) return;
    auto& prefs = engine::PreferenceStore::Default();
    const std::string key = Key(book, MaxPageSuffix);
    // HasKey is needed because the fallback 0 is also a real index: without it page 0 would seem
    // already stored, and showing it would not make the book begun.
    if (prefs.HasKey(key) && prefs.GetInt(key, 0) >= pageIndex) return;
    prefs.SetInt(key, pageIndex);
}

bool ReadingProgress::IsBegun(const BookObject& book) {
    return engine::PreferenceStore::Default().HasKey(Key(book, MaxPageSuffix));
}

float ReadingProgress::Progress(const BookObject& book) {
    const size_t pages = book.pages.size();
    // The zero test also keeps the clamp's bounds in order and the division below valid.
    if (pages == 0 || !IsBegun(book)) return book.progress;
    // A stored value from elsewhere may lie outside this book: count it within the book.
    const int64_t furthest = engine::PreferenceStore::Default().GetInt(Key(book, MaxPageSuffix), 0);
    // Adding 1 in 64 bits cannot overflow. In a book of 5 pages a stored 2 gives 3/5 = 0.6, and a
    // stored 9 is held to 5, giving 1.
    const int64_t read = std::clamp<int64_t>(furthest + 1, 1, static_cast<int64_t>(pages));
    return std::max(book.progress, static_cast<float>(read) / static_cast<float>(pages));
}

bool ReadingProgress::UnlockWhenReached(const BookObject& book, int nextLevel) {
    // The stored flag is tested before the level, so a lower frontier later does not lock the book
    // again.
    if (IsStoredUnlocked(book)) return true;
    if (!ShelfProgress::IsUnlocked(&book, nextLevel)) return false;
    engine::PreferenceStore::Default().SetInt(Key(book, UnlockedSuffix), 1);
    return true;
}

bool ReadingProgress::IsStoredUnlocked(const BookObject& book) {
    return engine::PreferenceStore::Default().GetInt(Key(book, UnlockedSuffix), 0) != 0;
}

}  // namespace stories
