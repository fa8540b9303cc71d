#pragma once
// AlertPopup: a message with a button and a close button, both of which close it. It serves the
// level map's alert ("Popups/AlertPopup", through shell::IAlertText).
#include <string>

#include "app/game/common/Popup.h"
#include "app/shell/levels/IAlertText.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace game {

class AlertPopup : public Popup, public shell::IAlertText {
public:
    engine::Ref<engine::Label> textLabel;

    void SetText(const std::string& text) override;
    void OnButtonPressed() { Close(); }
    void OnCloseButtonPressed() { Close(); }
};

}  // namespace game
