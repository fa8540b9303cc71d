#pragma once
// IBuyBoostersPopup: the booster-buying popup as a booster button opens it: told which booster to
// offer and which button to update after a purchase.
#include "app/game/common/BubbleTypes.h"

namespace game {

class InGameBoosterButton;

class IBuyBoostersPopup {
public:
    virtual ~IBuyBoostersPopup() = default;
    virtual void Initialize(PurchasableBoosterBubbleType type, InGameBoosterButton* button) = 0;
};

}  // namespace game
