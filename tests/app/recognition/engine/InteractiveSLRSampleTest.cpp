// The interactive recognition sample over the recording library: the engine's steps under its
// own tag and defaults, its own pipeline beside the engine's, and the scene that holds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/recognition/engine/InteractiveSLRSample.h"
#include "app/recognition/engine/SlrEngine.h"
#include "app/recognition/hooks/BiNativePipelineHooks.h"
#include "app/recognition/hooks/NativePipelineHooks.h"
#include "app/recognition/sample/InteractiveSLRSampleScene.h"
#include "dynamic_slr_interface.pb.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/recognition/engine/SpyProbe.h"
#include "tests/app/recognition/hooks/RenderRig.h"

namespace {

using namespace recognition;
using namespace Quor::Bindings::DynamicSLR;
using namespace recognition_test::spy;
using Calls = std::vector<int>;

// Fixture for tests that may open the sample's pipeline, the engine's, or both. Pipeline, preview
// texture and recording state are static on each class, so they outlive the components; the
// fixture closes both classes after a test so that nothing carries over into the next.
class InteractiveSample : public ::testing::Test {
protected:
    void SetUp() override {
        ZANTH_REQUIRE_RENDERING(rig_);
        rig_.AddCamera("Main Camera");
        // GPU readiness is asked of a static function, so hooks that an earlier test made ready
        // are not set up again. The initialisers need a rendered frame after them before readiness
        // can be asserted.
        if (!NativePipelineHooks::IsGpuReady()) {
            BiNativePipelineHooks::Initialize();
            NativePipelineHooks::InitializeFacade();
            rig_.Harness().Step();
            ASSERT_TRUE(NativePipelineHooks::IsGpuReady());
        }
        // Records start empty here, after the possible hook frame, because the tests compare exact
        // call lists and line counts.
        ClearCalls();
        rig_.Harness().Logs().Clear();
    }
    void TearDown() override {
        InteractiveSLRSample::CloseForGood();
        SlrEngine::CloseForGood();
        // Counted after both closes, so a reply payload still held by either class fails the test
        // that left it.
        EXPECT_EQ(OutstandingPayloads(), 0);
    }

    // Works for both classes because each has the fields previewImage and resultText. The
    // component does its set-up on the next frame, so a test can still change its fields after
    // this returns.
    template <class T>
    T* Make(bool withImage = true) {
        engine::RectTransform* root = engine::RectTransform::Create("Recogniser");
        auto* component = root->GetSceneObject()->AddComponent<T>();
        if (withImage) {
            component->previewImage = engine::RectTransform::Create("Preview", root)
                                          ->GetSceneObject()
                                          ->AddComponent<engine::RawImage>();
            component->resultText = engine::RectTransform::Create("Result", root)
                                        ->GetSceneObject()
                                        ->AddComponent<engine::Label>();
        }
        return component;
    }

    engine::LogCapture& Logs() { return rig_.Harness().Logs(); }

