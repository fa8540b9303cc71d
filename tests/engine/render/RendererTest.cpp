/*
 * Renders small scenes offscreen and compares single pixels to pin down what ends up on top and
 * what runs when. Cameras are taken by depth, sprites and particles by sorting layer, order and
 * distance, and overlay passes after the cameras by their own order. Other tests cover render
 * textures, native events, callbacks that alter the scene in mid-frame and targets larger than the
 * logical screen. Most expectations rest on overlap: two things cover the same pixel and its
 * colour tells which was drawn last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "tests/engine/render/SceneRender.h"

namespace engine::test {
namespace {

using RendererTest = SceneRenderTest;

// A higher depth draws later. At depth 1 the left camera clears its half red over the blue; at -1
// it draws first and the main camera's full-screen clear hides it. Pixel x 10 lies in the left
// half (0 to 36) and x 60 in the right.
TEST_F(RendererTest, CamerasDrawInDepthOrderIntoTheirRects) {
    struct Case {
        float leftCameraDepth;
        Rgba8 left, right;
    };
    // The main camera (depth 0) clears everything blue; a camera on the left half clears red.
    const Case cases[] = {{1, kRed, kBlue}, {-1, kBlue, kBlue}};
    camera_->backgroundColor = {0, 0, 1, 1};
    Camera* left = MakeCamera("Left", 0, {0, 0, 0.5f, 1}, {1, 0, 0, 1});
    for (const Case& c : cases) {
        left->depth = c.leftCameraDepth;
        Bitmap frame = Frame();
        EXPECT_TRUE(Near(frame.At(10, 64), c.left)) << c.leftCameraDepth;
        EXPECT_TRUE(Near(frame.At(60, 64), c.right)) << c.leftCameraDepth;
    }
}

TEST_F(RendererTest, SpritesSortByLayerThenOrderThenNearerThenLater) {
    // Layers are listed from back to front. A name that is not in the list ranks as Default, which
    // is why "Nope" with order 0 still covers Background with order 5.
    SortingLayers::Define({"Background", "Default", "Front"});
    struct Side {
        const char* layer;
        int order;
        float z;
    };
    struct Case {
        const char* name;
        Side red, green;  // red is registered first
        Rgba8 top;
    };
    const Case cases[] = {
        {"layer beats order", {"Front", 0, 0}, {"Default", 10, 0}, kRed},
        {"unknown layer sorts as Default", {"Nope", 0, 0}, {"Background", 5, 0}, kRed},
        {"order within a layer", {"Default", 2, 0}, {"Default", 1, 0}, kRed},
        {"nearer z on top", {"Default", 0, 1}, {"Default", 0, 0.5f}, kGreen},
        {"later registered on top", {"Default", 0, 0}, {"Default", 0, 0}, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer* red = MakeSprite("red", {0, 0, c.red.z}, {1, 0, 0, 1});
        SpriteRenderer* green = MakeSprite("green", {0, 0, c.green.z}, {0, 1, 0, 1});
        red->sortingLayerName = c.red.layer;
        red->sortingOrder = c.red.order;
        green->sortingLayerName = c.green.layer;
        green->sortingOrder = c.green.order;
        EXPECT_TRUE(Near(At(Frame(), {0, 0}), c.top));
        // Both sprites go before the next case, since leftovers at the same spot would take part
        // in its sorting.
        Engine::DestroyImmediate(red->GetSceneObject());
        Engine::DestroyImmediate(green->GetSceneObject());
    }
    // The layers are set through a static call and not through the harness, so the test empties
    // the list itself to keep its names from reaching later tests.
    SortingLayers::Define({});
}

TEST_F(RendererTest, SpriteFollowsItsTransformTintAndAlpha) {
    camera_->backgroundColor = {0, 0, 0, 1};
    SpriteRenderer* s = MakeSprite("s", {1, 2, 0}, {1, 1, 1, 1}, {2, 1});
    s->GetTransform()->SetRotation(90);  // 2 wide, 1 tall, turned upright: x 0.5..1.5, y 1..3
    s->color = {1, 1, 0, 1};
    Bitmap frame = Frame();
    // These two probes lie outside the unturned sprite, which would span y 1.5 to 2.5, while (1.8,
    // 2) lies inside it. Together they fail if the rotation is ignored.
    EXPECT_TRUE(Near(At(frame, {1, 2.8f}), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(At(frame, {1, 1.2f}), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(At(frame, {1.8f, 2}), kBlack));
    EXPECT_TRUE(Near(At(frame, {1, 3.3f}), kBlack));

    s->SetAlpha(0.5f);
    // Half alpha over black gives 255 * 0.5 = 127.5, so about 128 in red and green.
    EXPECT_TRUE(Near(At(Frame(), {1, 2}), {128, 128, 0, 255}));
    s->SetEnabled(false);
    EXPECT_TRUE(Near(At(Frame(), {1, 2}), kBlack));
}

TEST_F(RendererTest, CameraDrawsIntoItsRenderTexture) {
    auto rt = std::make_shared<RenderTexture>(32, 32);
    Camera* offscreen = MakeCamera("To texture", 5, {0, 0, 1, 1}, {0, 0, 1, 1});
    offscreen->targetTexture = rt;
    // The two masks split the scene: the offscreen camera draws layer 8 alone and the main camera
    // draws everything else. The red square therefore appears in the texture and not on the
    // screen.
    offscreen->cullingMask = 1 << 8;
    SpriteRenderer* onTexture = MakeSprite("on texture", {0, 0, 0}, {1, 0, 0, 1}, {2, 2});
    onTexture->GetSceneObject()->SetLayer(8);
    camera_->cullingMask = ~(1 << 8);
    camera_->backgroundColor = {0, 1, 0, 1};

    Bitmap screen = Frame();
    Bitmap texture = rt->ReadPixels();
    // Ten units span 32 pixels here, 3.2 a unit, so the square covers about 12.8 to 19.2 on both
    // axes. Pixels are read directly because At() maps through the main camera.
    EXPECT_TRUE(Near(texture.At(16, 16), kRed));  // the square at the centre
    EXPECT_TRUE(Near(texture.At(1, 1), kBlue));
    EXPECT_TRUE(Near(screen.At(36, 64), kGreen));  // the screen camera culls layer 8
}

struct Journal {
    std::vector<std::string> lines;
};
// The plugin callback is a plain function and cannot capture, so it reaches the running test's
// journal through this pointer. It must be set before a frame issues the event, and is cleared
// before the journal goes out of scope.
Journal* journal = nullptr;
void NativeEvent(int id) {
    GLint fbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fbo);
    // The " gl" suffix is added only if a context exists and a framebuffer other than 0 is bound,
    // which shows that the event ran with the camera's target in place.
    journal->lines.push_back("native " + std::to_string(id) +
                             (Graphics::HasContext() && fbo ? " gl" : ""));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);  // native code leaves GL state as it likes
    glDisable(GL_BLEND);
}

TEST_F(RendererTest, EachCameraRunsCommandBuffersThenPostRenderCallbacks) {
    Journal j;
    journal = &j;
    Camera* second = MakeCamera("Second", 1, {0, 0, 1, 1}, {0, 0, 1, 1});
    // Without a clear the second camera keeps the first one's picture and draws the sprite over
    // it, so the pixel checks cover drawing done after the native event has upset the GL state.
    second->clearFlags = CameraClearFlags::Nothing;
    auto buffer = std::make_shared<CommandBuffer>("Native GL Event");
    buffer->IssuePluginEvent(&NativeEvent, 1);
    camera_->AddCommandBuffer(CameraEvent::AfterEverything, buffer);
    second->AddCommandBuffer(CameraEvent::AfterEverything, buffer);
    auto name = [](Camera* c) { return c->ObjectName(); };
    camera_->postRender.Subscribe([&](Camera* c) { j.lines.push_back("post " + name(c)); });
    ScopedSubscription<Camera*> any(Camera::OnPostRenderAny(),
                                    [&](Camera* c) { j.lines.push_back("any " + name(c)); });
    SpriteRenderer* s = MakeSprite("s", {0, 0, 0}, {1, 0, 0, 1});

    Bitmap frame = Frame();
    // Within a camera the order is command buffer, its own postRender, then the callback for any
    // camera. The second camera has no subscriber of its own, so it adds two lines where the first
    // adds three.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"native 1 gl", "post Main Camera",
                                                 "any Main Camera", "native 1 gl", "any Second"}));
    // What the native code changed did not leak into the later drawing.
    EXPECT_TRUE(Near(At(frame, {0, 0}), kRed));
    EXPECT_TRUE(Near(At(frame, {2, 4}), {0, 0, 255, 255}));
    (void)s;
    journal = nullptr;
}

TEST_F(RendererTest, APostRenderCallbackMaySwitchOffTheNextCamera) {
    Camera* second = MakeCamera("Second", 1, {0, 0, 1, 1}, {1, 0, 0, 1});
    int secondDrawn = 0;
    second->postRender.Subscribe([&](Camera*) { ++secondDrawn; });
    // The second camera is switched off after the frame has begun but before its turn at depth 1.
    // It must then neither clear the screen red nor raise its callback.
    camera_->postRender.Subscribe([&](Camera*) { second->GetSceneObject()->SetActive(false); });
    camera_->backgroundColor = {0, 1, 0, 1};
    EXPECT_TRUE(Near(Frame().At(36, 64), kGreen));
    EXPECT_EQ(secondDrawn, 0);
}

TEST_F(RendererTest, OverlayPassesDrawOverCamerasLowestOrderFirst) {
    camera_->backgroundColor = {0, 0, 1, 1};
    Renderer& r = Renderer::Of(harness_->GetEngine());
    // In logical screen pixels: the screen is 72 x 128.
    int late = r.AddOverlayPass(
        [](QuadBatch& b) {
            b.DrawQuad(nullptr, {}, {0, 0, 36, 128}, {0, 0, 1, 1}, {1, 0, 0, 1});
        },
        5);
    int early = r.AddOverlayPass(
        [](QuadBatch& b) {
            b.DrawQuad(nullptr, {}, {0, 0, 72, 64}, {0, 0, 1, 1}, {0, 1, 0, 1});
        },
        1);
    Bitmap frame = Frame();
    EXPECT_TRUE(Near(frame.At(10, 10), kRed));
    EXPECT_TRUE(Near(frame.At(60, 10), kGreen));
    EXPECT_TRUE(Near(frame.At(60, 100), kBlue));
    // Each pass is removed by the number it was added under, uncovering what lies below: green
    // once the red pass is gone, then the camera's blue.
    r.RemoveOverlayPass(late);
    EXPECT_TRUE(Near(Frame().At(10, 10), kGreen));
    r.RemoveOverlayPass(early);
    EXPECT_TRUE(Near(Frame().At(10, 10), kBlue));
}

TEST_F(RendererTest, LogicalScreenScalesOntoALargerTarget) {
    context_ = OffscreenContext::Create(kWidth * 2, kHeight * 2);  // replaces the first one
    ASSERT_NE(context_, nullptr);
    // SetUp pointed the renderer at the first context's target, so it has to be given the new one.
    // The logical screen stays 72 x 128.
    Renderer::Of(harness_->GetEngine()).SetScreenTarget(context_->Target());
    camera_->backgroundColor = {0, 0, 0, 1};
    MakeSprite("s", {0, 0, 0}, {1, 0, 0, 1}, {2, 2});  // 2 units: 25.6 logical, 51.2 real pixels
    Bitmap frame = Frame();
    EXPECT_EQ(frame.Width(), kWidth * 2);
    // The centre is at (72, 128) and half the square is 25.6 real pixels, so an offset of 24 is
    // inside it and 28 is outside.
    EXPECT_TRUE(Near(frame.At(72 + 24, 128 + 24), kRed));
    EXPECT_TRUE(Near(frame.At(72 + 28, 128), kBlack));
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST_F(RendererTest, ParticlesDrawAsDotsSortedByTheirRenderer) {
    camera_->backgroundColor = {0, 0, 0, 1};
    SpriteRenderer* behind = MakeSprite("sprite", {2, 0, 0}, {0, 0, 1, 1}, {2, 2});
    behind->sortingOrder = 1;
    SceneObject* o = harness_->Create("Sparks");
    o->GetTransform()->SetPosition({0, 0, 0});
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    // With no speed, a long life and no fading, the single particle stays where it was emitted at
    // full colour, so the pixels do not depend on time.
    ps->startSpeed = 0;
    ps->startSize = 2;
    ps->startLifetime = 100;
    ps->fadeOut = false;
    ps->startColor = {1, 0, 0, 1};
    ps->Emit(1);
    Bitmap frame = Frame();
    EXPECT_TRUE(Near(At(frame, {0, 0}), kRed, 40));  // the dot's soft centre
    EXPECT_TRUE(Near(At(frame, {0, 1.8f}), kBlack, 10));

    // A renderer gives the particles a sprite and an order: a square above the sprite.
    SceneObject* p = ps->GetSceneObject();
    p->GetTransform()->SetPosition({1.5f, 0, 0});
    // The particle emitted at the old place is cleared and a new one is emitted after the move,
    // leaving one particle at x 1.5.
    ps->Clear();
    ps->Emit(1);
    auto* look = p->AddComponent<ParticleSystemRenderer>();
    look->sprite = Sprite::Solid(Color::White(), 4, 4, {0.5f, 0.5f}, 4);
    look->sortingOrder = 2;
    frame = Frame();
    // The square covers x 0.5 to 2.5 and the blue sprite x 1 to 3. They overlap at 1.8, where
    // order 2 beats 1 and order 0 loses to it, while 0.7 shows the square alone. That last point
    // is about 1.13 from the centre, outside a round dot of radius 1.
    EXPECT_TRUE(Near(At(frame, {1.8f, 0.8f}), kRed));  // over the blue sprite
    look->sortingOrder = 0;
    frame = Frame();
    EXPECT_TRUE(Near(At(frame, {1.8f, 0.8f}), kBlue));
    EXPECT_TRUE(Near(At(frame, {0.7f, 0.8f}), kRed));
}

}  // namespace
}  // namespace engine::test
