/*
 * Tests a pool that queues returned copies of a template below its own scene object and activates
 * them again on request. MakePool sets a pool up, and the tests then drive it through Initialize,
 * GetObject, ReturnObject and Reset, reading the outcome from QueuedCount, the copies' active
 * state and their parents. Copies also come back through PooledObject, which holds a link to their
 * pool, and through AutoKillPooled, which returns them after a delay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game/systems/AutoKillPooled.h"
#include "app/game/systems/ObjectPool.h"
#include "app/game/systems/PooledObject.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

namespace game {
namespace {

// Counts its activations and deactivations.
class Lifecycle : public engine::Component {
public:
    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    // Without a template of the caller's own, the copies get a Lifecycle, so tests can count
    // activations. Initialize is left to the caller: a pool that never runs it starts with an
    // empty queue and makes its copies on request.
    ObjectPool* MakePool(const std::string& name, int initialSize,
                         engine::TemplateRef prefab = nullptr) {
        engine::SceneObject* o = harness.Create(name + " Pool");
        auto* pool = o->AddComponent<ObjectPool>();
        pool->Prefab = prefab ? prefab : engine::MakeTemplate(name, [](engine::SceneObject& c) {
            c.AddComponent<Lifecycle>();
        });
        pool->InitialSize = initialSize;
        return pool;
    }
    static bool IsHandedOut(const engine::SceneObject* o) { return o->ActiveInHierarchy(); }

    engine::testing::Harness harness;
};

TEST_F(ObjectPoolTest, HandsOutOldestFirstAndGrowsOnDemand) {
    ObjectPool* pool = MakePool("Dot", 3);
    pool->Initialize();
    ASSERT_EQ(pool->QueuedCount(), 3u);
    // Counted after Initialize, so the fourth request has to add exactly one child to the three
    // copies already queued.
    const auto made = pool->GetTransform()->ChildCount();
    std::vector<engine::SceneObject*> out;
    for (int i = 0; i < 4; ++i) out.push_back(pool->GetObject());
    EXPECT_EQ(pool->GetTransform()->ChildCount(), made + 1);  // one made on demand
    for (engine::SceneObject* o : out) {
        EXPECT_TRUE(IsHandedOut(o));
        EXPECT_EQ(o->Name(), "Dot(Clone)");
        EXPECT_EQ(o->GetComponent<PooledObject>()->Pool.Get(), pool);
        EXPECT_EQ(o->GetTransform()->Parent(), pool->GetTransform());
    }
    EXPECT_EQ(pool->QueuedCount(), 0u);

    // The copies go back in another order than they came out, so the next round must follow the
    // order of return. A stack or a search by age would fail here.
    for (int i : {2, 0, 3, 1}) pool->ReturnObject(out[static_cast<size_t>(i)]);
    EXPECT_EQ(pool->QueuedCount(), 4u);
    for (int i : {2, 0, 3, 1}) {
        EXPECT_EQ(pool->GetObject(), out[static_cast<size_t>(i)]);
    }
}

TEST_F(ObjectPoolTest, ACopyGivenBackTwiceIsQueuedOnceAndHearsOneDeactivation) {
    ObjectPool* pool = MakePool("Dot", 0);
    engine::SceneObject* a = pool->GetObject();
    engine::SceneObject* b = pool->GetObject();
    auto* life = a->GetComponent<Lifecycle>();
    pool->ReturnObject(a);
    // The second return must not queue the copy again, or two later requests would both be given
    // the same object.
    pool->ReturnObject(a);
    EXPECT_EQ(pool->QueuedCount(), 1u);
    EXPECT_EQ(life->disables, 1);
    pool->ReturnObject(b);
    EXPECT_EQ(pool->GetObject(), a);
    EXPECT_EQ(pool->GetObject(), b);
    EXPECT_EQ(pool->QueuedCount(), 0u);
    // One activation came from the first GetObject and one from the GetObject after the return.
    EXPECT_EQ(life->enables, 2);
}

TEST_F(ObjectPoolTest, ACopyHeldElsewhereComesBackUnderItsPoolKeepingItsPlace) {
    ObjectPool* pool = MakePool("Cover", 0);
    engine::SceneObject* holder = harness.Create("Holder");
    holder->GetTransform()->SetPosition({5, 1, 0});
    engine::SceneObject* copy = pool->GetObject();
    copy->GetTransform()->SetParent(holder->GetTransform(), false);
    PooledObject::ReturnToPool(copy);
    EXPECT_EQ(holder->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(copy->GetTransform()->Parent(), pool->GetTransform());
    // The world position survives the change of parent: the copy stays at the holder's (5, 1, 0)
    // although it now hangs below the pool.
    EXPECT_EQ(copy->GetTransform()->Position(), engine::Vec3(5, 1, 0));
    // Destroying the holder now leaves the pool whole.
    engine::Engine::DestroyImmediate(holder);
    EXPECT_EQ(pool->GetObject(), copy);
}

TEST_F(ObjectPoolTest, ResetGivesBackEveryActiveCopyBelowThePool) {
    ObjectPool* pool = MakePool("Dot", 2);
    ObjectPool* other = MakePool("Star", 0);
    pool->Initialize();
    engine::SceneObject* a = pool->GetObject();
    engine::SceneObject* b = pool->GetObject();
    engine::SceneObject* c = pool->GetObject();
    pool->ReturnObject(b);
    // A copy of another pool held below one of this pool's copies goes back to its own pool.
    engine::SceneObject* star = other->GetObject();
    star->GetTransform()->SetParent(c->GetTransform());

    pool->Reset();
    // b was queued by its own return, and Reset adds a and c, which makes three. b was there
    // first, so it is also the first to come out below.
    EXPECT_EQ(pool->QueuedCount(), 3u);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(c->ActiveSelf());
    EXPECT_EQ(other->QueuedCount(), 1u);
    EXPECT_EQ(star->GetTransform()->Parent(), other->GetTransform());
    EXPECT_EQ(pool->GetObject(), b);
}

TEST_F(ObjectPoolTest, APoolWithoutATemplateHandsOutNothing) {
    engine::SceneObject* o = harness.Create("Empty Pool");
    auto* pool = o->AddComponent<ObjectPool>();
    pool->InitialSize = 2;
    pool->Initialize();
    // InitialSize is 2, but with no template to copy nothing is made.
    EXPECT_EQ(pool->QueuedCount(), 0u);
    EXPECT_EQ(pool->GetObject(), nullptr);
    EXPECT_TRUE(harness.Logs().Contains(engine::LogLevel::Error, "has no template"));
    pool->ReturnObject(nullptr);
    EXPECT_EQ(pool->QueuedCount(), 0u);
}

TEST_F(ObjectPoolTest, ACopyDestroyedWhileQueuedIsSkipped) {
    ObjectPool* pool = MakePool("Dot", 2);
    pool->Initialize();
    engine::SceneObject* first = pool->GetObject();
    pool->ReturnObject(first);  // queued behind the second copy
    // Child 1 is the copy that was never handed out; the assertion below makes sure of that before
    // it is destroyed.
    engine::SceneObject* second = pool->GetTransform()->GetChild(1)->GetSceneObject();
    ASSERT_NE(second, first);
    engine::Engine::DestroyImmediate(second);
    // The destroyed copy stands at the front of the queue, so the pool has to pass over it to
    // reach the first one.
    EXPECT_EQ(pool->GetObject(), first);
    // The queue is now used up, so this request has to make a new copy.
    engine::SceneObject* fresh = pool->GetObject();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsAlive());
}

TEST_F(ObjectPoolTest, AutoKillGivesTheCopyBackAfterItsDelayFromEachActivation) {
    ObjectPool* pool =
        MakePool("Spark", 0, engine::MakeTemplate("Spark", [](engine::SceneObject& o) {
                     o.AddComponent<AutoKillPooled>()->Delay = 0.5f;
                 }));
    engine::SceneObject* spark = pool->GetObject();
    // The delay is 0.5 s: at 0.45 s the copy is still out, and the next 0.1 s brings it to 0.55 s,
    // past the limit.
    harness.StepSeconds(0.45);
    EXPECT_TRUE(spark->ActiveSelf());
    harness.StepSeconds(0.1);
    EXPECT_FALSE(spark->ActiveSelf());
    EXPECT_EQ(pool->QueuedCount(), 1u);
    // Its timer starts over when it comes out again.
    ASSERT_EQ(pool->GetObject(), spark);
    // A timer running on from the first activation would already have passed 0.5 s and would take
    // the copy back during these 0.45 s.
    harness.StepSeconds(0.45);
    EXPECT_TRUE(spark->ActiveSelf());
    harness.StepSeconds(0.1);
    EXPECT_FALSE(spark->ActiveSelf());
}

}  // namespace
}  // namespace game
