/*
 * Checks how a bubble drops off the board: the jump, the pull of gravity, the fade and the way
 * back to its pool. Fall starts all of it at once: it gives the body a random velocity, switches
 * the collider off, releases the cover and starts the timed fade and return. The tests then step
 * the harness to points just before and after each time limit. Pool reuse matters throughout,
 * because a fade or return left over from one use would hit the bubble in its next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/game/bubbles/Falling.h"
#include "app/game/common/GameplayConstants.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/app/game/bubbles/BubbleScene.h"

namespace game::testing {
namespace {

class FallingTest : public BubbleScene {
protected:
    // A red bubble at the origin with an ice cover attached as the factory attaches it.
    ColorBubble* CoveredBubble(engine::SceneObject** coverOut = nullptr) {
        ColorBubble* b = TakeColor(ColorBubbleType::Red, {0, 0});
        engine::SceneObject* cover = bubblePool->GetCoverPool(CoverType::Ice)->GetObject();
        cover->GetTransform()->SetParent(b->GetTransform());
        b->CoverType = CoverType::Ice;
        if (coverOut) *coverOut = cover;
        return b;
    }
    static engine::Rigidbody2D* Body(Bubble* b) { return b->GetComponent<engine::Rigidbody2D>(); }
    static Falling* Fall(Bubble* b) {
        auto* f = b->GetComponent<Falling>();
        f->Fall();
        return f;
    }
    ObjectPool* RedPool() { return bubblePool->GetColorBubblePool(ColorBubbleType::Red); }
};

// Fixed seeds make the random draws repeatable, and 20 of them are enough to see both sides. The
// sideways range applies to the size of x, so its sign is checked separately through left and
// right.
TEST_F(FallingTest, JumpsUpAndToARandomSideWithSpeedsInRange) {
    bool left = false, right = false;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        ColorBubble* b = TakeColor(ColorBubbleType::Red, {0, 0});
        Fall(b);
        const engine::Vec2 v = Body(b)->Velocity();
        EXPECT_GE(std::fabs(v.x), GameplayConstants::FallingMinXForce);
        EXPECT_LE(std::fabs(v.x), GameplayConstants::FallingMaxXForce);
        EXPECT_GE(v.y, GameplayConstants::FallingMinYForce);
        EXPECT_LE(v.y, GameplayConstants::FallingMaxYForce);
        (v.x < 0 ? left : right) = true;
        EXPECT_FALSE(b->Collider()->Enabled());
        PooledObject::ReturnToPool(b->GetSceneObject());
    }
    EXPECT_TRUE(left);
    EXPECT_TRUE(right);
}

TEST_F(FallingTest, GainsFourTimesTheWorldGravityEachFixedStep) {
    ColorBubble* b = TakeColor(ColorBubbleType::Red, {0, 0});
    Fall(b);
    const engine::Vec2 v0 = Body(b)->Velocity();
    const double t0 = harness.GetEngine().TimeData().fixedTime;
    harness.StepSeconds(0.5);
    // Measured from the engine's clock, because stepping runs whole fixed steps and may not add up
    // to exactly 0.5 s. Taking 0.5 itself could miss the narrow tolerance.
    const float elapsed = static_cast<float>(harness.GetEngine().TimeData().fixedTime - t0);
    const engine::Vec2 v = Body(b)->Velocity();
    EXPECT_NEAR(v.x, v0.x, 1e-4f);
    EXPECT_NEAR(v.y, v0.y + engine::Physics2D::Gravity().y * 4 * elapsed, 1e-3f);
    // The body moves by that velocity: it went up first and is coming down by now.
    EXPECT_GT(std::fabs(PositionOf(b).x), 0.4f);
    EXPECT_LT(v.y, 0);
}

// The fade waits 0.4 s and lasts 0.25 s. At 0.38 s the bubble is still opaque, at 0.53 s it is
// about half way through, and at 0.67 s it is gone from sight, yet it stays active until 2 s. The
// cover does not wait for any of this.
TEST_F(FallingTest, FadesOutAfterTheDelayAndGoesBackTwoSecondsLaterItsCoverAtOnce) {
    engine::SceneObject* cover = nullptr;
    ColorBubble* b = CoveredBubble(&cover);
    ObjectPool* coverPool = bubblePool->GetCoverPool(CoverType::Ice);
    engine::SpriteRenderer* visual = b->Renderer();
    Fall(b);

    EXPECT_EQ(b->CoverType, CoverType::None);
    EXPECT_FALSE(cover->ActiveSelf());
    EXPECT_EQ(cover->GetTransform()->Parent(), coverPool->GetTransform());
    EXPECT_EQ(coverPool->QueuedCount(), 1u);

    harness.StepSeconds(0.38);
    EXPECT_FLOAT_EQ(visual->GetAlpha(), 1);
    harness.StepSeconds(0.15);
    EXPECT_GT(visual->GetAlpha(), 0);
    EXPECT_LT(visual->GetAlpha(), 1);
    harness.StepSeconds(0.14);  // 0.67 s: past 0.4 + 0.25
    EXPECT_FLOAT_EQ(visual->GetAlpha(), 0);

    harness.StepSeconds(1.28);  // 1.95 s
    EXPECT_TRUE(b->GetSceneObject()->ActiveSelf());
    harness.StepSeconds(0.1);
    EXPECT_TRUE(IsQueuedIn(RedPool(), b));
    EXPECT_EQ(RedPool()->QueuedCount(), 1u);
}

// At 0.5 s the bubble is 0.1 s into its fade and its return is still pending. Going back early has
// to end both, or the bubble's next user would see it fade or vanish.
TEST_F(FallingTest, ComesOutOfItsPoolAgainWholeEvenWhenGivenBackMidFade) {
    ColorBubble* b = TakeColor(ColorBubbleType::Red, {0, 0});
    Falling* falling = Fall(b);
    harness.StepSeconds(0.5);
    RedPool()->ReturnObject(b->GetSceneObject());
    ASSERT_EQ(RedPool()->GetObject(), b->GetSceneObject());
    EXPECT_FALSE(falling->IsFalling());
    EXPECT_TRUE(b->Collider()->Enabled());
    EXPECT_FLOAT_EQ(b->Renderer()->GetAlpha(), 1);
    EXPECT_EQ(Body(b)->Velocity(), engine::Vec2(0, 0));
    // Neither the old fade nor the old return routine touches it any more.
    harness.StepSeconds(2.5);
    EXPECT_FLOAT_EQ(b->Renderer()->GetAlpha(), 1);
    EXPECT_TRUE(b->GetSceneObject()->ActiveSelf());
}

TEST_F(FallingTest, AnInactiveBubbleFallsButStaysOutOfItsPool) {
    ColorBubble* b = TakeColor(ColorBubbleType::Red, {0, 0});
    b->GetSceneObject()->SetActive(false);
    Falling* falling = Fall(b);
    EXPECT_TRUE(falling->IsFalling());
    harness.StepSeconds(3);
    // The queue count is what matters here: the bubble is inactive and still a child of its pool,
    // so IsQueuedIn would report true although it was never queued.
    EXPECT_EQ(RedPool()->QueuedCount(), 0u);
    EXPECT_EQ(b->GetTransform()->Parent(), RedPool()->GetTransform());
}

}  // namespace
}  // namespace game::testing
