/*
 * Turns a score into the bar's fill, the score label and up to three lit stars. Fill stores the
 * thresholds and resets the display; UpdateProgressBar then takes the whole score, not an
 * increment, and treats the three stars alike through the slots that Stars builds.
 */
#include "app/game/hud/ScoreWidget.h"

#include <string>

#include "app/game/common/SoundPlayer.h"
#include "app/game/hud/ScoreStarWidget.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

void ScoreWidget::Start() {
    if (engine::Label* label = levelText.Get()) {
        label->text =
            std::to_string(engine::PreferenceStore::Default().GetInt("last_selected_level", 0));
    }
}

std::array<ScoreWidget::StarSlot, 3> ScoreWidget::Stars() {
    // The slots point at this widget's own members, so a write through a slot changes the widget
    // itself; don't keep them longer than the widget.
    return {StarSlot{&star1, &star1Achieved, &star1Image, &star1Particles},
            StarSlot{&star2, &star2Achieved, &star2Image, &star2Particles},
            StarSlot{&star3, &star3Achieved, &star3Image, &star3Particles}};
}

void ScoreWidget::Fill(int score1, int score2, int score3) {
    if (engine::Image* bar = progressBarImage.Get()) bar->SetFillAmount(0);
    star1 = score1;
    star2 = score2;
    star3 = score3;
    for (const StarSlot& star : Stars()) {
        if (ScoreStarWidget* image = star.image->Get()) image->Deactivate();
    }
    UpdateProgressBar(0);
    star1Achieved = star2Achieved = star3Achieved = false;
}

int ScoreWidget::GetProgressValue(int value) const {
    // A level without a positive three-star score has no bar to fill.
    if (star3 <= 0) return 0;
    // Widened to long long because value * 100 passes the int limit from 21,474,837 on. The
    // division truncates: 1250 of 3000 gives 41, a fill of 0.41.
    return static_cast<int>(static_cast<long long>(value) * 100 / star3);
}

void ScoreWidget::UpdateProgressBar(int score) {
    if (engine::Label* label = scoreText.Get()) label->text = std::to_string(score);
    if (engine::Image* bar = progressBarImage.Get()) {
        bar->SetFillAmount(static_cast<float>(GetProgressValue(score)) / 100.0f);
    }
    for (const StarSlot& star : Stars()) {
        // A score that jumps past several thresholds lights all those stars in one call, each with
        // its own sound.
        if (score < *star.threshold || *star.achieved) continue;
        *star.achieved = true;
        if (ScoreStarWidget* image = star.image->Get()) {
            image->Activate();
            if (auto* animator = image->GetComponent<engine::Animator>()) {
                animator->SetTrigger("Achieved");
            }
        }
        if (engine::ParticleSystem* particles = star.particles->Get()) particles->Play();
        SoundPlayer::PlaySoundFx("StarProgressBar");
    }
}

}  // namespace game
