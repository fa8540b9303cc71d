#include <gtest/gtest.h>

#include <string>

#include "AimScene.h"
#include "app/game/aiming/MagnifierPlacement.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

using AimMagnifierTest = AimScene;

TEST_F(AimMagnifierTest, OpensOverAColourBubbleAimedAtDirectly) {
    harness.Prefs().SetInt("zoom_controls", 1);
    MakeBubble({0, 2});
    Begin();
    shooter->HandleTouchDown();
    AimAt({0, 0});
    ASSERT_TRUE(MagnifierShown());
    ExpectNear(zoomCamera->GetTransform()->Position(), {0, 2, -1});
    ExpectNear(zoomImage->GetTransform()->Position(), {0, 2 + Shooter::ZoomVerticalOffset, 0});
    // The aim itself records the first hit.
    EXPECT_NEAR(shooter->HitPoint().y, 1.5f, 1e-3f);
}

TEST_F(AimMagnifierTest, OpensOverTheBubbleReachedAfterAWallBounce) {
    harness.Prefs().SetInt("zoom_controls", 1);
    MakeBubble({1, 1});
    Begin();
    shooter->HandleTouchDown();
    AimAt({1, -3});
    ASSERT_TRUE(MagnifierShown());
    ExpectNear(zoomCamera->GetTransform()->Position(), {1, 1, -1});
    EXPECT_NEAR(shooter->HitPoint().x, WallInnerX, 1e-3f);
}

TEST_F(AimMagnifierTest, StaysOffUnlessEveryConditionHolds) {
    struct Case {
        std::string name;
        int zoomControls;
        bool colorBubble;
        bool isCurrentBubble;
        bool blockerInFront;
    };
    const Case cases[] = {
        {"setting off", 0, true, false, false},
        {"not a colour bubble", 1, false, false, false},
        {"the player's own bubble", 1, true, true, false},
        // A blocker too thin to hold the second ray: the bubble behind it is not magnified.
        {"behind a magnifier blocker", 1, true, false, true},
    };
    Begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness.Prefs().SetInt("zoom_controls", c.zoomControls);
        engine::SceneObject* target = MakeBubble({0, 2}, c.colorBubble);
        bubbles->current = c.isCurrentBubble ? target : nullptr;
        engine::SceneObject* blocker =
            c.blockerInFront ? MakeBox("Blocker", "ZoomBlocker", {0, 0}, {2, 0.002f}) : nullptr;

        shooter->HandleTouchDown();
        AimAt({0, 1});
        EXPECT_FALSE(MagnifierShown());
        EXPECT_TRUE(shooter->HitDetected());  // still a valid aim

        engine::Engine::DestroyImmediate(target);
        if (blocker) engine::Engine::DestroyImmediate(blocker);
    }
}

TEST_F(AimMagnifierTest, StaysOffAfterAReleaseUntilThePointerMovesSixPixels) {
    harness.Prefs().SetInt("zoom_controls", 1);
    MakeBubble({0, 2});
    Begin();
    shooter->HandleTouchDown();
    const Vec2 release = ScreenOf({0, 0});
    shooter->HandleTouchMove(release);
    ASSERT_TRUE(MagnifierShown());

    shooter->HandleTouchUp();
    EXPECT_FALSE(MagnifierShown());
    shooter->HandleTouchMove(release + Vec2{5, 0});
    EXPECT_FALSE(MagnifierShown());
    EXPECT_TRUE(shooter->MagnifierSuppressed());
    shooter->HandleTouchMove(release + Vec2{6, 0});
    EXPECT_TRUE(MagnifierShown());
}

// The main camera of the scene: 720 x 1280 pixels, 100 pixels per unit, origin at the centre.
TEST_F(AimMagnifierTest, PlacementPrefersAboveUnlessItNeedsMoreClamping) {
    struct Case {
        std::string name;
        Vec3 target;
        float halfSize;
        Vec3 expected;
    };
    const Case cases[] = {
        {"room above", {0, 0, 0}, 64, {0, 0.85f, 0}},
        {"near the top: below", {0, 5, 0}, 64, {0, 4.15f, 0}},
        {"near the bottom: above", {0, -5.5f, 0}, 64, {0, -4.65f, 0}},
        // 549 + 16 pixels of margin clamps both candidates by 10 pixels: above wins the tie.
        {"equal clamping: above", {0, 0, 0}, 549, {0, 0.75f, 0}},
        {"near a side: clamped in x", {3.5f, 0, 0}, 64, {2.8f, 0.85f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec3 placed =
            MagnifierPlacement::Best(*camera, c.target, Shooter::ZoomVerticalOffset, 16, [&](Vec3) {
                return Vec2{c.halfSize, c.halfSize};
            });
        ExpectNear(placed, c.expected);
    }
}

TEST_F(AimMagnifierTest, ClampReportsTheSquaredPixelCorrection) {
    // 25 pixels over the top edge with 64 + 16 pixels of margin.
    const ScreenClamp clamp =
        MagnifierPlacement::ClampToScreen(*camera, {0, 5.85f, 0}, {64, 64}, 16);
    EXPECT_NEAR(clamp.correction, 625, 0.5f);
    ExpectNear(clamp.world, {0, 5.6f, 0});
    // A margin wider than half the screen is limited to the half: the centre.
    const ScreenClamp wide = MagnifierPlacement::ClampToScreen(*camera, {1, 1, 0}, {900, 900}, 16);
    ExpectNear(wide.world, {0, 0, 0});
}

TEST_F(AimMagnifierTest, ImageSizeDecidesThePlacement) {
    Begin();
    const Vec3 target{0, 4, 0};
    // Without a rectangle or sprite the image counts as 128 pixels square: it fits above.
    ExpectNear(shooter->BestMagnifierPosition(target), {0, 4.85f, 0});

    // A 300-pixel image, as a rectangle on an overlay canvas or as a sprite, does not.
    engine::SceneObject* canvasObject = harness.Create("ZoomUI");
    canvasObject->AddComponent<engine::Canvas>();
    engine::RectTransform* rect =
        engine::RectTransform::Create("ZoomImage", canvasObject->GetTransform());
    rect->SetSizeDelta({300, 300});
    engine::Canvas::ForceUpdateCanvases();
    engine::SceneObject* spriteImage = harness.Create("ZoomSprite");
    spriteImage->AddComponent<engine::SpriteRenderer>()->sprite =
        engine::Sprite::Solid(engine::Color::White(), 300, 300);

    for (engine::Transform* image :
         {static_cast<engine::Transform*>(rect), spriteImage->GetTransform()}) {
        SCOPED_TRACE(image->GetSceneObject()->Name());
        shooter->zoomImage = image;
        ExpectNear(shooter->BestMagnifierPosition(target), {0, 4 - Shooter::ZoomVerticalOffset, 0});
    }
}

}  // namespace
}  // namespace game::testing
