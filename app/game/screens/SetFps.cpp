/*
 * Copies Fps to the engine in Start; later changes aren't picked up.
 */
#include "app/game/screens/SetFps.h"

#include "engine/core/Engine.h"

namespace game {

void SetFps::Start() {
    engine::Engine::Current().targetFrameRate = Fps;
}

}  // namespace game
