/*
 * Takes one pooled score label through a full showing on a stepped engine: out of the pool, shown,
 * faded, queued again, then taken a second time.
 */
#include <gtest/gtest.h>

#include "app/game/hud/HudTemplates.h"
#include "app/game/hud/ScoreText.h"
#include "app/game/systems/ObjectPool.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

TEST(ScoreText, ShowsItsNumberThenFadesAndGoesBackToItsPool) {
    engine::Harness h;
    h.GetEngine().BeginConstruction();
    auto* pool = h.Create("ScoreTextPool")->AddComponent<ObjectPool>();
    pool->Prefab = HudTemplates::ScoreTextLabel();
    h.GetEngine().EndConstruction();

    engine::SceneObject* object = pool->GetObject();
    auto* label = object->GetComponent<ScoreText>();
    ASSERT_NE(label, nullptr);
    label->Initialize(40);
    EXPECT_EQ(label->scoreText->text, "40");
    EXPECT_EQ(label->scoreTextBorder->text, "40");
    EXPECT_FLOAT_EQ(label->scoreText->GetAlpha(), 1);

    // Shown for textDuration, then both labels fade over fadeDuration and the label is queued.
    h.StepSeconds(label->textDuration - 0.05);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FLOAT_EQ(label->scoreTextBorder->GetAlpha(), 1);
    // The first 0.05 s uses up what is left of textDuration, so this lands about halfway through
    // the fade.
    h.StepSeconds(0.05 + label->fadeDuration * 0.5);
    EXPECT_LT(label->scoreText->GetAlpha(), 1);
    EXPECT_LT(label->scoreTextBorder->GetAlpha(), 1);
    ASSERT_TRUE(h.StepUntil([&] { return !object->ActiveSelf(); }, 60));
    EXPECT_EQ(pool->QueuedCount(), 1u);

    // Taken again: opaque, and the time its fade ran counts towards its next showing.
    const float carried = label->accTime;
    EXPECT_GT(carried, 0);
    EXPECT_LE(carried, label->fadeDuration + 2 * h.FrameStep());
    // Exactly one label is queued, so getting the same pointer back shows reuse rather than a new
    // instance.
    ASSERT_EQ(pool->GetObject(), object);
    EXPECT_FLOAT_EQ(label->scoreText->GetAlpha(), 1);
    EXPECT_FLOAT_EQ(label->scoreTextBorder->GetAlpha(), 1);
    // Initialize is not called for this second showing, so accTime still holds the carried time.
    // Only textDuration minus that remains, and two extra frames carry the label just past the
    // start of its fade.
    h.StepSeconds(label->textDuration - carried + 2 * h.FrameStep());
    EXPECT_LT(label->scoreTextBorder->GetAlpha(), 1);
}

}  // namespace
}  // namespace game
