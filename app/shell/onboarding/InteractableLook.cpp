/*
 * Reads the button's flag afresh on each call and does nothing unless both button and group are
 * present.
 */
#include "app/shell/onboarding/InteractableLook.h"

#include "app/game/common/AnimatedButton.h"
#include "engine/ui/CanvasGroup.h"

namespace shell {

void InteractableLook::Apply() {
    engine::CanvasGroup* g = group.Get();
    const game::AnimatedButton* b = button.Get();
    if (g && b) g->SetAlpha(b->Interactable ? 1.0f : DisabledAlpha);
}

}  // namespace shell
