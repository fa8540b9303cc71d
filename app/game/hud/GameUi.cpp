/*
 * Forwards a score to the score bar, or drops it when the ScoreWidget reference is null.
 */
#include "app/game/hud/GameUi.h"

#include "app/game/hud/ScoreWidget.h"

namespace game {

void GameUi::UpdateScore(int score) {
    if (game::ScoreWidget* widget = ScoreWidget.Get()) widget->UpdateProgressBar(score);
}

}  // namespace game
