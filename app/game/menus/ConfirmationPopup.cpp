#include "app/game/menus/ConfirmationPopup.h"

#include <utility>

#include "engine/ui/Label.h"

namespace game {

void ConfirmationPopup::SetInfo(const std::string& primary, const std::string& secondary,
                                std::function<void()> onAccept) {
    if (engine::Label* label = primaryText.Get()) label->text = primary;
    if (engine::Label* label = secondaryText.Get()) label->text = secondary;
    onAcceptAction = std::move(onAccept);
}

void ConfirmationPopup::OnAcceptButtonPressed() {
    // A copy: the action may close and destroy this popup, and with it the stored function.
    if (std::function<void()> action = onAcceptAction) action();
}

}  // namespace game
