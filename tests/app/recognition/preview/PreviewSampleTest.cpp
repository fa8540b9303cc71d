// The plain preview sample in a rendering scene whose GPU side is ready: the exact requests of
// its set-up, the picture in its raw image, its failures and its tear-down.
#include <gtest/gtest.h>

#include "app/recognition/preview/PreviewSample.h"
#include "engine/render/RenderTexture.h"
#include "preview_interface.pb.h"
#include "tests/app/recognition/preview/PreviewScene.h"

namespace {

using namespace recognition;
using namespace recognition_test::preview;
using namespace Quor::Bindings::Preview;

class PreviewSampleScene : public PreviewScene {
protected:
    void SetUp() override {
        PreviewScene::SetUp();
        // The base set-up's skip does not leave this function, so it has to be checked before the
        // GPU start-up.
        if (IsSkipped()) return;
        MakeGpuReady();
        // Drops what the GPU start-up recorded, so the exact call lists below hold only the
        // sample's own calls.
        ClearCalls();
        Logs().Clear();
    }
};

TEST_F(PreviewSampleScene, SetsUpDuringItsCreationAndShowsTheCameraInItsImage) {
    image_ = nullptr;
    PreviewSample* sample = Make<PreviewSample>();
    // Set after creation and compared again at the end: the middle half of the width must survive
    // the rendered frame, since this sample does not manage the rectangle.
    image_->uvRect = engine::Rect{0.25f, 0, 0.5f, 1};  // the scene's choice, kept

    // No frame has run since Make, so the whole set-up happened inside the creation step; the
    // profiled sample needs one frame more.
    EXPECT_EQ(Calls(), (std::vector<int>{OpenPipeline, AddPreview, StartRecording}));
    // The empty options are still sent: one field 1 of length 0.
    EXPECT_EQ(LastRequestBytes(OpenPipeline), std::string("\x0A\x00", 2));

    const std::shared_ptr<engine::RenderTexture> texture = sample->PreviewTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 1280);
    EXPECT_EQ(texture->Height(), 720);
    EXPECT_EQ(texture->DepthBits(), 0);
    EXPECT_EQ(texture->Format(), engine::RenderTextureFormat::BGRA32);
    EXPECT_TRUE(texture->enableRandomWrite);
    EXPECT_TRUE(texture->IsCreated());
    EXPECT_EQ(image_->texture, texture);
    EXPECT_EQ(sample->TargetImage(), image_);

    // Only the graph and the texture handle go on the wire.
    AddPreviewRequest expected;
    expected.set_target_graph("Quor/Pipelines/Preview");
    expected.set_texture_ptr(texture->GlName());
    // Comparing whole byte strings also catches additional fields, such as a texture width, that a
    // check of single fields would miss.
    EXPECT_EQ(LastRequestBytes(AddPreview), Serialize(expected));

    EXPECT_EQ(LastRequest<PreviewStartRequest>(StartRecording).output_hdf5_file(), OutputPath());
    EXPECT_EQ(
        CountLines(engine::LogLevel::Info,
                   "[PreviewSample] Pipeline started successfully. Saving to: " + OutputPath()),
        1);

    // The library draws the camera picture into the texture from the next render on.
    Step();
    const engine::Bitmap pixels = texture->ReadPixels();
    bool drawn = false;
    // Looks at every seventh pixel in both directions, at most 183 by 103 of the 1280 by 720, and
    // stops at the first one that is not black. Alpha is ignored because it says nothing about a
    // picture.
    for (int y = 0; y < pixels.Height() && !drawn; y += 7) {
        for (int x = 0; x < pixels.Width() && !drawn; x += 7) {
            const engine::Rgba8 p = pixels.At(x, y);
            drawn = p.r != 0 || p.g != 0 || p.b != 0;
        }
    }
    EXPECT_TRUE(drawn);
    EXPECT_EQ(image_->uvRect, (engine::Rect{0.25f, 0, 0.5f, 1}));
    // This fixture keeps no list of samples, so each test destroys its own before the base
    // tear-down counts the outstanding payloads.
    engine::Engine::DestroyImmediate(sample->GetSceneObject());
}

