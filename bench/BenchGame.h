#pragma once
// The game scene as the frame benchmarks see it while they drive a shot through it.
#include "app/game/bubbles/Falling.h"
#include "app/game/gameplay/GameLogic.h"
#include "app/game/screens/GameScreen.h"
#include "engine/core/Engine.h"

namespace bench {

// The loaded game screen, if any.
inline game::GameScreen* GameInPlay() {
    return engine::Engine::FindObjectOfType<game::GameScreen>();
}

// Something of the shot's resolution still runs: pops, a chain of voids, locked input, a fall.
inline bool ShotResolving() {
    game::GameScreen* s = GameInPlay();
    game::GameLogic* logic = s ? s->GameLogic.Get() : nullptr;
    if (!logic) return false;
    if (logic->ActivePopResolutions() > 0 || logic->IsChainingVoids || s->IsInputLocked())
        return true;
    for (game::Falling* f : engine::Engine::FindObjectsOfType<game::Falling>())
        if (f->IsFalling()) return true;
    return false;
}

}  // namespace bench
