// The level map drawn offscreen on a phone-sized screen (720 x 1280) with levels 1 to 4 played
// and level 5 current, the popup of level 2 open, saved as "level_map.png" in the build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "MapFixture.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"

namespace shell::test {
namespace {

TEST_F(MapFixture, DrawsTheMapWithStarsAndAnOpenPopup) {
    auto context = engine::OffscreenContext::Create(720, 1280);
    ASSERT_NE(context, nullptr) << "no offscreen GL context";
    engine::Renderer::Of(h.GetEngine()).SetScreenTarget(context->Target());

    h.Prefs().SetInt("next_level", 5);
    for (int level : {1, 2, 3, 4}) h.Prefs().SetInt("level_stars_" + std::to_string(level), level);
    LoadMap();
    Press(Button(2));
    h.Step(2);
    ASSERT_NE(LevelSelectPopup::ActivePopup(), nullptr);
    EXPECT_EQ(LevelSelectPopup::ActivePopup()->signs->text, "Cat, Dog");

    const auto file = std::filesystem::path(ZANTH_BINARY_DIR) / "level_map.png";
    ASSERT_TRUE(context->SaveScreenshot(file.string()));
    // The map goes before the context its textures live in.
    engine::SceneObject* map = engine::SceneObject::Find("LevelMapCanvas");
    engine::Engine::DestroyImmediate(map);
}

}  // namespace
}  // namespace shell::test
