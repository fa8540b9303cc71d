/*
 * Holds the shelf's unlock and progress rules; NextLevel reads the preference store, and the other
 * functions work from their arguments alone.
 */
#include "app/stories/shelf/ShelfProgress.h"

#include <cmath>

#include "app/stories/shelf/BookObject.h"
#include "engine/storage/PreferenceStore.h"

namespace stories {

int ShelfProgress::NextLevel() {
    return engine::PreferenceStore::Default().GetInt(NextLevelKey, 1);
}

bool ShelfProgress::IsUnlocked(const BookObject* book, int nextLevel) {
    return book && nextLevel >= book->levelRequirement;
}

int ShelfProgress::Percentage(float progress) {
    const float percent = progress * 100.0f;
    // Round half to even, whatever the current floating-point rounding mode is.
    const float floor = std::floor(percent);
    const float rest = percent - floor;
    float rounded = floor;
    // 12.5 stays at 12 because its floor is even, 13.5 goes up to 14, and 12.75 goes up to 13.
    if (rest > 0.5f || (rest == 0.5f && std::fmod(floor, 2.0f) != 0.0f)) rounded = floor + 1;
    return static_cast<int>(rounded);
}

bool ShelfProgress::IsPhraseReached(float progress, size_t index, size_t pageCount) {
    // Avoids dividing by zero below.
    if (pageCount == 0) return false;
    return progress >= static_cast<float>(index) / static_cast<float>(pageCount);
}

}  // namespace stories
