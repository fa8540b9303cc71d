#pragma once
// EndGamePopup: the base of the win and lose popups: the play's score, one result row per level
// goal (its head-up display icon with a tick or a cross), the end-of-level sound when the sound
// setting is on, and the ways out: replay the level in place (only when the game screen opened
// the popup), go home to the main menu, or close behind the fade of the popup's own
// ScreenTransition.
#include <vector>

#include "app/game/common/Popup.h"
#include "app/game/screens/IGamePopups.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace game {

class EndGamePopup : public Popup, public IEndGamePopup {
public:
    static constexpr const char* SoundEnabledKey = "sound_enabled";

    engine::Ref<engine::Label> scoreText;
    // Parent of the result rows, and the row template (it carries an EndGameGoalWidget).
    engine::Ref<engine::SceneObject> goalGroup;
    engine::TemplateRef endGameGoalWidgetPrefab;

    void SetScore(int score) override;
    // Row i shows the icon of the head-up display's row i (child i of the goals widget); a
    // missing widget or row leaves the row's icon empty.
    void SetGoals(const std::vector<LevelGoal>& goals, const GameState& gameState,
                  LevelGoalsWidget* goalsWidget) override;

    // Fades to the scene named by the popup's ScreenTransition.
    void OnCloseButtonPressed();
    // With the game screen as parent: restarts the level in place and closes; otherwise nothing.
    void OnReplayButtonPressed();
    // Loads "MainMenu" at once, without a transition effect.
    void OnHomeButtonPressed();

protected:
    // Raises OnOpen, then plays the popup's audio source when "sound_enabled" reads 1.
    void Start() override;
};

}  // namespace game
