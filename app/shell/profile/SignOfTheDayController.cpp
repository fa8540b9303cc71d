/*
 * Creates the sign card from its template, hands it the stored sign and sets its drawing order.
 * The sign comes from the preference store under a key that ProfileController defines, so the two
 * classes are tied together through that key.
 */
#include "app/shell/profile/SignOfTheDayController.h"

#include "app/dictionary/views/DictionarySignCanvas.h"
#include "app/shell/profile/ProfileController.h"
#include "app/shell/profile/ProfileTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Canvas.h"

namespace shell {

// The card opens from the profile panel and must cover it.
static_assert(SignOfTheDayController::CardSortingOrder > ProfileTemplates::PanelSortingOrder);

engine::SceneObject* SignOfTheDayController::SpawnPrefab() {
    if (!signPrefab || !signPrefab->IsValid()) {
        engine::Log::Warning("The sign of the day has no sign card to open");
        return nullptr;
    }
    // Each call creates another card. Both components are optional here: a card lacking one skips
    // that step and is still returned.
    engine::SceneObject* card = engine::Engine::Instantiate(*signPrefab);
    if (auto* canvas = card->GetComponent<dictionary::DictionarySignCanvas>())
        canvas->Initialize(
            engine::PreferenceStore::Default().GetString(ProfileController::SignOfTheDayKey, ""));
    if (auto* canvas = card->GetComponent<engine::Canvas>())
        canvas->sortingOrder = CardSortingOrder;
    return card;
}

}  // namespace shell
