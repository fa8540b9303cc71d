// Frames whose picture would not change are not drawn; every change that shows is drawn on the
// next frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/SceneRender.h"

namespace engine::test {
namespace {

// Checks when the renderer draws a frame and when it leaves the last picture standing. The tests
// share one scene, a blue two-unit sprite on a black background, and read the outcome from the
// frame statistics and from pixels. The usual course is to draw once, settle until frames are
// skipped, make one change, then step and look again. Settling first matters, because otherwise a
// drawn frame could be due to scene setup and not to the change under test.
class RedrawTest : public SceneRenderTest {
protected:
    void SetUp() override {
        SceneRenderTest::SetUp();
        sprite_ = MakeSprite("Sprite", {0, 0, 0}, {0, 0, 1, 1}, {2, 2});
        camera_->backgroundColor = {0, 0, 0, 1};
    }
    [[nodiscard]] Renderer::FrameStats Stats() {
        return Renderer::Of(harness_->GetEngine()).LastFrame();
    }
    // Steps until the screen has settled, so the next frame has nothing new to show.
    void Settle() {
        // A fatal assertion in a helper returns from the helper alone, so a test whose screen
        // never settles is marked failed but still runs its remaining lines.
        harness_->Step(3);
        ASSERT_FALSE(Stats().drawn) << "a frame with nothing changed was drawn";
    }
    SpriteRenderer* sprite_ = nullptr;
};

TEST_F(RedrawTest, AnIdleScreenIssuesNoDrawsAndKeepsItsPicture) {
    EXPECT_TRUE(Near(At(Frame(), {0, 0}), kBlue));
    EXPECT_TRUE(Stats().drawn);
    EXPECT_GT(Stats().drawCalls, 0);
    for (int i = 0; i < 5; ++i) {
        // Nothing is drawn in this step, so the pixels read back are those left in the target by
        // the first frame.
        Bitmap frame = Frame();
        EXPECT_FALSE(Stats().drawn);
        EXPECT_EQ(Stats().drawCalls, 0);
        // The cameras still see their drawables; only the GL work is left out.
        EXPECT_EQ(Stats().camerasDrawn, 1);
        EXPECT_EQ(Stats().drawablesDrawn, 1);
        EXPECT_TRUE(Near(At(frame, {0, 0}), kBlue));
    }
}

TEST_F(RedrawTest, ASpriteColourChangedOnAnIdleScreenShowsOnTheNextFrame) {
    Frame();
    Settle();
    sprite_->color = {1, 0, 0, 1};
    Bitmap frame = Frame();
    EXPECT_TRUE(Stats().drawn);
    EXPECT_TRUE(Near(At(frame, {0, 0}), kRed));
}

TEST_F(RedrawTest, EveryVisibleChangeIsDrawnOnTheNextFrame) {
    auto texture = std::make_shared<Texture2D>(Bitmap(4, 4, {0, 0, 255, 255}));
    // Probes are screen pixels: the camera shows 12.8 pixels a unit, the origin at (36, 64).
    struct Case {
        const char* name;
        std::function<void()> change;
        int x, y;
        Rgba8 expected;
    };
    // The changes capture the fixture by reference and look up sprite_ and camera_ when called, so
    // they act on the scene rebuilt for their case and not on the one that existed when the table
    // was made.
    const Case cases[] = {
        {"transform moved",
         [&] {
             // The sprite is 25.6 pixels wide. At the origin it covers x 23.2 to 48.8; moved two
             // units right it covers 48.8 to 74.4, which takes in the probe at 60.
             sprite_->GetTransform()->SetPosition({2, 0, 0});
         },
         60, 64, kBlue},
        {"sprite swapped",
         [&] {
             sprite_->sprite = Sprite::Solid({1, 0, 0, 1}, 4, 4, {0.5f, 0.5f}, 4);
         },
         36, 64, kBlack},  // red tinted blue
        {"sprite texture pixels",
         [&] {
             sprite_->color = Color::White();
             sprite_->sprite = Sprite::Create(texture, {0.5f, 0.5f}, 2);
             // The new sprite is drawn and the screen goes idle again before the texture is
             // written, so the pixel writes are the one change left to cause the final draw.
             Frame();
             harness_->Step(2);
             for (int y = 0; y < 4; ++y)
                 for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, {0, 1, 0, 1});
         },
         36, 64, kGreen},
        {"object deactivated", [&] { sprite_->GetSceneObject()->SetActive(false); }, 36, 64,
         kBlack},
        {"renderer disabled", [&] { sprite_->SetEnabled(false); }, 36, 64, kBlack},
        {"object destroyed", [&] { Engine::DestroyImmediate(sprite_->GetSceneObject()); }, 36, 64,
         kBlack},
        {"camera moved",
         [&] {
             // Moving the camera 1.5 units left shifts the picture 19.2 pixels right, so the
             // sprite covers x 42.4 to 68 and reaches the probe at 64.
             camera_->GetTransform()->SetPosition({-1.5f, 0, -10});
         },
         64, 64, kBlue},
        {"camera zoomed", [&] { camera_->orthographicSize = 1; }, 36, 120, kBlue},
        {"camera background",
         [&] {
             camera_->backgroundColor = {0, 1, 0, 1};
         },
         5, 5, kGreen},
        {"sorting order",
         [&] {
             // The red sprite starts beneath the blue one, at -1 against 0. It is drawn and
             // settled first, so that dropping the blue one to -2 is the only change left to show.
             MakeSprite("Under", {0, 0, 0}, {1, 0, 0, 1}, {2, 2})->sortingOrder = -1;
             Frame();
             harness_->Step(2);
             sprite_->sortingOrder = -2;
         },
         36, 64, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp once, so each case tears that scene down before
        // building its own. The last scene is left for the framework's own TearDown.
        TearDown();
        SetUp();
        Frame();
        Settle();
        // Shows that the probe does not have the expected colour beforehand, so a match after the
        // change cannot come from the old picture.
        EXPECT_FALSE(Near(context_->ReadPixels().At(c.x, c.y), c.expected)) << "shown already";
        c.change();
        Bitmap frame = Frame();
        EXPECT_TRUE(Stats().drawn);
        EXPECT_TRUE(Near(frame.At(c.x, c.y), c.expected));
    }
}

TEST_F(RedrawTest, MovingParticlesAreDrawnEachFrameAndTheirEndOnce) {
    SceneObject* o = harness_->Create("Sparks");
    auto* particles = o->AddComponent<ParticleSystem>();
    // Stopping and clearing leaves the system with no particles and no emission of its own, which
    // lets the screen settle before the explicit Emit.
    particles->Stop();
    particles->Clear();
    Frame();
    Settle();
    particles->Emit(5);
    for (int i = 0; i < 3; ++i) {
        harness_->Step();
        EXPECT_TRUE(Stats().drawn);
    }
    // Removing the particles is a visible change too: one more frame has to be drawn to wipe them
    // off, and the frame after that is idle again.
    particles->Clear();
    harness_->Step();
    EXPECT_TRUE(Stats().drawn);
    harness_->Step();
    EXPECT_FALSE(Stats().drawn);
}

TEST_F(RedrawTest, FramesAreDrawnAgainAfterTheScreenIsInvalidatedOrReplaced) {
    Renderer& renderer = Renderer::Of(harness_->GetEngine());
    Frame();
    Settle();
    // Invalidate forces a single frame: the next step draws although nothing in the scene changed,
    // and the one after is skipped.
    renderer.Invalidate();
    harness_->Step();
    EXPECT_TRUE(Stats().drawn);
    harness_->Step();
    EXPECT_FALSE(Stats().drawn);

    // A fresh target holds nothing yet.
    auto other = std::make_shared<RenderTexture>(kWidth, kHeight);
    renderer.SetScreenTarget(other);
    harness_->Step();
    EXPECT_TRUE(Stats().drawn);
    EXPECT_TRUE(Near(At(other->ReadPixels(), {0, 0}), kBlue));
    // Going back to the first target also forces a draw, even though that target still holds an
    // earlier picture of the same scene.
    renderer.SetScreenTarget(context_->Target());
    harness_->Step();
    EXPECT_TRUE(Stats().drawn);
}

TEST_F(RedrawTest, CamerasWithNativeWorkAndHandedOutTexturesDrawEveryFrame) {
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    auto handedOut = std::make_shared<Texture2D>(Bitmap(4, 4, {255, 255, 255, 255}));
    const Case cases[] = {
        {"postRender subscriber", [&] { camera_->postRender.Subscribe([](Camera*) {}); }},
        {"command buffer",
         [&] {
             camera_->AddCommandBuffer(CameraEvent::AfterEverything,
                                       std::make_shared<CommandBuffer>());
         }},
        {"texture handed to native code",
         [&] {
             sprite_->sprite = Sprite::Create(handedOut, {0.5f, 0.5f}, 4);
             (void)handedOut->GetNativeTexturePtr();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Frame();
        Settle();
        c.make();
        // The change made by the case could by itself explain the first drawn frame. The second
        // and third show that drawing goes on with nothing further changed.
        for (int i = 0; i < 3; ++i) {
            harness_->Step();
            EXPECT_TRUE(Stats().drawn);
        }
    }
}

TEST_F(RedrawTest, ACameraCallbackSeesItsCameraDrawnAndTheOverallCallbackRunsOnIdleFrames) {
    Frame();
    Settle();
    int anyCalls = 0;
    // This subscription is for any camera and does not force drawing, unlike one on a camera's own
    // postRender. With one camera, three idle steps give three calls.
    ScopedSubscription<Camera*> any(Camera::OnPostRenderAny(), [&](Camera*) { ++anyCalls; });
    harness_->Step(3);
    EXPECT_EQ(anyCalls, 3);
    EXPECT_FALSE(Stats().drawn);

    Rgba8 seen{};
    camera_->postRender.Subscribe([&](Camera*) {
        // Reads the screen from inside the callback, so green here means the camera's new picture
        // was already in the target when its callback ran.
        seen = At(Renderer::Of(harness_->GetEngine()).ReadScreen(), {0, 0});
    });
    sprite_->color = {0, 1, 0, 1};
    harness_->Step();
    EXPECT_TRUE(Near(seen, kGreen));
}

}  // namespace
}  // namespace engine::test
