/*
 * Follows the shooter from press to shot: aiming at a touch, shooting on release, aiming again
 * afterwards and laying a dotted line along the path. Some tests send pointer or touch events and
 * step frames, while others call HandleTouchDown, AimAt and HandleTouchUp directly and so leave
 * the input layer out. Results are read from the recorded shots, the shooter's flags and the dots.
 * The expected numbers rest on a launcher at (0, -4) and side walls with their inner faces at x =
 * 3 and x = -3.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AimScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"

namespace game::testing {
namespace {

using engine::Vec2;

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Shown dots as a pattern: dot k is shown when pattern[k] is true.
std::vector<bool> Pattern(size_t count, const std::vector<std::pair<size_t, size_t>>& shownRanges) {
    // Both ends of a range are included, and the upper end must stay below count because the
    // writes are unchecked. Pattern(32, {{0, 14}, {16, 20}}) shows 15 + 5 = 20 dots and hides dot
    // 15 and dots 21 to 31.
    std::vector<bool> p(count, false);
    for (auto [from, to] : shownRanges)
        for (size_t k = from; k <= to; ++k) p[k] = true;
    return p;
}

using ShooterTest = AimScene;

TEST_F(ShooterTest, DragAimsAtTheTouchAndReleaseShootsAndReArms) {
    Begin();
    const Vec2 touch = ScreenOf({1, -3});  // 45 degrees up and to the right
    harness.PointerDown(touch);
    harness.Step();
    ASSERT_TRUE(shooter->IsMouseDown());
    harness.Step();  // the held pointer steers the aim

    ASSERT_TRUE(shooter->HitDetected());
    ExpectNear(shooter->ShootDir().Normalized(), Vec2{1, 1}.Normalized());
    // The camera sits 10 units off the board, so the aim vector is the 3D unit vector's x and y.
    EXPECT_NEAR(shooter->ShootDir().Length(), std::sqrt(2.0f / 102.0f), 1e-4f);
    // At 45 degrees from (0, -4) the wall at x = 3 is met after rising 3 units, hence y = -1.
    ExpectNear(shooter->HitPoint(), {WallInnerX, -1});

    // Copied before the release, because the shooter aims afresh once the shot has gone.
    const Vec2 aimed = shooter->ShootDir();
    harness.PointerUp(touch);
    harness.Step();
    ASSERT_EQ(bubbles->shots.size(), 1u);
    EXPECT_FALSE(bubbles->shots[0].signing);
    ExpectNear(bubbles->shots[0].dir, aimed);
    ExpectNear(bubbles->shots[0].hit, {WallInnerX, -1});
    // The aim is live again at the same point, with the magnifier held off.
    EXPECT_FALSE(shooter->IsMouseDown());
    // The two flags part here: the press itself is over, yet the shooter still counts as pressing
    // so that the line stays live.
    EXPECT_TRUE(shooter->IsUserPressing());
    EXPECT_TRUE(shooter->HitDetected());
    EXPECT_TRUE(shooter->MagnifierSuppressed());
}

TEST_F(ShooterTest, FirstTouchDrivesTheAimLikeThePointer) {
    Begin();
    const Vec2 touch = ScreenOf({-1, -3});
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, touch);
    harness.Step();
    EXPECT_TRUE(shooter->IsMouseDown());
    // A further frame with the finger still down gives the aim its turn, as the second step does
    // for the held pointer.
    engine::Input::InjectTouch(0, engine::TouchPhase::Moved, touch);
    harness.Step();
    ExpectNear(shooter->HitPoint(), {-WallInnerX, -1});
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, touch);
    harness.Step();
    ASSERT_EQ(bubbles->shots.size(), 1u);
    ExpectNear(bubbles->shots[0].hit, {-WallInnerX, -1});
}

TEST_F(ShooterTest, ReleaseShootsInRegularLevelsAndTriggersRecognitionInSigningLevels) {
    struct Case {
        int level;
        bool signing;
    };
    Begin();
    for (Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.level);
        // Only the loaded level differs between the cases, so the signing flag of the shot must
        // come from it; aim and hit point are the same in both.
        shooter->LoadLevel(c.level);
        bubbles->shots.clear();
        shooter->HandleTouchDown();
        AimAt({-1, -3});
        shooter->HandleTouchUp();
        ASSERT_EQ(bubbles->shots.size(), 1u);
        EXPECT_EQ(bubbles->shots[0].signing, c.signing);
        ExpectNear(bubbles->shots[0].hit, {-WallInnerX, -1});
    }
}

TEST_F(ShooterTest, SetUpLoadsTheStoredLevelAndAimsStraightUp) {
    // Has to be stored before Begin, since the shooter picks its level while it is being set up.
    harness.Prefs().SetInt("last_selected_level", 2);
    Begin();
    ASSERT_NE(shooter->CurrentLevelInfo(), nullptr);
    EXPECT_TRUE(shooter->CurrentLevelInfo()->IsZanthAI);
    EXPECT_EQ(shooter->Dots().size(), static_cast<size_t>(Shooter::DefaultMaxDots));
    EXPECT_TRUE(shooter->HitDetected());
    ExpectNear(shooter->HitPoint(), {0, TopLineY});
    // One unit above the shooter, on screen.
    ExpectNear(shooter->LastTouchPoint(), ScreenOf({0, -3}), 1e-2f);
}

TEST_F(ShooterTest, PressBelowTheLauncherLineShowsNoAimButItsReleaseShootsTheLastAim) {
    Begin();
    // The launcher is at y = -4, so y = -4.5 lies half a unit under the line from which a press
    // may aim.
    const Vec2 below = ScreenOf({1, -4.5f});
    harness.PointerDown(below);
    harness.Step(2);
    EXPECT_FALSE(shooter->IsMouseDown());
    EXPECT_FALSE(shooter->IsUserPressing());

    harness.PointerUp(below);
    harness.Step();
    ASSERT_EQ(bubbles->shots.size(), 1u);
    // This is the aim made at set-up, a full unit vector straight up, unlike a steered aim, whose
    // x and y have a length of only about 0.14.
    ExpectNear(bubbles->shots[0].dir, {0, 1});
    ExpectNear(bubbles->shots[0].hit, {0, TopLineY});
}

TEST_F(ShooterTest, MovingBelowTheLauncherLineEndsThePressAndKeepsTheAim) {
    Begin();
    harness.PointerDown(ScreenOf({1, -3}));
    harness.Step(2);
    const Vec2 aimed = shooter->ShootDir();
    // The pointer moves to the left as well as down, so an aim that still followed it would differ
    // from the stored one in its x sign.
    harness.PointerMove(ScreenOf({-1, -5}));
    harness.Step(2);
    EXPECT_FALSE(shooter->IsMouseDown());
    ExpectNear(shooter->ShootDir(), aimed);
}

TEST_F(ShooterTest, PointerReleaseDoesNotShootInButtonMode) {
    harness.Prefs().SetInt("button_controls", 1);
    Begin();
    harness.PointerDown(ScreenOf({1, -3}));
    harness.Step(2);
    harness.PointerUp(ScreenOf({1, -3}));
    harness.Step();
    EXPECT_TRUE(bubbles->shots.empty());
    // The release still ends the press in this mode; only the shot is left out.
    EXPECT_FALSE(shooter->IsMouseDown());
    // A scene control bound to the release still shoots.
    shooter->HandleTouchUp();
    EXPECT_EQ(bubbles->shots.size(), 1u);
}

TEST_F(ShooterTest, PointerIsIgnoredWhileThePlayerMayNotShoot) {
    Begin();
    screen->canShoot = false;
    harness.PointerDown(ScreenOf({1, -3}));
    harness.Step(2);
    harness.PointerUp(ScreenOf({1, -3}));
    harness.Step();
    EXPECT_FALSE(shooter->IsUserPressing());
    EXPECT_TRUE(bubbles->shots.empty());
}

TEST_F(ShooterTest, ReleaseWithoutAnyTargetShootsNothingAndReArms) {
    // Both walls and the top line go before Begin, so the first aim at set-up has nothing to meet
    // either.
    for (const char* name : {"Wall", "Wall (1)", Shooter::TopLineName})
        engine::Engine::DestroyImmediate(engine::SceneObject::Find(name));
    Begin();
    EXPECT_FALSE(shooter->HitDetected());
    shooter->HandleTouchDown();
    AimAt({1, -3});
    shooter->HandleTouchUp();
    EXPECT_TRUE(bubbles->shots.empty());
    // A release without a target still puts the shooter back into its aiming state; it just has no
    // hit to show.
    EXPECT_TRUE(shooter->IsUserPressing());
    EXPECT_FALSE(shooter->HitDetected());
}

TEST_F(ShooterTest, ReleaseWithoutADetectedAimTestsTheLastDirectionAgain) {
    engine::Engine::DestroyImmediate(engine::SceneObject::Find(Shooter::TopLineName));
    Begin();  // straight up meets nothing
    ASSERT_FALSE(shooter->HitDetected());
    shooter->HandleTouchUp();
    EXPECT_TRUE(bubbles->shots.empty());
    // The re-aim of a release that was never steered goes straight up, not to a screen corner.
    EXPECT_FALSE(shooter->HitDetected());
    ExpectNear(shooter->ShootDir().Normalized(), {0, 1});

    // The centre is 0.1 above TopLineY and the box is 0.2 high, so its lower face lies exactly on
    // TopLineY, where the hit is expected. No frame runs before the release, so the hit must come
    // from the test that the release itself makes.
    MakeBox(Shooter::TopLineName, "Wall", {0, TopLineY + 0.1f}, {8, 0.2f});
    shooter->SetUserPressing(false);
    shooter->HandleTouchUp();
    ASSERT_EQ(bubbles->shots.size(), 1u);
    ExpectNear(bubbles->shots[0].dir, {0, 1});
    ExpectNear(bubbles->shots[0].hit, {0, TopLineY});
}

TEST_F(ShooterTest, HiddenLineMakesTheReleaseDoNothing) {
    Begin();
    shooter->HandleTouchDown();
    AimAt({1, -3});
    shooter->FadeOutDots();
    shooter->HandleTouchUp();
    EXPECT_TRUE(bubbles->shots.empty());
    // Unlike a release that finds no target, one with the line hidden doesn't start the aim again.
    EXPECT_FALSE(shooter->IsUserPressing());
    EXPECT_TRUE(shooter->DotsHidden());
}

TEST_F(ShooterTest, LineBouncesOffASideWallWithAGapAfterTheWallAndStopsAtTheNextObstacle) {
    MakeBubble({1, 1});  // on the bounced path, 2.83 units past the wall
    Begin();
    shooter->HandleTouchDown();
    AimAt({1, -3});

    // 4.24 units to the wall: dots 0-13 before it; 14 past it, 15 hidden, 16-20 up to the bubble.
    EXPECT_EQ(DotsShown(), Pattern(32, {{0, 14}, {16, 20}}));
    // The wall is 3 units away sideways, so the 45-degree path to it is 3 * sqrt(2), about 4.24
    // long.
    const float toWall = 3 * std::sqrt(2.0f);
    const Vec2 bounced = Vec2{-1, 1}.Normalized();
    ExpectNear(DotWorld(13), Launcher + Vec2{1, 1}.Normalized() * (13 * Shooter::DotGap));
    // Dots are spaced along the whole path, not anew from the wall: dot 14 lies 14 gaps from the
    // launcher, and what remains after the 4.24 units to the wall is laid along the bounced
    // direction.
    ExpectNear(DotWorld(14), Vec2{WallInnerX, -1} + bounced * (14 * Shooter::DotGap - toWall));
}

TEST_F(ShooterTest, LineStopsAtTheTopLineWithoutBouncingAndSkipsHitsAtTheShooter) {
    engine::SceneObject* o = harness.Create("Launcher");
    o->GetTransform()->SetPosition({Launcher.x, Launcher.y, 0});
    // A tiny collider right where the line starts; if hits at the shooter counted, the line would
    // end there with no length.
    o->AddComponent<engine::CircleCollider2D>()->SetRadius(0.03f);
    Begin();
    // 9.4 units to the top line: dots 0-29 reach it, 30 and 31 wait hidden on it.
    EXPECT_EQ(DotsShown(), Pattern(32, {{0, 29}}));
    // Dots beyond the end of the path are parked at its last point instead of keeping an old
    // position.
    ExpectNear(DotWorld(31), {0, TopLineY});
}

TEST_F(ShooterTest, SuperAimGivesAShorterLineForTheRestOfTheScene) {
    Begin();
    shooter->ApplySuperAim();
    EXPECT_TRUE(shooter->IsSuperAimEnabled());
    // The child count is compared after a frame and must equal the new dot count, so no dot of the
    // former line may remain under the shooter.
    harness.Step();
    ASSERT_EQ(shooter->Dots().size(), static_cast<size_t>(Shooter::SuperAimMaxDots));
    EXPECT_EQ(shooter->GetTransform()->ChildCount(), Shooter::SuperAimMaxDots);
    shooter->HandleTouchDown();
    AimAt({0, 0});
    // The dot count changes but the spacing doesn't: dot 16 is still 16 gaps up from the launcher.
    ExpectNear(DotWorld(16), Launcher + Vec2{0, 16 * Shooter::DotGap});
}

TEST_F(ShooterTest, PressFadesTheLineIn) {
    Begin();
    shooter->FadeOutDots();
    harness.StepSeconds(1.1);
    EXPECT_EQ(DotsShown(), std::vector<bool>(32, false));
    shooter->HandleTouchDown();
    // The hidden flag drops as soon as the press is handled, while the dots themselves are checked
    // only after the fade has had 1.1 seconds.
    EXPECT_FALSE(shooter->DotsHidden());
    harness.StepSeconds(1.1);
    // No aim follows the press, so all 32 dots are expected, not just the 30 that a line ending at
    // the top line shows.
    EXPECT_EQ(DotsShown(), std::vector<bool>(32, true));
}

}  // namespace
}  // namespace game::testing
