#pragma once
// MapAlertPopup: the map's alert, a message with an OK button and a close button, both of which
// close it. The level map registers it at "Popups/AlertPopup" when the game's popups have put no
// alert there.
#include <string>

#include "app/game/common/Popup.h"
#include "app/shell/levels/IAlertText.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace shell {

class MapAlertPopup : public game::Popup, public IAlertText {
public:
    engine::Ref<engine::Label> textLabel;

    void SetText(const std::string& text) override;
    void OnButtonPressed() { Close(); }
    void OnCloseButtonPressed() { Close(); }
};

}  // namespace shell
