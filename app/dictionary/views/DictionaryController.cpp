#include "app/dictionary/views/DictionaryController.h"

#include <algorithm>
#include <memory>

#include "app/catalogue/PatcherUtility.h"
#include "app/dictionary/views/FavoritesText.h"
#include "app/dictionary/views/SignButton.h"
#include "app/dictionary/views/SignGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace dictionary {
namespace {

void SetShown(const engine::Ref<engine::Transform>& panel, bool shown) {
    if (panel) panel->GetSceneObject()->SetActive(shown);
}

}  // namespace

void DictionaryController::Start() {
    SetAlphabeticalOrder();
}

void DictionaryController::ClearGroups() {
    for (const engine::Ref<SignGroup>& group : activeSignGroups)
        if (group) group->GetSceneObject()->SetActive(false);
    SetShown(categoryPanel, false);
    SetShown(savedPanel, false);
}

void DictionaryController::SetAlphabeticalOrder() {
    ClearGroups();
    if (!activeSignGroups.empty()) {
        for (const engine::Ref<SignGroup>& group : activeSignGroups)
            if (group) group->GetSceneObject()->SetActive(true);
        return;
    }
    if (!signGroupPrefab) return;
    for (const auto& [initial, keys] : catalogue::PatcherUtility::WordsByInitial()) {
        engine::SceneObject* copy = engine::Engine::Instantiate(*signGroupPrefab, contentPanel);
        if (auto* group = copy->GetComponent<SignGroup>()) {
            group->Initialize(initial, std::make_shared<const std::vector<std::string>>(keys));
            activeSignGroups.emplace_back(group);
        }
    }
}

void DictionaryController::SetCategoryOrder() {
    ClearGroups();
    SetShown(categoryPanel, true);
    if (!categorySignGroups.empty()) {
        for (const engine::Ref<SignButton>& button : categorySignGroups)
            if (button) button->GetSceneObject()->SetActive(true);
        return;
    }
    for (const auto& [name, keys] : *catalogue::PatcherUtility::Categories()) {
        if (SignButton* button = MakeButton(name, true, categoryPanel)) {
            button->isCategoryButton = true;
            categorySignGroups.emplace_back(button);
        }
    }
}

void DictionaryController::SetSavedOrder() {
    ClearGroups();
    RefreshSavedButtons();
    SetShown(savedPanel, true);
}

void DictionaryController::RefreshSavedButtons() {
    for (const engine::Ref<SignButton>& button : savedSignButtons)
        if (button) engine::Destroy(button->GetSceneObject());
    savedSignButtons.clear();
    for (const std::string& key : GetFavoriteSigns())
        if (SignButton* button = MakeButton(key, false, savedPanel))
            savedSignButtons.emplace_back(button);
}

void DictionaryController::FilterSignsByQuery(std::string_view query) {
    // Each parent's layout is rebuilt once, after its last group, not once per group.
    std::vector<engine::RectTransform*> parents;
    for (const engine::Ref<SignGroup>& group : activeSignGroups) {
        if (!group) continue;
        group->FilterSigns(query, false);
        auto* parent = dynamic_cast<engine::RectTransform*>(group->GetTransform()->Parent());
        if (parent && std::find(parents.begin(), parents.end(), parent) == parents.end())
            parents.push_back(parent);
    }
    for (engine::RectTransform* parent : parents)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
}

std::vector<std::string> DictionaryController::GetFavoriteSigns() const {
    return FavoritesText::Keys(engine::PreferenceStore::Default().GetString(FavoritesText::Key));
}

SignButton* DictionaryController::MakeButton(const std::string& key, bool isCategory,
                                             engine::Transform* parent) const {
    if (!signButtonPrefab) return nullptr;
    engine::SceneObject* copy = engine::Engine::Instantiate(*signButtonPrefab, parent);
    auto* button = copy->GetComponent<SignButton>();
    if (button) button->Initialize(key, isCategory);
    return button;
}

}  // namespace dictionary
