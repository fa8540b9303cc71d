/*
 * Drives bubbles taken from the real pools across the headless board and checks flight, contact,
 * the top line, pool reuse and explosion effects. A typical flight test places a bubble, calls
 * Shoot, steps the harness and then reads either the bubble or the handovers that the recording
 * logic collected. The wall faces are static state of Bubble, shared by all bubbles, so a test
 * that moves the walls has to call ForgetWallBounds before it shoots. Most suite names are aliases
 * of BubbleScene: they only group the tests, and each test still gets a fresh board from SetUp.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/game/bubbles/BlockerBubble.h"
#include "app/game/bubbles/BoosterBubble.h"
#include "app/game/bubbles/Bubble.h"
#include "app/game/bubbles/CloudCover.h"
#include "app/game/bubbles/CollectableBubble.h"
#include "app/game/bubbles/PurchasableBoosterBubble.h"
#include "app/game/bubbles/SpecialBubble.h"
#include "app/game/bubbles/TopBound.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/app/game/bubbles/BubbleScene.h"

namespace game::testing {
namespace {

using engine::Vec2;

using BubbleFlight = BubbleScene;

TEST_F(BubbleFlight, FindsTheInnerFacesOfTheTwoWalls) {
    TakeColor(ColorBubbleType::Red, {0, 0});
    ASSERT_TRUE(Bubble::WallBoundsCached());
    EXPECT_FLOAT_EQ(Bubble::LeftWallX(), -3);
    EXPECT_FLOAT_EQ(Bubble::RightWallX(), 3);
}

// The turn is decided by the bubble's centre, not its edge, and only at whole steps, so the bubble
// is seen slightly past the face when it turns. At 14 units a second and 0.02 s a step, the
// direction (1, 1) moves x by about 0.2 a step.
TEST_F(BubbleFlight, TurnsAtAWallOnceItsCentreReachesTheInnerFace) {
    struct Case {
        Vec2 dir;
        float face;  // the face it turns at
    };
    for (Case c : {Case{{1, 1}, 3}, Case{{-1, 2}, -3}}) {
        SCOPED_TRACE(c.face);
        ColorBubble* b = TakeColor(ColorBubbleType::Red, {0, -50});
        b->Shoot(c.dir);
        // Read back after Shoot because Shoot stores a direction of length one, not the vector it
        // was given.
        const engine::Vec3 start = b->ShootDirection();
        float lastX = 0;
        ASSERT_TRUE(harness.StepUntil([&] {
            // A negative product means that x now points the other way, whichever side the bubble
            // was shot to. Until then lastX keeps the position at the latest check, which must
            // still lie inside the face.
            if (b->ShootDirection().x * start.x < 0) return true;
            lastX = PositionOf(b).x;
            return false;
        }));
        const float x = PositionOf(b).x;
        if (c.face > 0) {
            EXPECT_GE(x, c.face);
            EXPECT_LT(lastX, c.face);
        } else {
            EXPECT_LE(x, c.face);
            EXPECT_GT(lastX, c.face);
        }
        // A turn mirrors x only; y keeps its size and sign, so the bubble goes on climbing.
        EXPECT_FLOAT_EQ(b->ShootDirection().x, -start.x);
        EXPECT_FLOAT_EQ(b->ShootDirection().y, start.y);
        // The next steps carry it back inside without turning again.
        harness.Step(3);
        EXPECT_FLOAT_EQ(b->ShootDirection().x, -start.x);
        EXPECT_LT(std::fabs(PositionOf(b).x), 3);
        // Giving the bubble back ends its flight before the next case takes a red bubble from the
        // same pool.
        PooledObject::ReturnToPool(b->GetSceneObject());
    }
}

TEST_F(BubbleFlight, ACopyMadeBeforeTheWallsWereFittedTurnsAtWhereTheyAreNow) {
    // The game scene's pools make their copies before the walls are fitted to the board, and the
    // fit forgets the faces found so far: a copy shot later must still turn, at the new faces.
    ColorBubble* b = TakeColor(ColorBubbleType::Red, {0, -50});
    // The copy taken above has already filled the cache with -3 and 3. Moving the walls to -2.5
    // and 2.5 puts the inner faces at -2 and 2, which only a new search can find, hence the
    // ForgetWallBounds call after both moves.
    engine::SceneObject::Find("Wall")->GetTransform()->SetPosition({-2.5f, 0, 0});
    engine::SceneObject::Find("Wall (1)")->GetTransform()->SetPosition({2.5f, 0, 0});
    Bubble::ForgetWallBounds();
    b->Shoot({1, 0.2f});
    ASSERT_TRUE(harness.StepUntil([&] { return b->ShootDirection().x < 0; }, 120));
    EXPECT_FLOAT_EQ(Bubble::LeftWallX(), -2);
    EXPECT_FLOAT_EQ(Bubble::RightWallX(), 2);
    // Tells the new face from the old one: a turn at 2 overshoots by at most one step of 0.28, so
    // x stays below 2.5, while a turn at the old face would leave it at 3 or more.
    EXPECT_LT(PositionOf(b).x, 2.5f);
}

TEST_F(BubbleFlight, FliesStraightUpAtItsSpeedWithoutTurning) {
    ColorBubble* b = TakeColor(ColorBubbleType::Blue, {0, -50});
    b->Shoot({0, 5});
    // The length of the shot vector does not matter: (0, 5) flies as (0, 1) and so at the same
    // speed as any other shot.
    EXPECT_EQ(b->ShootDirection(), engine::Vec3(0, 1, 0));
    harness.StepSeconds(1);
    EXPECT_EQ(b->ShootDirection(), engine::Vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(PositionOf(b).x, 0);
    // 14 units a second, whole fixed steps of 0.02 s.
    EXPECT_NEAR(PositionOf(b).y, -50 + 14, 14 * 0.02f + 1e-3f);
}

// A vector as short as 1e-6 counts as no direction instead of being stretched to length one, which
// would send the bubble up at full speed. The bubble still counts as shooting, so IsShooting alone
// does not mean that it moves.
TEST_F(BubbleFlight, AZeroDirectionStandsStill) {
    ColorBubble* b = TakeColor(ColorBubbleType::Blue, {1, 2});
    b->Shoot({0, 1e-6f});
    harness.Step(5);
    EXPECT_TRUE(b->IsShooting());
    EXPECT_EQ(PositionOf(b), engine::Vec3(1, 2, 0));
}

class BubbleFlightWithoutWalls : public BubbleScene {
protected:
    // The flag has to change in the constructor, since googletest calls SetUp, which reads it,
    // only after the fixture is built.
    BubbleFlightWithoutWalls() { withWalls = false; }
};

// A search that finds no walls must not be remembered as a result, or walls made later would never
// be noticed. The shot covers about 13.7 units sideways in its second, well past where a wall
// would have turned it.
TEST_F(BubbleFlightWithoutWalls, NeverTurnsAndTheNextBubbleLooksForTheWallsAgain) {
    ColorBubble* b = TakeColor(ColorBubbleType::Red, {0, -50});
    EXPECT_FALSE(Bubble::WallBoundsCached());
    b->Shoot({1, 0.2f});
    harness.StepSeconds(1);
    EXPECT_GT(PositionOf(b).x, 10);
    EXPECT_GT(b->ShootDirection().x, 0);

    MakeWall("Wall", -3.5f);
    MakeWall("Wall (1)", 3.5f);
    // A new copy of the template looks for them at once (a flying one at its next step).
    ASSERT_NE(bubblePool->GetColorBubblePool(ColorBubbleType::Blue)->GetObject(), nullptr);
    EXPECT_TRUE(Bubble::WallBoundsCached());
    EXPECT_FLOAT_EQ(Bubble::RightWallX(), 3);
}

using BubbleContact = BubbleScene;

TEST_F(BubbleContact, AFlyingBubbleHandsItselfOverOnceWithTheBoardBubbleAsTouched) {
    // Trigger calls go out in the order the colliders were made, so both orders are tried.
    for (bool boardFirst : {true, false}) {
        SCOPED_TRACE(boardFirst);
        // The logic lives for the whole test, so the handover of the first pass is cleared before
        // the second.
        logic->matches.clear();
        ColorBubble* board = nullptr;
        ColorBubble* shot = nullptr;
        if (boardFirst) board = TakeColor(ColorBubbleType::Green, {0, 3});
        shot = TakeColor(ColorBubbleType::Red, {0, -2});
        if (!boardFirst) board = TakeColor(ColorBubbleType::Green, {0, 3});
        shot->Shoot({0, 1});
        harness.StepSeconds(1);

        ASSERT_EQ(logic->matches.size(), 1u);
        EXPECT_EQ(logic->matches[0].first, shot);
        EXPECT_EQ(logic->matches[0].second, board);
        EXPECT_FALSE(shot->IsShooting());
        EXPECT_TRUE(shot->CollidingWithAnotherBubble);
        // It stopped where the two triggers first met: less than two radii apart.
        EXPECT_LT(PositionOf(board).y - PositionOf(shot).y, 0.9f + 1e-4f);
        // The centres meet at a distance of 0.9, two radii of 0.45. The last step may carry the
        // shot up to 14 * 0.02 = 0.28 further in, so the gap ends between 0.62 and 0.9.
        EXPECT_GT(PositionOf(board).y - PositionOf(shot).y, 0.9f - 14 * 0.02f);
        PooledObject::ReturnToPool(board->GetSceneObject());
        PooledObject::ReturnToPool(shot->GetSceneObject());
        harness.Step();
    }
}

// The board bubbles are 0.91 apart, just too far to touch each other, and the shot flies up
// exactly between them, so it reaches both in the same step. The first contact has to end the
// flight before the second is handled. Which one comes first is left open, so either is accepted
// as the touched one.
TEST_F(BubbleContact, MeetingTwoBoardBubblesInOneStepHandsOverOnce) {
    ColorBubble* left = TakeColor(ColorBubbleType::Green, {-0.455f, 3});
    ColorBubble* right = TakeColor(ColorBubbleType::Blue, {0.455f, 3});
    ColorBubble* shot = TakeColor(ColorBubbleType::Red, {0, 1.5f});
    shot->Shoot({0, 1});
    harness.StepSeconds(1);
    ASSERT_EQ(logic->matches.size(), 1u);
    EXPECT_EQ(logic->matches[0].first, shot);
    EXPECT_TRUE(logic->matches[0].second == left || logic->matches[0].second == right);
}

// At 0.5 apart the two overlap, since contact begins at 0.9. Both get the contact mark, but a
// handover also needs one of them to be in flight.
TEST_F(BubbleContact, BubblesAtRestThatTouchNeverHandOver) {
    ColorBubble* a = TakeColor(ColorBubbleType::Green, {0, 0});
    ColorBubble* b = TakeColor(ColorBubbleType::Green, {0.5f, 0});
    harness.StepSeconds(0.5);
    EXPECT_TRUE(logic->matches.empty());
    EXPECT_TRUE(a->CollidingWithAnotherBubble);
    EXPECT_TRUE(b->CollidingWithAnotherBubble);
}

// In half a second the shot covers 7 units, from y = 0 straight through the popping bubble at y =
// 3, and is still flying afterwards.
TEST_F(BubbleContact, APoppingBubbleTakesNoContact) {
    ColorBubble* board = TakeColor(ColorBubbleType::Green, {0, 3});
    board->Explode();
    ColorBubble* shot = TakeColor(ColorBubbleType::Red, {0, 0});
    shot->Shoot({0, 1});
    harness.StepSeconds(0.5);
    EXPECT_TRUE(logic->matches.empty());
    EXPECT_TRUE(shot->IsShooting());
}

// Adds the top line to the board: a trigger centred at y = 10 and 0.2 high, so its lower edge is
// at 9.9. It is 6 wide and thus fills the space between the two inner faces.
class TopBoundTest : public BubbleScene {
protected:
    void SetUp() override {
        BubbleScene::SetUp();
        engine::SceneObject* line = harness.Create("TopLine");
        line->SetLayer(engine::Layers::NameToLayer("Wall"));
        line->GetTransform()->SetPosition({0, 10, 0});
        auto* box = line->AddComponent<engine::BoxCollider2D>();
        box->SetSize({6, 0.2f});
        box->SetIsTrigger(true);
        line->AddComponent<TopBound>();
    }
};

TEST_F(TopBoundTest, HandsAShotThatTouchedNoBubbleToTheTopRowEntry) {
    ColorBubble* shot = TakeColor(ColorBubbleType::Red, {0, 5});
    shot->Shoot({0, 1});
    harness.StepSeconds(1);
    ASSERT_EQ(logic->topRow.size(), 1u);
    EXPECT_EQ(logic->topRow[0], shot);
    EXPECT_TRUE(logic->matches.empty());
}

// After the renaming, a search for "GameScreen" finds nothing, so the handover can only work
// through the GameLogic pointer that Take set on the bubble.
TEST_F(TopBoundTest, HandsTheShotToItsOwnGameLogicWhereverThatLives) {
    // The game scene keeps its logic on an object of its own, not on or under "GameScreen".
    logic->GetSceneObject()->SetName("GameLogic");
    ColorBubble* shot = TakeColor(ColorBubbleType::Red, {0, 5});
    shot->Shoot({0, 1});
    harness.StepSeconds(1);
    ASSERT_EQ(logic->topRow.size(), 1u);
    EXPECT_EQ(logic->topRow[0], shot);
}

TEST_F(TopBoundTest, ATouchBeforeTheShotDoesNotKeepTheFlightFromTheTopRow) {
    // The waiting bubble was touched at the launcher (a special bubble or a passing one); its
    // flight then meets no bubble on the way up.
    ColorBubble* shot = TakeColor(ColorBubbleType::Red, {0, 5});
    ColorBubble* passer = TakeColor(ColorBubbleType::Green, {0, 5.2f});
    // The two are 0.2 apart and overlap; the steps let the contact be reported, which the next
    // assertion makes sure of. The passer then leaves before the shot, so that it cannot be hit in
    // flight.
    harness.Step(2);
    ASSERT_TRUE(shot->CollidingWithAnotherBubble);
    PooledObject::ReturnToPool(passer->GetSceneObject());
    shot->Shoot({0, 1});
    harness.StepSeconds(1);
    ASSERT_EQ(logic->topRow.size(), 1u);
    EXPECT_EQ(logic->topRow[0], shot);
}

// The shot meets the board bubble at about y = 6.1 and is handed over there. Placing it on the top
// line afterwards must not hand it over a second time, as the flight is already over.
TEST_F(TopBoundTest, IgnoresAShotThatAlreadyTouchedABubble) {
    ColorBubble* board = TakeColor(ColorBubbleType::Green, {0, 7});
    ColorBubble* shot = TakeColor(ColorBubbleType::Red, {0, 5});
    shot->Shoot({0, 1});
    harness.StepSeconds(0.5);
    ASSERT_EQ(logic->matches.size(), 1u);
    // The game logic moves the shot on towards the top line.
    shot->GetTransform()->SetPosition({0, 10, 0});
    harness.StepSeconds(0.2);
    EXPECT_TRUE(logic->topRow.empty());
    EXPECT_EQ(logic->matches[0].second, board);
}

using BubbleLifecycle = BubbleScene;

// Spoils everything a used bubble may carry, then checks the two halves of the reset: going back
// restores sprite and scale, coming out clears the marks, the cover type and the collider.
TEST_F(BubbleLifecycle, ComingOutOfItsPoolAgainResetsTheFlightMarksAndLook) {
    ObjectPool* pool = bubblePool->GetColorBubblePool(ColorBubbleType::Red);
    ColorBubble* b = Take<ColorBubble>(pool, {0, 0});
    engine::SpriteRenderer* renderer = b->Renderer();
    ASSERT_NE(renderer, nullptr);
    const auto original = renderer->sprite;
    engine::Transform* visual = b->GetTransform()->GetChild(0);
    const engine::Vec3 scale = visual->LocalScale();

    b->Shoot({0, 1});
    b->CollidingWithAnotherBubble = true;
    b->IsBeingDestroyed = true;
    b->Explode();
    b->CoverType = CoverType::Cloud;
    renderer->sprite = engine::Sprite::Solid(engine::Color::Black());
    visual->SetLocalScale({2, 2, 2});

    pool->ReturnObject(b->GetSceneObject());
    EXPECT_EQ(renderer->sprite, original);
    EXPECT_EQ(visual->LocalScale(), scale);
    // Spoilt again while the bubble is queued, to show that coming out of the pool resets the
    // scale by itself and does not rely on the reset made on return.
    visual->SetLocalScale({3, 3, 3});

    // The pool has to hand out the same object, or the checks below would look at a bubble still
    // in the queue.
    ASSERT_EQ(pool->GetObject(), b->GetSceneObject());
    EXPECT_FALSE(b->IsShooting());
    EXPECT_FALSE(b->CollidingWithAnotherBubble);
    EXPECT_FALSE(b->IsBeingDestroyed);
    EXPECT_TRUE(b->Collider()->Enabled());
    EXPECT_EQ(b->CoverType, CoverType::None);
    EXPECT_EQ(visual->LocalScale(), scale);
}

TEST_F(BubbleLifecycle, AColourBubbleGivenBackGivesItsCoverBackUnderTheCoverPool) {
    ObjectPool* coverPool = bubblePool->GetCoverPool(CoverType::Cloud);
    ColorBubble* b = TakeColor(ColorBubbleType::Red, {1, 1});
    engine::SceneObject* cover = coverPool->GetObject();
    cover->GetTransform()->SetParent(b->GetTransform());
    // An attached cover consists of two things, the child object and this type, and the test has
    // to set both.
    b->CoverType = CoverType::Cloud;
    auto* cloud = cover->GetComponent<engine::SpriteRenderer>();
    const auto cloudSprite = cloud->sprite;
    cloud->sprite = nullptr;
    cloud->sortingOrder = 7;

    PooledObject::ReturnToPool(b->GetSceneObject());
    // Only the visual is left as a child. A cover that stayed attached would come back with the
    // bubble's next use.
    EXPECT_EQ(b->GetTransform()->ChildCount(), 1);
    EXPECT_FALSE(cover->ActiveSelf());
    // The cloud heard its own deactivation: its look is back to rest.
    EXPECT_EQ(cloud->sprite, cloudSprite);
    EXPECT_EQ(cloud->sortingOrder, CloudCover::RestingSortingOrder);
    EXPECT_EQ(cover->GetTransform()->Parent(), coverPool->GetTransform());
    // Exactly one entry: a cover queued twice would later be handed to two bubbles.
    EXPECT_EQ(coverPool->QueuedCount(), 1u);
    // The cover comes out of its pool whole, and the bubble comes back without it.
    EXPECT_EQ(coverPool->GetObject(), cover);
    EXPECT_TRUE(cover->ActiveInHierarchy());
    ColorBubble* again = TakeColor(ColorBubbleType::Red, {0, 0});
    EXPECT_EQ(again, b);
    EXPECT_EQ(again->GetTransform()->ChildCount(), 1);
}

// Needs no board, so it makes its own harness and adds the component directly, without pools or
// walls.
TEST(BubbleKinds, OnlyIronBlockersCannotBeDestroyed) {
    engine::testing::Harness harness;
    struct Case {
        BlockerBubbleType type;
        bool destroyable;
    };
    for (Case c :
         {Case{BlockerBubbleType::Stone, true}, Case{BlockerBubbleType::IronBubble, false},
          Case{BlockerBubbleType::VoidBubble, true}, Case{BlockerBubbleType::StickyBubble, true}}) {
        auto* b = harness.Create("Blocker")->AddComponent<BlockerBubble>();
        b->Type = c.type;
        EXPECT_EQ(b->CanBeDestroyed(), c.destroyable) << EnumName(c.type);
    }
}

using BubbleEffects = BubbleScene;

TEST_F(BubbleEffects, EachKindPlacesItsOwnEffectAtItsPosition) {
    struct Case {
        const char* name;
        ObjectPool* bubbles;
        // Also tells the loop which outcome to expect: with null, the number of active effects
        // must stay the same.
        ObjectPool* effects;  // null: the kind shows none
    };
    const Case cases[] = {
        {"colour", bubblePool->GetColorBubblePool(ColorBubbleType::Pink),
         fxPool->GetColorBubbleParticlePool(ColorBubbleType::Pink)},
        {"blocker", bubblePool->GetBlockerBubblePool(BlockerBubbleType::VoidBubble),
         fxPool->GetBlockerBubbleParticlePool(BlockerBubbleType::VoidBubble)},
        {"booster", bubblePool->GetBoosterBubblePool(BoosterBubbleType::ColorBomb),
         fxPool->GetBoosterBubbleParticlePool(BoosterBubbleType::ColorBomb)},
        {"collectable", bubblePool->GetCollectableBubblePool(CollectableBubbleType::Fish),
         fxPool->GetCollectableBubbleParticlePool(CollectableBubbleType::Fish)},
        {"energy", bubblePool->EnergyBubblePool.Get(), nullptr},
        {"purchasable",
         bubblePool->PurchasableBoosterBubblePools[ToInt(PurchasableBoosterBubbleType::CircleBomb)]
             .Get(),
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bubble* b = Take(c.bubbles, {1.5f, -2});
        // No time passes between the cases, so effects from earlier ones are still active. The
        // count is therefore compared with the one taken just before, not with a fixed number.
        const size_t active = fxPool->GetComponentsInChildren<PooledObject>().size();
        b->ShowExplosionFx(fxPool);
        const auto now = fxPool->GetComponentsInChildren<PooledObject>();
        if (!c.effects) {
            EXPECT_EQ(now.size(), active);
            continue;
        }
        ASSERT_EQ(now.size(), active + 1);
        engine::SceneObject* fx = nullptr;
        for (PooledObject* p : now) {
            // The new effect is recognised by the pool it came from, which also proves that the
            // kind chose its own pool and not another's.
            if (p->Pool.Get() == c.effects) fx = p->GetSceneObject();
        }
        ASSERT_NE(fx, nullptr);
        EXPECT_EQ(fx->GetTransform()->Position(), engine::Vec3(1.5f, -2, 0));
    }
}

// Checked on both sides of the limit: still out after 1.9 s, back in the queue after 2.1 s.
TEST_F(BubbleEffects, AnEffectGoesBackToItsPoolTwoSecondsLater) {
    ObjectPool* effects = fxPool->GetColorBubbleParticlePool(ColorBubbleType::Red);
    TakeColor(ColorBubbleType::Red, {0, 0})->ShowExplosionFx(fxPool);
    EXPECT_EQ(effects->QueuedCount(), 0u);
    harness.StepSeconds(1.9);
    EXPECT_EQ(effects->QueuedCount(), 0u);
    harness.StepSeconds(0.2);
    EXPECT_EQ(effects->QueuedCount(), 1u);
}

}  // namespace
}  // namespace game::testing
