// The main menu drawn offscreen on a phone-sized screen (720 x 1280) with the level map tab open,
// saved as "main_menu.png" in the build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/catalogue/PatcherUtility.h"
#include "app/shell/flow/SceneNames.h"
#include "app/shell/levels/LevelMapScene.h"
#include "app/shell/menu/MainMenuScene.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"

namespace shell::test {
namespace {

TEST(MainMenuScene, DrawsTheBarOverTheLevelMap) {
    engine::Resources::SetRoot(std::filesystem::path(ZANTH_SOURCE_DIR) / "assets");
    catalogue::PatcherUtility::Unload();
    {
        engine::Harness h;
        engine::Screen::SetSize(720, 1280);
        auto context = engine::OffscreenContext::Create(720, 1280);
        ASSERT_NE(context, nullptr) << "no offscreen GL context";
        engine::Renderer::Of(h.GetEngine()).SetScreenTarget(context->Target());
        LevelMapScene::Register(h.GetEngine());
        MainMenuScene::Register(h.GetEngine());
        h.Prefs().SetInt("next_level", 4);

        h.LoadScene(SceneNames::MainMenu);
        h.Step(4);
        ASSERT_TRUE(h.GetEngine().Scenes().IsLoaded(SceneNames::LevelSelect));

        const auto file = std::filesystem::path(ZANTH_BINARY_DIR) / "main_menu.png";
        ASSERT_TRUE(context->SaveScreenshot(file.string()));
        // The scenes go before the context their textures live in.
        h.GetEngine().Scenes().DestroyAll();
    }
    catalogue::PatcherUtility::Unload();
    engine::Resources::SetRoot({});
}

}  // namespace
}  // namespace shell::test
