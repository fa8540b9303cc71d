#pragma once
// LoadingPopup: a card that says the app is busy; it has no behaviour beyond Popup's.
#include "app/game/common/Popup.h"

namespace game {

class LoadingPopup : public Popup {};

}  // namespace game
