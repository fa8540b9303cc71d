/*
 * Writes the message into the label if that still exists.
 */
#include "app/game/menus/AlertPopup.h"

#include "engine/ui/Label.h"

namespace game {

void AlertPopup::SetText(const std::string& text) {
    if (engine::Label* label = textLabel.Get()) label->text = text;
}

}  // namespace game
