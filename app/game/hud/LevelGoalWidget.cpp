/*
 * Keeps a goal row's number and tick in step with a remaining amount that the derived row owns and
 * passes by reference.
 */
#include "app/game/hud/LevelGoalWidget.h"

#include <string>

#include "app/game/common/SoundPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

void LevelGoalWidget::CountDown(int& remaining, int amount) {
    remaining -= amount;
    if (remaining <= 0) {
        engine::Image* tick = TickImage.Get();
        // The sound depends on the tick still being off, so this check must precede enabling it.
        if (tick != nullptr && !tick->Enabled()) SoundPlayer::PlaySoundFx("ReachedGoal");
        if (tick != nullptr) tick->SetEnabled(true);
        remaining = 0;
    }
    if (engine::Label* label = Text.Get()) label->text = std::to_string(remaining);
}

void LevelGoalWidget::HideTick() {
    if (engine::Image* tick = TickImage.Get()) tick->SetEnabled(false);
}

}  // namespace game
