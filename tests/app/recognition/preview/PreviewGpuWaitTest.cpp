// The preview sample before the GPU side is ready, in a process of its own: nothing happens until
// the event, a sample destroyed before it never sets up, and the event sets up the others.
#include <gtest/gtest.h>

#include "app/recognition/preview/PreviewSample.h"
#include "tests/app/recognition/preview/PreviewScene.h"

namespace {

using namespace recognition;
using namespace recognition_test::preview;

class PreviewGpuWait : public PreviewScene {};

TEST_F(PreviewGpuWait, SetsUpAtTheGpuReadyEventUnlessDestroyedBefore) {
    ASSERT_FALSE(NativePipelineHooks::IsGpuReady());
    PreviewSample* gone = Make<PreviewSample>();
    PreviewSample* waiting = Make<PreviewSample>();
    Step(2);
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(waiting->HasPipeline());

    engine::Engine::DestroyImmediate(gone->GetSceneObject());
    EXPECT_TRUE(Calls().empty());  // nothing was set up, so nothing is stopped

    MakeGpuReady();
    EXPECT_EQ(Calls(), (std::vector<int>{OpenPipeline, AddPreview, StartRecording}));
    EXPECT_TRUE(waiting->HasPipeline());
    EXPECT_EQ(image_->texture, waiting->PreviewTexture());
    engine::Engine::DestroyImmediate(waiting->GetSceneObject());
}

}  // namespace
