#pragma once
// GameLogic: the component that owns the rules of the board. A flying bubble hands itself over
// here when its flight ends: on its first contact with a board bubble (HandleMatches) or with the
// top line (HandleTopRowMatches). For now the entries only log; the rules come with the shot
// resolution. Both are virtual so that tests can record the handovers.
#include "engine/core/Component.h"

namespace game {

class Bubble;

class GameLogic : public engine::Component {
public:
    // The flying bubble `shot` touched the board bubble `touched`.
    virtual void HandleMatches(Bubble* shot, Bubble* touched);
    // The flying bubble reached the top line without touching another bubble.
    virtual void HandleTopRowMatches(Bubble* bubble);
};

}  // namespace game
