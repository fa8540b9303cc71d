/*
 * Covers the lives widget and the popup it opens, from the countdown text to a paid refill. The
 * widget follows the scene's lives clock and shows its count and time; its plus button opens a
 * popup while lives are missing, and the popup's refill button spends coins and fills the lives,
 * which changes the widget in turn. Clicks act after AnimatedButton::ActionDelay and popups need
 * time to close, so the tests step frames between a click and its check.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>

#include "app/game/common/AnimatedButton.h"
#include "app/game/economy/BuyLivesPopup.h"
#include "app/game/economy/BuyLivesWidget.h"
#include "app/game/scenes/GameSprites.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/app/game/economy/EconomyScene.h"

namespace game {
namespace {

using namespace std::chrono_literals;

engine::SceneObject* Named(engine::SceneObject* root, std::string_view name) {
    if (root->Name() == name) return root;
    for (auto& child : root->Children())
        if (engine::SceneObject* found = Named(child.get(), name)) return found;
    return nullptr;
}

// The economy's scene with the lives widget on the head-up display.
class BuyLives : public testing::EconomyScene {
protected:
    void SetUp() override {
        EconomyScene::SetUp();
        // Built after the base scene, which supplies the display it hangs on; the step below gives
        // the widget a frame to show its first state.
        widget = EconomyTemplates::BuildBuyLivesWidget(
            *h.Create("BuyLivesWidget", hud.gameUi->GetTransform()), config);
        h.Step();
    }

    [[nodiscard]] std::string Time() const { return widget->timeToNextLifeText->text; }
    [[nodiscard]] std::string Count() const { return widget->numLivesText->text; }
    [[nodiscard]] bool ButtonLive() const {
        // Judged by the picture alone: the plus sprite stands for a button that can be used.
        return widget->buttonImage->sprite == GameSprites::Get(EconomyTemplates::PlusButtonSprite);
    }
    void LoseLives(int n) {
        for (int i = 0; i < n; ++i) lives->RemoveLife();
    }
    [[nodiscard]] static BuyLivesPopup* OpenLivesPopup() {
        return engine::Engine::FindObjectOfType<BuyLivesPopup>();
    }
    // Opens the lives popup from the widget's plus button.
    BuyLivesPopup* PressPlus() {
        // The result is null when no popup appears in the time allowed, as with full lives. A
        // popup that is already open ends the wait at once and is returned.
        ClickOn(Named(widget->GetSceneObject(), "BuyButton")->GetComponent<AnimatedButton>());
        h.StepSeconds(AnimatedButton::ActionDelay);
        h.StepUntil([] { return OpenLivesPopup() != nullptr; }, 5);
        return OpenLivesPopup();
    }
    void PressRefill(BuyLivesPopup* popup) {
        ClickOn(popup->refillButton.Get());
        h.StepSeconds(AnimatedButton::ActionDelay + 0.05);
    }

    BuyLivesWidget* widget = nullptr;
};

TEST_F(BuyLives, TheWidgetShowsFullLivesThenTheCountdownToTheNextLife) {
    EXPECT_EQ(widget->FreeLivesChecker(), lives);
    EXPECT_EQ(Time(), "Full");
    EXPECT_EQ(Count(), "5");
    EXPECT_FALSE(ButtonLive());
    EXPECT_EQ(widget->lifeImage->sprite, GameSprites::Get(EconomyTemplates::HeartSprite));

    LoseLives(1);
    EXPECT_EQ(Time(), "20:00");
    EXPECT_EQ(Count(), "4");
    EXPECT_TRUE(ButtonLive());
    // Slightly over a second, so that rounding in the frame times cannot leave the tick just
    // outside the steps.
    h.StepSeconds(1.05);
    EXPECT_EQ(Time(), "19:59");

    LoseLives(4);  // a running countdown shows the new count at its next second
    h.StepSeconds(1.05);
    EXPECT_EQ(Count(), "0");
    EXPECT_EQ(widget->lifeImage->sprite, GameSprites::Get(EconomyTemplates::EmptyHeartSprite));
}

TEST(BuyLivesWidgetTime, ShowsMinutesAndSecondsWithoutTheHours) {
    struct Case {
        long long seconds;
        const char* shown;
    };
    // 3700 s are 1 h 1 min 40 s and show as 01:40; a full hour shows as 00:00, and time below zero
    // is held at 00:00.
    for (const Case& c : {Case{3700, "01:40"}, Case{1200, "20:00"}, Case{59, "00:59"},
                          Case{3600, "00:00"}, Case{0, "00:00"}, Case{-1, "00:00"}}) {
        EXPECT_EQ(BuyLivesWidget::FormatTime(std::chrono::seconds(c.seconds)), c.shown)
            << c.seconds;
    }
}

TEST_F(BuyLives, ThePlusButtonOpensOneLivesPopupOnlyWhileLivesAreMissing) {
    EXPECT_EQ(PressPlus(), nullptr);  // full lives
    EXPECT_EQ(screen->PopupCount(), 0u);

    // The click before, though it opened nothing, can still block the button; waiting this long
    // lets the next one count.
    h.StepSeconds(AnimatedButton::BlockDuration);
    LoseLives(1);
    BuyLivesPopup* popup = PressPlus();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ParentScreen.Get(), screen);
    h.StepSeconds(0.6);
    // This click comes while the popup is open and must not stack another: both the screen's count
    // and the search through the scene have to stay at one.
    PressPlus();
    h.Step(3);
    EXPECT_EQ(screen->PopupCount(), 1u);
    EXPECT_EQ(engine::Engine::FindObjectsOfType<BuyLivesPopup>().size(), 1u);
}

TEST_F(BuyLives, RefillingSpendsTheCostFillsTheLivesAndGreysTheButtonOut) {
    LoseLives(3);
    h.Prefs().SetInt("num_coins", 300);
    BuyLivesPopup* popup = PressPlus();
    ASSERT_NE(popup, nullptr);
    h.Step();
    EXPECT_EQ(popup->refillCostText->text, "100");
    EXPECT_TRUE(popup->refillButton->Interactable);

    PressRefill(popup);
    EXPECT_EQ(Pref("num_lives"), 5);
    EXPECT_EQ(Pref("num_coins"), 200);
    EXPECT_FALSE(lives->IsRunningCountdown());
    EXPECT_FALSE(popup->refillButton->Interactable);
    EXPECT_EQ(popup->refillButtonImage->sprite, popup->refillButtonDisabledSprite);
    EXPECT_TRUE(popup->livesParticles->IsPlaying());
    EXPECT_EQ(Time(), "Full");
    EXPECT_EQ(Count(), "5");
    EXPECT_EQ(screen->PopupCount(), 1u);  // the popup stays until the player closes it

    h.StepSeconds(0.6);
    ClickOn(Named(popup->GetSceneObject(), "CloseButton")->GetComponent<AnimatedButton>());
    h.StepSeconds(0.2);
    EXPECT_EQ(screen->PopupCount(), 0u);
}

TEST_F(BuyLives, TooFewCoinsBuyNothing) {
    // 99 is one short of the cost. 0 is a stored empty balance, unlike a missing one, which would
    // count as the initial coins.
    for (const int coins : {99, 0}) {
        LoseLives(3);
        h.Prefs().DeleteKey("num_coins");
        if (coins >= 0) h.Prefs().SetInt("num_coins", coins);
        BuyLivesPopup* popup = PressPlus();
        ASSERT_NE(popup, nullptr) << coins;
        h.Step();
        PressRefill(popup);
        EXPECT_EQ(Pref("num_lives"), 2) << coins;
        EXPECT_EQ(Pref("num_coins"), coins) << coins;
        EXPECT_TRUE(popup->refillButton->Interactable) << coins;
        popup->Close();
        h.StepSeconds(0.6);
        // RefillLives does not ask whether the coins suffice; that check is the popup's. The call
        // brings the lives back to 5 for the next round, and because it spends as well, the
        // balance is deleted after it.
        lives->RefillLives();
        h.Prefs().DeleteKey("num_coins");
    }
}

TEST_F(BuyLives, APlayerWhoNeverSpentPaysFromTheInitialCoins) {
    LoseLives(3);
    // Without a stored balance the popup must reckon with the 500 initial coins and not with zero,
    // or it would refuse the refill: 500 - 100 = 400.
    h.Prefs().DeleteKey("num_coins");
    BuyLivesPopup* popup = PressPlus();
    ASSERT_NE(popup, nullptr);
    h.Step();
    PressRefill(popup);
    EXPECT_EQ(Pref("num_lives"), 5);
    EXPECT_EQ(Pref("num_coins"), 400);
}

TEST_F(BuyLives, WithFullLivesTheRefillButtonStartsGreyed) {
    // Opened directly on the screen, because the plus button opens nothing with full lives.
    screen->OpenPopup<BuyLivesPopup>(EconomyTemplates::BuyLivesPopupPath);
    h.Step(2);
    BuyLivesPopup* popup = OpenLivesPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->refillButton->Interactable);
    EXPECT_EQ(popup->refillButtonImage->sprite, popup->refillButtonDisabledSprite);
}

TEST_F(BuyLives, WithoutALivesClockNothingIsRefilledAndTheWidgetSaysSo) {
    LoseLives(2);
    h.Prefs().SetInt("num_coins", 300);
    // From here on `lives` points to a destroyed object, so the checks read the prefs. The popup
    // still opens, but its button has no clock to refill: 3 lives and 300 coins stay.
    engine::Engine::DestroyImmediate(lives->GetSceneObject());
    BuyLivesPopup* popup = PressPlus();
    ASSERT_NE(popup, nullptr);
    h.Step();
    PressRefill(popup);
    EXPECT_EQ(Pref("num_lives"), 3);
    EXPECT_EQ(Pref("num_coins"), 300);

    // A widget made when no clock exists logs a warning and falls back on the stored count.
    BuyLivesWidget* lone = EconomyTemplates::BuildBuyLivesWidget(
        *h.Create("LoneWidget", hud.gameUi->GetTransform()), config);
    h.Step();
    EXPECT_EQ(lone->FreeLivesChecker(), nullptr);
    EXPECT_EQ(lone->numLivesText->text, "3");
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "no CheckForFreeLives"));
}

}  // namespace
}  // namespace game
