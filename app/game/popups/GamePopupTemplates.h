#pragma once
// GamePopupTemplates: the templates of the popups that open and close a level, built in code for
// a 720 x 1280 reference canvas and registered under "Popups/<ClassName>": the level-goals card,
// the win and lose cards (score, goal results, stars, replay / home / next level, the end-of-level
// sound and a fade to "MainMenu" on close), the out-of-bubbles offer, the combo banner, the
// level-start card and the sign review pager. Each card scales in, carries an animator with a
// 0.5 s "Close" state and AnimatedButton buttons wired to its handlers; the goal and result rows
// are templates of their own.
#include "engine/core/Template.h"

namespace game {

struct GamePopupTemplates {
    GamePopupTemplates() = delete;

    static constexpr const char* LevelGoalsPopupPath = "Popups/LevelGoalsPopup";
    static constexpr const char* WinPopupPath = "Popups/WinPopup";
    static constexpr const char* LosePopupPath = "Popups/LosePopup";
    static constexpr const char* OutOfBubblesPopupPath = "Popups/OutOfBubblesPopup";
    static constexpr const char* ComboPopupPath = "Popups/ComboPopup";
    static constexpr const char* StartGamePopupPath = "Popups/StartGamePopup";
    static constexpr const char* ReviewSignsPopupPath = "Popups/ReviewSignsPopup";

    // The scene the end-of-level popups fade to when closed, and the level-start popup's.
    static constexpr const char* EndGameCloseScene = "MainMenu";
    static constexpr const char* StartGamePlayScene = "LevelPractice";
    static constexpr const char* WinSound = "Sounds/LevelWon";
    static constexpr const char* LoseSound = "Sounds/LevelLost";
    // The review pager's playback speeds, and the page dots its card holds.
    static constexpr float MinPlaybackSpeed = 0.25f;
    static constexpr float MaxPlaybackSpeed = 1.5f;
    static constexpr int ReviewDots = 8;

    // Registers every template above.
    static void Register(engine::TemplateRegistry& registry);

    // The level-goals popup's row (a GoalItem: icon over amount), and the end-of-level popups'
    // result row (an EndGameGoalWidget: icon with a tick or a cross).
    [[nodiscard]] static engine::TemplateRef GoalRow();
    [[nodiscard]] static engine::TemplateRef ResultRow();
};

}  // namespace game
