/*
 * Sets up and tears down a rendered scene for each test and turns world points into pixel colours.
 * SetUp creates the harness, fixes the logical screen size, opens an offscreen context, points the
 * renderer at its target and then adds the main camera. Tests add sprites or cameras, call Frame()
 * to step once and read the result, and pass that bitmap to At().
 */
#pragma once
// A harness scene drawn offscreen: a 72 x 128 screen, one orthographic camera at the origin, and
// helpers to make sprites and read the pixel under a world point.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "tests/engine/render/Offscreen.h"

namespace engine::test {

class SceneRenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 72, kHeight = 128;

    void SetUp() override {
        harness_ = std::make_unique<Harness>();
        Screen::SetSize(kWidth, kHeight);
        context_ = OffscreenContext::Create(kWidth, kHeight);
        // A failed assertion here leaves SetUp before camera_ is assigned.
        ASSERT_NE(context_, nullptr);
        Renderer::Of(harness_->GetEngine()).SetScreenTarget(context_->Target());
        camera_ = MakeCamera("Main Camera", 0, {0, 0, 1, 1}, {0, 0, 1, 1});
    }
    void TearDown() override {
        // The scene goes first, while the context it was drawn with still exists. The raw camera
        // and sprite pointers are stale from here until SetUp runs again.
        harness_.reset();
        context_.reset();
    }

    Camera* MakeCamera(const char* name, float depth, Rect viewport, Color background) {
        SceneObject* o = harness_->Create(name);
        o->GetTransform()->SetPosition({0, 0, -10});
        auto* cam = o->AddComponent<Camera>();
        // Half the view height: 10 units over 128 pixels is 12.8 pixels a unit, and the view is
        // 5.625 units wide.
        cam->orthographicSize = 5;
        cam->depth = depth;
        cam->viewportRect = viewport;
        cam->backgroundColor = background;
        return cam;
    }

    // A one-unit square sprite of one colour.
    SpriteRenderer* MakeSprite(const char* name, Vec3 position, Color color, Vec2 size = {1, 1}) {
        SceneObject* o = harness_->Create(name);
        o->GetTransform()->SetPosition(position);
        o->GetTransform()->SetLocalScale({size.x, size.y, 1});
        auto* r = o->AddComponent<SpriteRenderer>();
        // Four pixels at 4 pixels a unit make one unit, so the scale set above is the sprite's
        // size in units. The texture is white so that the tint alone decides the colour.
        r->sprite = Sprite::Solid(Color::White(), 4, 4, {0.5f, 0.5f}, 4);
        r->color = color;
        return r;
    }

    Bitmap Frame() {
        harness_->Step();
        return context_->ReadPixels();
    }

    Rgba8 At(const Bitmap& frame, Vec2 world) const {
        // Gives logical screen pixels, cut down to whole numbers: world (1, 2.8) becomes (48.8,
        // 99.84) and reads pixel (48, 99). This fits only bitmaps of the logical screen size.
        Vec3 s = camera_->WorldToScreenPoint(world);
        return frame.At(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    std::unique_ptr<Harness> harness_;
    std::unique_ptr<OffscreenContext> context_;
    Camera* camera_ = nullptr;
};

}  // namespace engine::test
