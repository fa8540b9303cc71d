/*
 * Passes its own field values to Transition::LoadLevel, which runs the fade.
 */
#include "app/game/screens/ScreenTransition.h"

#include "app/game/screens/Transition.h"

namespace game {

void ScreenTransition::PerformTransition() {
    Transition::LoadLevel(Scene, Duration, Color);
}

}  // namespace game
