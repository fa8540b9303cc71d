/*
 * Shows a score in two labels and times its own way back to the pool. OnEnable restores the alpha
 * that the last fade left at 0.
 */
#include "app/game/hud/ScoreText.h"

#include <string>

#include "app/game/systems/PooledObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace game {

void ScoreText::Initialize(int score) {
    const std::string text = std::to_string(score);
    if (engine::Label* label = scoreText.Get()) label->text = text;
    if (engine::Label* label = scoreTextBorder.Get()) label->text = text;
}

void ScoreText::OnEnable() {
    if (engine::Label* label = scoreText.Get()) label->SetAlpha(1);
    if (engine::Label* label = scoreTextBorder.Get()) label->SetAlpha(1);
}

void ScoreText::Update() {
    accTime += engine::Time::DeltaTime();
    if (accTime < textDuration) return;
    // Keeps the following frames from starting the fade again, as long as fadeDuration is below
    // textDuration (0.2 against 1 by default).
    accTime = 0;
    engine::Tweens::Fade(scoreText.Get(), 0, fadeDuration);
    engine::SequencePtr sequence = engine::Sequence::Create();
    sequence->Append(engine::Tweens::Fade(scoreTextBorder.Get(), 0, fadeDuration));
    engine::Ref<engine::SceneObject> self = GetSceneObject();
    // Runs after the border's fade, and so after the score's equally long one.
    sequence->AppendCallback([self] { PooledObject::ReturnToPool(self.Get()); });
}

}  // namespace game
