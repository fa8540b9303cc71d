/*
 * Sets the canvas group to full alpha or to zero from the player's state; without a player the
 * group is hidden.
 */
#include "app/shell/onboarding/ShowWhilePlaying.h"

#include "engine/media/VideoPlayer.h"
#include "engine/ui/CanvasGroup.h"

namespace shell {

void ShowWhilePlaying::Apply() {
    engine::CanvasGroup* g = group.Get();
    if (!g) return;
    const engine::VideoPlayer* p = player.Get();
    g->SetAlpha(p && p->IsPlaying() ? 1.0f : 0.0f);
}

}  // namespace shell
