/*
 * Copies whether the group's alpha is above the threshold into both input flags at each late
 * update; without a group it does nothing.
 */
#include "app/shell/profile/FadedPanelInput.h"

#include "engine/ui/CanvasGroup.h"

namespace shell {

void FadedPanelInput::Awake() {
    group_ = GetComponent<engine::CanvasGroup>();
}

void FadedPanelInput::LateUpdate() {
    engine::CanvasGroup* group = group_.Get();
    if (!group) return;
    const bool visible = group->Alpha() > VisibleAlpha;
    group->blocksRaycasts = visible;
    group->interactable = visible;
}

}  // namespace shell
