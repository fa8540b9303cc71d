#include "app/dictionary/views/SignGroup.h"

#include <utility>

#include "app/catalogue/OrdinalText.h"
#include "app/dictionary/views/LocaleText.h"
#include "app/dictionary/views/SignButton.h"
#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace dictionary {

void SignGroup::Initialize(std::string category, SignList newSigns) {
    if (categoryText) categoryText->text = std::move(category);
    signs = newSigns ? std::move(newSigns) : std::make_shared<const std::vector<std::string>>();
    PopulateSigns();
}

void SignGroup::PopulateSigns() {
    signButtons.clear();
    if (!SignButtonPrefab) return;
    for (const std::string& key : *signs) {
        engine::SceneObject* copy = engine::Engine::Instantiate(*SignButtonPrefab, GetTransform());
        if (auto* button = copy->GetComponent<SignButton>()) {
            button->Initialize(key, false);
            signButtons.emplace_back(button);
        }
    }
}

void SignGroup::FilterSigns(std::string_view query, bool rebuildParentLayout) {
    const bool showAll = catalogue::OrdinalText::IsNullOrWhiteSpace(query);
    const std::string lowerQuery = showAll ? std::string() : LocaleText::ToLower(query);
    bool anyShown = false;
    for (const engine::Ref<SignButton>& button : signButtons) {
        if (!button) continue;
        const bool show =
            showAll || LocaleText::StartsWith(LocaleText::ToLower(button->sign), lowerQuery);
        button->GetSceneObject()->SetActive(show);
        anyShown = anyShown || show;
    }
    GetSceneObject()->SetActive(anyShown);
    if (!rebuildParentLayout) return;
    if (auto* parent = dynamic_cast<engine::RectTransform*>(GetTransform()->Parent()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
}

}  // namespace dictionary
