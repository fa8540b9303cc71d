/*
 * Checks when trigger contacts begin and end, who is told, and in what order. Recorders write the
 * callbacks of several objects into one shared journal, which is compared as a whole, so an extra,
 * absent or reordered call fails the test. Callbacks arrive during a step: tests change the scene
 * first, step, and then read the journal. The usual pair is two circles of radius 0.5, which touch
 * when their centres are at most 1 apart.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsFixtures.h"

using namespace engine;
using namespace physics_test;
using Journal = std::vector<std::string>;

namespace {

// 50 frames a second: exactly one fixed step per frame.
constexpr int kFps = 50;

TEST(TriggerContact, ReachesBothObjectsOnceThenExitsWhenApart) {
    Harness h(kFps);
    Journal log;
    SceneObject* board = MakeObject(h, "board", {0, 0});
    AddCircle(board, 0.5f, true);
    // The board has no rigidbody; the kinematic shot alone makes the contact possible.
    Record(board, log);
    SceneObject* shot = MakeObject(h, "shot", {0, -3});
    AddCircle(shot, 0.5f, true);
    AddBody(shot, RigidbodyType2D::Kinematic);
    Record(shot, log);

    h.Step(2);
    EXPECT_TRUE(log.empty());

    // The centres are now 0.9 apart, so the circles overlap by 0.1.
    shot->GetTransform()->SetPosition({0, -0.9f, 0});
    h.Step();
    EXPECT_EQ(log, (Journal{"board.enter(shot)", "shot.enter(board)"}));

    // Still overlapping while it keeps moving: no second enter.
    for (float y : {-0.8f, -0.5f, 0.2f}) {
        shot->GetTransform()->SetPosition({0.1f, y, 0});
        h.Step();
    }
    // Still just the two enter lines.
    EXPECT_EQ(log.size(), 2u);

    shot->GetTransform()->SetPosition({0, 3, 0});
    h.Step(2);
    EXPECT_EQ(log, (Journal{"board.enter(shot)", "shot.enter(board)", "board.exit(shot)",
                            "shot.exit(board)"}));
}

TEST(TriggerContact, NeedsATriggerAndABodyThatMoves) {
    // None adds no Rigidbody2D at all, while Static adds one of static type; both must behave
    // alike.
    enum Body { None, Static, Kinematic, Dynamic };
    struct Case {
        const char* name;
        Body bodyA;
        bool triggerA;
        Body bodyB;
        bool triggerB;
        bool contact;
    };
    const Case cases[] = {
        {"kinematic trigger meets a plain static wall", Kinematic, true, None, false, true},
        {"kinematic triggers meet each other", Kinematic, true, Kinematic, true, true},
        {"dynamic plain body meets a static trigger", Dynamic, false, None, true, true},
        {"two static triggers never meet", None, true, None, true, false},
        {"a static rigidbody is static too", Static, true, None, true, false},
        {"no trigger, no trigger contact", Kinematic, false, None, false, false},
    };
    for (const Case& c : cases) {
        Harness h(kFps);
        Journal log;
        // Captures this round's world and journal by reference, so each case starts empty.
        auto make = [&](const char* name, Vec2 at, Body body, bool trigger) {
            SceneObject* o = MakeObject(h, name, at);
            AddCircle(o, 0.5f, trigger);
            // The scale of 0 passed below keeps a dynamic body from falling out of the overlap.
            if (body != None)
                AddBody(o,
                        body == Static      ? RigidbodyType2D::Static
                        : body == Kinematic ? RigidbodyType2D::Kinematic
                                            : RigidbodyType2D::Dynamic,
                        0);
            Record(o, log);
        };
        make("a", {0, 0}, c.bodyA, c.triggerA);
        // 0.6 apart, so the pair overlaps in every case and only body types and trigger flags
        // decide.
        make("b", {0.6f, 0}, c.bodyB, c.triggerB);
        h.Step();
        // Two lines are one enter on each side.
        EXPECT_EQ(log.size(), c.contact ? 2u : 0u) << c.name;
    }

    // A static body that becomes kinematic starts its contacts at the next step.
    Harness h(kFps);
    Journal log;
    SceneObject* a = MakeObject(h, "a", {0, 0});
    AddCircle(a, 0.5f, true);
    Rigidbody2D* rb = AddBody(a, RigidbodyType2D::Static);
    AddCircle(MakeObject(h, "b", {0.6f, 0}), 0.5f, true);
    // Only "a" records here, so one line is expected instead of two.
    Record(a, log);
    h.Step();
    ASSERT_TRUE(log.empty());
    // The objects have not moved: the change of type alone must bring about the contact.
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    h.Step();
    EXPECT_EQ(log, (Journal{"a.enter(b)"}));
}

TEST(TriggerContact, EnabledComponentsOfBothObjectsAndOfTheBodyObjectHearIt) {
    Harness h(kFps);
    Journal log;
    SceneObject* wall = MakeObject(h, "wall", {0, 0});
    AddBox(wall, {1, 4});
    Record(wall, log);
    Record(wall, log)->SetEnabled(false);  // a disabled component hears nothing
    // The collider sits on a child; its rigidbody's object hears the contact too.
    SceneObject* bubble = MakeObject(h, "bubble", {3, 0});
    AddBody(bubble, RigidbodyType2D::Kinematic);
    Record(bubble, log);
    // Parented to the bubble but without a rigidbody of its own.
    SceneObject* visual = h.Create("visual", bubble->GetTransform());
    AddCircle(visual, 0.5f, true);
    Record(visual, log);

    // The circle now reaches left to x = 0.3, past the wall's face at 0.5.
    bubble->GetTransform()->SetPosition({0.8f, 0, 0});
    h.Step();
    // The collider's own object hears it before the body's object. Both are told of the wall,
    // while the wall is told of "visual", which holds the collider.
    EXPECT_EQ(log, (Journal{"wall.enter(visual)", "visual.enter(wall)", "bubble.enter(wall)"}));
}

TEST(TriggerContact, DisablingOrDeactivatingEndsItDestroyingEndsItSilently) {
    Harness h(kFps);
    Journal log;
    SceneObject* board = MakeObject(h, "board", {0, 0});
    AddCircle(board, 0.5f, true);
    Record(board, log);
    SceneObject* shot = MakeObject(h, "shot", {0.5f, 0});
    CircleCollider2D* shotCollider = AddCircle(shot, 0.5f, true);
    AddBody(shot, RigidbodyType2D::Kinematic);
    Record(shot, log);
    h.Step();
    ASSERT_EQ(log, (Journal{"board.enter(shot)", "shot.enter(board)"}));

    log.clear();
    // Only the collider is switched off. The shot's recorder stays enabled, so both sides still
    // hear the exit.
    shotCollider->SetEnabled(false);
    h.Step();
    EXPECT_EQ(log, (Journal{"board.exit(shot)", "shot.exit(board)"}));
    // (0.8, 0) lies inside the shot's circle but beyond the board's rim at 0.5, so nothing else
    // can answer.
    EXPECT_EQ(Physics2D::OverlapPoint({0.8f, 0}), nullptr) << "a disabled collider is not queried";

    log.clear();
    shotCollider->SetEnabled(true);
    h.Step();
    EXPECT_EQ(log, (Journal{"board.enter(shot)", "shot.enter(board)"}));

    // Returned to a pool and taken again before the next step: the old contact ends and a new one
    // begins. The inactive moment's own side hears nothing (its components were inactive).
    log.clear();
    shot->SetActive(false);
    shot->SetActive(true);
    h.Step();
    EXPECT_EQ(log, (Journal{"board.exit(shot)", "shot.exit(board)", "board.enter(shot)",
                            "shot.enter(board)"}));

    log.clear();
    shot->SetActive(false);
    h.Step();
    // The shot's recorder is inactive when the exit is delivered, so only the board hears it.
    EXPECT_EQ(log, (Journal{"board.exit(shot)"}));
    // Restores the contact, so that the destroy below has one to end; the enters it causes are
    // cleared away.
    shot->SetActive(true);
    h.Step();
    log.clear();

    Engine::Destroy(shot);
    h.Step(2);
    EXPECT_TRUE(log.empty()) << "no exit names a destroyed collider";
}

// On entering, destroys one object at once and deactivates another.
class Wrecker : public Component {
public:
    // Each one left unset skips its action.
    Ref<SceneObject> destroyNow, deactivate, destroyLater;
    void OnTriggerEnter2D(Collider2D*) override {
        // Takes effect before this callback returns, while the Destroy further down is deferred to
        // the end of the frame.
        if (destroyNow) Engine::DestroyImmediate(destroyNow.Get());
        if (deactivate) deactivate->SetActive(false);
        if (destroyLater) Engine::Destroy(destroyLater.Get());
    }
};

TEST(TriggerContact, CallbackDestroyingObjectsMidDeliveryIsSafe) {
    Harness h(kFps);
    Journal log;
    // Three board bubbles touched by one shot in the same step.
    SceneObject* b1 = MakeObject(h, "b1", {-0.6f, 0});
    SceneObject* b2 = MakeObject(h, "b2", {0, 0.6f});
    SceneObject* b3 = MakeObject(h, "b3", {0.6f, 0});
    for (SceneObject* b : {b1, b2, b3}) {
        AddCircle(b, 0.5f, true);
        Record(b, log);
    }
    SceneObject* shot = MakeObject(h, "shot", {0, -5});
    AddCircle(shot, 0.5f, true);
    AddBody(shot, RigidbodyType2D::Kinematic);
    Record(shot, log);
    // b1 is expected to be told first; by then the contacts of b2 and b3 are still waiting to be
    // delivered.
    auto* wrecker = b1->AddComponent<Wrecker>();
    wrecker->destroyNow = b2;
    wrecker->deactivate = b3;
    wrecker->destroyLater = shot;
    h.Step();

    shot->GetTransform()->SetPosition({0, 0, 0});
    h.Step();
    EXPECT_EQ(log.front(), "b1.enter(shot)");
    for (const std::string& line : log) {
        EXPECT_EQ(line.find("b2"), std::string::npos)
            << "the destroyed bubble is skipped: " << line;
        // Tests only the start of the line: b3 must not hear anything, though another object may
        // still name it.
        EXPECT_NE(line.rfind("b3.", 0), 0u) << "the deactivated bubble hears nothing: " << line;
    }
    // The shot's destroy is deferred, so it still hears of b1 in this step.
    EXPECT_NE(std::find(log.begin(), log.end(), "shot.enter(b1)"), log.end());

    // The deferred destroy took effect at the end of that frame; the world goes on stepping.
    log.clear();
    // Active again, b3 has no moving partner left and stays silent.
    b3->SetActive(true);
    h.Step(2);
    EXPECT_TRUE(log.empty());
    // b1 ends at x = -0.1 and b3 begins at 0.1, so only the shot could have covered the origin.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, Physics2D::kAllLayers), nullptr);
}

TEST(TriggerContact, CollisionMatrixAndRuntimeLayerChanges) {
    const int bubble = Layers::NameToLayer("Bubble");
    const int wall = Layers::NameToLayer("Wall");
    const int blocker = Layers::NameToLayer("ZoomBlocker");
    Harness h(kFps);
    Journal log;
    Physics2D::IgnoreLayerCollision(bubble, wall);
    // Asked with the layers swapped: the setting holds for the pair in either order.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(wall, bubble));
    SceneObject* w = MakeObject(h, "wall", {0, 0}, wall);
    AddBox(w, {1, 1});
    Record(w, log);
    // Overlaps the wall from the start, reaching x = 0.3 against its face at 0.5, so only the
    // layers keep the two apart.
    SceneObject* b = MakeObject(h, "bubble", {0.8f, 0}, bubble);
    AddCircle(b, 0.5f, true);
    AddBody(b, RigidbodyType2D::Kinematic);
    Record(b, log);
    h.Step(2);
    EXPECT_TRUE(log.empty()) << "ignored layers form no contact";

    // The last argument turns the pair back on; neither object has to move for the contact to
    // begin.
    Physics2D::IgnoreLayerCollision(bubble, wall, false);
    h.Step();
    EXPECT_EQ(log, (Journal{"wall.enter(bubble)", "bubble.enter(wall)"}));

    // Moving the bubble onto a layer the wall ignores ends the contact at the next step.
    log.clear();
    // Set before the bubble changes layer, so the new pair is already ignored when the step looks
    // at it.
    Physics2D::IgnoreLayerCollision(blocker, wall);
    b->SetLayer(blocker);
    h.Step();
    EXPECT_EQ(log, (Journal{"wall.exit(bubble)", "bubble.exit(wall)"}));
}

TEST(CollisionMatrix, IgnoredPairLetsADynamicBodyFallThrough) {
    for (bool ignored : {false, true}) {
        // A new world each round, so the ignored pair cannot carry over.
        Harness h(kFps);
        SceneObject* floor = MakeObject(h, "floor", {0, -1}, 9);
        AddBox(floor, {10, 1});
        SceneObject* ball = MakeObject(h, "ball", {0, 1}, 8);
        AddCircle(ball, 0.5f);
        AddBody(ball, RigidbodyType2D::Dynamic);
        if (ignored) Physics2D::IgnoreLayerCollision(8, 9);
        // Two seconds of free fall cover almost 20 units, so a ball that passes the floor is far
        // below -10. One that is stopped has its centre a radius above the top face, at 0.
        h.Step(100);
        if (ignored)
            EXPECT_LT(Pos(ball).y, -10);
        else
            EXPECT_NEAR(Pos(ball).y, 0, 0.05f) << "rests on the floor's top face at y = -0.5";
    }
}

}  // namespace
