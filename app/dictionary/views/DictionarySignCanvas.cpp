/*
 * Fills a sign card from the catalogue, starts its clip and edits the stored favourites when the
 * save button is pressed. The favourites text is read afresh on each press, but whether the press
 * adds or removes is decided by the check mark alone. Initialize therefore has to set the mark
 * before the first press.
 */
#include "app/dictionary/views/DictionarySignCanvas.h"

#include <utility>

#include "app/catalogue/PatcherUtility.h"
#include "app/dictionary/views/DictionaryController.h"
#include "app/dictionary/views/FavoritesText.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Label.h"

namespace dictionary {

void DictionarySignCanvas::Initialize(std::string newSign) {
    sign = std::move(newSign);
    if (signText) signText->text = catalogue::PatcherUtility::GetSignDisplayName(sign).value_or("");
    engine::PreferenceStore& prefs = engine::PreferenceStore::Default();
    if (saveCheck && prefs.HasKey(FavoritesText::Key) &&
        FavoritesText::Contains(prefs.GetString(FavoritesText::Key), sign))
        saveCheck->SetActive(true);
    PlayVideo();
}

void DictionarySignCanvas::PlayVideo() {
    // A card without a player still shows its title and check mark; only the clip is skipped.
    if (!vp) return;
    vp->clip = catalogue::PatcherUtility::GetMappedVideo(sign);
    vp->Play();
}

void DictionarySignCanvas::SaveToFavorites() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Default();
    const bool stored = prefs.HasKey(FavoritesText::Key);
    const std::string text = stored ? prefs.GetString(FavoritesText::Key) : std::string();
    const bool saved = saveCheck && saveCheck->ActiveSelf();
    if (saved) {
        engine::Log::Info("Removing " + sign + " from favorites");
        // With no stored text there is nothing to take out, and writing would only create the key.
        if (stored) prefs.SetString(FavoritesText::Key, FavoritesText::Remove(text, sign));
    } else {
        engine::Log::Info("Saving " + sign + " to favorites");
        // The first favourite is written alone, because Add on an empty text would give ",a" with
        // an empty first part.
        if (!stored)
            prefs.SetString(FavoritesText::Key, FavoritesText::Escape(sign));
        else if (!FavoritesText::Contains(text, sign))
            prefs.SetString(FavoritesText::Key, FavoritesText::Add(text, sign));
    }
    // The mark flips and the controller is called only after the text is written, so a rebuild
    // that reads the preference finds the new list.
    if (saveCheck) saveCheck->SetActive(!saved);
    if (auto* controller = engine::Engine::FindObjectOfType<DictionaryController>())
        controller->RefreshSavedButtons();
}

void DictionarySignCanvas::CloseCanvas() {
    engine::Destroy(GetSceneObject());
}

}  // namespace dictionary
