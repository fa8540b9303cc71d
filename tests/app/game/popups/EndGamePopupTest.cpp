/*
 * Opens the win and lose popups and checks their result rows, their sound and where each button
 * leads. Goals are judged from the GameState passed to SetGoals(), while the icons come from the
 * rows of the head-up display. Most tests use the fixture's plain screen; replay also needs a real
 * game screen, since it restarts that screen's level. Scene changes are observed by stepping the
 * harness after the button call.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "app/game/hud/EndGameGoalWidget.h"
#include "app/game/hud/LevelGoalWidget.h"
#include "app/game/hud/LevelGoalsWidget.h"
#include "app/game/popups/LosePopup.h"
#include "app/game/popups/WinPopup.h"
#include "app/game/screens/Transition.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game::test {
namespace {

class EndGamePopupTest : public PopupFixture {
protected:
    // The silent device is open before the fixture builds anything and closes after the fixture is
    // torn down, so audio sources do not outlive it.
    void SetUp() override {
        engine::AudioDevice::OpenSilent();
        PopupFixture::SetUp();
    }
    void TearDown() override {
        PopupFixture::TearDown();
        engine::AudioDevice::Close();
    }

    // A head-up display goals widget whose rows show the given sprites, in order.
    LevelGoalsWidget* HudRows(const std::vector<std::shared_ptr<engine::Sprite>>& icons) {
        // Builds bare widgets with nothing but the image set, as the popup takes just the icons
        // from them.
        engine::SceneObject* object = h.Create("LevelGoals");
        auto* widget = object->AddComponent<LevelGoalsWidget>();
        for (size_t i = 0; i < icons.size(); ++i) {
            engine::SceneObject* row = h.Create("Row" + std::to_string(i), object->GetTransform());
            auto* goal = row->AddComponent<LevelGoalWidget>();
            goal->Image = row->AddComponent<engine::Image>();
            goal->Image->sprite = icons[i];
        }
        return widget;
    }
};

TEST_F(EndGamePopupTest, OneResultRowPerGoalWithTheHudIconAndATickOrCross) {
    auto red = engine::Sprite::Solid(engine::Color::FromRGBA8(255, 0, 0));
    auto leaf = engine::Sprite::Solid(engine::Color::FromRGBA8(0, 255, 0));
    LevelGoalsWidget* hud = HudRows({red, leaf});
    GameState state;
    // Gives one goal of each outcome: 15 of 15 red is met exactly, 2 of 6 leaves falls short, and
    // 0 fish is met with nothing collected.
    state.ExplodedBubbles[ColorBubbleType::Red] = 15;
    state.CollectedLeaves = 2;
    const std::vector<LevelGoal> goals = {CollectBubblesGoal{ColorBubbleType::Red, 15},
                                          CollectLeavesGoal{6},
                                          // No HUD row for this one: no icon, still judged.
                                          CollectCollectablesGoal{CollectableBubbleType::Fish, 0}};
    auto* popup =
        Open<IEndGamePopup>(plainScreen, GamePopupTemplates::LosePopupPath, [&](IEndGamePopup* p) {
            p->SetScore(1234);
            p->SetGoals(goals, state, hud);
        });
    auto* lose = dynamic_cast<LosePopup*>(popup);
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->scoreText->text, "1234");

    std::vector<EndGameGoalWidget*> rows;
    // Read in child order, which must match the order of the goals, since the expectations below
    // go by index.
    for (auto& child : lose->goalGroup->Children())
        rows.push_back(child->GetComponent<EndGameGoalWidget>());
    ASSERT_EQ(rows.size(), 3u);
    struct Want {
        std::shared_ptr<engine::Sprite> icon;
        bool complete;
    };
    // The third goal has no icon but still gets its tick, so a missing row in the display does not
    // affect the verdict.
    const Want want[] = {{red, true}, {leaf, false}, {nullptr, true}};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->Image->sprite, want[i].icon) << "row " << i;
        EXPECT_EQ(rows[i]->TickImage->Enabled(), want[i].complete) << "row " << i;
        EXPECT_EQ(rows[i]->CrossImage->Enabled(), !want[i].complete) << "row " << i;
    }
}

struct SoundCase {
    const char* name;
    const char* path;
    // nullopt leaves the preference unwritten, which is a different case from a stored 0.
    std::optional<int> soundEnabled;
    bool plays;
};

class EndGameSound : public EndGamePopupTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(EndGameSound, PlaysTheEndOfLevelClipOnlyWhenSoundIsOn) {
    const SoundCase& c = GetParam();
    if (c.soundEnabled) h.Prefs().SetInt("sound_enabled", *c.soundEnabled);
    auto* popup = Open<Popup>(plainScreen, c.path);
    auto* source = popup->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    // The clip must be there even when the sound is off; otherwise a popup without any clip would
    // pass the silent cases.
    ASSERT_TRUE(source->clip);
    h.Step();  // the popup starts
    EXPECT_EQ(source->IsPlaying(), c.plays);
}

// The absent case pins the default: with no stored preference the clip does not play.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndGameSound,
    ::testing::Values(SoundCase{"WinOn", GamePopupTemplates::WinPopupPath, 1, true},
                      SoundCase{"LoseOn", GamePopupTemplates::LosePopupPath, 1, true},
                      SoundCase{"WinOff", GamePopupTemplates::WinPopupPath, 0, false},
                      SoundCase{"LoseAbsent", GamePopupTemplates::LosePopupPath, std::nullopt,
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndGamePopupTest, ReplayOutsideAGameScreenDoesNothing) {
    auto* popup = Open<LosePopup>(plainScreen, GamePopupTemplates::LosePopupPath);
    // Kept separately so that, a second later, the test can tell whether the popup's object still
    // exists.
    engine::Ref<engine::SceneObject> object(popup->GetSceneObject());
    popup->OnReplayButtonPressed();
    h.StepSeconds(1);
    EXPECT_TRUE(object);
    EXPECT_FALSE(popup->IsClosing());
    EXPECT_EQ(plainScreen->PopupCount(), 1u);
}

TEST_F(EndGamePopupTest, ReplayOnTheGameScreenRestartsTheLevelAndCloses) {
    GameScreen* screen = MakeGameScreen();
    auto* popup = Open<LosePopup>(screen, GamePopupTemplates::LosePopupPath);
    popup->OnReplayButtonPressed();
    // The order matters: the old game is reset first, the level is set up next, and the input
    // opens last, when there is a board to play on.
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{"OnGameRestarted", "InitializeLevel", "UnlockInput"}));
    EXPECT_TRUE(gameLogic->GameStarted);
    EXPECT_TRUE(popup->IsClosing());
    // The popup has left the screen's count as soon as the call returns, without a frame in
    // between.
    EXPECT_EQ(screen->PopupCount(), 0u);
}

TEST_F(EndGamePopupTest, HomeLoadsTheMainMenuDirectly) {
    auto* popup = Open<WinPopup>(plainScreen, GamePopupTemplates::WinPopupPath);
    popup->OnHomeButtonPressed();
    // One frame is enough here because no fade is involved, unlike the close button below.
    h.Step();
    EXPECT_EQ(ActiveScene(), shell::SceneNames::MainMenu);
}

TEST_F(EndGamePopupTest, CloseFadesToTheMainMenu) {
    auto* popup = Open<LosePopup>(plainScreen, GamePopupTemplates::LosePopupPath);
    popup->OnCloseButtonPressed();
    // The transition's canvas exists right after the press, while the old scene is still active.
    // At 0.3 s the scene has not changed yet, so a direct load would fail here.
    ASSERT_TRUE(Transition::canvasObject);
    h.StepSeconds(0.3);
    EXPECT_NE(ActiveScene(), shell::SceneNames::MainMenu);  // still fading in
    // The wait is bounded, so a fade that never loads the menu fails the test instead of hanging
    // it.
    EXPECT_TRUE(h.StepUntil([&] { return ActiveScene() == shell::SceneNames::MainMenu; }, 120));
}

}  // namespace
}  // namespace game::test
