/*
 * Checks how the energy orb fills up and how special bubbles borrow the launcher from the waiting
 * colour bubble. Each test sets up a level with Begin(5) and then calls the player's bubbles
 * directly. A tap on a full orb or a booster bubble makes a special bubble current; the waiting
 * one stays in place with its collider off and returns when OnSpecialBubbleShot is called. Such a
 * shot leaves the bubble count as it was.
 */
#include <gtest/gtest.h>

#include "PlayerScene.h"
#include "app/game/bubbles/PurchasableBoosterBubble.h"
#include "engine/physics/CircleCollider2D.h"

namespace game::testing {
namespace {

using engine::Vec2;
using EnergyOrbTest = PlayerScene;

// The tests look at the state after a shot and not at where it goes, so one vector serves them
// all.
constexpr Vec2 Away{0.3f, -0.4f};

// Each call adds a fifth: four give 0.8 and the fifth makes the orb full.
void Fill(PlayerBubbles* bubbles, int times) {
    for (int i = 0; i < times; ++i) bubbles->FillEnergyOrb();
}

TEST_F(EnergyOrbTest, FifthFillMakesTheOrbFull) {
    Begin(5);
    Fill(bubbles, 4);
    // Gives the orb's image time to reach the new amount before it is read.
    harness.StepSeconds(0.2);
    EXPECT_NEAR(bubbles->EnergyOrbFill->FillAmount(), 0.8f, 1e-5f);
    EXPECT_FALSE(particles->IsPlaying());
    bubbles->ProcessInput(orb);  // not full yet
    EXPECT_FALSE(bubbles->IsSpecialBubbleActive());

    Fill(bubbles, 1);
    harness.StepSeconds(0.2);
    EXPECT_GE(bubbles->EnergyOrbFillLevel(), 1.0f);
    EXPECT_FLOAT_EQ(bubbles->EnergyOrbFill->FillAmount(), 1.0f);
    EXPECT_TRUE(particles->IsPlaying());
}

TEST_F(EnergyOrbTest, TapOnAFullOrbShootsTheEnergyBubbleWithoutUsingABubble) {
    Begin(5);
    // Kept so that the end of the test can show that this very bubble comes back, and not a new
    // one.
    ColorBubble* waiting = Waiting();
    Fill(bubbles, 5);
    bubbles->ProcessInput(orb);

    engine::SceneObject* energy = bubbles->CurrentBubble();
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(energy->GetComponent<Bubble>()->Kind(), BubbleKind::Special);
    EXPECT_EQ(energy->GetComponent<Bubble>()->GameLogic.Get(), logic);
    EXPECT_TRUE(bubbles->IsSpecialBubbleActive());
    EXPECT_FALSE(particles->IsPlaying());
    // The tap spends the whole charge at once, before the energy bubble has been shot.
    EXPECT_EQ(bubbles->EnergyOrbFillLevel(), 0.0f);
    EXPECT_FALSE(waiting->Collider()->Enabled());
    // It flies from the orb to the launcher.
    ExpectAt(energy, OrbPoint);
    harness.StepSeconds(0.25);
    ExpectAt(energy, launcher);

    bubbles->ShootBubble(Away, {});
    EXPECT_EQ(Count(), "5");
    // Even with the input free and a second gone by, the launcher stays empty until
    // OnSpecialBubbleShot is called.
    playerScreen->UnlockInput();
    harness.StepSeconds(1);
    EXPECT_EQ(bubbles->CurrentBubble(), nullptr);  // no next bubble for a special shot

    bubbles->OnSpecialBubbleShot();
    EXPECT_FALSE(bubbles->IsSpecialBubbleActive());
    EXPECT_EQ(Waiting(), waiting);
    EXPECT_TRUE(waiting->Collider()->Enabled());
}

TEST_F(EnergyOrbTest, FullOrbIgnoresTapsWhenNoBubbleWaitsOrTheLevelIsEnding) {
    enum class Arrange { ShotInFlight, SpecialBubbleCurrent, EndOfLevel };
    for (Arrange arrange :
         {Arrange::ShotInFlight, Arrange::SpecialBubbleCurrent, Arrange::EndOfLevel}) {
        SCOPED_TRACE(static_cast<int>(arrange));
        Begin(5);
        Fill(bubbles, 5);
        switch (arrange) {
            case Arrange::ShotInFlight:
                bubbles->ShootBubble(Away, {});
                break;
            case Arrange::SpecialBubbleCurrent:
                bubbles->CreatePurchasableBoosterBubble(PurchasableBoosterBubbleType::CircleBomb);
                break;
            case Arrange::EndOfLevel:
                bubbles->PlayEndOfGameSequence();
                break;
        }
        // Taken after the arrangement, so one comparison serves all three cases: a refused tap
        // leaves whatever was there.
        engine::SceneObject* before = bubbles->CurrentBubble();
        bubbles->ProcessInput(orb);
        EXPECT_EQ(bubbles->CurrentBubble(), before);
        // A refused tap does not use up the charge, so the orb can still be tapped later.
        EXPECT_GE(bubbles->EnergyOrbFillLevel(), 1.0f);
        // Lets the shot or the ending sequence run on before the next case begins a level anew.
        harness.StepSeconds(3);
        logic->GameWon = false;
    }
}

TEST_F(EnergyOrbTest, BoosterBubbleTakesTheLauncherForItsKind) {
    using T = PurchasableBoosterBubbleType;
    for (T type : {T::RainbowBubble, T::HorizontalBomb, T::CircleBomb}) {
        SCOPED_TRACE(EnumName(type));
        Begin(5);
        ColorBubble* waiting = Waiting();
        bubbles->CreatePurchasableBoosterBubble(type);
        engine::SceneObject* booster = bubbles->CurrentBubble();
        ASSERT_NE(booster, nullptr);
        auto* b = booster->GetComponent<PurchasableBoosterBubble>();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Type, type);
        // No time is stepped before this check: a booster stands on the launcher at once, unlike
        // the energy bubble, which flies there from the orb.
        ExpectAt(booster, launcher);
        EXPECT_FALSE(waiting->Collider()->Enabled());
        bubbles->ShootBubble(Away, {});
        EXPECT_EQ(Count(), "5");
        playerScreen->UnlockInput();
        bubbles->OnSpecialBubbleShot();
        EXPECT_EQ(Waiting(), waiting);
    }
}

TEST_F(EnergyOrbTest, AimBoosterLeavesTheLauncherAlone) {
    Begin(5);
    ColorBubble* waiting = Waiting();
    // Goes through the same call as the bubble boosters, but the waiting bubble stays current and
    // can still be hit.
    bubbles->CreatePurchasableBoosterBubble(PurchasableBoosterBubbleType::SuperAim);
    EXPECT_FALSE(bubbles->IsSpecialBubbleActive());
    EXPECT_EQ(Waiting(), waiting);
    EXPECT_TRUE(waiting->Collider()->Enabled());
}

}  // namespace
}  // namespace game::testing
