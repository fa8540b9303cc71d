/*
 * Drives ButtonAim, which turns the aim while a left or right button is held, and checks what
 * reaches the Shooter. Holding left raises the angle from 90 degrees and holding right lowers it;
 * each frame the angle becomes a screen point that the shooter receives as a touch. The tests
 * cover the limits of the arc, the growing speed, overlapping holds, the hand-over from a drag and
 * the geometry of the aim point.
 */
#include <gtest/gtest.h>

#include <string>

#include "AimScene.h"
#include "engine/core/Screen.h"

namespace game::testing {
namespace {

using engine::Vec2;

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-2f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class AimButtonsTest : public AimScene {
protected:
    // The base set-up has to run first, since it creates the shooter that the buttons are linked
    // to.
    void SetUp() override {
        AimScene::SetUp();
        buttons = harness.Create(Shooter::AimButtonsObjectName)->AddComponent<ButtonAim>();
        buttons->shooter = shooter;
    }
    ButtonAim* buttons = nullptr;
};

TEST_F(AimButtonsTest, HoldingTurnsTheAimUpToTheLimitOfTheArc) {
    struct Case {
        std::string name;
        float sideClamp, extraArc;
        bool left;
        float limit;
    };
    // The right limit is the side clamp less the extra arc, but at least 5 degrees: 20 - 12 = 8,
    // while 10 - 12 = -2 is raised to 5. The left limit mirrors it: 180 - 8 = 172 and 180 - 5 =
    // 175.
    const Case cases[] = {
        {"defaults, left", 20, 12, true, 172},
        {"defaults, right", 20, 12, false, 8},
        {"narrow clamp, left", 10, 12, true, 175},
        {"narrow clamp, right", 10, 12, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject* o = harness.Create("Buttons");
        auto* aim = o->AddComponent<ButtonAim>();
        aim->shooter = shooter;
        aim->sideClampAngle = c.sideClamp;
        aim->additionalArcDegrees = c.extraArc;
        harness.Step();
        c.left ? aim->LeftHold() : aim->RightHold();
        // Two seconds are ample: the longest way, from 90 to 175, is 85 degrees, and even the
        // starting speed of 60 degrees a second would cover 120.
        harness.StepSeconds(2);
        EXPECT_FLOAT_EQ(aim->CurrentAimAngle(), c.limit);
        // At the limit the speed falls back and the aim is re-sent every frame.
        EXPECT_FLOAT_EQ(aim->CurrentAimSpeed(), ButtonAim::InitialAimSpeed);
        ExpectNear(shooter->LastTouchPoint(), aim->CalculateAimPointFromAngle(c.limit));
        c.left ? aim->LeftRelease() : aim->RightRelease();
        engine::Engine::DestroyImmediate(o);
    }
}

TEST_F(AimButtonsTest, SpeedGrowsWhileHeldAndFallsBackOnRelease) {
    Begin();
    buttons->LeftHold();
    harness.StepSeconds(0.5);
    EXPECT_NEAR(buttons->CurrentAimSpeed(), 60 + 240 * 0.5f, 1e-2f);
    // At a constant 60 degrees a second the angle would be 120 by now; the growing speed must have
    // carried it further.
    EXPECT_GT(buttons->CurrentAimAngle(), 90 + 60 * 0.5f);
    buttons->LeftRelease();
    EXPECT_FLOAT_EQ(buttons->CurrentAimSpeed(), ButtonAim::InitialAimSpeed);
    const float angle = buttons->CurrentAimAngle();
    harness.Step(5);
    EXPECT_FLOAT_EQ(buttons->CurrentAimAngle(), angle);
}

TEST_F(AimButtonsTest, AimStaysLiveWhileEitherButtonIsHeld) {
    Begin();
    buttons->LeftHold();
    buttons->RightHold();
    harness.Step(10);
    // The first release resets the speed, yet the press goes on until the second button is let go.
    buttons->LeftRelease();
    EXPECT_TRUE(shooter->IsUserPressing());
    EXPECT_FLOAT_EQ(buttons->CurrentAimSpeed(), ButtonAim::InitialAimSpeed);
    buttons->RightRelease();
    EXPECT_FALSE(shooter->IsUserPressing());
}

TEST_F(AimButtonsTest, HoldSteersTheShooterFromTheLastDraggedPointThenFromItsAngle) {
    Begin();
    buttons->LeftHold();
    ExpectNear(shooter->LastTouchPoint(), buttons->CalculateAimPointFromAngle(90));
    buttons->LeftRelease();

    // A drag moves the aim point but not the buttons' angle.
    shooter->SetUserPressing(true);
    // World (2, -2) is pixel (560, 440), up and to the right of the launcher at (360, 240).
    const Vec2 dragged = ScreenOf({2, -2});
    shooter->HandleTouchMove(dragged);
    EXPECT_EQ(buttons->AimPoint(), dragged);
    // Pressing a button keeps the dragged point as the aim; only the next frame replaces it with
    // the point for the buttons' own angle. That angle is still 90, as no frame passed during the
    // first hold.
    buttons->RightHold();
    EXPECT_EQ(shooter->LastTouchPoint(), dragged);
    harness.Step();
    EXPECT_LT(buttons->CurrentAimAngle(), 90);
    ExpectNear(shooter->LastTouchPoint(),
               buttons->CalculateAimPointFromAngle(buttons->CurrentAimAngle()));
    EXPECT_GT(shooter->ShootDir().x, 0);  // turned right
}

TEST_F(AimButtonsTest, AimCircleIsSizedByTheSmallerScreenSideAndClampedToTheScreen) {
    engine::Screen::SetSize(1080, 1920);
    Begin();
    // The shooter at (0, -4) lies at (540, 360) on this screen; the radius is 0.52 x 1080.
    ExpectNear(buttons->CalculateAimPointFromAngle(90), {540, 360 + 561.6f});
    // Unclamped, x would be 540 + 561.6 = 1101.6, past the right edge at 1080; straight down, y
    // would be 360 - 561.6 = -201.6, which is raised to 0.
    ExpectNear(buttons->CalculateAimPointFromAngle(0), {1080, 360});
    ExpectNear(buttons->CalculateAimPointFromAngle(-90), {540, 0});
}

}  // namespace
}  // namespace game::testing
