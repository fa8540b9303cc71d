/*
 * Copies the sprite's alpha to the word's canvas group in LateUpdate, writing only when the two
 * differ.
 */
#include "app/game/teaching/BubbleWordFade.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void BubbleWordFade::LateUpdate() {
    engine::SpriteRenderer* sprite = bubbleSprite.Get();
    engine::CanvasGroup* group = word.Get();
    if (!sprite || !group) return;
    if (group->GetAlpha() != sprite->color.a) group->SetAlpha(sprite->color.a);
}

}  // namespace game
