/*
 * Gives a button its key and label, then on a click instantiates a template, passes it the key and
 * moves it to the dictionary scene. Two separate flags steer this: isCategory picks the label
 * text, while isCategoryButton picks the template and the component to fill.
 */
#include "app/dictionary/views/SignButton.h"

#include <utility>

#include "app/catalogue/PatcherUtility.h"
#include "app/dictionary/views/CategoryCanvas.h"
#include "app/dictionary/views/DictionarySignCanvas.h"
#include "app/shell/flow/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

namespace dictionary {

void SignButton::Initialize(std::string newSign, bool newIsCategory) {
    sign = std::move(newSign);
    isCategory = newIsCategory;
    // The key is stored before this check, so a button without a label can still open its card or
    // panel.
    if (!signText) return;
    signText->text =
        isCategory ? sign : catalogue::PatcherUtility::GetSignDisplayName(sign).value_or("");
}

void SignButton::OpenSignDetail() {
    engine::Log::Info("Opening details for sign: " + sign);
    const engine::TemplateRef& prefab = isCategoryButton ? categoryCanvasPrefab : signCanvasPrefab;
    // An unset reference and an invalid template both stop here, before any object is created.
    if (!prefab || !prefab->IsValid()) {
        engine::Log::Warning("SignButton '" + sign + "' has no template to open");
        return;
    }
    engine::SceneObject* opened = engine::Engine::Instantiate(*prefab);
    if (isCategoryButton) {
        if (auto* panel = opened->GetComponent<CategoryCanvas>()) panel->Initialize(sign);
    } else if (auto* card = opened->GetComponent<DictionarySignCanvas>()) {
        card->Initialize(sign);
    }
    engine::Engine& e = engine::Engine::Current();
    e.Scenes().MoveObjectToScene(opened, e.Scenes().GetSceneByName(shell::SceneNames::Dictionary));
}

}  // namespace dictionary
