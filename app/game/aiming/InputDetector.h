#pragma once
// InputDetector: the tap router. For every new press of the primary pointer while no popup is open
// it decides whether the press belongs to the shooter or is a tap: a press on the swap icon or the
// energy orb (the topmost user-interface element under it), or on any object with a collider, goes
// to the player's bubbles and the shooter sits that press out; a press on any other control is that
// control's alone (so tapping a header button never aims or shoots); a press on empty space is the
// shooter's. The scene attaches it before the shooter so that the decision governs the same press.
#include "app/game/aiming/IShooterBubbles.h"
#include "app/game/aiming/IShooterScreen.h"
#include "app/game/gameplay/InterfaceRef.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace game {

class Shooter;

class InputDetector : public engine::Component {
public:
    static constexpr const char* NoColliderMessage = "NO COLLIDER FOUND";

    InterfaceRef<IShooterScreen> gameScreen;
    InterfaceRef<IShooterBubbles> playerBubbles;
    engine::Ref<Shooter> shooter;
    engine::Ref<engine::SceneObject> swapBubblesIcon;
    engine::Ref<engine::SceneObject> energyOrb;
    // Taken as the main camera at set-up when the scene leaves it empty.
    engine::Ref<engine::Camera> mainCamera;

protected:
    void Start() override;
    void Update() override;

private:
    void Route(engine::Vec2 press);
    void GiveToPlayerBubbles(engine::SceneObject* target);
};

}  // namespace game
