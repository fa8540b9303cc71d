#pragma once
// IBoosterScreen: what the booster bar asks of the game screen: to apply a booster, to open a
// popup by its resource path (the callback gets the opened popup's component), and the player's
// side of the turn that the buttons check before spending a booster.
#include <functional>
#include <string>

#include "app/game/common/BubbleTypes.h"

namespace engine {
class Component;
}

namespace game {

class IBoosterScreen {
public:
    virtual ~IBoosterScreen() = default;

    // Whether the booster took effect (a booster bubble needs a free launcher); a booster that
    // did not is not spent.
    virtual bool ApplyBooster(PurchasableBoosterBubbleType type) = 0;
    virtual void OpenPopup(const std::string& popupName,
                           std::function<void(engine::Component* popup)> onOpened) = 0;
    // The component that implements IBoosterPlayer (may be null).
    [[nodiscard]] virtual engine::Component* BoosterPlayer() const = 0;
};

}  // namespace game
