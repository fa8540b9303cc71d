#pragma once
// PopupTemplates: stand-in popup templates registered under "Popups/", used until the game's real
// popups bring their own: "Popups/SimplePopup" (a panel with a Popup and no animator, so it goes at
// once when closed) and "Popups/AnimatedPopup" (the same with an animator whose "Open" state scales
// it in and whose "Close" state shrinks and fades it out in 0.5 s).
#include "engine/core/Template.h"

namespace game {

struct PopupTemplates {
    PopupTemplates() = delete;

    static constexpr const char* SimplePopupPath = "Popups/SimplePopup";
    static constexpr const char* AnimatedPopupPath = "Popups/AnimatedPopup";

    static void Register(engine::TemplateRegistry& registry);
};

}  // namespace game
