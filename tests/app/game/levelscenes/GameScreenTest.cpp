// The game screen in the real game scene: its start-up (settings keys, level choice, board
// layout, top line, leaves, goals popup and game start), the win flow's stars and best score, the
// nudges around a landing shot, the header buttons and the lose and out-of-bubbles flows.
#include <gtest/gtest.h>

#include <cmath>

#include "app/game/bubbles/BubbleCover.h"
#include "app/game/configuration/CheckForFreeLives.h"
#include "app/game/hud/InGameBoosterButton.h"
#include "app/game/hud/InGameBoostersWidget.h"
#include "app/game/gameplay/GameConfiguration.h"
#include "app/game/level/LevelInfo.h"
#include "app/game/level/LevelUtils.h"
#include "app/game/level/ScreenLayoutInfo.h"
#include "app/game/popups/LevelGoalsPopup.h"
#include "app/game/popups/LosePopup.h"
#include "app/game/popups/OutOfBubblesPopup.h"
#include "app/game/popups/WinPopup.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/tween/TweenManager.h"
#include "tests/app/game/levelscenes/DeterministicPlayer.h"

namespace game::testing {
namespace {

// A new rig is built for each test, with only the game scene registered, so no test inherits
// another's engine or loaded scene. The tests reach the screen, logic and player through the rig's
// lookups, change stored preferences or game state directly, and step the harness at 60 frames a
// second until the expected state appears.
class GameScreenTest : public ::testing::Test {
protected:
    GameSceneRig rig;

