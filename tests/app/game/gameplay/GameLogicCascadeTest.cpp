#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game/bubbles/ColorBubble.h"
#include "app/game/bubbles/Falling.h"
#include "app/game/bubbles/Leaf.h"
#include "app/game/gameplay/GameLogic.h"
#include "tests/app/game/gameplay/LogicBoard.h"

namespace game::testing {
namespace {

using CascadeTest = LogicBoard;

ColorBubble* Color(Bubble* b) {
    return dynamic_cast<ColorBubble*>(b);
}

TEST_F(CascadeTest, IceSavesItsBubbleOnceAndCloudsGoWithTheirs) {
    // Ice: the red shot reaches the pair only through the ice-covered red, which then keeps its
    // cell, loses the ice and scores nothing; BubblesPopped still counts it.
    Draw({"R Ri . .", ". . .", ". . . ."});
    ColorBubble* iced = Color(At(0, 1));
    ASSERT_NE(iced, nullptr);
    LandAt(Make("R"), 0, 2, 0, 1);
    Settle();
    EXPECT_EQ(At(0, 1), iced);
    EXPECT_EQ(iced->CoverType, CoverType::None);
    EXPECT_EQ(logic->GameState().ExplodedCount(ColorBubbleType::Red), 2);
    EXPECT_EQ(logic->GameState().Score, 2 * Score);
    EXPECT_EQ(harness.Prefs().GetInt("BubblesPopped"), 3);
    EXPECT_EQ(iced->GetTransform()->ChildCount(), 1) << "the ice went back to its pool";

    // Cloud: a clouded red in the group is destroyed with its cover; a cloud next to a shot that
    // makes no match is lifted.
    Draw({"R Rc . Gc", ". . .", ". . . ."});
    ColorBubble* clouded = Color(At(0, 3));
    ASSERT_NE(clouded, nullptr);
    LandAt(Make("R"), 0, 2, 0, 1);
    Settle();
    EXPECT_EQ(At(0, 1), nullptr);
    EXPECT_EQ(logic->GameState().ExplodedCount(ColorBubbleType::Red), 5);
    EXPECT_EQ(clouded->CoverType, CoverType::None);
}

TEST_F(CascadeTest, StonesBreakNextToPoppedColoursOnly) {
    Draw({"R R # .", ". . .", ". . . ."});
    LandAt(Make("R"), 1, 0, 0, 0);
    Settle();
    EXPECT_EQ(At(0, 2), nullptr);
    EXPECT_EQ(logic->GameState().Score, 4 * Score);

    // A stone beside a board booster that goes off stays: only a colour bubble's destruction
    // breaks it (the colour bomb, against nothing visible, takes only itself; the shot it
    // consumes does not touch the stone).
    Draw({"# C G G", ". . .", ". . . ."});
    Bubble* stone = At(0, 0);
    LandAt(Make("R"), 1, 1, 0, 1);
    Settle();
    EXPECT_EQ(At(0, 0), stone);
    EXPECT_EQ(Occupancy(), "X.XX\n...\n....\n");
}

TEST_F(CascadeTest, AVoidBecomesTheColourOfItsPoppedNeighbourAndChains) {
    // The void at (0, 2) turns red when the red at (0, 1) pops; with the reds at (0, 3) and
    // (1, 2) it makes three, which pop 1 s later; the input returns 0.5 s after that.
    Draw({"R R V R", ". . R", ". . . ."});
    Bubble* voidBubble = At(0, 2);
    Bubble* right = At(0, 3);
    ASSERT_NE(voidBubble, nullptr);
    ASSERT_NE(right, nullptr);
    LandAt(Make("R"), 1, 0, 0, 0);
    ASSERT_TRUE(harness.StepUntil([&] { return logic->IsChainingVoids; }, 200));
    ColorBubble* turned = Color(At(0, 2));
    ASSERT_NE(turned, nullptr) << "the void's cell holds a colour bubble";
    EXPECT_NE(turned, voidBubble);
    EXPECT_EQ(turned->Type, ColorBubbleType::Red);
    EXPECT_FALSE(voidBubble->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(screen->IsInputLocked());
    const double chainStart = engine::Time::TimeSinceStart();

    harness.StepSeconds(0.9);
    EXPECT_EQ(At(0, 3), right) << "the chain waits 1 s";
    harness.StepSeconds(0.5);
    EXPECT_EQ(At(0, 2), nullptr);
    EXPECT_EQ(At(0, 3), nullptr);
    EXPECT_EQ(At(1, 2), nullptr);
    EXPECT_TRUE(screen->IsInputLocked()) << "the scroll may not unlock during the chain";
    ASSERT_TRUE(harness.StepUntil([&] { return !logic->IsChainingVoids; }, 400));
    EXPECT_NEAR(engine::Time::TimeSinceStart() - chainStart, 1.5, 2 * harness.FrameStep());
    EXPECT_FALSE(screen->IsInputLocked());
    EXPECT_EQ(logic->VoidCounter(), 0);
    EXPECT_TRUE(logic->NewBubbles().empty());
}

TEST_F(CascadeTest, CutOffGroupsFallAfterTheDelayUnlessASickyBlockerHoldsThem) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        std::string after;
        int fallen;  // bubbles that fall (scored, not popped)
    };
    // The shot pops the reds at (0, 0), (0, 1) and itself at (1, 0); what hung from them is cut.
    const Case cases[] = {
        {"colour and iron fall", {"R R . .", ". G .", ". I . ."}, "....\n...\n....\n", 2},
        {"sticky holds its group", {"R R . .", ". S .", ". G . ."}, "....\n.X.\n.X..\n", 0},
        {"a lone sticky pops", {"R R . .", ". S .", ". . . ."}, "....\n...\n....\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw(c.board);
        const int before = logic->GameState().Score;
        Bubble* hanging = At(1, 1);
        LandAt(Make("R"), 1, 0, 0, 0);
        Settle();
        EXPECT_EQ(Occupancy(), c.after);
        const int scored = (logic->GameState().Score - before) / Score;
        const bool sticky = c.fallen == 0 && c.after == "....\n...\n....\n";
        EXPECT_EQ(scored, 3 + c.fallen + (sticky ? 1 : 0));
        if (c.fallen > 0) {
            ASSERT_NE(hanging, nullptr);
            auto* falling = hanging->GetComponent<Falling>();
            ASSERT_NE(falling, nullptr);
            EXPECT_TRUE(falling->IsFalling());
        }
    }
}

TEST_F(CascadeTest, AFallWaitsForTheRemovalDelayAfterTheLastPop) {
    Draw({"R R . .", ". G .", ". . . ."});
    Bubble* hanging = At(1, 1);
    ASSERT_NE(hanging, nullptr);
    auto* falling = hanging->GetComponent<Falling>();
    ASSERT_NE(falling, nullptr);
    LandAt(Make("R"), 1, 0, 0, 0);
    ASSERT_TRUE(harness.StepUntil([&] { return At(0, 1) == nullptr; }, 200));
    const double lastPop = engine::Time::TimeSinceStart();
    ASSERT_TRUE(harness.StepUntil([&] { return At(1, 1) == nullptr; }, 200));
    EXPECT_GE(engine::Time::TimeSinceStart() - lastPop, 0.04 - 1e-6);
    EXPECT_LE(engine::Time::TimeSinceStart() - lastPop, 0.04 + 2 * harness.FrameStep());
    EXPECT_EQ(logic->GameState().ExplodedCount(ColorBubbleType::Green), 1);
    EXPECT_TRUE(falling->IsFalling());
    EXPECT_EQ(harness.Prefs().GetInt("BubblesPopped"), 3) << "falls are not popped";
    Settle();
    EXPECT_EQ(logic->ActivePopResolutions(), 0);
}

TEST_F(CascadeTest, TopRowCounterAndLeaves) {
    // The shot settles in row 0 (+1), then three top-row bubbles go (-3) under two leaves.
    Draw({"Y Y . .", ". . .", ". . . ."}, {0, 2, 3});
    ASSERT_NE((*leaves)[0].Get(), nullptr);
    Leaf* leaf0 = (*leaves)[0]->GetComponent<Leaf>();
    ASSERT_NE(leaf0, nullptr);
    EXPECT_EQ(logic->GameState().RemainingTopBubbles, 10);
    LandAt(Make("Y"), 0, 2, 0, 1);
    harness.StepSeconds(0.06);
    EXPECT_EQ(logic->GameState().RemainingTopBubbles, 11);
    Settle();
    EXPECT_EQ(logic->GameState().RemainingTopBubbles, 8);
    EXPECT_EQ(logic->GameState().CollectedLeaves, 2);
    EXPECT_TRUE(leaf0->IsBeingDestroyed());
    EXPECT_EQ((*leaves)[0].Get(), nullptr);
    EXPECT_NE((*leaves)[3].Get(), nullptr);
    EXPECT_TRUE(harness.Logs().Contains("Remaining top bubbles: 11"));
    EXPECT_TRUE(harness.Logs().Contains("Remaining top bubbles: 8"));
}

TEST_F(CascadeTest, FishAreCollectedWhenPoppedOrFallen) {
    Draw({"R R . .", ". F .", ". . . ."});
    LandAt(Make("R"), 1, 0, 0, 0);
    Settle();
    EXPECT_EQ(logic->GameState().CollectedCount(CollectableBubbleType::Fish), 1);
    EXPECT_EQ(logic->GameState().Score, 4 * Score);
}

TEST_F(CascadeTest, BubblesBeyondTwentyRingsStayAndAreReported) {
    Draw({"R . . . . . . . . . . . . . . . . . . . . . . . . R"});
    player->lastShot = At(0, 0);
    Bubble* far = At(0, 25);
    logic->DestroyTiles({At(0, 0), far}, false, true);
    Settle();
    EXPECT_EQ(At(0, 25), far);
    EXPECT_EQ(At(0, 0), nullptr);
    EXPECT_TRUE(harness.Logs().Contains("This should never happen. Aborting loop."));
    EXPECT_EQ(logic->ActivePopResolutions(), 0);
}

TEST_F(CascadeTest, IceSavesItsBubbleForTheWholeResolutionAndALaterOneCanPopIt) {
    // A list that names the iced bubble twice: the first pop takes the ice, the second may not
    // take the bubble it saved.
    Draw({"R Ri . .", ". . .", ". . . ."});
    Bubble* red = At(0, 0);
    ColorBubble* iced = Color(At(0, 1));
    ASSERT_NE(red, nullptr);
    ASSERT_NE(iced, nullptr);
    player->lastShot = red;
    logic->DestroyTiles({red, iced, iced}, false, true);
    Settle();
    EXPECT_EQ(At(0, 1), iced);
    EXPECT_EQ(iced->CoverType, CoverType::None);
    EXPECT_EQ(logic->GameState().ExplodedCount(ColorBubbleType::Red), 1);
    EXPECT_EQ(logic->GameState().Score, Score);

    // Without its ice it is an ordinary red: the next match takes it.
    Place(Make("R"), 0, 0);
    LandAt(Make("R"), 0, 2, 0, 1);
    Settle();
    EXPECT_EQ(At(0, 1), nullptr);
    EXPECT_EQ(logic->GameState().ExplodedCount(ColorBubbleType::Red), 4);
    EXPECT_EQ(Occupancy(), "....\n...\n....\n");
}

TEST_F(CascadeTest, AnIcedTopBubbleLeavesTheTopRowCounterAndItsLeafAlone) {
    // The shot lands in row 0 (+1), the red and the shot go (-2), the iced red only loses its ice.
    Draw({"R Ri . .", ". . .", ". . . ."}, {1});
    const int before = logic->GameState().RemainingTopBubbles;
    LandAt(Make("R"), 0, 2, 0, 1);
    Settle();
    ASSERT_NE(At(0, 1), nullptr);
    EXPECT_EQ(logic->GameState().RemainingTopBubbles, before + 1 - 2);
    EXPECT_EQ(logic->GameState().CollectedLeaves, 0);
    EXPECT_NE((*leaves)[1].Get(), nullptr) << "the leaf over the saved bubble stays";
}

TEST_F(CascadeTest, AVoidInTheResolutionIsPoppedNotTurned) {
    Draw({"R V . .", ". . .", ". . . ."});
    Bubble* voidBubble = At(0, 1);
    ASSERT_NE(voidBubble, nullptr);
    player->lastShot = At(0, 0);
    logic->DestroyTiles({At(0, 0), voidBubble}, false, true);
    Settle();
    EXPECT_EQ(Occupancy(), "....\n...\n....\n");
    EXPECT_FALSE(voidBubble->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(logic->NewBubbles().empty());
    EXPECT_EQ(logic->GameState().Score, 2 * Score);
}

TEST_F(CascadeTest, AStoneInTheResolutionBreaksInItsOwnTurn) {
    // The shot at (1, 0) sets off the bomb at (0, 1); its reach pops in rings around the shot:
    // the shot, the bomb, the red at (1, 1), then the stone at (0, 2). The red's destruction does
    // not break the stone early: the stone waits for its own turn 0.1 s later.
    Draw({". * # .", ". R .", ". . . ."});
    Bubble* stone = At(0, 2);
    ASSERT_NE(stone, nullptr);
    LandAt(Make("G"), 1, 0, 0, 1);
    ASSERT_TRUE(harness.StepUntil([&] { return At(1, 1) == nullptr; }, 200));
    const double redGone = engine::Time::TimeSinceStart();
    EXPECT_EQ(At(0, 2), stone);
    ASSERT_TRUE(harness.StepUntil([&] { return At(0, 2) == nullptr; }, 200));
    EXPECT_NEAR(engine::Time::TimeSinceStart() - redGone, 0.1, 2 * harness.FrameStep());
    Settle();
    EXPECT_EQ(Occupancy(), "....\n...\n....\n");
}

TEST_F(CascadeTest, TheEnergyOrbFillsOncePerResolution) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        int fills;
    };
    // The red shot lands at (1, 0) against (0, 0).
    const Case cases[] = {
        {"no match", {"R B . .", ". . .", ". . . ."}, 0},
        {"a pop of four", {"R R R .", ". . .", ". . . ."}, 1},
        {"a pop and the fall it causes", {"R R . .", ". G .", ". G . ."}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw(c.board);
        player->fills = 0;
        LandAt(Make("R"), 1, 0, 0, 0);
        Settle();
        EXPECT_EQ(player->fills, c.fills);
    }
}

TEST_F(CascadeTest, ACoverLeavesItsBubble0Point1SecondsAfterItIsTaken) {
    // Ice saved by a pop and a cloud lifted beside a shot that makes no match: each cover stays
    // on its bubble for 0.1 s, then goes back to its pool as its effect shows where it was.
    struct Case {
        const char* name;
        std::vector<std::string> board;
        int coveredColumn;
        CoverType cover;
    };
    const Case cases[] = {
        {"ice", {"R Ri . .", ". . .", ". . . ."}, 1, CoverType::Ice},
        {"cloud", {"B Gc . .", ". . .", ". . . ."}, 1, CoverType::Cloud},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw(c.board);
        ColorBubble* covered = Color(At(0, c.coveredColumn));
        ASSERT_NE(covered, nullptr);
        ASSERT_EQ(covered->GetTransform()->ChildCount(), 2);
        ObjectPool* effects = fxPool->GetCoverParticlePool(c.cover);
        const size_t effectsBefore = OutSpots(effects).size();
        LandAt(Make("R"), 0, 2, 0, 1);
        ASSERT_TRUE(harness.StepUntil([&] { return covered->CoverType == CoverType::None; }, 200));
        const double taken = engine::Time::TimeSinceStart();
        EXPECT_EQ(covered->GetTransform()->ChildCount(), 2) << "the cover is still shown";
        ASSERT_TRUE(
            harness.StepUntil([&] { return covered->GetTransform()->ChildCount() == 1; }, 200));
        EXPECT_NEAR(engine::Time::TimeSinceStart() - taken, 0.1, 2 * harness.FrameStep());
        const std::vector<std::string> spots = OutSpots(effects);
        ASSERT_EQ(spots.size(), effectsBefore + 1);
        EXPECT_NE(std::find(spots.begin(), spots.end(), CellSpot(0, c.coveredColumn)), spots.end());
        Settle();
    }
}

TEST_F(CascadeTest, ACoverHandedOutAgainBeforeTheDelayEndsStaysWithItsNewBubble) {
    // The clouded red pops and gives its cover back with itself at once; a clouded bubble made
    // within the 0.1 s takes that cover, and the delayed clean-up must leave it there.
    // (The clouded red is not next to the shot, so its cloud is taken by its pop.)
    Draw({"Rc R . .", ". . .", ". . . ."});
    ColorBubble* clouded = Color(At(0, 0));
    ASSERT_NE(clouded, nullptr);
    LandAt(Make("R"), 0, 2, 0, 1);
    ASSERT_TRUE(harness.StepUntil([&] { return At(0, 0) == nullptr; }, 200));
    engine::SceneObject* made =
        factory->CreateBubble(BubbleTileInfo{ColorBubbleType::Blue, CoverType::Cloud});
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->GetTransform()->ChildCount(), 2);
    engine::SceneObject* cover = made->GetTransform()->GetChild(1)->GetSceneObject();
    harness.StepSeconds(0.2);
    ASSERT_EQ(made->GetTransform()->ChildCount(), 2);
    EXPECT_EQ(made->GetTransform()->GetChild(1)->GetSceneObject(), cover);
    EXPECT_TRUE(cover->ActiveSelf());
}

}  // namespace
}  // namespace game::testing
