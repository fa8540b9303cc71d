/*
 * Checks that a leaf goes back to its pool on time with its look restored, and that its effect
 * appears where it hangs.
 */
#include <gtest/gtest.h>

#include "app/game/bubbles/Leaf.h"
#include "tests/app/game/bubbles/BubbleScene.h"

namespace game::testing {
namespace {

class LeafTest : public BubbleScene {
protected:
    Leaf* TakeLeaf() {
        engine::SceneObject* o = bubblePool->LeafPool->GetObject();
        o->GetTransform()->SetPosition({2, 4, 0});
        auto* leaf = o->GetComponent<Leaf>();
        leaf->FxPool = fxPool;
        return leaf;
    }
    static engine::Transform* Child(Leaf* leaf, int i) { return leaf->GetTransform()->GetChild(i); }
};

TEST_F(LeafTest, AReleasedLeafResetsAndGoesBackTwoSecondsAfterDestroy) {
    Leaf* leaf = TakeLeaf();
    engine::Transform* mouth = Child(leaf, 1);
    engine::SceneObject* tears = Child(leaf, 2)->GetSceneObject();
    // Changes the mouth and the tears by hand, so that the reset on the way back has something to
    // undo.
    mouth->SetLocalScale({0.3f, 0.3f, 1});
    tears->SetActive(false);

    leaf->Destroy();
    harness.StepSeconds(1.95);
    EXPECT_TRUE(leaf->GetSceneObject()->ActiveSelf());
    harness.StepSeconds(0.1);
    EXPECT_TRUE(IsQueuedIn(bubblePool->LeafPool.Get(), leaf));
    EXPECT_EQ(mouth->LocalScale(), engine::Vec3::One());
    EXPECT_TRUE(tears->ActiveSelf());

    // Out of the pool again it hangs until the next release.
    ASSERT_EQ(TakeLeaf(), leaf);
    EXPECT_FALSE(leaf->IsBeingDestroyed());
    // Longer than the 2 s delay, so a return left over from the first release would show up here.
    harness.StepSeconds(2.5);
    EXPECT_TRUE(leaf->GetSceneObject()->ActiveSelf());
}

TEST_F(LeafTest, PlaysItsEffectAtItsPosition) {
    Leaf* leaf = TakeLeaf();
    leaf->PlayParticleFx();
    auto fx = fxPool->LeafParticlePool->GetComponentsInChildren<PooledObject>();
    // The effect sits under its own pool while it plays, and exactly one is started.
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(PositionOf(fx[0]), engine::Vec3(2, 4, 0));
}

}  // namespace
}  // namespace game::testing
