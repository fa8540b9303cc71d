// Level 1's board laid out on a phone-sized screen (720 x 1280) as the game screen lays it out at
// level start, drawn offscreen and saved as "level1_board.png" in the build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "tests/app/game/BoardLayout.h"
#include "app/game/bubbles/BubbleFactory.h"
#include "app/game/level/FileUtils.h"
#include "app/game/level/Level.h"
#include "app/game/level/LevelUtils.h"
#include "app/game/scenes/GameSprites.h"
#include "app/game/scenes/ScenePools.h"
#include "app/game/systems/BubblePool.h"
#include "app/game/systems/ObjectPool.h"
#include "app/game/systems/PooledObject.h"
#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

namespace game {
namespace {

constexpr int Width = 720, Height = 1280;

class BoardScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<engine::testing::Harness>();
        engine::Screen::SetSize(Width, Height);
        context = engine::OffscreenContext::Create(Width, Height);
        ASSERT_NE(context, nullptr) << "no offscreen GL context";
        engine::Renderer::Of(harness->GetEngine()).SetScreenTarget(context->Target());
        engine::SceneObject* eye = harness->Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->GetTransform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<engine::Camera>();
    }
    // The scene goes before the context its textures live in.
    void TearDown() override {
        harness.reset();
        context.reset();
    }

    std::unique_ptr<engine::testing::Harness> harness;
    std::unique_ptr<engine::OffscreenContext> context;
    engine::Camera* camera = nullptr;
};

TEST_F(BoardScreenshot, LevelOneLaysOutItsBoardAcrossThePhoneScreen) {
    std::shared_ptr<LevelInfo> info = FileUtils::LoadLevel(1);
    ASSERT_NE(info, nullptr);
    BubblePool* pools = ScenePools::CreateBubblePool();
    auto* factory = harness->Create("BubbleFactory")->AddComponent<BubbleFactory>();
    factory->BubblePool = pools;
    Level level(info->Rows, info->Columns);
    factory->PreLevelInitialize(*info);

    // The tile is the world size of the black bubble's first sprite renderer.
    engine::SceneObject* sample = pools->GetColorBubblePool(ColorBubbleType::Black)->GetObject();
    const engine::Bounds tile =
        sample->GetComponentInChildren<engine::SpriteRenderer>()->GetBounds();
    PooledObject::ReturnToPool(sample);
    const ScreenLayoutInfo layout =
        ScreenLayoutInfo::ForBoard(tile.size().x, tile.size().y, level.Rows, level.Columns);
    // The visible width is 1.02 board widths.
    camera->orthographicSize = layout.TotalWidth * 1.02f * Height / Width * 0.5f;

    engine::SceneObject* background = harness->Create("Background");
    auto* backdrop = background->AddComponent<engine::SpriteRenderer>();
    backdrop->sprite = GameSprites::Get(info->BackgroundSprite);
    ASSERT_NE(backdrop->sprite, nullptr);
    backdrop->sortingOrder = -10;
    const float scale = camera->orthographicSize * 2 / backdrop->sprite->Size().y;
    background->GetTransform()->SetLocalScale({scale, scale, 1});

    int placed = game::test_support::LayOutBoard(*factory, *info, level, layout);
    factory->PostLevelInitialize(level);
    EXPECT_EQ(placed, 57);
    EXPECT_EQ(factory->ShootingColorBubblePrefabs.size(), 3u);

    harness->Step();
    const std::filesystem::path file = std::filesystem::path(ZANTH_BINARY_DIR) / "level1_board.png";
    ASSERT_TRUE(context->SaveScreenshot(file.string()));
    const engine::Bitmap frame = context->ReadPixels();

    // Row 0 sits at 0.6 of the screen height plus the board height; the board spans the width
    // less 1 % on each side.
    auto screenOf = [&](int r, int c) {
        return camera->WorldToScreenPoint(level.GetTile(r, c)->GetTransform()->Position());
    };
    const float halfStep = tile.size().x * GameplayConstants::TileWidthMultiplier * 0.5f;
    const engine::Vec3 left = camera->WorldToScreenPoint({-layout.TotalWidth * 0.5f, 0, 0});
    EXPECT_NEAR(left.x, Width * 0.01f / 1.02f, 1);
    EXPECT_NEAR(screenOf(0, 0).x, left.x + halfStep / (camera->orthographicSize * 2) * Height, 1);
    EXPECT_NEAR(camera->ScreenToWorldPoint(screenOf(0, 0)).y,
                camera->ScreenToWorldPoint({0, 0.6f * Height, 0}).y + layout.TotalHeight, 1e-3f);
    // The colours of the cells as the level has them: blue at (0, 0), red at (0, 3), yellow at
    // (0, 8), blue again at (5, 1) on the last, odd, row.
    auto pixel = [&](int r, int c) {
        const engine::Vec3 s = screenOf(r, c);
        return frame.At(static_cast<int>(s.x), static_cast<int>(s.y - 8));
    };
    const engine::Rgba8 blue = pixel(0, 0), red = pixel(0, 3), yellow = pixel(0, 8),
                        lastBlue = pixel(5, 1);
    EXPECT_GT(blue.b, blue.r + 60);
    EXPECT_GT(red.r, red.b + 60);
    EXPECT_GT(yellow.r, yellow.b + 60);
    EXPECT_GT(yellow.g, yellow.b + 60);
    EXPECT_GT(lastBlue.b, lastBlue.r + 60);
}

}  // namespace
}  // namespace game
