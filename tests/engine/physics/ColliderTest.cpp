/*
 * Checks the world-space bounds that Collider2D derives from its shape and its object's transform,
 * then checks that shapes without area or with non-finite positions stay out of the queries. Both
 * tests build their scene in a Harness; the bounds are read without any step, while the unusable
 * shapes go through several.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsFixtures.h"

using namespace engine;
using namespace physics_test;

namespace {

TEST(Collider2D, BoundsFollowOffsetScaleAndRotation) {
    Harness h;
    struct Case {
        const char* what;
        std::function<Collider2D*(SceneObject*)> make;
        Vec3 position, scale;
        float rotation;
        Vec2 center, extents;
    };
    // Expected values, worked through. Circle: centre 10 + 2 * 1 = 12, and radius 0.5 times the
    // larger scale 3 gives 1.5. Turned box: the half sizes 1 and 0.5 swap. Uneven box: 2 * 2 / 2
    // and 1 * 4 / 2 are both 2. Edge: y runs from -1 + 5 to 2 + 5, so centre 5.5 and extent 1.5.
    const Case cases[] = {
        {"circle, offset scaled with the object",
         [](SceneObject* o) {
             auto* c = AddCircle(o, 0.5f);
             c->SetOffset({1, 0});
             return c;
         },
         {10, 0, 4},
         {2, 3, 1},
         0,
         {12, 0},
         {1.5f, 1.5f}},
        {"box turned a quarter",
         [](SceneObject* o) {
             return AddBox(o, {2, 1});
         },
         {0, 0, 0},
         {1, 1, 1},
         90,
         {0, 0},
         {0.5f, 1}},
        {"box scaled unevenly",
         [](SceneObject* o) {
             return AddBox(o, {2, 1});
         },
         {1, 1, 0},
         {2, 4, 1},
         0,
         {1, 1},
         {2, 2}},
        {"edge",
         [](SceneObject* o) {
             auto* e = o->AddComponent<EdgeCollider2D>();
             e->SetPoints({{-1, 0}, {1, 2}, {3, -1}});
             return e;
         },
         {0, 5, 0},
         {1, 1, 1},
         0,
         {1, 5.5f},
         {2, 1.5f}},
    };
    for (const Case& c : cases) {
        SceneObject* o = h.Create(c.what);
        o->GetTransform()->SetPosition(c.position);
        o->GetTransform()->SetLocalScale(c.scale);
        o->GetTransform()->SetRotation(c.rotation);
        Collider2D* col = c.make(o);
        Bounds b = col->Bounds();
        EXPECT_NEAR(b.center.x, c.center.x, 1e-5f) << c.what;
        EXPECT_NEAR(b.center.y, c.center.y, 1e-5f) << c.what;
        // Depth is passed through from the object, so it is compared exactly.
        EXPECT_EQ(b.center.z, c.position.z) << c.what;
        EXPECT_NEAR(b.extents.x, c.extents.x, 1e-5f) << c.what;
        EXPECT_NEAR(b.extents.y, c.extents.y, 1e-5f) << c.what;
    }
}

TEST(Collider2D, DegenerateOrMisplacedShapesTakeNoPart) {
    Harness h;
    AddCircle(MakeObject(h, "dot", {0, 0}), 0);
    AddBox(MakeObject(h, "flat", {0, 0}), {2, 0});
    // A single point makes no segment.
    MakeObject(h, "point", {0, 0})->AddComponent<EdgeCollider2D>()->SetPoints({{1, 1}});
    AddBody(MakeObject(h, "empty body", {0, 0}), RigidbodyType2D::Dynamic);
    // The NaN position is tried with a body, the infinite one further down with a collider alone.
    SceneObject* lost = MakeObject(h, "lost", {std::nanf(""), 0});
    AddCircle(lost, 1);
    AddBody(lost, RigidbodyType2D::Kinematic);
    AddCircle(MakeObject(h, "far", {std::numeric_limits<float>::infinity(), 0}), 1);
    h.Step(3);
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "non-finite"));
    EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}, Physics2D::kAllLayers).empty());
    // The ray runs from x = -3 to 7 through the origin, where the dot, the flat box, the point and
    // the empty body sit.
    EXPECT_FALSE(Physics2D::Raycast({-3, 0}, {1, 0}, 10, Physics2D::kAllLayers));
}

}  // namespace
