/*
 * Drives the pause popup with clicks on its buttons and checks what that does to the game's time,
 * the input lock, the lives and the stored switches. The fixture makes a world with a game screen
 * and a component that counts game time; Pause() opens the popup and waits until time has stopped.
 * The tests then read the time scale, the screen's popup stack, the preference store and the calls
 * recorded for the game logic. Closing has two stages: the popup leaves the stack at the press,
 * its object goes after the close animation. Quitting leaves the scene, so each quit case builds a
 * world of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MenuWorld.h"
#include "app/game/common/BackgroundMusic.h"
#include "app/game/common/SoundPlayer.h"
#include "app/game/common/SoundSystem.h"
#include "app/game/gameplay/GameConfiguration.h"
#include "app/game/menus/GamePause.h"
#include "app/game/menus/GameSettingsPopup.h"
#include "app/game/menus/PausePopup.h"
#include "app/game/scenes/SoundTemplates.h"
#include "app/shell/flow/SceneTransitionService.h"
#include "engine/core/Time.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/AudioSource.h"

namespace game::test {
namespace {

// Read with -1 as the default, so that a missing key cannot pass for a count of zero lives.
constexpr const char* LivesKey = "num_lives";

// Counts the frames of game time that pass: a routine waiting on scaled seconds, over and over.
class GameClock : public engine::Component {
public:
    // Rises by at most ten per second of game time and stands still while the time scale is 0.
    int ticks = 0;

protected:
    void Start() override { StartRoutine(Tick()); }

private:
    engine::Routine Tick() {
        for (;;) {
            // The wait counts scaled time, so at a time scale of 0 it does not end and the loop
            // hangs here without using up ticks.
            co_await engine::WaitForSeconds(0.1f);
            ++ticks;
        }
    }
};

class PausePopupTest : public ::testing::Test {
protected:
    // The step at the end gives the new components a frame to start, so the clock is already
    // counting when a test begins.
    void SetUp() override {
        screen = w.MakeGameScreen();
        clock = w.h.Create("GameClock")->AddComponent<GameClock>();
        w.h.Step();
    }

    // Presses the header's pause button and waits until the game's time stands still.
    PausePopup* Pause() {
        screen->OnPauseButtonPressed();
        // The popup has started when this returns, but time stops only once the backdrop has faded
        // in, hence the settling before the popup is handed out.
        PausePopup* popup = w.WaitForTop<PausePopup>(screen);
        w.Settle();
        return popup;
    }

    [[nodiscard]] int Lives() { return w.h.Prefs().GetInt(LivesKey, -1); }

    // The world owns the objects behind the two pointers below, which are valid only as long as it
    // lives.
    MenuWorld w;
    GameScreen* screen = nullptr;
    GameClock* clock = nullptr;
};

TEST_F(PausePopupTest, PauseStopsTheGamesTimeAndContinueStartsItAgain) {
    PausePopup* popup = Pause();
    EXPECT_TRUE(screen->IsInputLocked());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(popup->IsHoldingGameTime());
    // Both readings are taken with the pause in force. Were time still running, the two seconds
    // stepped next would add about twenty ticks.
    const double gameTime = engine::Time::TimeSinceStart();
    const int ticks = clock->ticks;
    w.h.StepSeconds(2);
    EXPECT_EQ(engine::Time::TimeSinceStart(), gameTime);
    EXPECT_EQ(clock->ticks, ticks);

    // The continue button acts on real time although the game's time stands still.
    w.Press(popup, "ContinueButton");
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(screen->IsInputLocked());
    // The stack is empty right after the press, while the popup object lives on for its close
    // animation. That is why the search for the object comes only after another 0.6 seconds.
    EXPECT_EQ(screen->PopupCount(), 0u);
    w.h.StepSeconds(0.6);  // the close animation and the backdrop's fade
    EXPECT_EQ(engine::Engine::FindObjectOfType<PausePopup>(true), nullptr);
    EXPECT_TRUE(screen->CurrentPanels().empty());
    // 0.6 seconds of running time give about six ticks; asking for more than three leaves room for
    // the rounding of waits to whole frames.
    EXPECT_GT(clock->ticks, ticks + 3);
}

TEST_F(PausePopupTest, ContinueDuringAVoidChainKeepsTheInputLockedButLetsTimeRun) {
    PausePopup* popup = Pause();
    // Set after the pause has begun, so the continue button meets a chain that is still going on
    // and must leave the lock to it.
    w.gameLogic->IsChainingVoids = true;
    w.Press(popup, "ContinueButton");
    EXPECT_TRUE(screen->IsInputLocked());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    w.gameLogic->IsChainingVoids = false;
    // One call is enough to free the input, which shows that the pause has left no second lock
    // behind.
    screen->UnlockInput();  // the chain's end
    EXPECT_FALSE(screen->IsInputLocked());
}

// The whole list of calls is compared, so an extra or reordered call fails too. Pausing adds no
// entry to it, because the popup locks the game screen and not the recorder that the game logic
// calls back.
TEST_F(PausePopupTest, RestartUnlocksAndStartsTheLevelOverInPlace) {
    PausePopup* popup = Pause();
    w.Press(popup, "RestartButton");
    // The restarted play starts with the input free, whatever held it before.
    EXPECT_EQ(w.recorder->calls,
              (std::vector<std::string>{"OnGameRestarted", "InitializeLevel", "UnlockInput"}));
    EXPECT_TRUE(w.gameLogic->GameStarted);
    EXPECT_FALSE(screen->IsInputLocked());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(screen->PopupCount(), 0u);
    // The level starts over without a scene change: the active scene is still the one that holds
    // this game screen.
    EXPECT_EQ(w.ActiveScene(), screen->GetSceneObject()->GetScene()->Name());
}

TEST(PauseQuit, QuittingALevelInPlayCostsALifeADecidedLevelCostsNothing) {
    const int full = GameConfiguration::Shared()->MaxLives;
    struct Case {
        const char* name;
        bool won, lost;
        int livesAfter;
    };
    // Only a level that is neither won nor lost costs a life: with five lives at the start,
    // quitting in play would leave four and the other two cases five.
    for (const Case& c : {Case{"in play", false, false, full - 1}, Case{"won", true, false, full},
                          Case{"lost", false, true, full}}) {
        SCOPED_TRACE(c.name);
        MenuWorld world;
        GameScreen* game = world.MakeGameScreen();
        // Gives the lives clock a frame to start. The assertion then pins the starting count that
        // the expected values are based on.
        world.h.Step();
        ASSERT_EQ(world.h.Prefs().GetInt(LivesKey, -1), full);
        world.gameLogic->GameWon = c.won;
        world.gameLogic->GameLost = c.lost;
        game->OnPauseButtonPressed();
        auto* popup = world.WaitForTop<PausePopup>(game);
        world.Settle();
        world.Press(popup, "QuitButton");
        // The target is known at once, while the scene itself changes only later in the
        // transition.
        EXPECT_EQ(shell::SceneTransitionService::Instance().TargetScene(),
                  shell::SceneNames::MainMenu);
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);  // the new scene does not start paused
        EXPECT_EQ(world.h.Prefs().GetInt(LivesKey, -1), c.livesAfter);
        EXPECT_TRUE(
            world.h.StepUntil([&] { return world.ActiveScene() == shell::SceneNames::MainMenu; }));
        // Read a second time after the scene change, so that a life taken again on leaving the
        // game scene would show.
        EXPECT_EQ(world.h.Prefs().GetInt(LivesKey, -1), c.livesAfter);
    }
}

TEST_F(PausePopupTest, AQuitDroppedByABusyTransitionCostsNothingAndStaysPaused) {
    auto& service = shell::SceneTransitionService::Instance();
    PausePopup* popup = Pause();
    // Makes the service busy before the quit. If this load were refused the quit would not be
    // dropped, so the test stops here in that case.
    ASSERT_TRUE(service.LoadScene(shell::SceneNames::MainMenu, service.leftWipe));
    const int lives = Lives();
    // Called directly, because a press would step the world on and let the running transition
    // advance before the checks.
    popup->OnQuitButtonPressed();
    EXPECT_EQ(Lives(), lives);
    EXPECT_TRUE(popup->IsHoldingGameTime());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // The running transition still leaves the scene, on real time, and time runs again after it.
    EXPECT_TRUE(w.h.StepUntil([&] { return w.ActiveScene() == shell::SceneNames::MainMenu; }));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(GamePause::IsPaused());
}

TEST_F(PausePopupTest, SettingsAndBackKeepTheGamePausedAndContinueEndsIt) {
    PausePopup* pause = Pause();
    w.Press(pause, "SettingsButton");
    auto* settings = w.WaitForTop<GameSettingsPopup>(screen);
    // The settings take the place of the pause popup on the stack instead of lying on top of it.
    EXPECT_EQ(screen->PopupCount(), 1u);
    w.Settle();
    EXPECT_TRUE(screen->IsInputLocked());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(settings->IsHoldingGameTime());

    w.Press(settings, "BackButton");
    auto* again = w.WaitForTop<PausePopup>(screen);
    // Going back opens a new pause popup, so later presses must go to this one and not to the
    // first.
    EXPECT_NE(again, pause);
    EXPECT_EQ(screen->PopupCount(), 1u);
    w.Settle();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(screen->IsInputLocked());

    w.Press(again, "ContinueButton");
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(screen->IsInputLocked());
    w.h.StepSeconds(0.6);
    // Every card of the round trip has gone, with its backdrop.
    EXPECT_TRUE(engine::Engine::FindObjectsOfType<PausePopup>(true).empty());
    EXPECT_TRUE(engine::Engine::FindObjectsOfType<GameSettingsPopup>(true).empty());
    EXPECT_EQ(engine::SceneObject::Find(BaseScreen::BackdropName), nullptr);
}

TEST_F(PausePopupTest, APopupClosedBeforeItsBackdropHasFadedInNeverStopsTime) {
    screen->OnPauseButtonPressed();
    auto* popup = w.WaitForTop<PausePopup>(screen);
    // Closes the popup without settling first, so its backdrop is still fading in.
    popup->OnContinueButtonPressed();
    // Longer than the 0.3 seconds in which the fade ends, so a stop of time that came late would
    // have happened by now.
    w.h.StepSeconds(0.5);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(GamePause::IsPaused());
}

// The music and sound buttons with a bound sound system: the first press on a missing key turns
// the setting on, a press on 1 turns it off; the icon starts in the look of the stored value and
// follows each press.
class PauseSwitchesTest : public PausePopupTest {
protected:
    void SetUp() override {
        // The device is opened before the base set-up, so it is there before any audio source is
        // made.
        engine::AudioDevice::OpenSilent();
        PausePopupTest::SetUp();
        w.h.GetEngine().BeginConstruction();
        SoundTemplates::BuildSoundSystem(*w.h.Create("SoundSystem"),
                                         {std::make_shared<SoundCollection>()}, 1);
        w.h.GetEngine().EndConstruction();
        auto music = engine::MakeTemplate("Music", [](engine::SceneObject& object) {
            auto* source = object.AddComponent<engine::AudioSource>();
            source->clip = engine::AudioClip::CreateSilent("BackgroundMusic", 2);
            object.AddComponent<BackgroundMusic>();
        });
        musicSource = engine::Engine::Instantiate(*music)->GetComponent<engine::AudioSource>();
        w.h.Step();
        // Comes last, once the sound system has been built and has had a frame to start.
        SoundPlayer::Initialize();
    }
    // Runs before the fixture's members are destroyed, so the device closes while the world still
    // exists.
    void TearDown() override { engine::AudioDevice::Close(); }

    engine::AudioSource* musicSource = nullptr;
};

TEST_F(PauseSwitchesTest, EachPressFlipsTheSettingAndTheIcon) {
    struct Case {
        const char* button;
        const char* key;
        std::optional<int> stored;
        int after;
    };
    // The rows share one world, so each sets its own key and the mute flag before it pauses, and
    // closes its popup at the end.
    const Case cases[] = {{"MusicButton", SoundSystem::MusicEnabledKey, std::nullopt, 1},
                          {"MusicButton", SoundSystem::MusicEnabledKey, 1, 0},
                          {"MusicButton", SoundSystem::MusicEnabledKey, 0, 1},
                          {"SoundButton", SoundSystem::SoundEnabledKey, std::nullopt, 1},
                          {"SoundButton", SoundSystem::SoundEnabledKey, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " stored " +
                     (c.stored ? std::to_string(*c.stored) : "none"));
        if (c.stored)
            w.h.Prefs().SetInt(c.key, *c.stored);
        else
            w.h.Prefs().DeleteKey(c.key);
        // The store was written directly, so the music is put in the matching state by hand. With
        // 1 stored it starts audible and the press must mute it; with no key it starts muted and
        // the press must bring it back.
        musicSource->mute = c.stored.value_or(0) == 0;
        PausePopup* popup = Pause();
        engine::SceneObject* button = MenuWorld::Child(popup, c.button);
        EXPECT_EQ(MenuWorld::ShowsOn(button), c.stored.value_or(0) != 0);

        w.Press(popup, c.button);
        EXPECT_EQ(w.h.Prefs().GetInt(c.key, -1), c.after);
        EXPECT_EQ(MenuWorld::ShowsOn(button), c.after == 1);
        if (std::string(c.button) == "MusicButton") {
            EXPECT_EQ(musicSource->mute, c.after == 0);
        }
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);  // a switch does not resume the game
        // Continues and lets the popup go, so the next row pauses a running game and gets a popup
        // that reads the store anew.
        w.Press(popup, "ContinueButton");
        w.h.StepSeconds(0.6);
    }
}

}  // namespace
}  // namespace game::test
