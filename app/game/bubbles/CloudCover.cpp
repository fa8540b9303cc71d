/*
 * Remembers the sprite its object shows on waking and puts it back on disable, so a changed look
 * does not outlast one use.
 */
#include "app/game/bubbles/CloudCover.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void CloudCover::Awake() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (spriteRenderer) originalSprite = spriteRenderer->sprite;
}

void CloudCover::OnDisable() {
    if (engine::SpriteRenderer* r = spriteRenderer.Get()) {
        r->sprite = originalSprite;
        r->sortingOrder = RestingSortingOrder;
    }
}

}  // namespace game
