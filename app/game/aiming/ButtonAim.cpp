/*
 * Turns held buttons into an angle, the angle into a screen point, and the point into a steer of
 * the shooter. Start fixes the reachable arc, the press and release handlers set the flags, and
 * Update turns the angle while a flag is set. The shooter must count as pressed before it accepts
 * a point, so a hold marks it pressed first.
 */
#include "app/game/aiming/ButtonAim.h"

#include <algorithm>
#include <cmath>

#include "app/game/aiming/Shooter.h"
#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void ButtonAim::Start() {
    currentAimAngle = 90;
    // With the default fields 20 - 12 gives 8, and the mirrored limit is 172. A larger widening
    // stops at 5 and 175.
    minAimAngle = std::max(MinReachableAngle, sideClampAngle - additionalArcDegrees);
    maxAimAngle = 180 - minAimAngle;
    aimPoint = CalculateAimPointFromAngle(90);
    currentAimSpeed = InitialAimSpeed;
}

void ButtonAim::Update() {
    const float dt = engine::Time::DeltaTime();
    if (leftTriggerDown && currentAimAngle < maxAimAngle) {
        // Speed grows before the step: a first frame of 0.02 s reaches 64.8 degrees per second and
        // turns about 1.3 degrees. Full speed takes (360 - 60) / 240 = 1.25 s.
        Accelerate(dt);
        currentAimAngle = std::min(maxAimAngle, currentAimAngle + currentAimSpeed * dt);
    } else if (rightTriggerDown && currentAimAngle > minAimAngle) {
        Accelerate(dt);
        currentAimAngle = std::max(minAimAngle, currentAimAngle - currentAimSpeed * dt);
    } else {
        // Also reached with a button held at its limit: the speed starts over, but the steer below
        // still runs. An idle frame returns instead, leaving a dragged aim point untouched.
        currentAimSpeed = InitialAimSpeed;
        if (!leftTriggerDown && !rightTriggerDown) return;
    }
    aimPoint = CalculateAimPointFromAngle(currentAimAngle);
    Steer();
}

engine::Vec2 ButtonAim::CalculateAimPointFromAngle(float angleDeg) const {
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    // Without a camera or shooter the circle is centred on the middle of the bottom edge.
    engine::Vec2 centre{width / 2, 0};
    const engine::Camera* camera = engine::Camera::Main();
    if (camera && shooter) {
        const engine::Vec3 s = camera->WorldToScreenPoint(shooter->GetTransform()->Position());
        centre = {s.x, s.y};
    }
    const float radius = aimRadiusRatio * std::min(width, height);
    const float radians = angleDeg * engine::kDeg2Rad;
    const engine::Vec2 point = centre + engine::Vec2{std::cos(radians), std::sin(radians)} * radius;
    // On a 1080 by 1920 screen the radius is 561.6; around x = 540 an angle of 8 gives x of about
    // 1096, cut to 1080.
    return {std::clamp(point.x, 0.0f, width), std::clamp(point.y, 0.0f, height)};
}

void ButtonAim::Hold(bool& trigger) {
    trigger = true;
    currentAimSpeed = InitialAimSpeed;
    if (Shooter* s = shooter.Get()) {
        s->SetUserPressing(true);
        s->HandleTouchMove(aimPoint);
    }
}

void ButtonAim::Release(bool& trigger, bool other) {
    trigger = false;
    currentAimSpeed = InitialAimSpeed;
    // Letting go of one button while the other is held keeps the aim live.
    if (Shooter* s = shooter.Get(); s && !other) s->SetUserPressing(false);
}

void ButtonAim::Accelerate(float dt) {
    currentAimSpeed = std::min(currentAimSpeed + AimAcceleration * dt, MaxAimSpeed);
}

void ButtonAim::Steer() {
    if (Shooter* s = shooter.Get()) s->HandleTouchMove(aimPoint);
}

}  // namespace game
