/*
 * Draws the transition effects into an offscreen target and checks the pixels, where the other
 * tests only ask the overlay for numbers. SetUp connects the renderer to the offscreen context and
 * gives the scenes a plain white camera, so a pixel shows either the effect's colour or white.
 * FrameAt starts a transition and reads the frame at a given progress, which the tests save as a
 * PNG and then sample or count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/shell/flow/SceneNames.h"
#include "app/shell/flow/SceneTransitionService.h"
#include "app/shell/flow/TransitionOverlay.h"
#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "tests/app/shell/flow/FlowScenes.h"
#include "tests/engine/render/Offscreen.h"

namespace shell::test {
namespace {

namespace N = SceneNames;
using engine::Rgba8;
using engine::test::Near;

// The transition drawn offscreen over a white scene, at a phone's aspect.
class TransitionRenderTest : public FlowScenes {
protected:
    static constexpr int Width = 180, Height = 320;

    void SetUp() override {
        FlowScenes::SetUp();
        engine::Screen::SetSize(Width, Height);
        context = engine::OffscreenContext::Create(Width, Height);
        ASSERT_NE(context, nullptr);
        // The target comes from the context, so the context has to be created first, and both must
        // be in place before frames are read.
        engine::Renderer::Of(h.GetEngine()).SetScreenTarget(context->Target());
        // Every scene gets a white background camera, so the overlay is the only colour.
        for (const char* name : {N::MainMenu, N::LevelPractice})
            h.RegisterScene(name, [](engine::Scene& scene) {
                engine::SceneObject* object = scene.CreateObject("Main Camera");
                object->GetTransform()->SetPosition({0, 0, -10});
                auto* camera = object->AddComponent<engine::Camera>();
                camera->backgroundColor = engine::Color::White();
            });
        // Comes after the registration above, so that the main menu is built with the white
        // camera.
        h.LoadScene(N::MainMenu);
    }
    void TearDown() override { context.reset(); }

    // Steps until the effect has covered `progress` of its way, and reads that frame.
    engine::Bitmap FrameAt(const TransitionEffect& effect, float progress) {
        // Returns the first frame at or past `progress`, not one exactly there. With the 0.35 s
        // wipe a frame is 1/21 of the way, so asking for 0.5 can give up to about 0.55. The
        // transition is still running on return, and a test can step it further.
        SceneTransitionService& service = SceneTransitionService::Instance();
        EXPECT_TRUE(service.LoadScene(N::LevelPractice, effect));
        EXPECT_TRUE(h.StepUntil([&] { return service.Overlay()->Progress() >= progress; }));
        return context->ReadPixels();
    }
    static Rgba8 Of(engine::Color c) { return Rgba8::FromColor(c); }
    static void Save(const engine::Bitmap& frame, const std::string& name) {
        EXPECT_TRUE(frame.SavePng(std::string(ZANTH_BINARY_DIR) + "/" + name));
    }

    std::unique_ptr<engine::OffscreenContext> context;
};

// Has to equal the camera's background colour set in SetUp, because it stands for "not covered".
constexpr Rgba8 White{255, 255, 255, 255};

TEST_F(TransitionRenderTest, TheWipeHalfWayCoversTheLeftHalf) {
    SceneTransitionService& service = SceneTransitionService::Instance();
    engine::Bitmap frame = FrameAt(service.leftWipe, 0.5f);
    // Saved before the checks, so the picture is there to look at when one of them fails.
    Save(frame, "transition_left_wipe_half.png");
    const Rgba8 wipe = Of(service.leftWipe.color);
    // Rows near both ends and in the middle show that the edge is upright. The columns at 40% and
    // 60%, x = 72 and x = 108, keep away from the edge near x = 90, which may be a frame further
    // on.
    for (int y : {5, Height / 2, Height - 5}) {
        EXPECT_TRUE(Near(frame.At(5, y), wipe));
        EXPECT_TRUE(Near(frame.At(Width * 4 / 10, y), wipe));
        EXPECT_TRUE(Near(frame.At(Width * 6 / 10, y), White));
        EXPECT_TRUE(Near(frame.At(Width - 5, y), White));
    }
}

TEST_F(TransitionRenderTest, BubblesHalfWayShowBothAndCoveredShowOnlyTheEffect) {
    SceneTransitionService& service = SceneTransitionService::Instance();
    // A fixed seed gives the same bubble layout on each run, so the pixel counts can be repeated.
    service.bubbles.material->SetFloat(TransitionEffect::SeedProperty, 0.5f);
    engine::Bitmap half = FrameAt(service.bubbles, 0.5f);
    Save(half, "transition_bubbles_half.png");
    const Rgba8 bubble = Of(service.bubbles.color);
    int covered = 0, clear = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            covered += Near(half.At(x, y), bubble) ? 1 : 0;
            clear += Near(half.At(x, y), White) ? 1 : 0;
        }
    // A tenth of the 180 x 320 = 57600 pixels is 5760. Pixels near neither colour, such as blended
    // bubble edges, count in neither total, so the two need not add up to the whole.
    EXPECT_GT(covered, Width * Height / 10);
    EXPECT_GT(clear, Width * Height / 10);

    // Continues the transition begun in FrameAt up to Loading, the phase in which the screen has
    // to be fully covered.
    ASSERT_TRUE(h.StepUntil(
        [&] { return service.CurrentPhase() == SceneTransitionService::Phase::Loading; }));
    engine::Bitmap full = context->ReadPixels();
    Save(full, "transition_bubbles_covered.png");
    // Counts the misses over the whole frame instead of stopping at the first, so a failure tells
    // how large the gap is.
    int uncovered = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) uncovered += Near(full.At(x, y), bubble) ? 0 : 1;
    EXPECT_EQ(uncovered, 0);
}

}  // namespace
}  // namespace shell::test
