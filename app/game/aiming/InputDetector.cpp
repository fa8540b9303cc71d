/*
 * Reads a new press, then tests it against the interface first and the physics world second, and
 * stops at the first taker. The outcome is shared with the shooter through its input flag: a tap
 * switches it off, and a press on empty space switches it on again. A press under an open popup
 * changes nothing.
 */
#include "app/game/aiming/InputDetector.h"

#include "app/game/aiming/Shooter.h"
#include "engine/core/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/ui/EventSystem.h"

namespace game {

void InputDetector::Start() {
    if (!mainCamera) mainCamera = engine::Camera::Main();
}

void InputDetector::Update() {
    engine::Vec2 press;
    // While a finger is down the mouse is not read, and later phases of the touch end the frame
    // here, so one touch is routed once.
    if (engine::Input::TouchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        if (touch.phase != engine::TouchPhase::Began) return;
        press = touch.position;
    } else {
        if (!engine::Input::GetMouseButtonDown(0)) return;
        press = engine::Input::MousePosition();
    }
    IShooterScreen* screen = gameScreen.Get();
    if (screen && screen->OpenPopupCount() > 0) return;
    Route(press);
}

void InputDetector::Route(engine::Vec2 press) {
    const engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    const engine::Vec3 world = camera->ScreenToWorldPoint({press.x, press.y, 0});
    // The press is taken to the world and back: the interface test uses the screen point, the
    // physics test the world point.
    const engine::Vec3 screenPoint = camera->WorldToScreenPoint(world);

    const auto elements = engine::EventSystem::RaycastAll({screenPoint.x, screenPoint.y});
    if (!elements.empty()) {
        // Only the front element decides. If its object is gone, the press falls through to the
        // physics test.
        engine::SceneObject* top = elements.front().gameObject.Get();
        if (top && (top == swapBubblesIcon.Get() || top == energyOrb.Get())) {
            GiveToPlayerBubbles(top);
            return;
        }
        // Any other control (a header or booster button) takes the press itself: it is neither
        // an aim nor a tap on the board.
        if (top) {
            if (Shooter* s = shooter.Get()) s->SetInputEnabled(false);
            return;
        }
    }

    // A ray with no direction tests just the pressed point.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast({world.x, world.y}, {0, 0});
    if (hit) {
        GiveToPlayerBubbles(hit.Object());
        return;
    }
    engine::Log::Info(NoColliderMessage);
    if (Shooter* s = shooter.Get()) s->SetInputEnabled(true);
}

void InputDetector::GiveToPlayerBubbles(engine::SceneObject* target) {
    // The shooter is switched off before the tap is handled, so it is already out of play while
    // ProcessInput runs.
    if (Shooter* s = shooter.Get()) s->SetInputEnabled(false);
    if (IShooterBubbles* bubbles = playerBubbles.Get()) bubbles->ProcessInput(target);
}

}  // namespace game
