#pragma once
// ScoreText: the floating score label shown where a bubble pops, taken from a pool. It shows its
// number (over a border label with the same text) for textDuration, then both labels fade out over
// fadeDuration and the label goes back to its pool. accTime is not cleared when the label is taken
// again, so time that accrued during the previous fade shortens the next showing.
#include "app/game/gameplay/IScoreText.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace game {

class ScoreText : public engine::Component, public IScoreText {
public:
    float textDuration = 1.0f;
    float fadeDuration = 0.2f;
    engine::Ref<engine::Label> scoreText;
    engine::Ref<engine::Label> scoreTextBorder;
    float accTime = 0;

    void Initialize(int score) override;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace game
