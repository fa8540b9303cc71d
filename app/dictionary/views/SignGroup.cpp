/*
 * Builds one button per key from a template and later filters those buttons by switching objects
 * on and off. Filtering creates and destroys nothing: it first works out every match, then applies
 * the changes, so the group's own state can be switched in the right order around its buttons.
 */
#include "app/dictionary/views/SignGroup.h"

#include <utility>

#include "app/catalogue/OrdinalText.h"
#include "app/dictionary/SignSearch.h"
#include "app/dictionary/views/SignButton.h"
#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace dictionary {

void SignGroup::Initialize(std::string category, SignList newSigns) {
    if (categoryText) categoryText->text = std::move(category);
    // A null list becomes an empty one, because PopulateSigns dereferences the pointer unchecked.
    signs = newSigns ? std::move(newSigns) : std::make_shared<const std::vector<std::string>>();
    PopulateSigns();
}

void SignGroup::PopulateSigns() {
    // Clearing comes before the template check, so a group without a template tracks no buttons
    // rather than those of an earlier list.
    signButtons.clear();
    if (!SignButtonPrefab) return;
    for (const std::string& key : *signs) {
        engine::SceneObject* copy = engine::Engine::Instantiate(*SignButtonPrefab, GetTransform());
        if (auto* button = copy->GetComponent<SignButton>()) {
            button->Initialize(key, false);
            // A copy without the button component stays a child but is not tracked, so filtering
            // leaves it alone.
            signButtons.emplace_back(button);
        }
    }
}

bool SignGroup::FilterSigns(std::string_view query, bool rebuildParentLayout) {
    const bool showAll = catalogue::OrdinalText::IsNullOrWhiteSpace(query);
    // Entries run parallel to signButtons and start at 0, so a destroyed button counts as no
    // match. Keys apple, ball and bat with the query "ba" give 0, 1, 1. With no live button the
    // group hides even for a blank query.
    matches.assign(signButtons.size(), 0);
    bool anyShown = false;
    for (size_t i = 0; i < signButtons.size(); ++i) {
        const SignButton* button = signButtons[i].Get();
        if (!button) continue;
        matches[i] = showAll || SignSearch::KeyStartsWith(button->sign, query);
        anyShown = anyShown || matches[i];
    }
    engine::SceneObject* self = GetSceneObject();
    bool changed = self->ActiveSelf() != anyShown;
    if (!anyShown) self->SetActive(false);
    for (size_t i = 0; i < signButtons.size(); ++i) {
        SignButton* button = signButtons[i].Get();
        if (!button) continue;
        engine::SceneObject* object = button->GetSceneObject();
        if (object->ActiveSelf() == bool(matches[i])) continue;
        changed = true;
        object->SetActive(matches[i]);
    }
    if (anyShown) self->SetActive(true);
    if (rebuildParentLayout)
        if (auto* parent = dynamic_cast<engine::RectTransform*>(GetTransform()->Parent()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
    return changed;
}

bool SignGroup::HasShownSign() const {
    for (const engine::Ref<SignButton>& button : signButtons)
        if (button && button->GetSceneObject()->ActiveSelf()) return true;
    return false;
}

}  // namespace dictionary