    // Opens the level, closes the tutorial and waits for the goals popup to start the game.
    void Play(int level) {
        // The tutorial is closed before any waiting, because the wait below gives the level only
        // 300 frames, about 5 seconds, to accept a shot. A failed assertion here leaves only this
        // helper; the calling test carries on.
        rig.Open(level);
        DismissTutorial(rig);
        ASSERT_TRUE(rig.H().StepUntil([&] { return rig.Screen()->CanPlayerShoot(); }, 300));
    }
};

TEST_F(GameScreenTest, FirstStartWritesTheInputSettingsAndPlaysLevelOneForAnUnsetLevel) {
    // Both keys are removed so that start-up meets the absent case. The scene is loaded directly
    // rather than through the rig's Open, which would store a level number and defeat the check of
    // the fallback to level 1.
    rig.Prefs().DeleteKey("button_controls");
    rig.Prefs().DeleteKey("zoom_controls");
    rig.H().LoadScene("GameScreen");
    rig.H().Step();
    GameScreen* screen = rig.Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->CurrentLevelInfo(), nullptr);
    EXPECT_EQ(screen->CurrentLevelInfo()->Number, 1);
    // Reading with a default of -1 tells an absent key from a stored one.
    EXPECT_EQ(rig.Prefs().GetInt("last_selected_level", -1), -1) << "the screen writes no level";
    EXPECT_EQ(rig.Prefs().GetInt("button_controls", -1), 1);
    EXPECT_EQ(rig.Prefs().GetInt("zoom_controls", -1), 0);
    EXPECT_TRUE(screen->buttonControls->ActiveSelf());
    EXPECT_FALSE(screen->zoomUI->ActiveSelf());
}

TEST_F(GameScreenTest, StoredInputSettingsAreKeptAndApplied) {
    // These values are the opposite of the 1 and 0 that start-up writes when the keys are absent,
    // so overwriting them would show. Level 2 likewise differs from the fallback level 1.
    rig.Prefs().SetInt("button_controls", 0);
    rig.Prefs().SetInt("zoom_controls", 1);
    rig.Open(2);
    GameScreen* screen = rig.Screen();
    EXPECT_EQ(rig.Prefs().GetInt("button_controls", -1), 0);
    EXPECT_FALSE(screen->buttonControls->ActiveSelf());
    EXPECT_TRUE(screen->zoomUI->ActiveSelf());
    EXPECT_EQ(screen->CurrentLevelInfo()->Number, 2);
}

TEST_F(GameScreenTest, TheGoalsPopupStartsTheGameAfterItsTimerAndTheColourKeysGo) {
    rig.Open(1);
    DismissTutorial(rig);
    GameScreen* screen = rig.Screen();
    ASSERT_TRUE(rig.H().StepUntil([&] { return rig.Find<LevelGoalsPopup>() != nullptr; }, 10));
    EXPECT_FALSE(screen->CanPlayerShoot());
    EXPECT_FALSE(rig.Prefs().HasKey("num_available_colors"));
    EXPECT_FALSE(rig.Prefs().HasKey("available_colors_0"));
    // The two waits bracket the timer: 1.3 seconds after the popup was seen the game must still be
    // waiting, and within 30 more frames, half a second, it must have started. The start therefore
    // falls between about 1.3 and 1.8 seconds.
    rig.H().StepSeconds(1.3);
    EXPECT_FALSE(rig.Logic()->GameStarted);
    ASSERT_TRUE(rig.H().StepUntil([&] { return rig.Logic()->GameStarted; }, 30));
    // Permission to shoot is awaited separately, since it may come some frames after the game
    // counts as started.
    ASSERT_TRUE(rig.H().StepUntil([&] { return screen->CanPlayerShoot(); }, 60));
    rig.H().StepSeconds(0.6);
    EXPECT_EQ(rig.Find<LevelGoalsPopup>(), nullptr) << "gone after its closing animation";
}

TEST_F(GameScreenTest, BoardCellsTopLineAndWallsFollowTheLayout) {
    rig.Open(1);
    GameScreen* screen = rig.Screen();
    const Level& level = *screen->CurrentLevel();
    // The expected layout is computed afresh from the tile size and the board's dimensions, then
    // compared with what the screen holds.
    const ScreenLayoutInfo layout = ScreenLayoutInfo::ForBoard(
        screen->TileWidth(), screen->TileHeight(), level.Rows, level.Columns);
    EXPECT_NEAR(screen->TotalWidth(), layout.TotalWidth, 1e-4f);
    EXPECT_NEAR(screen->TotalHeight(), layout.TotalHeight, 1e-4f);
    // The visible width is 1.02 board widths.
    const engine::Camera* camera = rig.Camera();
    // The orthographic size is half the visible height, so doubling it and multiplying by the 720
    // to 1280 aspect gives the visible width. A size of 8, for instance, means 16 units high and 9
    // wide.
    EXPECT_NEAR(camera->orthographicSize * 2 * 720.0f / 1280.0f, layout.TotalWidth * 1.02f, 1e-3f);

    ASSERT_EQ(screen->Positions()->size(), static_cast<size_t>(level.Rows));
    int placed = 0;
    for (int r = 0; r < level.Rows; ++r) {
        // Each row is measured by its own width, as rows need not all hold the same number of
        // cells.
        ASSERT_EQ((*screen->Positions())[static_cast<size_t>(r)].size(),
                  static_cast<size_t>(level.RowWidth(r)));
        for (int c = 0; c < level.RowWidth(r); ++c) {
            const engine::Vec2 expected = LevelUtils::CalculatePosition(layout, r, c);
            const engine::Vec2 p = (*screen->Positions())[static_cast<size_t>(r)][static_cast<size_t>(c)];
            EXPECT_NEAR(p.x, expected.x, 1e-3f);
            EXPECT_NEAR(p.y, expected.y, 1e-3f);
            // Empty cells still have a position but no bubble, so only occupied ones are compared
            // and counted.
            if (Bubble* b = level.GetTile(r, c)) {
                ++placed;
                EXPECT_EQ(b->Row, r);
                EXPECT_EQ(b->Column, c);
                EXPECT_NEAR(b->GetTransform()->Position().x, p.x, 1e-4f);
                EXPECT_NEAR(b->GetTransform()->Position().y, p.y, 1e-4f);
            }
        }
    }
    // Without this count, a board with no bubbles would pass the loop above unnoticed.
    EXPECT_GT(placed, 30);
    ASSERT_NE(screen->TopLine(), nullptr);
    EXPECT_NEAR(screen->TopLine()->GetTransform()->Position().y,
                screen->GetTopRowHeight() + 0.6f * screen->TileHeight(), 1e-4f);
    EXPECT_TRUE(screen->Leaves()->empty()) << "level 1 has no leaves goal";

    // The walls' inner faces stand at the centres of an even row's outermost cells.
    const engine::Vec2 leftCell = (*screen->Positions())[0].front();
    const engine::Vec2 rightCell = (*screen->Positions())[0].back();
    // The side is -1 for the left wall and 1 for the right, which picks the face turned towards
    // the board. A left wall at x = -5 with a box 1 wide gives -5 + 0.5 = -4.5. The box size is
    // taken as it stands, without the transform's scale or a collider offset.
    auto innerFace = [](const char* name, float side) {
        const engine::SceneObject* wall = engine::SceneObject::Find(name);
        const auto* box = wall->GetComponent<engine::BoxCollider2D>();
        return wall->GetTransform()->Position().x - side * box->Size().x * 0.5f;
    };
    EXPECT_NEAR(innerFace("Wall", -1), leftCell.x, 1e-3f);
    EXPECT_NEAR(innerFace("Wall (1)", 1), rightCell.x, 1e-3f);
}

TEST_F(GameScreenTest, ALeavesLevelHangsOneLeafOverEveryOccupiedTopCell) {
    rig.Open(6);
    GameScreen* screen = rig.Screen();
    const Level& level = *screen->CurrentLevel();
    // The list keeps one slot per column, with null over an empty top cell, so a leaf's index is
    // also its column.
    ASSERT_EQ(screen->Leaves()->size(), static_cast<size_t>(level.Columns));
    for (int c = 0; c < level.Columns; ++c) {
        SCOPED_TRACE(c);
        const engine::SceneObject* leaf = (*screen->Leaves())[static_cast<size_t>(c)].Get();
        if (!level.GetTile(0, c)) {
            EXPECT_EQ(leaf, nullptr);
            continue;
        }
        ASSERT_NE(leaf, nullptr);
        EXPECT_NEAR(leaf->GetTransform()->Position().x, (*screen->Positions())[0][static_cast<size_t>(c)].x, 1e-4f);
        EXPECT_NEAR(leaf->GetTransform()->Position().y, screen->GetTopRowHeight() + screen->TileHeight(), 1e-4f);
    }
}

TEST_F(GameScreenTest, TheWinKeepsTheBestStarsAndScore) {
    // Stored results and the popup are judged separately: the preferences keep the best of old and
    // new, while the popup shows this play alone. With 3 stars and 500 stored, a score of 210
    // leaves both untouched yet shows 1 star. A score of 150 earns no star, so the star key stays
    // absent although the score is written.
    struct Case {
        const char* name;
        int storedStars;  // -1: absent
        int storedScore;  // -1: absent
        int score;
        int expectStars;  // -1: absent
        int expectScore;
        int shownStars;   // what the popup shows (3: left as the template has it)
    };
    // Level 1's thresholds are 200, 300 and 450.
    const Case cases[] = {
        {"below the first star", -1, -1, 150, -1, 150, 0},
        {"exactly the first star", -1, -1, 200, 1, 200, 1},
        {"two stars", -1, -1, 300, 2, 300, 2},
        {"three stars", -1, -1, 460, 3, 460, 3},
        {"a worse play keeps three", 3, 500, 210, 3, 500, 1},
        {"a better play raises two", 2, 310, 455, 3, 455, 3},
        {"two stars over one", 1, 200, 310, 2, 310, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one rig, so the previous case's results must go before this one's are
        // stored, and both steps come before the level is loaded again.
        rig.Prefs().DeleteKey("level_stars_1");
        rig.Prefs().DeleteKey("level_score_1");
        if (c.storedStars >= 0) rig.Prefs().SetInt("level_stars_1", c.storedStars);
        if (c.storedScore >= 0) rig.Prefs().SetInt("level_score_1", c.storedScore);
        Play(1);
        GameScreen* screen = rig.Screen();
        // The score is set once the game is running and the win flow is started by hand, so no
        // shots are needed to reach an exact threshold.
        rig.Logic()->GameState().Score = c.score;
        screen->StartRoutine(screen->OpenWinPopupAsync());
        ASSERT_TRUE(rig.H().StepUntil([&] { return rig.Find<WinPopup>() != nullptr; }, 90));
        rig.H().Step(2);
        EXPECT_EQ(rig.Prefs().GetInt("level_stars_1", -1), c.expectStars);
        EXPECT_EQ(rig.Prefs().GetInt("level_score_1", -1), c.expectScore);
        WinPopup* popup = rig.Find<WinPopup>();
        // Each comparison adds 1 for a star whose sprite is not the disabled one, giving a total
        // from 0 to 3.
        const int shown = (popup->star1->sprite != popup->disabledStarSprite) +
                          (popup->star2->sprite != popup->disabledStarSprite) +
                          (popup->star3->sprite != popup->disabledStarSprite);
        EXPECT_EQ(shown, c.shownStars);
    }
}

TEST_F(GameScreenTest, NudgesReachTheNeighbouringColumnsOfARowOnly) {
    Play(1);
    GameScreen* screen = rig.Screen();
    const Level& level = *screen->CurrentLevel();
    Bubble* shot = level.GetTile(2, 4);
    ASSERT_NE(shot, nullptr);
    // The nudge is read from the bubble's first child, whose local position is zero at rest.
    auto visualOffset = [](Bubble* b) {
        return b->GetTransform()->GetChild(0)->LocalPosition();
    };
    // Rows outside the board do nothing.
    screen->MoveNeighbours(shot, -1, 0.3f);
    screen->MoveNeighbours(shot, level.Rows, 0.3f);
    screen->MoveNeighbours(shot, 1, 0.3f);
    rig.H().StepSeconds(0.1);
    for (int c = 0; c < level.RowWidth(1); ++c) {
        Bubble* b = level.GetTile(1, c);
        if (!b) continue;
        // The shot sits in column 4, so columns 3, 4 and 5 of row 1 must be displaced and the
        // others must stay at rest.
        const bool near = std::abs(c - shot->Column) <= 1;
        SCOPED_TRACE(c);
        EXPECT_EQ(visualOffset(b).Length() > 1e-3f, near);
        // The bubble itself never moves.
        EXPECT_NEAR(b->GetTransform()->Position().x, (*screen->Positions())[1][static_cast<size_t>(c)].x, 1e-5f);
    }
    // By now the nudge has run out, and every visual must be back on its bubble.
    rig.H().StepSeconds(0.4);
    for (int c = 0; c < level.RowWidth(1); ++c) {
        if (Bubble* b = level.GetTile(1, c)) {
            EXPECT_NEAR(visualOffset(b).Length(), 0, 1e-4f);
        }
    }
    // The bubble at the shot's own place gets no offset.
    screen->MoveNeighbours(shot, 2, 0.3f);
    rig.H().StepSeconds(0.1);
    EXPECT_NEAR(visualOffset(shot).Length(), 0, 1e-5f);
}

TEST_F(GameScreenTest, HeaderButtonsLockAndOpenExceptDuringTheEndOfLevelCountDown) {
    Play(1);
    GameScreen* screen = rig.Screen();
    screen->OnReviewSignsButtonPressed();
    // The lock is checked before any frame runs: the handler sets it at once, while the popup may
    // take up to 30 frames to appear.
    EXPECT_TRUE(screen->IsInputLocked());
    ASSERT_TRUE(rig.H().StepUntil([&] { return screen->PopupCount() == 1; }, 30));
    // Closing the popup and unlocking the input are separate calls, and both are needed before the
    // second half can start from an unlocked screen.
    screen->CloseCurrentPopup();
    screen->UnlockInput();
    rig.H().StepSeconds(1);
    ASSERT_EQ(screen->PopupCount(), 0u);

    rig.Player()->PlayEndOfGameSequence();
    screen->OnReviewSignsButtonPressed();
    screen->OnPauseButtonPressed();
    screen->OnHowToPlayButtonPressed();
    EXPECT_FALSE(screen->IsInputLocked());
    rig.H().Step(5);
    EXPECT_EQ(screen->PopupCount(), 0u);
}

TEST_F(GameScreenTest, RunningOutFirstOffersBubblesThenTheLossCostsALife) {
    Play(1);
    GameScreen* screen = rig.Screen();
    const int lives = rig.Prefs().GetInt("num_lives", -1);
    ASSERT_EQ(lives, GameConfiguration::Shared()->MaxLives);
    // The same routine is started twice. The first run opens the offer and leaves the lives alone;
    // the second, with the offer already made, opens the lose popup and takes one life.
    screen->StartRoutine(screen->OpenLosePopupAsync());
    ASSERT_TRUE(rig.H().StepUntil([&] { return rig.Find<OutOfBubblesPopup>() != nullptr; }, 90));
    EXPECT_EQ(rig.Prefs().GetInt("num_lives", -1), lives) << "the offer costs no life";
    EXPECT_TRUE(screen->TopCanvas->ActiveSelf());
    screen->StartRoutine(screen->OpenLosePopupAsync());
    ASSERT_TRUE(rig.H().StepUntil([&] { return rig.Find<LosePopup>() != nullptr; }, 90));
    EXPECT_EQ(rig.Prefs().GetInt("num_lives", -1), lives - 1);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(GameScreenTest, APointerPressOnABoosterButtonSpendsOneAndAppliesIt) {
    // The stock is stored before the level loads. Slot 0 of the bar spends from this key, so one
    // press must take it from 2 to 1.
    rig.Prefs().SetInt("num_boosters_0", 2);
    Play(3);
    GameScreen* screen = rig.Screen();
    InGameBoostersWidget* bar = screen->inGameBoostersWidget.Get();
    ASSERT_NE(bar, nullptr);
    engine::SceneObject* superAim = bar->buttons[0]->GetSceneObject();
    rig.H().StepSeconds(0.5);  // the goals popup's backdrop fades away
    rig.H().Click(rig.ScreenPointOf(superAim));
    rig.H().StepSeconds(0.3);
    EXPECT_EQ(rig.Prefs().GetInt("num_boosters_0", -1), 1);
    EXPECT_TRUE(rig.Aim()->IsSuperAimEnabled());
    EXPECT_TRUE(rig.Aim()->Dots().size() == Shooter::SuperAimMaxDots);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The three header buttons, pressed through the event system, lock the input and open their
// popups; each popup's continue (or the pause's) gives the game back.
TEST_F(GameScreenTest, HeaderButtonsOpenThePauseReviewAndHowToPlayPopups) {
    Play(1);
    // This does nothing when no tutorial is showing, so repeating it after Play is harmless.
    DismissTutorial(rig);
    rig.H().StepSeconds(0.5);
    for (const char* name : {"PauseButton", "ReviewSignsButton", "HowToPlayButton"}) {
        SCOPED_TRACE(name);
        GameScreen* screen = rig.Screen();
        rig.Press(engine::SceneObject::Find(name));
        ASSERT_TRUE(rig.H().StepUntil([&] { return screen->PopupCount() == 1; }, 60));
        EXPECT_TRUE(screen->IsInputLocked());
        rig.H().StepSeconds(0.6);
        screen->CloseCurrentPopup();
        screen->UnlockInput();
        // The time scale is put back to 1 whatever the popup did to it, so that the following
        // second and the next button's pass run at normal speed.
        engine::Time::SetTimeScale(1);
        rig.H().StepSeconds(1);
        // The count must be back to zero before the next pass, or a leftover popup would satisfy
        // its wait for one straight away.
        EXPECT_EQ(screen->PopupCount(), 0u);
    }
}

}  // namespace
}  // namespace game::testing