    recognition_test::RenderRig rig_;
};

TEST_F(InteractiveSample, RunsTheEnginesStepsUnderItsOwnTagWithPoseAndTapsOn) {
    InteractiveSLRSample* sample = Make<InteractiveSLRSample>();
    EXPECT_TRUE(sample->drawPose);
    EXPECT_TRUE(sample->tapToTrigger);
    EXPECT_EQ(sample->topK, 5);
    EXPECT_EQ(sample->Signs(),
              (std::vector<std::string>{"yellow", "red", "owl", "dad", "elephant"}));
    rig_.Harness().Step();

    // The whole list is compared, so an extra, missing or reordered call fails: the texture is
    // added to an opened pipeline, then capture starts with a cleared buffer, and the words go
    // last.
    EXPECT_EQ(Methods(), (Calls{Open, Add, Start, Clear, Vocab}));
    const auto open = LastRequest<DynamicSLROpenRequest>(Open);
    // Presence is checked apart from the value, since reading an unset field would also return the
    // schema's default of true.
    EXPECT_TRUE(open.options().overlay().has_draw_pose());
    EXPECT_TRUE(open.options().overlay().draw_pose());
    EXPECT_EQ(Logs().Count("[InteractiveSLRSample] Initializing Dynamic SLR Pipeline..."), 1);
    EXPECT_EQ(Logs().Count("[InteractiveSLRSample] Pipeline successfully started and vocabulary "
                           "subset applied."),
              1);
    EXPECT_EQ(Logs().Count("[SlrEngine]"), 0);
    EXPECT_TRUE(InteractiveSLRSample::HasPipeline());
    EXPECT_FALSE(SlrEngine::HasPipeline()) << "the engine's process state is untouched";

    ClearCalls();
    // The lambda is called on the spot, so the reply is complete and queued before the click that
    // consumes it.
    ReplyNext(Trigger, [] {
        DynamicSLRRecognitionResponse reply;
        reply.set_success(true);
        auto* owl = reply.add_classifications();
        owl->set_label("owl");
        owl->set_score(0.5f);
        return reply;
    }());
    rig_.Harness().Click({10, 10});
    EXPECT_EQ(Methods(), (Calls{Trigger, Clear}));
    EXPECT_EQ(Logs().Count("[InteractiveSLRSample] Screen tapped! Triggering recognition..."), 1);
    // The score is printed with two decimals, so 0.5 appears as 0.50.
    EXPECT_EQ(sample->resultText->text, "Sign: owl (Score: 0.50)");

    ReplyNext(Trigger, DynamicSLRRecognitionResponse());  // success false
    rig_.Harness().Click({10, 10});
    // The default reply has no error text, so the line ends right after the colon and space.
    EXPECT_EQ(Logs().Count("[InteractiveSLRSample] recognition FAILED: "), 1);
    EXPECT_EQ(sample->resultText->text, "Error recognizing");
}

TEST_F(InteractiveSample, WithoutAPreviewImageItNeverSetsUpAndATapDoesNothing) {
    InteractiveSLRSample* sample = Make<InteractiveSLRSample>(/*withImage=*/false);
    rig_.Harness().Step();
    EXPECT_EQ(Logs().Count("[InteractiveSLRSample] Please assign a RawImage to display the camera "
                           "preview."),
              1);
    // Taps are on by default in the sample, so this click would reach the library if set-up had
    // gone ahead.
    rig_.Harness().Click({10, 10});
    EXPECT_TRUE(Methods().empty());
    EXPECT_EQ(sample->TriggerRecognizer(), std::nullopt);
    // One line after a click and a direct call: the direct call logs the warning, and the tap must
    // not add a second one.
    EXPECT_EQ(Logs().Count("[InteractiveSLRSample] trigger ignored: pipeline=null ready=False"), 1);
}

TEST_F(InteractiveSample, ASampleAndAnEngineOpenTwoPipelinesAndKeepToTheirOwn) {
    SlrEngine* slr = Make<SlrEngine>();
    InteractiveSLRSample* sample = Make<InteractiveSLRSample>();
    sample->tapToTrigger = false;
    rig_.Harness().Step();
    const std::vector<int> methods = Methods();
    // Opens are counted instead of comparing the full list, so the test does not depend on how the
    // two set-ups interleave within the frame.
    EXPECT_EQ(std::count(methods.begin(), methods.end(), Open), 2);
    const std::vector<void*> opened = Contexts();
    // Contexts repeat across calls, so the set reduces them to the distinct ones: one for each
    // class.
    ASSERT_EQ(std::set<void*>(opened.begin(), opened.end()).size(), 2u);
    ASSERT_NE(SlrEngine::PreviewTexture(), nullptr);
    ASSERT_NE(InteractiveSLRSample::PreviewTexture(), nullptr);
    EXPECT_NE(SlrEngine::PreviewTexture(), InteractiveSLRSample::PreviewTexture());
    EXPECT_NE(SlrEngine::PreviewTexture()->GlName(),
              InteractiveSLRSample::PreviewTexture()->GlName());

    // Runs an action and returns the one pipeline context its calls used. An action that calls
    // nothing, or that touches two contexts, fails here; the empty case returns null because
    // front() on an empty vector is undefined.
    auto contextOf = [](auto action) {
        ClearCalls();
        action();
        const std::vector<void*> used = Contexts();
        EXPECT_FALSE(used.empty());
        EXPECT_EQ(std::set<void*>(used.begin(), used.end()).size(), 1u);
        return used.empty() ? nullptr : used.front();
    };
    // After set-up a change of signs is sent at once, which makes it a simple way to learn each
    // component's context.
    void* engineContext = contextOf([&] { slr->SetSigns({"zanth:cat"}); });
    void* sampleContext = contextOf([&] { sample->SetSigns({"zanth:dog"}); });
    EXPECT_NE(engineContext, sampleContext);
    EXPECT_EQ(contextOf([&] { (void)sample->TriggerRecognizer(); }), sampleContext);
    EXPECT_EQ(contextOf([&] { slr->SetEnabled(false); }), engineContext);
    // Switching the engine off suspended its own capture, while the sample's recording flag stayed
    // as it was.
    EXPECT_TRUE(InteractiveSLRSample::IsRecording());
    EXPECT_FALSE(SlrEngine::IsRecording());

    // The counter is compared by difference, so contexts destroyed earlier do not matter. TearDown
    // closes the sample a second time, so closing has to tolerate having no pipeline.
    const int destroyed = Destroyed();
    InteractiveSLRSample::CloseForGood();
    EXPECT_EQ(Destroyed() - destroyed, 1);
    EXPECT_TRUE(SlrEngine::HasPipeline());
}

TEST_F(InteractiveSample, ItsSceneShowsThePreviewAndEachTapsOutcome) {
    engine::Harness& harness = rig_.Harness();
    harness.RegisterScene(InteractiveSLRSampleScene::SceneName, &InteractiveSLRSampleScene::Build);
    harness.LoadScene(InteractiveSLRSampleScene::SceneName);
    // Loading builds the objects; the sample opens its pipeline on the frame after that.
    harness.Step();
    auto* sample = engine::Engine::FindObjectOfType<InteractiveSLRSample>();
    ASSERT_NE(sample, nullptr);
    ASSERT_TRUE(InteractiveSLRSample::HasPipeline());
    EXPECT_EQ(sample->previewImage->texture, InteractiveSLRSample::PreviewTexture());
    // Set-up leaves the label alone, so the prompt stays until the first tap replaces it.
    EXPECT_EQ(sample->resultText->text, InteractiveSLRSampleScene::PromptText);
    harness.Click({36, 64});
    EXPECT_TRUE(sample->resultText->text.starts_with("Sign: ")) << sample->resultText->text;
}

}  // namespace
