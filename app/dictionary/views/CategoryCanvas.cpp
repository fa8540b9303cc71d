/*
 * Fills a category panel with one instantiated sign group and destroys the panel on closing.
 */
#include "app/dictionary/views/CategoryCanvas.h"

#include <utility>

#include "app/catalogue/PatcherUtility.h"
#include "app/dictionary/views/SignGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace dictionary {

void CategoryCanvas::Initialize(std::string name) {
    // The parameter is moved from here, so the code below reads the member; the name is kept even
    // when no prefab is set.
    categoryName = std::move(name);
    if (!signGroupPrefab) return;
    engine::SceneObject* copy =
        engine::Engine::Instantiate(*signGroupPrefab, contentPanel ? contentPanel.Get() : nullptr);
    if (auto* group = copy->GetComponent<SignGroup>())
        group->Initialize(categoryName,
                          catalogue::PatcherUtility::GetSignsInCategory(categoryName));
}

void CategoryCanvas::CloseCanvas() {
    engine::Destroy(GetSceneObject());
}

}  // namespace dictionary
