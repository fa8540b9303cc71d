/*
 * Fills a goal row with an icon and an amount, given as a number or as ready text; a null image or
 * label is skipped and the other is still set.
 */
#include "app/game/hud/GoalItem.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game {

void GoalItem::Initialize(std::shared_ptr<engine::Sprite> sprite, int amount) {
    if (engine::Image* image = bubbleImage.Get()) image->sprite = std::move(sprite);
    if (engine::Label* label = amountText.Get()) label->text = std::to_string(amount);
}

void GoalItem::Initialize(std::shared_ptr<engine::Sprite> sprite, const std::string& amount) {
    if (engine::Image* image = bubbleImage.Get()) {
        image->sprite = std::move(sprite);
        // Only the text form changes the icon's layout; the number form keeps the size and
        // position the row already has.
        if (engine::RectTransform* rect = image->GetRectTransform()) {
            rect->SetSizeDelta({300, 250});
            rect->SetAnchoredPosition({0, 92});
        }
    }
    if (engine::Label* label = amountText.Get()) label->text = amount;
}

}  // namespace game