TEST_F(PreviewSampleScene, FindsTheImageOnItsOwnObjectFirst) {
    engine::Engine& engine = rig_.Harness().GetEngine();
    // Objects built before EndConstruction are complete when the creation step runs, so the sample
    // meets both images at once and has to choose.
    engine.BeginConstruction();
    engine::RectTransform* root = engine::RectTransform::Create("Preview Sample");
    auto* own = root->GetSceneObject()->AddComponent<engine::RawImage>();
    (void)engine::RectTransform::Create("Other", root)
        ->GetSceneObject()
        ->AddComponent<engine::RawImage>();
    auto* sample = root->GetSceneObject()->AddComponent<PreviewSample>();
    engine.EndConstruction();

    EXPECT_EQ(sample->TargetImage(), own);
    EXPECT_EQ(own->texture, sample->PreviewTexture());
    engine::Engine::DestroyImmediate(root->GetSceneObject());
}

TEST_F(PreviewSampleScene, WithoutAnActiveImageLogsTheErrorAndCreatesNothing) {
    for (const bool inactiveChild : {false, true}) {
        SCOPED_TRACE(inactiveChild ? "image on an inactive child" : "no image");
        Logs().Clear();
        ClearCalls();
        engine::Engine& engine = rig_.Harness().GetEngine();
        engine.BeginConstruction();
        engine::RectTransform* root = engine::RectTransform::Create("Preview Sample");
        if (inactiveChild) {
            engine::RectTransform* child = engine::RectTransform::Create("Hidden", root);
            (void)child->GetSceneObject()->AddComponent<engine::RawImage>();
            // Switched off before construction ends, so the sample never sees this image active.
            // It must be treated the same as no image at all.
            child->GetSceneObject()->SetActive(false);
        }
        auto* sample = root->GetSceneObject()->AddComponent<PreviewSample>();
        engine.EndConstruction();

        EXPECT_EQ(
            CountLines(engine::LogLevel::Error, "[PreviewSample] No RawImage found in children!"),
            1);
        EXPECT_TRUE(Calls().empty());
        EXPECT_FALSE(sample->HasPipeline());
        // The missing image is noticed before anything is created, so there is neither a client
        // nor a texture to release later.
        EXPECT_EQ(sample->PreviewTexture(), nullptr);
        engine::Engine::DestroyImmediate(root->GetSceneObject());
        EXPECT_TRUE(Calls().empty());  // nothing to stop
    }
}

TEST_F(PreviewSampleScene, DestroyingStopsCaptureDisposesTheClientAndReleasesTheTexture) {
    PreviewSample* sample = Make<PreviewSample>();
    const std::shared_ptr<engine::RenderTexture> texture = sample->PreviewTexture();
    ASSERT_NE(texture, nullptr);
    const int destroyedBefore = Destroyed(PreviewService);
    ClearCalls();

    // Takes the Destroy route with a frame after it, where the other tests use DestroyImmediate;
    // the clean-up must be complete by the end of that frame.
    engine::Engine::Destroy(sample->GetSceneObject());
    Step();

    EXPECT_EQ(Calls(), (std::vector<int>{StopRecording}));
    // The call list above already proves that a stop was sent, so empty bytes mean an empty
    // request and not a missing one.
    EXPECT_TRUE(LastRequestBytes(StopRecording).empty());
    EXPECT_EQ(Destroyed(PreviewService) - destroyedBefore, 1);
    EXPECT_FALSE(texture->IsCreated());
}

TEST_F(PreviewSampleScene, TwoSamplesOwnTwoPipelinesAndTwoTextures) {
    PreviewSample* first = Make<PreviewSample>();
    // Make overwrites image_ with each new image, so the first one is kept here.
    engine::RawImage* firstImage = image_;
    PreviewSample* second = Make<PreviewSample>();
    EXPECT_NE(first->PreviewTexture(), second->PreviewTexture());
    EXPECT_EQ(firstImage->texture, first->PreviewTexture());
    EXPECT_EQ(image_->texture, second->PreviewTexture());
    const int destroyedBefore = Destroyed(PreviewService);
    engine::Engine::DestroyImmediate(first->GetSceneObject());
    // Exactly one context goes with the first sample, and the second sample's texture must stay
    // created.
    EXPECT_EQ(Destroyed(PreviewService) - destroyedBefore, 1);
    EXPECT_TRUE(second->PreviewTexture()->IsCreated());
    engine::Engine::DestroyImmediate(second->GetSceneObject());
}

}  // namespace
