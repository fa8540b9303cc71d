#pragma once
// LosePopup: the end-of-level popup of a lost level; everything it does is EndGamePopup's.
#include "app/game/popups/EndGamePopup.h"

namespace game {

class LosePopup : public EndGamePopup {};

}  // namespace game
