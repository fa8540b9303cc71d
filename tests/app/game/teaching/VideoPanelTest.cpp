// The sign-video panel's parts on their own: the 16:9 scaler, the panel switching itself off
// outside sign-video levels, and a sign without a clip.
#include <gtest/gtest.h>

#include "app/game/teaching/StoredLevel.h"
#include "app/game/teaching/VideoScaler.h"
#include "app/game/teaching/ZanthVideoController.h"
#include "engine/core/SceneObject.h"
#include "engine/media/MediaResources.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"

namespace game::testing {
namespace {

// Each test drives real components through the engine harness: objects are created, components
// added, then Step() lets them run before anything is checked. The controller tests first store a
// level, because the sign-video panel decides from it whether to stay active, and they observe the
// result through the panel object and the controller's player handle.
class VideoPanelTest : public ::testing::Test {
protected:
    VideoPanelTest() { engine::RegisterMediaLoaders(); }

    // A panel with its video object below it, built for the stored level.
    ZanthVideoController* BuildPanel(int level) {
        // Stored before the controller is added, so the level is in place whenever the new
        // component looks it up.
        harness.Prefs().SetInt(StoredLevel::LastSelectedLevelKey, level);
        panel = harness.Create("Panel");
        engine::SceneObject* video = harness.Create("Video", panel->GetTransform());
        // The player has to sit on the same object as the controller, which takes it from there.
        // With playOnAwake off, it is SwitchVideo that brings a clip in.
        video->AddComponent<engine::VideoPlayer>()->playOnAwake = false;
        return video->AddComponent<ZanthVideoController>();
    }

    engine::testing::Harness harness;
    // Points at the latest panel only; a further BuildPanel call replaces it.
    engine::SceneObject* panel = nullptr;
};

TEST_F(VideoPanelTest, TheScalerSetsA16To9HeightFromTheWidthOnce) {
    auto* own = engine::RectTransform::Create("Own");
    // The starting height differs from the expected one, so a scaler that did nothing would fail:
    // 320 * 9 / 16 = 180, and for the second rectangle 192 * 9 / 16 = 108.
    own->SetSizeDelta({320, 50});
    own->GetSceneObject()->AddComponent<VideoScaler>();
    auto* other = engine::RectTransform::Create("Other");
    other->SetAnchors({0, 0.5f}, {0, 0.5f});
    other->SetSizeDelta({192, 10});
    auto* byTarget = harness.Create("Scaler")->AddComponent<VideoScaler>();
    byTarget->target = other;
    auto* empty = engine::RectTransform::Create("Empty");
    empty->SetSizeDelta({0, 40});
    empty->GetSceneObject()->AddComponent<VideoScaler>();
    // Neither a target nor a rectangle of its own: the step only has to get through this.
    harness.Create("NoRect")->AddComponent<VideoScaler>();
    harness.Step();
    EXPECT_FLOAT_EQ(own->Size().y, 180);
    EXPECT_FLOAT_EQ(other->Size().y, 108);
    EXPECT_FLOAT_EQ(empty->Size().y, 40) << "no width, nothing to follow";
    // Following this width would give 640 * 9 / 16 = 360.
    own->SetSizeDelta({640, 180});
    harness.Step();
    EXPECT_FLOAT_EQ(own->Size().y, 180) << "later widths are not followed";
}

TEST_F(VideoPanelTest, OutsideSignVideoLevelsThePanelSwitchesOffAtCreation) {
    for (int level : {1, 2, 0}) {
        ZanthVideoController* video = BuildPanel(level);
        harness.Step();
        EXPECT_FALSE(panel->ActiveSelf()) << "level " << level;
        // A controller that switches its panel off leaves its player handle unset.
        EXPECT_EQ(video->vp.Get(), nullptr);
    }
    // The counter-case: the same construction with level 3 stays on, so the level alone makes the
    // difference.
    ZanthVideoController* video = BuildPanel(3);
    harness.Step();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(video->vp.Get(), video->GetComponent<engine::VideoPlayer>());
}

TEST_F(VideoPanelTest, ASignWithoutAClipLeavesThePlayerShowingNothingUntilTheNext) {
    ZanthVideoController* video = BuildPanel(3);
    harness.Step();
    video->SwitchVideo("apple");
    harness.Step(3);
    ASSERT_NE(video->vp->clip, nullptr);
    EXPECT_GE(video->vp->Frame(), 0);
    video->SwitchVideo("nosuchsign");
    harness.Step(3);
    EXPECT_EQ(video->vp->clip, nullptr);
    // Frame -1 and an empty picture show that nothing of the apple clip lingers after an unknown
    // sign.
    EXPECT_EQ(video->vp->Frame(), -1);
    EXPECT_TRUE(video->vp->CurrentFrame().IsEmpty());
    video->SwitchVideo("milk");
    harness.Step(3);
    // Asserted rather than expected, because the next line dereferences the clip.
    ASSERT_NE(video->vp->clip, nullptr);
    EXPECT_EQ(video->vp->clip->Name(), "milk");
}

}  // namespace
}  // namespace game::testing
