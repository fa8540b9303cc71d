#pragma once
// ButtonAim: the two aim buttons of button mode, on the game canvas object "GameCanvas". It keeps
// an aim angle (90 straight up, larger to the left), turns it while a button is held with a speed
// that grows the longer the hold lasts, and steers the shooter to the matching point on a circle
// around it exactly as a pointer drag would. The angle belongs to the buttons alone: a drag moves
// the aim point, so the first steer of the next hold goes to the dragged point and the following
// ones continue from the buttons' angle. The aim is live while at least one button is held.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class Shooter;

class ButtonAim : public engine::Component {
public:
    static constexpr float InitialAimSpeed = 60;   // degrees per second
    static constexpr float AimAcceleration = 240;  // degrees per second, per second
    static constexpr float MaxAimSpeed = 360;      // degrees per second
    static constexpr float DefaultAimRadiusRatio = 0.52f;
    static constexpr float MinReachableAngle = 5;  // degrees from the horizontal

    engine::Ref<Shooter> shooter;
    float sideClampAngle = 20;        // degrees
    float additionalArcDegrees = 12;  // widens the reachable arc
    // Radius of the aim circle as a fraction of the smaller screen side.
    float aimRadiusRatio = DefaultAimRadiusRatio;

    // Bound to the press and release of the left and right buttons.
    void LeftHold() { Hold(leftTriggerDown); }
    void RightHold() { Hold(rightTriggerDown); }
    void LeftRelease() { Release(leftTriggerDown, rightTriggerDown); }
    void RightRelease() { Release(rightTriggerDown, leftTriggerDown); }

    // The screen point (pixels) for an aim angle in degrees: on the aim circle around the
    // shooter's screen point, limited to the screen.
    [[nodiscard]] engine::Vec2 CalculateAimPointFromAngle(float angleDeg) const;

    // The screen point last sent to the shooter; the shooter's drags write it too.
    [[nodiscard]] engine::Vec2 AimPoint() const { return aimPoint; }
    void SetAimPoint(engine::Vec2 point) { aimPoint = point; }
    [[nodiscard]] float CurrentAimAngle() const { return currentAimAngle; }
    [[nodiscard]] float CurrentAimSpeed() const { return currentAimSpeed; }
    [[nodiscard]] float MinAimAngle() const { return minAimAngle; }
    [[nodiscard]] float MaxAimAngle() const { return maxAimAngle; }

protected:
    void Start() override;
    void Update() override;

private:
    void Hold(bool& trigger);
    void Release(bool& trigger, bool other);
    void Accelerate(float dt);
    void Steer();

    engine::Vec2 aimPoint;
    bool rightTriggerDown = false;
    bool leftTriggerDown = false;
    float currentAimSpeed = InitialAimSpeed;
    float currentAimAngle = 90;
    float minAimAngle = 8;
    float maxAimAngle = 172;
};

}  // namespace game
