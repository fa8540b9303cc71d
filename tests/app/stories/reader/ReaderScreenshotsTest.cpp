// The story reader over the packaged first book, drawn offscreen on a phone-sized screen
// (720 x 1280) and saved in the build folder: "stories_reader.png" with its back button, and
// "stories_reader_drag_before.png" / "stories_reader_drag_after.png" around a drag of the page's
// picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/stories/reader/StoryPlayer.h"
#include "app/stories/reader/StoryPlayerScene.h"
#include "engine/core/Screen.h"
#include "engine/media/MediaResources.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace stories {
namespace {

constexpr int Width = 720, Height = 1280;

class ReaderScreenshots : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(std::filesystem::path(ZANTH_SOURCE_DIR) / "assets");
        harness = std::make_unique<engine::testing::Harness>();
        engine::Screen::SetSize(Width, Height);
        context = engine::OffscreenContext::Create(Width, Height);
        ASSERT_NE(context, nullptr) << "no offscreen GL context";
        engine::Renderer::Of(harness->GetEngine()).SetScreenTarget(context->Target());
        engine::RegisterMediaLoaders();
        StoryPlayerScene::Register(harness->GetEngine());
    }
    // The scene goes before the context its textures live in.
    void TearDown() override {
        harness.reset();
        context.reset();
        engine::Resources::SetRoot({});
    }

    void Save(const char* name) {
        ASSERT_TRUE(
            context->SaveScreenshot((std::filesystem::path(ZANTH_BINARY_DIR) / name).string()));
    }
    // A point of the rectangle on screen, `at` relative to it from its bottom-left corner.
    static engine::Vec2 At(const engine::Transform* transform, engine::Vec2 at) {
        const auto c = static_cast<const engine::RectTransform*>(transform)->GetWorldCorners();
        return {c[0].x + (c[2].x - c[0].x) * at.x, c[0].y + (c[2].y - c[0].y) * at.y};
    }
    [[nodiscard]] engine::Rgba8 Pixel(const engine::Bitmap& frame, engine::Vec2 p) const {
        return frame.At(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    std::unique_ptr<engine::testing::Harness> harness;
    std::unique_ptr<engine::OffscreenContext> context;
};

TEST_F(ReaderScreenshots, TheReaderShowsItsBackButtonAndThePictureMovesWhereItIsDragged) {
    harness->LoadScene("StoryPlayer");
    harness->Step(3);
    auto* reader = engine::Engine::FindObjectOfType<StoryPlayer>();
    ASSERT_NE(reader, nullptr);
    const engine::Transform* back = reader->GetTransform()->Find("BackButton");
    ASSERT_NE(back, nullptr);
    Save("stories_reader.png");
    Save("stories_reader_drag_before.png");
    const engine::Bitmap before = context->ReadPixels();
    // The back button is drawn in the accent colour, a warm orange.
    const engine::Rgba8 button = Pixel(before, At(back, {0.1f, 0.5f}));
    EXPECT_GT(button.r, button.b + 80);

    const engine::Transform* picture = reader->pageIllustration->GetTransform();
    const engine::Vec2 centre = At(picture, {0.5f, 0.5f});
    const engine::Rgba8 pictureColour = Pixel(before, centre);
    harness->PointerDown(centre);
    harness->Step();
    harness->PointerMove(centre + engine::Vec2{20, 0});
    harness->Step();
    harness->PointerMove(centre + engine::Vec2{120, -100});
    harness->Step();
    harness->PointerUp(centre + engine::Vec2{120, -100});
    harness->Step(20);  // the pick-up pop plays out
    Save("stories_reader_drag_after.png");
    const engine::Bitmap after = context->ReadPixels();
    // What was under the picture's centre is now where its centre went.
    EXPECT_EQ(Pixel(after, centre + engine::Vec2{100, -100}), pictureColour);
}

}  // namespace
}  // namespace stories
