/*
 * Checks that settings and colliders of the static Physics2D interface last only as long as their
 * Harness, and that bad layer numbers are refused.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsFixtures.h"

using namespace engine;
using namespace physics_test;

namespace {

TEST(Physics2D, EachEngineHasItsOwnWorldWithDefaultSettings) {
    {
        // The inner scope destroys this engine before the second is created.
        Harness first;
        EXPECT_EQ(Physics2D::Gravity(), (Vec2{0, -9.81f}));
        Physics2D::SetGravity({0, 0});
        Physics2D::SetQueriesHitTriggers(false);
        Physics2D::IgnoreLayerCollision(8, 9);
        AddCircle(MakeObject(first, "old", {0, 0}), 1);
        first.Step();
        EXPECT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
    }
    Harness second;
    EXPECT_EQ(Physics2D::Gravity(), (Vec2{0, -9.81f}));
    EXPECT_TRUE(Physics2D::QueriesHitTriggers());
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr) << "nothing of the old world is left";
    SceneObject* ball = MakeObject(second, "ball", {0, 0});
    AddCircle(ball, 0.5f);
    AddBody(ball, RigidbodyType2D::Dynamic);
    second.StepSeconds(0.5);
    // Half a second of free fall covers about 1.2 units, well past the limit.
    EXPECT_LT(Pos(ball).y, -0.5f) << "the new world steps";
}

TEST(Physics2D, RejectsLayersOutOfRange) {
    Harness h;
    Physics2D::IgnoreLayerCollision(-1, 40);
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "Layer collision"));
    // Clamping -1 and 40 into range would have hit exactly this pair.
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(0, 31));
}

}  // namespace
