#pragma once
// HudTemplates: the game scene's head-up display built in code for a 720 x 1280 reference screen:
// a top bar with the level number, the score, the progress bar with its three stars and the goal
// rows, and a booster bar of four buttons along the bottom. Also the goal-row templates the goal
// counters copy, and the pooled floating score label.
#include "engine/core/Template.h"

namespace engine {
class SceneObject;
}

namespace game {

class GameUi;
class ScoreWidget;
class LevelGoalsWidget;
class InGameBoostersWidget;

namespace HudTemplates {

constexpr float ReferenceWidth = 720;
constexpr float ReferenceHeight = 1280;

struct Hud {
    GameUi* gameUi = nullptr;
    ScoreWidget* scoreWidget = nullptr;
    LevelGoalsWidget* goalsWidget = nullptr;
    InGameBoostersWidget* boostersWidget = nullptr;
};

// Makes `object` a screen canvas holding the whole display; the widgets are wired to each other
// and to their templates and sprites. The booster bar's game screen is left for the scene.
Hud BuildHud(engine::SceneObject& object);

// The three goal rows (icon, remaining amount, tick).
[[nodiscard]] engine::TemplateRef CollectBubblesGoalRow();
[[nodiscard]] engine::TemplateRef CollectCollectablesGoalRow();
[[nodiscard]] engine::TemplateRef CollectLeavesGoalRow();
// The floating score label: two world-space labels, the number over its dark border.
[[nodiscard]] engine::TemplateRef ScoreTextLabel();

}  // namespace HudTemplates
}  // namespace game
