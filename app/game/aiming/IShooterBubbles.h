#pragma once
// IShooterBubbles: what the aim hands to the player's side of a turn: the shot of a regular level,
// the signing trigger of a signing level, taps on the swap icon, the energy orb or the board, and
// the bubble the next shot fires (the magnifier never shows that one).
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace game {

class IShooterBubbles {
public:
    virtual ~IShooterBubbles() = default;

    // Shoots the current bubble along shootDir (refused while the input is locked).
    virtual void ShootBubble(engine::Vec2 shootDir, engine::Vec2 hitPoint) = 0;
    // Runs the signing turn for the aim held at the release.
    virtual void TriggerRecognizer(engine::Vec2 shootDir, engine::Vec2 hitPoint) = 0;
    // A tap on an object that the aim does not take.
    virtual void ProcessInput(engine::SceneObject* go) = 0;
    // The object the next shot fires, or null (right after a shot, or in a signing level).
    [[nodiscard]] virtual engine::SceneObject* CurrentBubble() const = 0;
};

}  // namespace game
