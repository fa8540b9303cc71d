/*
 * Tests what the home screen does when it starts, how it opens the settings popup, and how SetFps
 * applies its frame rate. Components are created and given their fields first, and the next
 * harness step runs their start code. The fixture supplies a music template and a canvas, which a
 * test can replace before it makes the screen.
 */
#include <gtest/gtest.h>

#include "app/game/common/BackgroundMusic.h"
#include "app/game/common/Popup.h"
#include "app/game/screens/HomeScreen.h"
#include "app/game/screens/SetFps.h"
#include "engine/core/Engine.h"
#include "engine/media/AudioSource.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

class HomeScreenTest : public ::testing::Test {
protected:
    // The fields are filled straight after AddComponent and before a step, because the start code
    // reads the music template.
    HomeScreen* MakeScreen() {
        auto* screen = h.Create("Home")->AddComponent<HomeScreen>();
        screen->bgMusicPrefab = music;
        screen->Canvas = canvas;
        return screen;
    }
    [[nodiscard]] static size_t MusicCount() {
        return engine::Engine::FindObjectsOfType<BackgroundMusic>(true).size();
    }

    // Declared first so that the engine exists before the template and canvas below are built, and
    // outlives them on destruction.
    engine::Harness h;
    engine::TemplateRef music = engine::MakeTemplate("Music", [](engine::SceneObject& object) {
        object.AddComponent<engine::AudioSource>();
        object.AddComponent<BackgroundMusic>();
    });
    engine::Canvas* canvas =
        engine::RectTransform::Create("Canvas")->GetSceneObject()->AddComponent<engine::Canvas>();
};

TEST_F(HomeScreenTest, StartRebindsSoundAndCreatesTheMusicOnce) {
    MakeScreen();
    h.Step();
    EXPECT_TRUE(h.Logs().Contains("Initializing SoundPlayer"));
    EXPECT_EQ(MusicCount(), 1u);

    // A second screen in the same engine stands for coming home again: the sound is set up a
    // second time, but the music already present is kept, so the count stays 1.
    MakeScreen();
    h.Step();
    EXPECT_EQ(MusicCount(), 1u);
    EXPECT_EQ(h.Logs().Count("Initializing SoundPlayer"), 2);
}

TEST_F(HomeScreenTest, WithoutAMusicTemplateNothingIsCreated) {
    music = nullptr;
    MakeScreen();
    h.Step();
    EXPECT_EQ(MusicCount(), 0u);
}

TEST_F(HomeScreenTest, TheSettingsButtonOpensTheSettingsPopup) {
    // The template has to be registered under the popup's path before the button is pressed, since
    // the popup is built from it.
    h.GetEngine().Templates().Register(HomeScreen::SettingsPopupPath, [](engine::SceneObject& o) {
        engine::RectTransform::Ensure(&o);
        o.AddComponent<Popup>();
    });
    HomeScreen* screen = MakeScreen();
    h.Step();
    screen->OnSettingsButtonPressed();
    h.Step(2);
    ASSERT_EQ(screen->PopupCount(), 1u);
    EXPECT_EQ(screen->CurrentPopups().back()->Name(), "SettingsPopup(Clone)");
}

TEST(SetFps, SetsTheTargetFrameRateWhenItStarts) {
    engine::Harness h;
    auto* setFps = h.Create("Fps")->AddComponent<SetFps>();
    EXPECT_EQ(setFps->Fps, 60);
    setFps->Fps = 30;
    // Creation alone must not touch the engine's rate; the new value of 30 arrives with the first
    // step.
    EXPECT_NE(h.GetEngine().targetFrameRate, 30);
    h.Step();
    EXPECT_EQ(h.GetEngine().targetFrameRate, 30);
}

}  // namespace
}  // namespace game
