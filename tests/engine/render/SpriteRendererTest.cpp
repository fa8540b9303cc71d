/*
 * Follows a sprite's visibility as cameras, position, layer and active state change, without
 * drawing anything. A probe component on the sprite's object records the hooks it receives, and
 * each test steps the harness and then takes the recorded names. Moves and camera changes are
 * judged during a step, while switching the sprite off reports at once. The last test checks the
 * bounds, which can be read without a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

// Notes the visibility hooks its object receives.
class VisibilityProbe : public Component {
public:
    // Hook names in the order they arrived since the last Take().
    std::vector<std::string> events;
    void OnBecameVisible() override { events.push_back("visible"); }
    void OnBecameInvisible() override { events.push_back("invisible"); }
};

// No graphics context: the renderer only tracks visibility.
class SpriteVisibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject* camObject = harness_.Create("Camera");
        camObject->GetTransform()->SetPosition({0, 0, -10});
        camera_ = camObject->AddComponent<Camera>();
        camera_->orthographicSize = 5;  // 720 x 1280: the view is x -2.8125..2.8125, y -5..5
        SceneObject* o = harness_.Create("Bubble");
        renderer_ = o->AddComponent<SpriteRenderer>();
        renderer_->sprite = Sprite::Solid(Color::White(), 100, 100);  // one unit
        probe_ = o->AddComponent<VisibilityProbe>();
    }
    void MoveTo(Vec3 p) { renderer_->GetTransform()->SetPosition(p); }
    // Empties the list as it returns it, so each expectation covers only the hooks received since
    // the previous call.
    std::vector<std::string> Take() { return std::exchange(probe_->events, {}); }

    Harness harness_;
    Camera* camera_ = nullptr;
    SpriteRenderer* renderer_ = nullptr;
    VisibilityProbe* probe_ = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(SpriteVisibilityTest, HooksFireOnChangesOnly) {
    int raisedVisible = 0;
    renderer_->becameVisible.Subscribe([&] { ++raisedVisible; });
    // Three steps with the sprite in view all the time give one event, not three.
    harness_.Step(3);
    EXPECT_EQ(Take(), Names{"visible"});
    EXPECT_TRUE(renderer_->IsVisible());
    EXPECT_EQ(raisedVisible, 1);

    MoveTo({3.2f, 0, 0});  // its left edge 2.7 is still inside the view
    harness_.Step();
    EXPECT_EQ(Take(), Names{});
    // The left edge is now 3.4 - 0.5 = 2.9, past the view's edge at 2.8125. The second step shows
    // that staying outside is not reported again.
    MoveTo({3.4f, 0, 0});
    harness_.Step(2);
    EXPECT_EQ(Take(), Names{"invisible"});
    EXPECT_FALSE(renderer_->IsVisible());
    // The centre is below the view, but the top edge at -4.9 is above its lower limit of -5, so a
    // partly visible sprite counts as visible.
    MoveTo({0, -5.4f, 0});
    harness_.Step();
    EXPECT_EQ(Take(), Names{"visible"});
}

TEST_F(SpriteVisibilityTest, SwitchingOffWhileSeenReportsInvisible) {
    harness_.Step();
    (void)Take();
    renderer_->SetEnabled(false);
    // Checked before any step: disabling reports straight away, and the step that follows must not
    // report it a second time. Enabling again is noticed only once a frame has run.
    EXPECT_EQ(Take(), Names{"invisible"});
    harness_.Step();
    EXPECT_EQ(Take(), Names{});
    renderer_->SetEnabled(true);
    harness_.Step();
    EXPECT_EQ(Take(), Names{"visible"});
    renderer_->GetSceneObject()->SetActive(false);  // a pooled bubble
    EXPECT_EQ(Take(), Names{"invisible"});
}

TEST_F(SpriteVisibilityTest, OnlyCamerasThatDrawItsLayerSeeIt) {
    renderer_->GetSceneObject()->SetLayer(9);
    camera_->cullingMask = ~(1 << 9);
    harness_.Step();
    // The sprite is in the camera's view but on a layer its mask leaves out, and it starts unseen,
    // so no hook fires at all.
    EXPECT_EQ(Take(), Names{});
    SceneObject* other = harness_.Create("Other camera");
    other->GetTransform()->SetPosition({0, 0, -10});
    Camera* second = other->AddComponent<Camera>();
    second->cullingMask = 1 << 9;
    harness_.Step();
    EXPECT_EQ(Take(), Names{"visible"});
    other->SetActive(false);  // the last camera that saw it
    // Unlike switching off the sprite itself, losing the camera is tested after a further step.
    harness_.Step();
    EXPECT_EQ(Take(), Names{"invisible"});
}

TEST_F(SpriteVisibilityTest, BoundsCoverTheTransformedSprite) {
    MoveTo({1, 2, 3});
    renderer_->GetTransform()->SetLocalScale({2, 4, 1});
    Bounds b = renderer_->GetBounds();
    EXPECT_EQ(b.center, Vec3(1, 2, 3));
    // Extents are half sizes: a one-unit sprite scaled by 2 and 4 gives 1 and 2, with no depth.
    EXPECT_EQ(b.extents, Vec3(1, 2, 0));
    renderer_->GetTransform()->SetRotation(90);
    b = renderer_->GetBounds();
    // A quarter turn swaps width and height. The comparison allows a small error because the
    // rotation goes through floating-point arithmetic.
    EXPECT_NEAR(b.extents.x, 2, 1e-5);
    EXPECT_NEAR(b.extents.y, 1, 1e-5);
    // With no sprite there is nothing to cover, and the extents fall to zero.
    renderer_->sprite = nullptr;
    EXPECT_EQ(renderer_->GetBounds().extents, Vec3(0, 0, 0));
}

}  // namespace
}  // namespace engine
