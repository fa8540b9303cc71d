/*
 * Switches one image between its on and off sprites, starting with off in Awake; with no image
 * set, calls change nothing.
 */
#include "app/game/hud/ScoreStarWidget.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

void ScoreStarWidget::Awake() {
    Deactivate();
}

void ScoreStarWidget::Activate() {
    if (engine::Image* image = Image.Get()) image->sprite = OnSprite;
}

void ScoreStarWidget::Deactivate() {
    if (engine::Image* image = Image.Get()) image->sprite = OffSprite;
}

}  // namespace game
