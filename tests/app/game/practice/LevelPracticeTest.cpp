// The practice scene on the packaged assets: it opens the sign review of the stored level over
// its own canvas, and the review's buttons lead on to the game, back home, or just close it. One
// offscreen picture of the scene is saved as "level_practice.png" in the build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/catalogue/PatcherUtility.h"
#include "app/game/common/SoundPlayer.h"
#include "app/game/common/SoundSystem.h"
#include "app/game/popups/ReviewSignsPopup.h"
#include "app/game/practice/LevelPracticeScene.h"
#include "app/game/practice/PracticeScreen.h"
#include "app/game/scenes/GameSprites.h"
#include "app/shell/flow/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/MediaResources.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

constexpr int Width = 720, Height = 1280;

class LevelPracticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioDevice::OpenSilent();
        engine::Resources::SetRoot(std::filesystem::path(ZANTH_SOURCE_DIR) / "assets");
        engine::RegisterMediaLoaders();
        catalogue::PatcherUtility::Unload();
        engine::Screen::SetSize(Width, Height);
        LevelPracticeScene::Register(h.GetEngine());
        for (const char* name : {shell::SceneNames::MainMenu, shell::SceneNames::GameScreen})
            h.RegisterScene(name, [name](engine::Scene& s) { s.CreateObject(name); });
    }
    void TearDown() override {
        catalogue::PatcherUtility::Unload();
        engine::Resources::SetRoot({});
        engine::AudioDevice::Close();
    }

    // Loads the scene for the level and steps until the review popup has started.
    void LoadPractice(int level) {
        h.Prefs().SetInt("last_selected_level", level);
        h.LoadScene(shell::SceneNames::LevelPractice);
        h.Step(3);
        screen =
            engine::SceneObject::Find(PracticeScreen::ObjectName)->GetComponent<PracticeScreen>();
    }

    [[nodiscard]] ReviewSignsPopup* Review() const {
        if (!screen || screen->PopupCount() == 0) return nullptr;
        return screen->CurrentPopups().back()->GetComponent<ReviewSignsPopup>();
    }

    // A press and release on the middle of a named control.
    void Press(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        const auto c =
            static_cast<engine::RectTransform*>(object->GetTransform())->GetWorldCorners();
        h.Click({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    }

    [[nodiscard]] std::string ActiveScene() {
        engine::Scene* scene = h.GetEngine().Scenes().GetActiveScene();
        return scene ? scene->Name() : "";
    }

    engine::Harness h;
    PracticeScreen* screen = nullptr;
};

TEST_F(LevelPracticeTest, OpensTheReviewOfTheStoredLevel) {
    LoadPractice(7);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->PopupCount(), 1u);
    ReviewSignsPopup* review = Review();
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->ParentScreen.Get(), screen);
    EXPECT_EQ(review->words, (std::vector<std::string>{"mommy", "daddy", "baby", "friend"}));
    EXPECT_EQ(review->signText->text, "Mommy");
    EXPECT_EQ(screen->BackgroundImage->sprite,
              GameSprites::Get("Sprites/Backgrounds/Snow"));  // level 7's
    EXPECT_EQ(screen->LevelText->text, "Level 7");
    // The screen bound the sound facade to the scene's own sound system.
    ASSERT_NE(SoundPlayer::Bound(), nullptr);
    EXPECT_EQ(SoundPlayer::Bound()->GetSceneObject()->GetScene(),
              screen->GetSceneObject()->GetScene());
}

TEST_F(LevelPracticeTest, StartEntersTheGame) {
    LoadPractice(1);
    Press("StartButton");
    EXPECT_TRUE(h.StepUntil([&] { return ActiveScene() == shell::SceneNames::GameScreen; }));
}

TEST_F(LevelPracticeTest, HomeReturnsToTheMainMenu) {
    LoadPractice(1);
    Press("HomeButton");
    EXPECT_TRUE(h.StepUntil([&] { return ActiveScene() == shell::SceneNames::MainMenu; }));
}

TEST_F(LevelPracticeTest, ContinueOnlyClosesTheReview) {
    LoadPractice(1);
    Press("CloseButton");
    EXPECT_TRUE(h.StepUntil([&] { return screen->PopupCount() == 0; }, 30));
    h.StepSeconds(1);
    EXPECT_EQ(ActiveScene(), shell::SceneNames::LevelPractice);
}

TEST_F(LevelPracticeTest, Screenshot) {
    std::unique_ptr<engine::OffscreenContext> context =
        engine::OffscreenContext::Create(Width, Height);
    ASSERT_NE(context, nullptr) << "no offscreen GL context";
    engine::Renderer::Of(h.GetEngine()).SetScreenTarget(context->Target());
    LoadPractice(1);
    h.StepSeconds(0.6);  // the card has scaled in and the first frames of the video are shown
    const std::filesystem::path file =
        std::filesystem::path(ZANTH_BINARY_DIR) / "level_practice.png";
    ASSERT_TRUE(context->SaveScreenshot(file.string()));
    const engine::Bitmap frame = context->ReadPixels();
    // The card's light face beside the video, left of the middle, half-way up.
    const engine::Rgba8 card = frame.At(70, Height / 2);
    EXPECT_GT(card.r, 220);
    EXPECT_GT(card.g, 220);
    h.Step();
    context.reset();
}

}  // namespace
}  // namespace game
