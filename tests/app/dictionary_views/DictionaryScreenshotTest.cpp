// The dictionary tab over the packaged sign manifest, drawn offscreen on a phone-sized screen
// (720 x 1280) and saved as PNGs in the build folder: its alphabetical view
// ("dictionary_alphabetical.png"), and, under the main menu's real navigation bar, the empty
// states with the open view's button selected, a long name's card over the bar, and the quiz tab.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>

#include "app/catalogue/PatcherUtility.h"
#include "app/dictionary/views/DictionaryController.h"
#include "app/dictionary/views/DictionaryScene.h"
#include "app/dictionary/views/DictionarySignCanvas.h"
#include "app/dictionary/views/DictionaryTemplates.h"
#include "app/dictionary/views/PanelParts.h"
#include "app/dictionary/views/QuizTabScene.h"
#include "app/dictionary/views/SignButton.h"
#include "app/dictionary/views/SignGroup.h"
#include "app/shell/menu/MainMenuScene.h"
#include "app/shell/menu/NavBarController.h"
#include "engine/core/Screen.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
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

::testing::AssertionResult Near(engine::Rgba8 pixel, engine::Color color) {
    auto close = [](uint8_t got, float want) { return std::abs(got - want * 255) <= 3; };
    if (close(pixel.r, color.r) && close(pixel.g, color.g) && close(pixel.b, color.b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel " << int(pixel.r) << "," << int(pixel.g) << "," << int(pixel.b) << " is not "
           << std::lround(color.r * 255) << "," << std::lround(color.g * 255) << ","
           << std::lround(color.b * 255);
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

// The main menu with its bar, opening the given tab as a player who last left it there.
class MenuScreenshot : public DictionaryScreenshot {
protected:
    void OpenMenuOn(const char* tab) {
        DictionaryScene::Register(harness->GetEngine());
        QuizTabScene::Register(harness->GetEngine());
        shell::MainMenuScene::Register(harness->GetEngine());
        harness->Prefs().SetString(shell::NavBarController::LastSelectedTabKey, tab);
        harness->LoadScene("MainMenu");
        harness->Step(3);
    }
    engine::Bitmap Save(const char* name) {
        harness->Step(2);
        const std::filesystem::path file = std::filesystem::path(ZANTH_BINARY_DIR) / name;
        EXPECT_TRUE(context->SaveScreenshot(file.string())) << name;
        return context->ReadPixels();
    }
    static engine::Rgba8 At(const engine::Bitmap& frame, engine::Vec2 p) {
        return frame.At(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Whether some pixel inside the rectangle is darker than `level` (text drawn there).
    static bool InkAcross(const engine::Bitmap& frame, const engine::Rect& box, int level) {
        for (float y = box.y + 1; y < box.yMax() - 1; y += 3)
            for (float x = box.x + 1; x < box.xMax() - 1; ++x) {
                const engine::Rgba8 p = At(frame, {x, y});
                if (p.r < level && p.g < level) return true;
            }
        return false;
    }
    // The view button's fill near its corner.
    static engine::Rgba8 Fill(const engine::Bitmap& frame, const char* button) {
        const engine::Rect box = ScreenBox(engine::SceneObject::Find(button)->GetTransform());
        return At(frame, {box.x + 6, box.y + 6});
    }
};

TEST_F(MenuScreenshot, EmptyStatesSayWhatIsMissingUnderTheSelectedView) {
    OpenMenuOn("dictionary");
    auto* c = engine::Engine::FindObjectOfType<DictionaryController>();
    ASSERT_NE(c, nullptr);
    engine::Label* empty = c->emptyStateText.Get();

    engine::Engine::FindObjectOfType<engine::InputField>()->SetText("xyz");
    engine::Bitmap frame = Save("dictionary_no_match.png");
    EXPECT_EQ(empty->text, DictionaryController::NoMatchText("xyz"));
    EXPECT_TRUE(InkAcross(frame, ScreenBox(empty->GetTransform()), 200));
    EXPECT_TRUE(Near(Fill(frame, "AlphabeticalButton"), PanelParts::Accent));
    EXPECT_TRUE(Near(Fill(frame, "SavedButton"), PanelParts::Card));

    engine::Engine::FindObjectOfType<engine::InputField>()->SetText("");
    c->SetSavedOrder();
    frame = Save("dictionary_saved_empty.png");
    EXPECT_EQ(empty->text, DictionaryController::NoSavedSignsText);
    EXPECT_TRUE(InkAcross(frame, ScreenBox(empty->GetTransform()), 200));
    EXPECT_TRUE(Near(Fill(frame, "SavedButton"), PanelParts::Accent));
    EXPECT_TRUE(Near(Fill(frame, "AlphabeticalButton"), PanelParts::Card));

    c->SetCategoryOrder();
    frame = Save("dictionary_categories_selected.png");
    EXPECT_FALSE(empty->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(Near(Fill(frame, "CategoriesButton"), PanelParts::Accent));
}

TEST_F(MenuScreenshot, ALongNamesCardFitsItsTitleAndStandsOverTheBar) {
    OpenMenuOn("dictionary");
    auto* c = engine::Engine::FindObjectOfType<DictionaryController>();
    SignButton* longest = nullptr;
    for (const auto& group : c->activeSignGroups)
        for (const auto& button : group->signButtons)
            if (button->sign == "playgroundschool") longest = button.Get();
    ASSERT_NE(longest, nullptr);
    engine::Engine::FindObjectOfType<engine::InputField>()->SetText("pla");
    Save("dictionary_long_name_buttons.png");
    EXPECT_LT(longest->signText->fontSize, DictionaryTemplates::ButtonFontSize);
    longest->OpenSignDetail();
    harness->Step(3);
    const engine::Bitmap frame = Save("dictionary_card_long_name.png");

    auto* card = engine::Engine::FindObjectOfType<DictionarySignCanvas>();
    ASSERT_NE(card, nullptr);
    EXPECT_LT(card->signText->fontSize, DictionaryTemplates::TitleFontSize);
    // The save button's face shows at its bottom edge, and the bar below lies under the backdrop.
    const engine::Rect save = ScreenBox(card->saveCheck->GetTransform()->Parent());
    EXPECT_TRUE(Near(At(frame, {save.xMax() - 10, save.y + 4}), PanelParts::Accent));
    const engine::Rgba8 bar = At(frame, {Width - 4, 4});  // the bar between its tabs
    EXPECT_LT(bar.r + bar.g + bar.b, 3 * 0.24f * 255 * 0.6f);
}

TEST_F(MenuScreenshot, TheQuizTabSaysQuizzesAreNotHereYet) {
    OpenMenuOn("quiz");
    const engine::Bitmap frame = Save("quiz_tab.png");
    engine::SceneObject* message = engine::SceneObject::Find("Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponentInChildren<engine::Label>()->text, QuizTabScene::Message);
    EXPECT_TRUE(InkAcross(frame, ScreenBox(message->GetTransform()), 120));
}

}  // namespace
}  // namespace dictionary
