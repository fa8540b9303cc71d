// The dictionary tab over the packaged sign manifest, drawn offscreen on a phone-sized screen
// (720 x 1280) in its alphabetical view and saved as "dictionary_alphabetical.png" in the build
// folder.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>

#include "app/catalogue/PatcherUtility.h"
#include "app/dictionary/views/DictionaryController.h"
#include "app/dictionary/views/DictionaryScene.h"
#include "app/dictionary/views/PanelParts.h"
#include "app/dictionary/views/SignButton.h"
#include "app/dictionary/views/SignGroup.h"
#include "engine/core/Screen.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace dictionary {
namespace {

constexpr int Width = 720, Height = 1280;

class DictionaryScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(std::filesystem::path(ZANTH_SOURCE_DIR) / "assets");
        catalogue::PatcherUtility::Unload();
        harness = std::make_unique<engine::testing::Harness>();
        engine::Screen::SetSize(Width, Height);
        context = engine::OffscreenContext::Create(Width, Height);
        ASSERT_NE(context, nullptr) << "no offscreen GL context";
        engine::Renderer::Of(harness->GetEngine()).SetScreenTarget(context->Target());
    }
    // The scene goes before the context its textures live in.
    void TearDown() override {
        harness.reset();
        context.reset();
        catalogue::PatcherUtility::Unload();
        engine::Resources::SetRoot({});
    }

    std::unique_ptr<engine::testing::Harness> harness;
    std::unique_ptr<engine::OffscreenContext> context;
};

// The screen box of a rectangle (an overlay canvas's world units are pixels).
engine::Rect ScreenBox(engine::Transform* transform) {
    const auto corners = static_cast<engine::RectTransform*>(transform)->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

bool Near(engine::Rgba8 pixel, engine::Color color) {
    auto close = [](uint8_t got, float want) { return std::abs(got - want * 255) <= 3; };
    return close(pixel.r, color.r) && close(pixel.g, color.g) && close(pixel.b, color.b);
}

TEST_F(DictionaryScreenshot, AlphabeticalViewListsTheFirstGroupsBelowTheSearchAndViewButtons) {
    DictionaryScene::Register(harness->GetEngine());
    harness->RegisterScene("MainMenu", [](engine::Scene& s) { s.CreateObject("NavBar"); });
    harness->LoadScene("MainMenu");
    harness->GetEngine().Scenes().LoadScene("Dictionary", engine::LoadSceneMode::Additive);
    harness->Step(2);

    const std::filesystem::path file =
        std::filesystem::path(ZANTH_BINARY_DIR) / "dictionary_alphabetical.png";
    ASSERT_TRUE(context->SaveScreenshot(file.string()));
    const engine::Bitmap frame = context->ReadPixels();

    auto* c = engine::Engine::FindObjectOfType<DictionaryController>();
    ASSERT_NE(c, nullptr);
    ASSERT_GE(c->activeSignGroups.size(), 20u);
    SignGroup* first = c->activeSignGroups[0];
    EXPECT_EQ(first->categoryText->text, "A");
    ASSERT_FALSE(first->signButtons.empty());
    EXPECT_EQ(first->signButtons[0]->signText->text, "A");

    // The first group starts just below the view buttons, spans the width less the margins,
    // and its buttons sit three to a row.
    const engine::Rect group = ScreenBox(first->GetTransform());
    EXPECT_NEAR(group.yMax(), Height - 330 - 16, 1);
    EXPECT_NEAR(group.x, 16, 1);
    EXPECT_NEAR(group.width, Width - 32, 1);
    const engine::Rect b0 = ScreenBox(first->signButtons[0]->GetTransform());
    const engine::Rect b1 = ScreenBox(first->signButtons[1]->GetTransform());
    const engine::Rect b3 = ScreenBox(first->signButtons[3]->GetTransform());
    EXPECT_NEAR(b1.x - b0.x, 204 + 12, 1);
    EXPECT_NEAR(b0.y - b3.y, 84 + 12, 1);
    EXPECT_NEAR(b0.x, b3.x, 1);

    auto at = [&](float x, float y) { return frame.At(static_cast<int>(x), static_cast<int>(y)); };
    // Paper behind the title, the group's white card beside its title, the button's own colour
    // near its corner, and nothing of the list drawn over the strip kept for the navigation bar.
    EXPECT_TRUE(Near(at(Width - 40, Height - 60), PanelParts::Paper));
    EXPECT_TRUE(Near(at(group.xMax() - 20, group.yMax() - 40), PanelParts::Card));
    EXPECT_TRUE(Near(at(b0.x + 6, b0.y + 6), PanelParts::AccentSoft));
    EXPECT_TRUE(Near(at(Width / 2.0f, 70), PanelParts::Paper));
    // Ink of the button's caption shows at its centre row.
    int dark = 0;
    for (float x = b0.x; x < b0.xMax(); ++x) {
        const engine::Rgba8 p = at(x, b0.y + b0.height / 2);
        dark += (p.r < 120 && p.g < 120) ? 1 : 0;
    }
    EXPECT_GT(dark, 3);
}

}  // namespace
}  // namespace dictionary
