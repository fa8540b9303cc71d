/*
 * Checks how a Rigidbody2D and its object's Transform drive each other. Velocity, gravity and
 * forces move the object during a step, while code that moves the Transform drags the body along.
 * Almost all tests run one fixed step per frame, so expected positions are plain sums over the
 * number of steps. Gravity is switched off through the gravity scale where it would blur the
 * result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsFixtures.h"

using namespace engine;
using namespace physics_test;

namespace {

constexpr int kFps = 50;  // one fixed step per frame
// Must stay 1 / kFps, or the expected distances below no longer match the steps.
constexpr float kDt = 0.02f;

TEST(Rigidbody2D, DynamicBodyFallsWithItsGravityScale) {
    Harness h(kFps);
    SceneObject* ball = MakeObject(h, "ball", {0, 10});
    // MakeObject puts objects at depth 0, so the position is set again with z = 3.
    ball->GetTransform()->SetPosition({0, 10, 3});
    AddCircle(ball, 0.5f);
    Rigidbody2D* rb = AddBody(ball, RigidbodyType2D::Dynamic, 4);
    const int n = 25;
    h.Step(n);
    const float g = 9.81f * 4;
    // The step integrates velocity first, then position: y drops by g dt^2 n(n+1)/2.
    EXPECT_NEAR(Pos(ball).y, 10 - g * kDt * kDt * n * (n + 1) / 2, 1e-3f);
    // The stepped fall is 39.24 * 0.0004 * 325 = 5.10 and the continuous one 4.905. The gap of
    // about 0.2 explains the wide tolerance.
    EXPECT_NEAR(Pos(ball).y, 10 - g * 0.5f * 0.5f / 2, 0.25f) << "close to the continuous fall";
    EXPECT_NEAR(rb->Velocity().y, -g * n * kDt, 1e-3f);
    EXPECT_EQ(Pos(ball).x, 0);
    EXPECT_EQ(ball->GetTransform()->Position().z, 3) << "depth is the scene's, not physics'";
    EXPECT_EQ(rb->Position(), Pos(ball));
}

TEST(Rigidbody2D, EachBodyTypeMovesItsOwnWay) {
    struct Case {
        RigidbodyType2D type;
        Vec2 expected;  // after 10 steps from the origin with velocity (10, 20), gravity scale 1
    };
    // Gravity's share over ten steps, about 0.216. The velocity alone covers (10, 20) * 0.2 s =
    // (2, 4).
    const float fall = 9.81f * kDt * kDt * 10 * 11 / 2;
    const Case cases[] = {
        {RigidbodyType2D::Dynamic, {2, 4 - fall}},
        {RigidbodyType2D::Kinematic, {2, 4}},  // velocity only, no gravity
        {RigidbodyType2D::Static, {0, 0}},
    };
    for (const Case& c : cases) {
        // A fresh world per case, so the three bodies never share the origin.
        Harness h(kFps);
        SceneObject* o = MakeObject(h, "body", {0, 0});
        AddCircle(o, 0.5f);
        Rigidbody2D* rb = AddBody(o, c.type);
        // The static body is given the velocity too, and must ignore it.
        rb->SetVelocity({10, 20});
        h.Step(10);
        EXPECT_NEAR(Pos(o).x, c.expected.x, 1e-3f) << static_cast<int>(c.type);
        EXPECT_NEAR(Pos(o).y, c.expected.y, 1e-3f) << static_cast<int>(c.type);
    }
}

// Moves its object by a fixed amount every fixed step, as a shot bubble flies.
class Flyer : public Component {
public:
    // Movement per fixed step, not per second.
    Vec2 step{0, 0.25f};
    // Writes the Transform, not the body, so the physics side has to pick the new position up by
    // itself.
    void FixedUpdate() override { GetTransform()->Translate({step.x, step.y, 0}); }
};

TEST(Rigidbody2D, KinematicBodyFollowsItsTransform) {
    Harness h(kFps);
    std::vector<std::string> log;
    SceneObject* target = MakeObject(h, "target", {0, 3});
    AddCircle(target, 0.5f, true);
    // Only the target records, which is why a single line is expected though two objects touch.
    Record(target, log);
    SceneObject* shot = MakeObject(h, "shot", {0, 0});
    AddCircle(shot, 0.5f, true);
    Rigidbody2D* rb = AddBody(shot, RigidbodyType2D::Kinematic);
    shot->AddComponent<Flyer>();
    h.Step(2);  // the flyer starts on the first frame, moves from the second
    // Body and query must both see the place the Transform was moved to, not the one before it.
    EXPECT_EQ(rb->Position(), Pos(shot));
    EXPECT_EQ(Physics2D::OverlapPoint(Pos(shot)), shot->GetComponent<Collider2D>());
    // Contact once the circles touch (centres 1 apart): the step that brings y to 2.
    ASSERT_TRUE(h.StepUntil([&] { return !log.empty(); }, 20));
    EXPECT_NEAR(Pos(shot).y, 2, 1e-5f);
    EXPECT_EQ(log, (std::vector<std::string>{"target.enter(shot)"}));
}

TEST(Rigidbody2D, CodeMovingTheTransformTeleportsADynamicBody) {
    Harness h(kFps);
    SceneObject* ball = MakeObject(h, "ball", {0, 0});
    AddCircle(ball, 0.5f);
    Rigidbody2D* rb = AddBody(ball, RigidbodyType2D::Dynamic, 0);
    rb->SetVelocity({1, 0});
    h.Step();
    ball->GetTransform()->SetPosition({-5, 5, 0});
    h.Step();
    // The 0.02 travelled in the first step is overwritten, not added: the result is -4.98.
    EXPECT_NEAR(Pos(ball).x, -5 + kDt, 1e-5f) << "teleported, then moved by its velocity";
    EXPECT_NEAR(Pos(ball).y, 5, 1e-5f);
    EXPECT_NEAR(rb->Velocity().x, 1, 1e-6f);
}

TEST(Rigidbody2D, DeactivationTakesTheBodyOutAndStopsIt) {
    Harness h(kFps);
    SceneObject* ball = MakeObject(h, "ball", {0, 0});
    AddCircle(ball, 0.5f);
    Rigidbody2D* rb = AddBody(ball, RigidbodyType2D::Dynamic);
    rb->SetVelocity({3, 3});
    h.Step();
    Vec2 before = Pos(ball);
    ball->SetActive(false);
    h.Step(5);
    EXPECT_EQ(Pos(ball), before);
    ball->SetActive(true);
    // Read before any step, so the velocity was already cleared by switching the object off and
    // on.
    EXPECT_EQ(rb->Velocity(), (Vec2{0, 0})) << "a pooled object comes back at rest";
    EXPECT_EQ(Physics2D::OverlapPoint(before), ball->GetComponent<Collider2D>());

    // Unlike deactivation, this leaves the object active, yet its collider still drops out of
    // queries and gravity no longer acts.
    rb->SetSimulated(false);
    h.Step(5);
    EXPECT_EQ(Pos(ball), before);
    EXPECT_EQ(Physics2D::OverlapPoint(before), nullptr);
    rb->SetSimulated(true);
    h.Step();
    // Simulated again, the body falls from where it was held.
    EXPECT_LT(Pos(ball).y, before.y);
}

TEST(Rigidbody2D, CollidersOfChildrenMoveWithTheBody) {
    Harness h(kFps);
    // A turned parent: the child at local (2, 0) sits at world (0, 2), its 2 x 0.5 box upright.
    SceneObject* parent = MakeObject(h, "parent", {0, 0});
    parent->GetTransform()->SetRotation(90);
    SceneObject* child = h.Create("child", parent->GetTransform());
    child->GetTransform()->SetLocalPosition({2, 0, 0});
    // Upright, the box covers y 1 to 3 and x -0.25 to 0.25, so (0, 2.9) is near its top.
    BoxCollider2D* box = AddBox(child, {2, 0.5f});
    h.Step();
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2.9f}), box);
    // A rigidbody added later takes the child's collider over.
    Rigidbody2D* rb = AddBody(parent, RigidbodyType2D::Dynamic, 0);
    // Ten steps at -10 move the parent by -2, which carries the child from y = 2 to 0.
    rb->SetVelocity({0, -10});
    h.Step(10);
    EXPECT_EQ(box->AttachedRigidbody(), rb);
    EXPECT_NEAR(Pos(child).y, 0, 1e-4f);
    EXPECT_NEAR(parent->GetTransform()->Rotation(), 90, 1e-3f);
    // The box now covers y -1 to 1. The point at x = 0.4 would be inside only if it had lost its
    // quarter turn.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.9f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2.9f}), nullptr);

    // Without its rigidbody the collider stays where it is, as a static one.
    Engine::Destroy(rb);
    // The destroy is deferred, so it needs a frame to take effect. Had the velocity lived on,
    // three steps would have moved the child by another 0.6.
    h.Step(3);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    EXPECT_NEAR(Pos(child).y, 0, 1e-4f);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0.9f}), box);
}

TEST(Rigidbody2D, MovePositionArrivesInOneStepAndKeepsVelocity) {
    for (auto type : {RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic}) {
        Harness h(kFps);
        SceneObject* o = MakeObject(h, "mover", {0, 0});
        AddCircle(o, 0.5f);
        Rigidbody2D* rb = AddBody(o, type, 0);
        rb->SetVelocity({0, 1});
        h.Step();
        // The target replaces the velocity's movement for this step instead of adding to it;
        // otherwise y would end at 0.02 and the exact comparison fail.
        rb->MovePosition({4, 0});
        h.Step();
        EXPECT_EQ(Pos(o), (Vec2{4, 0}));
        EXPECT_NEAR(rb->Velocity().y, 1, 1e-5f);
    }
}

TEST(Rigidbody2D, ConstraintsFreezeAxes) {
    struct Case {
        RigidbodyConstraints2D constraints;
        bool xMoves, yMoves, turns;
    };
    const Case cases[] = {
        {RigidbodyConstraints2D::None, true, true, true},
        {RigidbodyConstraints2D::FreezePositionX, false, true, true},
        {RigidbodyConstraints2D::FreezePositionY, true, false, true},
        {RigidbodyConstraints2D::FreezeRotation, true, true, false},
        {RigidbodyConstraints2D::FreezeAll, false, false, false},
    };
    for (const Case& c : cases) {
        Harness h(kFps);
        SceneObject* o = MakeObject(h, "box", {0, 0});
        AddBox(o, {1, 1});
        Rigidbody2D* rb = AddBody(o, RigidbodyType2D::Dynamic, 0);
        rb->SetConstraints(c.constraints);
        rb->SetVelocity({2, 2});
        rb->SetAngularVelocity(90);
        h.Step(5);
        int id = static_cast<int>(c.constraints);
        // Compared with exactly 0: a frozen axis may not drift at all.
        EXPECT_EQ(Pos(o).x != 0, c.xMoves) << id;
        EXPECT_EQ(Pos(o).y != 0, c.yMoves) << id;
        EXPECT_EQ(o->GetTransform()->Rotation() != 0, c.turns) << id;
    }
}

TEST(Rigidbody2D, ForcesAndImpulsesFollowMass) {
    Harness h(kFps);
    SceneObject* o = MakeObject(h, "ball", {0, 0});
    AddCircle(o, 0.5f);
    Rigidbody2D* rb = AddBody(o, RigidbodyType2D::Dynamic, 0);
    rb->SetMass(2);
    h.Step();
    rb->AddForce({4, 0}, ForceMode2D::Impulse);
    // An impulse acts at once, without a step: 4 / 2 = 2.
    EXPECT_NEAR(rb->Velocity().x, 2, 1e-5f);
    rb->AddForce({0, 10});
    h.Step();
    // A force only counts during the step: 10 / 2 * 0.02 = 0.1.
    EXPECT_NEAR(rb->Velocity().y, 10 / 2.0f * kDt, 1e-5f);
    // No force is added before this step, so the velocity must stay at 0.1.
    h.Step();
    EXPECT_NEAR(rb->Velocity().y, 10 / 2.0f * kDt, 1e-5f) << "a force lasts one step";
}

}  // namespace
