#pragma once
// GameUi: the head-up display's entry point for the game rules: each new score total goes to the
// score bar.
#include "app/game/gameplay/IGameUi.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ScoreWidget;

class GameUi : public engine::Component, public IGameUi {
public:
    engine::Ref<game::ScoreWidget> ScoreWidget;

    void UpdateScore(int score) override;
};

}  // namespace game
