/*
 * Fills the end-of-level popup with score and goal rows and carries out its buttons. SetGoals
 * creates one row per goal and pairs it by index with a row of the head-up display, so both must
 * list the goals in the same order. The buttons depend on what surrounds the popup: a
 * ScreenTransition on the same object for closing, a GameScreen as parent for replaying.
 */
#include "app/game/popups/EndGamePopup.h"

#include <string>

#include "app/game/gameplay/GameLogic.h"
#include "app/game/hud/EndGameGoalWidget.h"
#include "app/game/hud/LevelGoalWidget.h"
#include "app/game/hud/LevelGoalsWidget.h"
#include "app/game/screens/GameScreen.h"
#include "app/game/screens/ScreenTransition.h"
#include "app/shell/flow/SceneFlow.h"
#include "app/shell/flow/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioSource.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

// The goal row of the head-up display at child `index` of the goals widget.
const LevelGoalWidget* HudRow(const LevelGoalsWidget* goalsWidget, size_t index) {
    if (!goalsWidget) return nullptr;
    engine::Transform* child = goalsWidget->GetTransform()->GetChild(static_cast<int>(index));
    return child ? child->GetSceneObject()->GetComponent<LevelGoalWidget>() : nullptr;
}

}  // namespace

void EndGamePopup::Start() {
    Popup::Start();
    // The default of 0 means that a player who has no stored setting hears nothing.
    if (engine::PreferenceStore::Default().GetInt(SoundEnabledKey, 0) != 1) return;
    if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
}

void EndGamePopup::SetScore(int score) {
    if (engine::Label* label = scoreText.Get()) label->text = std::to_string(score);
}

void EndGamePopup::SetGoals(const std::vector<LevelGoal>& goals, const GameState& gameState,
                            LevelGoalsWidget* goalsWidget) {
    if (!endGameGoalWidgetPrefab) return;
    // Without a goal group the rows go directly under the popup. Rows are added and none removed,
    // so a second call would append a second set.
    engine::Transform* parent = goalGroup ? goalGroup->GetTransform() : GetTransform();
    for (size_t i = 0; i < goals.size(); ++i) {
        engine::SceneObject* row = engine::Engine::Instantiate(*endGameGoalWidgetPrefab);
        row->GetTransform()->SetParent(parent, false);
        if (auto* widget = row->GetComponent<EndGameGoalWidget>())
            widget->Initialize(IsComplete(goals[i], gameState), HudRow(goalsWidget, i));
    }
}

void EndGamePopup::OnCloseButtonPressed() {
    if (auto* transition = GetComponent<ScreenTransition>()) transition->PerformTransition();
}

void EndGamePopup::OnReplayButtonPressed() {
    // The cast gives null for a missing parent as well as for another kind of screen, and in both
    // cases the popup stays open.
    auto* screen = dynamic_cast<GameScreen*>(ParentScreen.Get());
    if (!screen) return;
    if (GameLogic* logic = screen->GameLogic.Get()) logic->RestartGame();
    Close();
}

void EndGamePopup::OnHomeButtonPressed() {
    shell::SceneFlow::Load(shell::SceneNames::MainMenu, shell::SceneLoadWay::Direct);
}

}  // namespace game
