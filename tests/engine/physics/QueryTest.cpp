/*
 * Exercises the Physics2D queries: rays, points and circles. Each test places named shapes in a
 * fresh Harness and compares the names, order and geometry of what comes back. Rays report hits
 * nearest first, whereas point overlaps are ordered by depth. Except where a test is about changes
 * after a step, the queries run without stepping the world at all. Settings such as
 * SetQueriesHitTriggers are changed mid-test and last until that test's Harness goes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsFixtures.h"

using namespace engine;
using namespace physics_test;

namespace {

// Looked up before any test body runs, so the names must resolve without a Harness.
const int kBubble = Layers::NameToLayer("Bubble");
const int kWall = Layers::NameToLayer("Wall");
const int kIgnore = Layers::NameToLayer("Ignore Raycast");

// Keeps the order of the results, so comparing the lists checks sorting as well as content.
std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->ObjectName());
    return out;
}

std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits) out.push_back(h.collider->ObjectName());
    return out;
}

TEST(Raycast, ReportsColliderPointNormalDistanceAndFraction) {
    Harness h;
    // The circle spans y -0.5 to 0.5, the box x 4 to 6, and the edge is a horizontal line at y =
    // 5. Each ray below is placed so that its target is the first thing it meets.
    AddCircle(MakeObject(h, "circle", {0, 0}, kBubble), 0.5f);
    AddBox(MakeObject(h, "box", {5, 0}, kWall), {2, 2});
    auto* edge = MakeObject(h, "edge", {0, 0}, kWall)->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{-10, 5}, {10, 5}});

    struct Case {
        const char* what;
        Vec2 origin, dir;
        float distance;
        const char* hit;
        Vec2 point, normal;
        // Measured in world units even if dir is not unit length: with dir (0, 7) the circle is
        // still 4.5 away, not 4.5 / 7.
        float dist;
    };
    const Case cases[] = {
        {"circle from below", {0, -5}, {0, 1}, 10, "circle", {0, -0.5f}, {0, -1}, 4.5f},
        {"box face from the left", {1, 0}, {1, 0}, 10, "box", {4, 0}, {-1, 0}, 3},
        {"edge from below", {0, 2}, {0, 1}, 10, "edge", {0, 5}, {0, -1}, 3},
        {"edge from above", {0, 9}, {0, -1}, 10, "edge", {0, 5}, {0, 1}, 4},
        {"direction need not be unit", {0, -5}, {0, 7}, 10, "circle", {0, -0.5f}, {0, -1}, 4.5f},
    };
    for (const Case& c : cases) {
        RaycastHit2D hit = Physics2D::Raycast(c.origin, c.dir, c.distance);
        // Leaves the test on a miss, before hit.collider is dereferenced.
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit.collider->ObjectName(), c.hit) << c.what;
        EXPECT_NEAR(hit.point.x, c.point.x, 1e-4f) << c.what;
        EXPECT_NEAR(hit.point.y, c.point.y, 1e-4f) << c.what;
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f) << c.what;
        // An edge has no fixed front: its normal faces the side the ray came from, (0, -1) from
        // below and (0, 1) from above.
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f) << c.what;
        EXPECT_NEAR(hit.distance, c.dist, 1e-4f) << c.what;
        // Share of the allowed distance that was used: 4.5 of 10 gives 0.45.
        EXPECT_NEAR(hit.fraction, c.dist / c.distance, 1e-5f) << c.what;
        EXPECT_EQ(hit.Object(), hit.collider->GetSceneObject());
    }
    // The circle's lower rim is 4.5 away, so a reach of 4 ends just short of it.
    EXPECT_FALSE(Physics2D::Raycast({0, -5}, {0, 1}, 4)) << "out of reach";
    EXPECT_FALSE(Physics2D::Raycast({0, -5}, {0, -1})) << "nothing behind";
}

TEST(Raycast, LayerMaskSelectsWhatIsHit) {
    Harness h;
    // All three shapes lie on the line x = 0, met by the upward ray in the order launcher, bubble,
    // wall. The name that comes back therefore tells which layers the mask let through.
    AddCircle(MakeObject(h, "launcher", {0, -2}, kIgnore), 0.5f);
    AddCircle(MakeObject(h, "bubble", {0, 0}, kBubble), 0.5f);
    AddBox(MakeObject(h, "wall", {0, 3}, kWall), {4, 1});
    struct Case {
        int mask;
        const char* first;  // nullptr: no hit
    };
    const Case cases[] = {
        {Physics2D::kDefaultRaycastLayers, "bubble"},  // passes through "Ignore Raycast"
        {Physics2D::kAllLayers, "launcher"},
        {Layers::GetMask({"Wall"}), "wall"},
        {Layers::GetMask({"Wall", "Bubble"}), "bubble"},
        {Layers::GetMask({"ZoomBlocker"}), nullptr},
        {0, nullptr},
    };
    for (const Case& c : cases) {
        // A mask of 0 is passed on as it is and selects no layer; it does not stand for the
        // default.
        RaycastHit2D hit = Physics2D::Raycast({0, -5}, {0, 1}, Physics2D::kInfinity, c.mask);
        if (c.first) {
            ASSERT_TRUE(hit) << c.first;
            EXPECT_EQ(hit.collider->ObjectName(), c.first);
        } else {
            EXPECT_FALSE(hit) << "mask " << c.mask;
        }
    }
}

TEST(Raycast, AllHitsNearestFirstEachColliderOnce) {
    Harness h;
    // Created out of order, so the sorted result cannot come from creation order. The one at x = 3
    // begins at x = 2.5 and is never touched.
    AddCircle(MakeObject(h, "far", {0, 6}, kBubble), 0.5f);
    AddCircle(MakeObject(h, "near", {0, 2}, kBubble), 0.5f);
    AddCircle(MakeObject(h, "middle", {0, 4}, kBubble), 0.5f);
    AddCircle(MakeObject(h, "aside", {3, 4}, kBubble), 0.5f);
    // A zig-zag edge crossed twice by the ray still reports once, at its nearest crossing.
    auto* zig = MakeObject(h, "zigzag", {0, 0}, kWall)->AddComponent<EdgeCollider2D>();
    zig->SetPoints({{-1, 7}, {1, 7.5f}, {-1, 8}});

    auto hits = Physics2D::RaycastAll({0, 0}, {0, 1});
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"near", "middle", "far", "zigzag"}));
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 3.5f, 1e-4f);
    // The first segment rises from y = 7 to 7.5 and crosses x = 0 halfway, at 7.25; the second
    // would cross at 7.75.
    EXPECT_NEAR(hits[3].distance, 7.25f, 1e-3f);
    // With a reach of 4, "middle" at 3.5 is still in and "far" at 5.5 is out.
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {0, 1}, 4)),
              (std::vector<std::string>{"near", "middle"}));
}

TEST(Raycast, RayStartingInsideReportsThatColliderAtDistanceZero) {
    Harness h;
    AddCircle(MakeObject(h, "around", {0, 0}, kBubble), 1);
    AddCircle(MakeObject(h, "ahead", {0, 4}, kBubble), 0.5f);
    RaycastHit2D hit = Physics2D::Raycast({0, 0.5f}, {0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->ObjectName(), "around");
    EXPECT_EQ(hit.distance, 0);
    EXPECT_EQ(hit.fraction, 0);
    EXPECT_EQ(hit.point, (Vec2{0, 0.5f}));
    // There is no surface to take a normal from, so it is the ray's direction reversed. Negating
    // the x of 0 gives -0.0, which compares equal to 0.
    EXPECT_EQ(hit.normal, (Vec2{-0.0f, -1}));
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0.5f}, {0, 1})),
              (std::vector<std::string>{"around", "ahead"}));

    // With this off, a collider around the origin is passed over and the ray goes on to the next
    // one.
    Physics2D::SetQueriesStartInColliders(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0.5f}, {0, 1}).collider->ObjectName(), "ahead");
}

TEST(Raycast, ZeroDirectionIsAPointQuery) {
    Harness h;
    AddCircle(MakeObject(h, "bubble", {1, 1}, kBubble), 0.5f);
    // The point is 0.2 from the centre, inside the radius of 0.5.
    RaycastHit2D hit = Physics2D::Raycast({1.2f, 1}, {0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->ObjectName(), "bubble");
    EXPECT_EQ(hit.distance, 0);
    EXPECT_FALSE(Physics2D::Raycast({3, 3}, {0, 0}));
}

TEST(Raycast, UnboundedRayReachesFarCollidersAndTriggersCountUnlessTurnedOff) {
    Harness h;
    AddCircle(MakeObject(h, "trigger", {0, 2}, kBubble), 0.5f, true);
    AddCircle(MakeObject(h, "far", {0, 800}, kBubble), 0.5f);
    // No distance is given, so the ray is unbounded; the far circle's rim is at 800 - 0.5 = 799.5.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}).collider->ObjectName(), "trigger");
    Physics2D::SetQueriesHitTriggers(false);
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->ObjectName(), "far");
    EXPECT_NEAR(hit.distance, 799.5f, 1e-3f);
    // The trigger setting applies to overlap queries as well as to rays.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), nullptr);
}

TEST(Queries, SeeTheSceneAsItIsNowNotAsOfTheLastStep) {
    Harness h;
    SceneObject* b = MakeObject(h, "bubble", {0, 0}, kBubble);
    CircleCollider2D* c = AddCircle(b, 0.5f);
    h.Step();
    // Moved, scaled and put on another layer in this frame, before any physics step.
    b->GetTransform()->SetPosition({5, 0, 0});
    b->GetTransform()->SetLocalScale({2, 2, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    // Scale 2 doubles the radius to 1, so the circle now reaches x = 6. With the old scale it
    // would end at 5.5.
    EXPECT_EQ(Physics2D::OverlapPoint({5.9f, 0}), c);
    b->SetLayer(kIgnore);
    // The default mask leaves out "Ignore Raycast", so the new layer hides the circle until every
    // layer is asked for.
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}, Physics2D::kAllLayers), c);

    // The scale still applies: 0.1 * 2 = 0.2, so the circle ends at x = 5.2 and 5.5 is outside.
    c->SetRadius(0.1f);
    EXPECT_EQ(Physics2D::OverlapPoint({5.5f, 0}, Physics2D::kAllLayers), nullptr);
    b->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}, Physics2D::kAllLayers), nullptr);
}

TEST(OverlapPoint, FindsShapesContainingThePointNearestTheCameraFirst) {
    Harness h;
    SceneObject* back = MakeObject(h, "back", {0, 0}, kBubble);
    // A lower z is nearer the camera, so "front" at -1 comes before "back" at 5.
    back->GetTransform()->SetPosition({0, 0, 5});
    AddBox(back, {4, 4});
    SceneObject* front = MakeObject(h, "front", {0, 0}, kBubble);
    front->GetTransform()->SetPosition({0, 0, -1});
    AddCircle(front, 1);
    SceneObject* turned = MakeObject(h, "turned", {6, 0}, kWall);
    turned->GetTransform()->SetRotation(90);
    AddBox(turned, {4, 1});  // after the turn: 1 wide, 4 tall
    AddCircle(MakeObject(h, "ignored", {0, 0}, kIgnore), 3);
    MakeObject(h, "line", {0, 0}, kWall)
        ->AddComponent<EdgeCollider2D>()
        ->SetPoints({{-5, 0}, {5, 0}});

    struct Case {
        Vec2 point;
        std::vector<std::string> all;
    };
    // (1.5, 1.5) is about 2.1 from the origin, outside the front circle but inside the 4 x 4 box.
    // The turned box reaches from x = 5.5 to 6.5, so 1.9 up is inside and 6.9 across is not.
    const Case cases[] = {
        {{0, 0}, {"front", "back"}},
        {{1.5f, 1.5f}, {"back"}},
        {{2, 2}, {"back"}},  // on the corner: inclusive
        {{6, 1.9f}, {"turned"}},
        {{6.9f, 0}, {}},
        {{4, 0}, {}},  // only the edge passes here, and edges have no inside
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(Physics2D::OverlapPointAll(c.point)), c.all)
            << c.point.x << "," << c.point.y;
        Collider2D* first = Physics2D::OverlapPoint(c.point);
        // The single query must agree with the head of the full list; null and an empty list both
        // become "".
        EXPECT_EQ(first ? first->ObjectName() : "", c.all.empty() ? "" : c.all.front());
    }
    // "ignored" lies at depth 0, between the other two, and shows up only when its layer is asked
    // for.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, Physics2D::kAllLayers)),
              (std::vector<std::string>{"front", "ignored", "back"}));
}

TEST(OverlapCircle, FindsShapesTouchingTheCircle) {
    Harness h;
    AddCircle(MakeObject(h, "a", {0, 0}, kBubble), 0.5f);
    AddBox(MakeObject(h, "b", {3, 0}, kBubble), {1, 1});
    // Radius 1.2 covers x from 0.3 to 2.7, reaching the circle's rim at 0.5 and the box's face at
    // 2.5. Radius 0.5 covers 1 to 2 and falls in the gap.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1.5f, 0}, 1.2f)),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1.5f, 0}, 0.5f)), (std::vector<std::string>{}));
    EXPECT_EQ(Physics2D::OverlapCircle({2.4f, 0}, 0.2f)->ObjectName(), "b");
}

}  // namespace
