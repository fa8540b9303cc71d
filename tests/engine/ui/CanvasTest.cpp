/*
 * Checks how a canvas gets its size and scale, first through the scaler's pure factor function and
 * then through whole frames. The canvas tests set the screen size, build a canvas, step once so
 * that the layout is brought up to date, and compare its size in its own units with its corners in
 * world space. A camera canvas is measured against the camera's view instead of the screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {
namespace {

TEST(CanvasScaler, FactorComparesTheScreenWithTheReference) {
    struct Case {
        const char* name;
        CanvasScaleMode mode;
        ScreenMatchMode match;
        float matchWidthOrHeight;
        Vec2 screen;
        float expected;
    };
    // The two candidate factors are 720 / 1080 = 0.667 and 1600 / 1920 = 0.833. The first also
    // equals 1280 / 1920, so on the 720 x 1280 screen width and height agree.
    const float w = 720.0f / 1080, h = 1600.0f / 1920;
    // On the taller screen Expand takes the smaller factor and Shrink the larger. Halfway is the
    // geometric mean, 0.7454, which the tolerance tells apart from the plain average, 0.75. A
    // screen of zero width has no usable ratio and yields 1.
    const Case cases[] = {
        {"same aspect, width",
         CanvasScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0,
         {720, 1280},
         w},
        {"same aspect, height",
         CanvasScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         1,
         {720, 1280},
         w},
        {"taller screen, width",
         CanvasScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0,
         {720, 1600},
         w},
        {"taller screen, height",
         CanvasScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         1,
         {720, 1600},
         h},
        {"taller screen, halfway (logarithmic)",
         CanvasScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0.5f,
         {720, 1600},
         std::sqrt(w * h)},
        {"expand",
         CanvasScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::Expand,
         0,
         {720, 1600},
         w},
        {"shrink",
         CanvasScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::Shrink,
         0,
         {720, 1600},
         h},
        {"constant",
         CanvasScaleMode::ConstantPixelSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0,
         {720, 1600},
         2},
        {"degenerate screen",
         CanvasScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight,
         0,
         {0, 1600},
         1},
    };
    for (const Case& c : cases) {
        // The 2 is the constant factor; it shows up only in the ConstantPixelSize row, and the
        // other modes must ignore it.
        float f = CanvasScaler::ComputeScaleFactor(c.mode, 2, {1080, 1920}, c.match,
                                                   c.matchWidthOrHeight, c.screen);
        EXPECT_NEAR(f, c.expected, 1e-4f) << c.name;
    }
}

TEST(Canvas, OverlayCanvasCoversTheScreenInReferenceUnits) {
    Harness h;
    Screen::SetSize(720, 1280);
    RectTransform* rt = RectTransform::Create("Canvas");
    auto* scaler = rt->GetSceneObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    rt->GetSceneObject()->AddComponent<Canvas>();
    h.Step();
    EXPECT_NEAR(rt->Size().x, 1080, 1e-2f);
    EXPECT_NEAR(rt->Size().y, 1920, 1e-2f);
    // World corners of an overlay canvas are screen pixels: 1080 units times 2/3 give 720. Corner
    // 0 is the lower left and corner 2 the upper right.
    auto corners = rt->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 1e-2f);
    EXPECT_NEAR(corners[2].x, 720, 1e-2f);
    EXPECT_NEAR(corners[2].y, 1280, 1e-2f);

    // A new screen size is taken at the next frame; children anchored to a corner follow.
    RectTransform* badge = RectTransform::Create("Badge", rt);
    // Both anchors sit on the parent's upper right corner, so the badge lands on (1440, 2560) once
    // the canvas has grown.
    badge->SetAnchors({1, 1}, {1, 1});
    Screen::SetSize(1440, 2560);
    h.Step();
    EXPECT_NEAR(rt->LossyScale().x, 1440.0f / 1080, 1e-4f);
    EXPECT_NEAR(badge->Position().x, 1440, 1e-2f);
    EXPECT_NEAR(badge->Position().y, 2560, 1e-2f);
}

TEST(Canvas, CameraCanvasFillsTheCameraViewAtItsPlaneDistance) {
    Harness h;
    Screen::SetSize(720, 1280);
    SceneObject* camObject = h.Create("Camera");
    camObject->GetTransform()->SetPosition({1, 2, -10});
    auto* cam = camObject->AddComponent<Camera>();
    cam->orthographicSize = 5;

    RectTransform* rt = RectTransform::Create("Canvas");
    auto* canvas = rt->GetSceneObject()->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->planeDistance = 20;
    h.Step();
    auto c = rt->GetWorldCorners();
    Rect view = cam->WorldView();
    EXPECT_NEAR(c[0].x, view.xMin(), 1e-3f);
    EXPECT_NEAR(c[0].y, view.yMin(), 1e-3f);
    EXPECT_NEAR(c[2].x, view.xMax(), 1e-3f);
    EXPECT_NEAR(c[2].y, view.yMax(), 1e-3f);
    // The plane lies 20 in front of the camera, which stands at z = -10.
    EXPECT_NEAR(rt->Position().z, 10, 1e-4f);
    EXPECT_EQ(canvas->EventCamera(), cam);
    // Without a scaler one unit is one pixel, so the canvas keeps its height of 1280 and its scale
    // alone fits it into the view.
    EXPECT_NEAR(rt->Size().y, 1280, 1e-2f);  // still laid out in pixels
}

}  // namespace
}  // namespace engine::test
