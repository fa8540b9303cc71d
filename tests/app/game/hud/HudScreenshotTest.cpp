// The head-up display over level 1's board on a phone-sized screen (720 x 1280), set up as the
// game screen does at level start and after some play, drawn offscreen and saved as
// "level1_hud.png" in the build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "tests/app/game/BoardLayout.h"
#include "app/game/bubbles/BubbleFactory.h"
#include "app/game/events/BubblesCollectedEvent.h"
#include "app/game/events/EventManager.h"
#include "app/game/gameplay/GameConfiguration.h"
#include "app/game/hud/GameUi.h"
#include "app/game/hud/HudTemplates.h"
#include "app/game/hud/InGameBoostersWidget.h"
#include "app/game/hud/LevelGoalsWidget.h"
#include "app/game/hud/ScoreText.h"
#include "app/game/hud/ScoreWidget.h"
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

// Builds the board first, since the camera's size depends on the bubbles' size, then the display,
// then plays a little and checks a few pixels of the frame. Apart from the picture for the eye,
// the checks cover the star flags, the top band and the floating label.
TEST(HudScreenshot, LevelOneShowsScoreStarsGoalAndLockedBoosters) {
    // Held by pointer so that the end of the test can destroy it before the graphics context.
    auto harness = std::make_unique<engine::testing::Harness>();
    engine::Screen::SetSize(Width, Height);
    std::unique_ptr<engine::OffscreenContext> context =
        engine::OffscreenContext::Create(Width, Height);
    ASSERT_NE(context, nullptr) << "no offscreen GL context";
    engine::Renderer::Of(harness->GetEngine()).SetScreenTarget(context->Target());
    harness->Prefs().SetInt("last_selected_level", 1);
    {
        engine::SceneObject* eye = harness->Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<engine::Camera>();

        std::shared_ptr<LevelInfo> info = FileUtils::LoadLevel(1);
        ASSERT_NE(info, nullptr);
        BubblePool* pools = ScenePools::CreateBubblePool();
        auto* factory = harness->Create("BubbleFactory")->AddComponent<BubbleFactory>();
        factory->BubblePool = pools;
        Level level(info->Rows, info->Columns);
        factory->PreLevelInitialize(*info);
        // One bubble is borrowed from the pool just to measure its sprite, because the layout
        // needs the tile's width and height. It goes back before the board is laid out.
        engine::SceneObject* sample =
            pools->GetColorBubblePool(ColorBubbleType::Black)->GetObject();
        const engine::Bounds tile =
            sample->GetComponentInChildren<engine::SpriteRenderer>()->GetBounds();
        PooledObject::ReturnToPool(sample);
        const ScreenLayoutInfo layout =
            ScreenLayoutInfo::ForBoard(tile.size().x, tile.size().y, level.Rows, level.Columns);
        // The orthographic size is half the visible height. The board's width plus 2 percent has
        // to fill the screen's width: a width of 10 gives 10.2, a height of 10.2 * 1280 / 720 =
        // 18.13 and a size of 9.07. Starting with the float keeps Height / Width from being cut to
        // 1 by integer division.
        camera->orthographicSize = layout.TotalWidth * 1.02f * Height / Width * 0.5f;
        auto* backdrop = harness->Create("Background")->AddComponent<engine::SpriteRenderer>();
        backdrop->sprite = GameSprites::Get(info->BackgroundSprite);
        backdrop->sortingOrder = -10;
        // Scales the picture evenly so that its height matches the full visible height, which is
        // twice the orthographic size.
        const float scale = camera->orthographicSize * 2 / backdrop->sprite->Size().y;
        backdrop->GetTransform()->SetLocalScale({scale, scale, 1});
        game::test_support::LayOutBoard(*factory, *info, level, layout);
        // Runs once the level's tiles are in place, and before the goals widget below takes the
        // factory's list of shooting colours.
        factory->PostLevelInitialize(level);

        harness->GetEngine().BeginConstruction();
        HudTemplates::Hud hud = HudTemplates::BuildHud(*harness->Create("Hud"));
        harness->GetEngine().EndConstruction();
        hud.scoreWidget->Fill(info->Star1Score, info->Star2Score, info->Star3Score);
        // A copy, because the widget writes the chosen colour into random goals and the loaded
        // level should stay as it was read.
        std::vector<LevelGoal> goals = info->Goals;
        hud.goalsWidget->Initialize(goals, factory->ShootingColorBubblePrefabs);
        hud.boostersWidget->Initialize(GameConfiguration{}, *info);
        // The goal rows start and register for events in this step. Without it the red bubbles
        // raised below would not be counted.
        harness->Step();

        // Some play: 320 points (two stars of 200, 300, 450) and 6 of the 15 red bubbles.
        hud.gameUi->UpdateScore(320);
        EventManager::RaiseEvent(BubblesCollectedEvent{ColorBubbleType::Red, 6});
        // A floating label where a bubble of the lowest row popped.
        auto* labels = harness->Create("ScoreTextPool")->AddComponent<ObjectPool>();
        labels->Prefab = HudTemplates::ScoreTextLabel();
        engine::SceneObject* label = labels->GetObject();
        label->GetComponent<ScoreText>()->Initialize(10);
        const engine::Vec3 at = level.GetTile(5, 4)->GetTransform()->Position();
        label->GetTransform()->SetPosition(at);
        // Another step, so that the new score, the goal count and the label are in the frame that
        // is saved and read.
        harness->Step();
        // 320 lies between the second threshold, 300, and the third, 450.
        EXPECT_TRUE(hud.scoreWidget->star2Achieved);
        EXPECT_FALSE(hud.scoreWidget->star3Achieved);

        const std::filesystem::path file =
            std::filesystem::path(ZANTH_BINARY_DIR) / "level1_hud.png";
        ASSERT_TRUE(context->SaveScreenshot(file.string()));
        const engine::Bitmap frame = context->ReadPixels();
        // The top bar's dark blue band across the top, the board's backdrop below it.
        const engine::Rgba8 band = frame.At(Width / 2, Height - 20);
        EXPECT_GT(band.b, band.r + 20);
        EXPECT_LT(band.r, 90);
        // The label's white number over the bubble's centre.
        const engine::Vec3 s = camera->WorldToScreenPoint(at);
        int white = 0;
        // Looks at 41 pixels on one line through the label's centre. The digits cover only part of
        // that line and their edges blend with the background, so a few nearly white pixels are
        // enough.
        for (int dx = -20; dx <= 20; ++dx) {
            const engine::Rgba8 p = frame.At(static_cast<int>(s.x) + dx, static_cast<int>(s.y));
            if (p.r > 235 && p.g > 235 && p.b > 235) ++white;
        }
        EXPECT_GT(white, 3);
    }
    // The harness goes first, while the context still exists for whatever its objects hold on the
    // graphics side. The block above has already ended, so its locals are gone by then.
    harness.reset();
    context.reset();
}

}  // namespace
}  // namespace game
