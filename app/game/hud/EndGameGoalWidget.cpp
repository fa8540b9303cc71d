/*
 * Copies the icon from a goal's widget and switches on either the tick or the cross, skipping each
 * image reference that is null.
 */
#include "app/game/hud/EndGameGoalWidget.h"

#include "app/game/hud/LevelGoalWidget.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

void EndGameGoalWidget::Initialize(bool completed, const LevelGoalWidget* widget) {
    if (engine::Image* image = Image.Get()) {
        // With no widget, or one without an image, the icon's sprite is cleared.
        const engine::Image* source = widget ? widget->Image.Get() : nullptr;
        image->sprite = source ? source->sprite : nullptr;
    }
    if (engine::Image* tick = TickImage.Get()) tick->SetEnabled(completed);
    if (engine::Image* cross = CrossImage.Get()) cross->SetEnabled(!completed);
}

}  // namespace game
