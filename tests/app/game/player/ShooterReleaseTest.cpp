/*
 * Joins the real Shooter to the player's bubbles and follows one touch from press to shot. The
 * fixture adds a camera, a wall and the shooter to the scene, and links shooter and bubbles to
 * each other before Begin() initialises the level. The touch is given in screen pixels, and the
 * aim it produces must reach PlayerBubbles unchanged.
 */
#include <gtest/gtest.h>

#include "PlayerScene.h"
#include "app/game/aiming/IShooterScreen.h"
#include "app/game/aiming/Shooter.h"
#include "engine/core/Camera.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"

namespace game::testing {
namespace {

// Lets every aim through: shooting is allowed and no popup is open, so the screen never blocks the
// touch under test.
class OpenScreen : public engine::Component, public IShooterScreen {
public:
    [[nodiscard]] bool CanPlayerShoot() const override { return true; }
    [[nodiscard]] size_t OpenPopupCount() const override { return 0; }
};

// The real aim in front of the player's bubbles: a camera, a wall to aim at and the shooter.
class ShooterReleaseTest : public PlayerScene {
protected:
    void SetUp() override {
        PlayerScene::SetUp();
        engine::SceneObject* cam = harness.Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform()->SetPosition({0, 0, -10});
        // Half the view height in world units. The full 12.8 units match a screen 1280 pixels high
        // at 100 pixels per unit, the scale the touch position below is worked out with.
        cam->AddComponent<engine::Camera>()->orthographicSize = 6.4f;
        engine::SceneObject* wall = harness.Create("Wall (1)");
        wall->SetLayer(engine::Layers::NameToLayer("Wall"));
        // Centred 3 right and 3 up with size 1 by 2, the wall has its left face at x + 2.5 and
        // spans y + 2 to y + 4. A 45-degree aim meets that face at y + 2.5.
        wall->GetTransform()->SetPosition({launcher.x + 3, launcher.y + 3, 0});
        wall->AddComponent<engine::BoxCollider2D>()->SetSize({1, 2});

        engine::SceneObject* shooterObject = harness.Create("Shooter");
        shooter = shooterObject->AddComponent<Shooter>();
        shooter->DotPrefab = engine::MakeTemplate(
            "Dot", [](engine::SceneObject& o) { o.AddComponent<engine::SpriteRenderer>(); });
        shooter->GameScreen = shooterObject->AddComponent<OpenScreen>();
        shooter->PlayerBubbles = bubbles;
        shooter->PrimaryBubblePivot = pivot;
        bubbles->Shooter = shooter;
    }

    Shooter* shooter = nullptr;
};

TEST_F(ShooterReleaseTest, ReleaseOfTheAimShootsTheWaitingBubbleAlongIt) {
    Begin(5);
    // The set-up moved the shooter onto the launcher.
    ExpectAt(shooter->GetSceneObject(), launcher);
    ColorBubble* waiting = Waiting();
    ASSERT_NE(waiting, nullptr);

    shooter->HandleTouchDown();
    // Up and to the right, at the wall.
    shooter->HandleTouchMove({(launcher.x + 3) * 100 + 360, (launcher.y + 3) * 100 + 640});
    ASSERT_TRUE(shooter->HitDetected());
    EXPECT_NEAR(shooter->HitPoint().x, launcher.x + 2.5f, 1e-3f);  // the wall's face
    // Read before the release, so the comparison does not depend on what the shooter keeps
    // afterwards.
    const engine::Vec2 aimed = shooter->ShootDir();
    shooter->HandleTouchUp();

    EXPECT_EQ(bubbles->LastShotBubble(), waiting);
    EXPECT_TRUE(waiting->IsShooting());
    EXPECT_EQ(bubbles->LastShotDir(), (engine::Vec3{aimed.x, aimed.y, 0}));
    EXPECT_EQ(Count(), "4");
    EXPECT_EQ(bubbles->CurrentBubble(), nullptr);
}

}  // namespace
}  // namespace game::testing
