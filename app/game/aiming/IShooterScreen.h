#pragma once
// IShooterScreen: what the aim asks of the game screen: whether a shot may be aimed now, and how
// many popups are open over the screen (presses are not routed while one is).
#include <cstddef>

namespace game {

class IShooterScreen {
public:
    virtual ~IShooterScreen() = default;

    // Bubbles left, input not locked, game started and no popup open.
    [[nodiscard]] virtual bool CanPlayerShoot() const = 0;
    // Zero exactly when no popup is open on the screen.
    [[nodiscard]] virtual size_t OpenPopupCount() const = 0;
};

}  // namespace game
