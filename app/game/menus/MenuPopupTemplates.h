#pragma once
// MenuPopupTemplates: the templates of the pause, game settings and how-to-play popups and of the
// package's utility popups (settings, alert, confirmation, loading), built in code for a 720 x 1280
// reference canvas and registered under "Popups/<ClassName>". Every card scales in, carries an
// animator with a 0.5 s "Close" state and AnimatedButton buttons wired to its handlers; the pause
// and game settings cards run their animations and buttons on real time, since the game's time
// stands still while they are open. The how-to-play pager plays the clips under "HowToPlay/".
#include <array>

#include "engine/core/Template.h"

namespace game {

struct MenuPopupTemplates {
    MenuPopupTemplates() = delete;

    static constexpr const char* PausePopupPath = "Popups/PausePopup";
    static constexpr const char* GameSettingsPopupPath = "Popups/GameSettingsPopup";
    static constexpr const char* HowToPlayPopupPath = "Popups/HowToPlayPopup";
    static constexpr const char* SettingsPopupPath = "Popups/SettingsPopup";
    static constexpr const char* AlertPopupPath = "Popups/AlertPopup";
    static constexpr const char* ConfirmationPopupPath = "Popups/ConfirmationPopup";
    static constexpr const char* LoadingPopupPath = "Popups/LoadingPopup";

    // The how-to-play pages: clip resource paths and captions, regular levels and signing levels.
    static constexpr std::array<const char*, 3> RegularClips = {
        "HowToPlay/Regular/0", "HowToPlay/Regular/1", "HowToPlay/Regular/2"};
    static constexpr std::array<const char*, 3> RegularDescriptions = {
        "Drag on the board to aim, then let go to shoot.",
        "Hit a group of three or more bubbles of one colour to pop them.",
        "Bubbles left hanging fall too. Reach every goal to win!"};
    static constexpr std::array<const char*, 4> SigningClips = {
        "HowToPlay/Signing/0", "HowToPlay/Signing/1", "HowToPlay/Signing/2", "HowToPlay/Signing/3"};
    static constexpr std::array<const char*, 4> SigningDescriptions = {
        "Drag on the board to aim.", "Sign the word of the colour you want in front of the camera.",
        "Let go: the bubble of your sign is shot.",
        "Pop groups of three and reach every goal to win!"};

    // Registers every template above.
    static void Register(engine::TemplateRegistry& registry);
};

}  // namespace game
