#pragma once
// LevelScreen: the level map's screen, on the scene object "LevelScreen". The level buttons open
// their alert on it; it adds nothing to the base screen.
#include "app/game/common/BaseScreen.h"

namespace shell {

class LevelScreen : public game::BaseScreen {};

}  // namespace shell
