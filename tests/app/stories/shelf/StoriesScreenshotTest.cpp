// The stories tab over the packaged books, drawn offscreen on a phone-sized screen (720 x 1280)
// and saved in the build folder: the shelf at next_level 3 ("stories_shelf.png"), a half-read
// book's phrase list ("stories_phrase_list.png") and the alert of a locked book above the main
// menu's bar ("stories_locked_book.png").
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "app/shell/menu/MainMenuScene.h"
#include "app/stories/shelf/BookButton.h"
#include "app/stories/shelf/BookObject.h"
#include "app/stories/shelf/LockedBookAlert.h"
#include "app/stories/shelf/PhraseButton.h"
#include "app/stories/shelf/PhraseList.h"
#include "app/stories/shelf/StoriesController.h"
#include "app/stories/shelf/StoriesScene.h"
#include "app/stories/shelf/StoryParts.h"
#include "engine/core/Screen.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/RenderResources.h"
#include "engine/render/Renderer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace stories {
namespace {

constexpr int Width = 720, Height = 1280;

class StoriesScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(std::filesystem::path(ZANTH_SOURCE_DIR) / "assets");
        harness = std::make_unique<engine::testing::Harness>();
        engine::Screen::SetSize(Width, Height);
        context = engine::OffscreenContext::Create(Width, Height);
        ASSERT_NE(context, nullptr) << "no offscreen GL context";
        engine::Renderer::Of(harness->GetEngine()).SetScreenTarget(context->Target());
        engine::RegisterRenderLoaders();
    }
    // The scene goes before the context its textures live in.
    void TearDown() override {
        harness.reset();
        context.reset();
        engine::Resources::SetRoot({});
    }

    std::unique_ptr<engine::testing::Harness> harness;
    std::unique_ptr<engine::OffscreenContext> context;
};

// A point of a rectangle on screen (an overlay canvas's world units are pixels, from the
// bottom-left, as the bitmap stores rows); `at` is relative to the rectangle, from its bottom-left.
engine::Vec2 ScreenPoint(engine::Transform* transform, engine::Vec2 at) {
    const auto c = static_cast<engine::RectTransform*>(transform)->GetWorldCorners();
    return {c[0].x + (c[2].x - c[0].x) * at.x, c[0].y + (c[2].y - c[0].y) * at.y};
}

TEST_F(StoriesScreenshot, ShelfShowsUnlockedCoversAndGreysTheLockedBooks) {
    engine::PreferenceStore::Default().SetInt("next_level", 3);
    StoriesScene::Register(harness->GetEngine());
    harness->RegisterScene("MainMenu", [](engine::Scene& s) { s.CreateObject("NavBar"); });
    harness->LoadScene("MainMenu");
    harness->GetEngine().Scenes().LoadScene("Stories", engine::LoadSceneMode::Additive);
    harness->Step(2);

    const std::filesystem::path file =
        std::filesystem::path(ZANTH_BINARY_DIR) / "stories_shelf.png";
    ASSERT_TRUE(context->SaveScreenshot(file.string()));
    const engine::Bitmap frame = context->ReadPixels();

    auto* shelf = engine::Engine::FindObjectOfType<StoriesController>();
    ASSERT_NE(shelf, nullptr);
    ASSERT_GE(shelf->bookButtons.size(), 4u);
    BookButton* first = shelf->bookButtons[0];
    BookButton* locked = shelf->bookButtons[3];
    ASSERT_NE(first->bookObject->coverImage, nullptr) << "the packaged cover loads";
    ASSERT_FALSE(locked->isUnlocked);

    auto pixel = [&](engine::Vec2 p) {
        return frame.At(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // The first cover is drawn in its book's blue; the locked book's card is darker than an
    // unlocked one's at the same place.
    const engine::Rgba8 cover = pixel(ScreenPoint(first->coverImage->GetTransform(), {0.5f, 0.9f}));
    EXPECT_GT(cover.b, cover.r + 60);
    const engine::Rgba8 open =
        pixel(ScreenPoint(shelf->bookButtons[2]->GetTransform(), {0.05f, 0.5f}));
    const engine::Rgba8 grey = pixel(ScreenPoint(locked->GetTransform(), {0.05f, 0.5f}));
    EXPECT_GT(open.r, grey.r + 40);
}

TEST_F(StoriesScreenshot, PhraseListMarksTheReachedPhrases) {
    // Read up to the second of the first book's four pages: half of it.
    engine::PreferenceStore::Default().SetInt("The Cat Who Sat_max_page", 1);
    StoriesScene::Register(harness->GetEngine());
    harness->RegisterScene("MainMenu", [](engine::Scene& s) { s.CreateObject("NavBar"); });
    harness->LoadScene("MainMenu");
    harness->GetEngine().Scenes().LoadScene("Stories", engine::LoadSceneMode::Additive);
    harness->Step();
    auto* shelf = engine::Engine::FindObjectOfType<StoriesController>();
    ASSERT_NE(shelf, nullptr);
    shelf->bookButtons[0]->OnBookButtonClicked();
    harness->Step(2);
    ASSERT_TRUE(context->SaveScreenshot(
        (std::filesystem::path(ZANTH_BINARY_DIR) / "stories_phrase_list.png").string()));
    const engine::Bitmap frame = context->ReadPixels();
    auto* list = engine::Engine::FindObjectOfType<PhraseList>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->phraseButtons.size(), 4u);  // the first book: 4 pages, half read
    auto background = [&](size_t i) {
        const engine::Vec2 p = ScreenPoint(list->phraseButtons[i]->GetTransform(), {0.98f, 0.5f});
        return frame.At(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // Reached phrases sit on the warm tint, the last one on the neutral one.
    EXPECT_EQ(background(0), background(2));
    EXPECT_NE(background(2), background(3));
}

TEST_F(StoriesScreenshot, ALockedBookSaysWhichLevelUnlocksIt) {
    engine::PreferenceStore::Default().SetInt("next_level", 3);
    StoriesScene::Register(harness->GetEngine());
    shell::MainMenuScene::Register(harness->GetEngine());
    harness->RegisterScene("LevelSelect", [](engine::Scene&) {});
    engine::PreferenceStore::Default().SetString("last_selected_nav_tab", "stories");
    harness->LoadScene("MainMenu");
    harness->Step(3);
    auto* shelf = engine::Engine::FindObjectOfType<StoriesController>();
    ASSERT_NE(shelf, nullptr);
    BookButton* locked = shelf->bookButtons[3];
    ASSERT_FALSE(locked->isUnlocked);
    locked->OnBookButtonClicked();
    harness->Step(2);
    ASSERT_TRUE(context->SaveScreenshot(
        (std::filesystem::path(ZANTH_BINARY_DIR) / "stories_locked_book.png").string()));
    const engine::Bitmap frame = context->ReadPixels();
    auto* alert = engine::Engine::FindObjectOfType<LockedBookAlert>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->messageText->text, "Reach level 6 to unlock this book");
    // The card is white above the dimmed shelf, and the bar at the bottom is dimmed too.
    const engine::Vec2 card = ScreenPoint(alert->GetTransform()->Find("Card"), {0.02f, 0.5f});
    EXPECT_EQ(frame.At(static_cast<int>(card.x), static_cast<int>(card.y)),
              (engine::Rgba8{255, 255, 255, 255}));
    const engine::Rgba8 bar = frame.At(4, 4);
    EXPECT_LT(bar.r + bar.g + bar.b, 0.13f * 255 * 3);
}

}  // namespace
}  // namespace stories
