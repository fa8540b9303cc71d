#pragma once
// ConfirmationPopup: asks before something that cannot be undone: a question, a line about what
// follows, an accept button and a cancel button. Accept runs the stored action and leaves closing
// to it (the action may close the popup); cancel only closes. Without an action accept does
// nothing.
#include <functional>
#include <string>

#include "app/game/common/Popup.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace game {

class ConfirmationPopup : public Popup {
public:
    engine::Ref<engine::Label> primaryText;
    engine::Ref<engine::Label> secondaryText;
    std::function<void()> onAcceptAction;

    void SetInfo(const std::string& primary, const std::string& secondary,
                 std::function<void()> onAccept);
    void OnAcceptButtonPressed();
    void OnCancelButtonPressed() { Close(); }
};

}  // namespace game
