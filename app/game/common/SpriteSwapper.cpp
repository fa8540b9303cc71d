/*
 * Looks up the image once in Awake; later calls only exchange its sprite, and do nothing when
 * there is no image.
 */
#include "app/game/common/SpriteSwapper.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

void SpriteSwapper::Awake() {
    image = GetComponent<engine::Image>();
}

void SpriteSwapper::SetEnabled(bool spriteEnabled) {
    if (engine::Image* target = image.Get())
        target->sprite = spriteEnabled ? enabledSprite : disabledSprite;
}

void SpriteSwapper::SwapSprite() {
    engine::Image* target = image.Get();
    if (!target) return;
    // The shown sprite decides the direction, so two calls in a row bring enabledSprite back.
    target->sprite = target->sprite == enabledSprite ? disabledSprite : enabledSprite;
}

}  // namespace game
