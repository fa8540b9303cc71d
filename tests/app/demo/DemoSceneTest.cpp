/*
 * Loads the demo scene without a display and clicks in it, checking that a press on the button
 * changes the caption and a press elsewhere doesn't.
 */
#include <gtest/gtest.h>

#include "app/demo/DemoScene.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Label.h"

using namespace engine;

TEST(DemoScene, TheButtonCountsClicksAndTheSceneRunsHeadless) {
    Harness h;
    Screen::SetSize(720, 1280);
    demo::RegisterDemoScene(h.GetEngine().Scenes());
    ASSERT_NE(h.LoadScene(demo::kDemoSceneName), nullptr);
    h.Step(3);
    SceneObject* caption = SceneObject::Find("Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetComponent<Label>()->text, "Tap me");
    // Click positions count up from the bottom: on a screen 1280 high, y 760 lies 520 below the
    // top.
    h.Click({540, 760});  // the button's centre, 520 px from the top
    h.Step(2);
    EXPECT_EQ(caption->GetComponent<Label>()->text, "Tapped 1");
    h.Click({540, 200});  // the empty world below the canvas widgets
    h.Step(2);
    EXPECT_EQ(caption->GetComponent<Label>()->text, "Tapped 1");
    EXPECT_FALSE(h.Logs().Contains(LogLevel::Error, ""));
}
