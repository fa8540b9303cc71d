// The lives widget on the head-up display and each economy popup over the game screen, drawn
// offscreen on a phone-sized screen (720 x 1280) and saved as "economy_boosters_popup.png" and
// "economy_lives_popup.png" in the build folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game/economy/BuyBoostersPopup.h"
#include "app/game/economy/BuyLivesPopup.h"
#include "app/game/economy/BuyLivesWidget.h"
#include "app/game/hud/InGameBoosterButton.h"
#include "app/game/hud/InGameBoostersWidget.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "tests/app/game/economy/EconomyScene.h"

namespace game {
namespace {

constexpr int Width = 720, Height = 1280;

class EconomyScreenshot : public testing::EconomyScene {
protected:
    void SetUp() override {
        engine::Screen::SetSize(Width, Height);
        context = engine::OffscreenContext::Create(Width, Height);
        ASSERT_NE(context, nullptr) << "no offscreen GL context";
        engine::Renderer::Of(h.GetEngine()).SetScreenTarget(context->Target());
        engine::SceneObject* eye = h.Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->GetTransform()->SetPosition({0, 0, -10});
        eye->AddComponent<engine::Camera>();
        EconomyScene::SetUp();
        auto* widgetObject = h.Create("BuyLivesWidget", hud.gameUi->GetTransform());
        widget = EconomyTemplates::BuildBuyLivesWidget(*widgetObject, config);
        auto* rect = dynamic_cast<engine::RectTransform*>(widgetObject->GetTransform());
        rect->SetAnchors({0.5f, 0}, {0.5f, 0});
        rect->SetAnchoredPosition({0, 230});
        h.Step();
    }
    void TearDown() override {
        EconomyScene::TearDown();
        context.reset();
    }

    // How many pixels of the frame in the box (origin bottom-left) are near the colour.
    int Count(int x0, int y0, int x1, int y1, engine::Rgba8 near) {
        const engine::Bitmap frame = context->ReadPixels();
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const engine::Rgba8 p = frame.At(x, y);
                if (std::abs(p.r - near.r) < 40 && std::abs(p.g - near.g) < 40 &&
                    std::abs(p.b - near.b) < 40)
                    ++n;
            }
        return n;
    }
    void Save(const std::string& name) {
        const auto file = std::filesystem::path(ZANTH_BINARY_DIR) / name;
        EXPECT_TRUE(context->SaveScreenshot(file.string()));
    }

    std::unique_ptr<engine::OffscreenContext> context;
    BuyLivesWidget* widget = nullptr;
};

TEST_F(EconomyScreenshot, TheBoosterOfferShowsItsPanelOverTheGame) {
    auto* button = hud.boostersWidget->buttons[2].Get();
    screen->OpenPopup<BuyBoostersPopup>(
        EconomyTemplates::BuyBoostersPopupPath, [button](BuyBoostersPopup* popup) {
            popup->Initialize(PurchasableBoosterBubbleType::HorizontalBomb, button);
        });
    h.StepSeconds(0.5);
    ASSERT_EQ(screen->PopupCount(), 1u);
    Save("economy_boosters_popup.png");
    // The buy button's green across the panel's lower part.
    EXPECT_GT(Count(260, 340, 460, 440, {60, 180, 80, 255}), 2000);
}

TEST_F(EconomyScreenshot, TheLivesWidgetAndPopupShowTheirHearts) {
    lives->RemoveLife();
    h.Step();
    // The widget's heart at its left end, on the display's bottom half.
    EXPECT_GT(Count(262, 212, 304, 248, {232, 52, 78, 255}), 300);
    screen->OpenPopup<BuyLivesPopup>(EconomyTemplates::BuyLivesPopupPath);
    h.StepSeconds(0.5);
    ASSERT_EQ(screen->PopupCount(), 1u);
    Save("economy_lives_popup.png");
    // The popup's big red heart above the panel's centre.
    EXPECT_GT(Count(300, 700, 420, 820, {232, 52, 78, 255}), 2000);
}

}  // namespace
}  // namespace game
