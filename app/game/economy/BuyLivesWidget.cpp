/*
 * Shows the lives count and keeps it current from the callbacks of the scene's CheckForFreeLives.
 * Awake settles the configuration, Start draws the stored count and then subscribes, and OnDestroy
 * ends the subscription. Each countdown update rewrites the time, count, heart and button, while
 * the finish callback shows the full state. A press of the button reads the stored count afresh
 * instead of trusting what is displayed.
 */
#include "app/game/economy/BuyLivesWidget.h"

#include <algorithm>
#include <cstdio>

#include "app/game/common/BaseScreen.h"
#include "app/game/configuration/LivesSystem.h"
#include "app/game/economy/BuyLivesPopup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

void BuyLivesWidget::Awake() {
    if (!GameConfig) GameConfig = GameConfiguration::Shared();
}

void BuyLivesWidget::Start() {
    freeLivesChecker = engine::Engine::FindObjectOfType<CheckForFreeLives>();
    const int lives = LivesSystem::NumLives();
    if (engine::Label* label = numLivesText.Get()) label->text = std::to_string(lives);
    // Set before the clock is checked, so the button fits the count even without one: with a
    // maximum of 5, 5 lives give the disabled sprite and 3 the enabled one.
    if (engine::Image* image = buttonImage.Get())
        image->sprite = lives == MaxLives() ? disabledButtonSprite : enabledButtonSprite;
    CheckForFreeLives* checker = freeLivesChecker.Get();
    if (!checker) {
        engine::Log::Warning("BuyLivesWidget: no CheckForFreeLives in the loaded scenes");
        return;
    }
    // The callbacks hold a Ref rather than a bare pointer, so a call that finds the widget gone
    // does nothing.
    const engine::Ref<BuyLivesWidget> self(this);
    subscription = checker->Subscribe(
        [self](std::chrono::seconds remaining, int n) {
            if (BuyLivesWidget* w = self.Get()) w->OnLivesCountdownUpdated(remaining, n);
        },
        [self](int n) {
            if (BuyLivesWidget* w = self.Get()) w->OnLivesCountdownFinished(n);
        });
    subscribed = true;
}

void BuyLivesWidget::OnDestroy() {
    // The clock may be destroyed before the widget, or Start may have found none; in both cases
    // there is nothing to unsubscribe from.
    if (CheckForFreeLives* checker = freeLivesChecker.Get(); checker && subscribed)
        checker->Unsubscribe(subscription);
    subscribed = false;
}

void BuyLivesWidget::OnBuyButtonPressed() {
    if (LivesSystem::NumLives() >= MaxLives()) return;
    auto* screen = engine::Engine::FindObjectOfType<BaseScreen>();
    if (!screen || engine::Engine::FindObjectOfType<BuyLivesPopup>()) return;
    screen->OpenPopup<BuyLivesPopup>(BuyLivesPopupPath);
}

void BuyLivesWidget::ShowLives(int lives) {
    if (engine::Label* label = numLivesText.Get()) label->text = std::to_string(lives);
    if (engine::Image* image = lifeImage.Get())
        image->sprite = lives == 0 ? disabledLifeSprite : enabledLifeSprite;
}

void BuyLivesWidget::OnLivesCountdownUpdated(std::chrono::seconds remaining, int lives) {
    if (engine::Label* label = timeToNextLifeText.Get()) label->text = FormatTime(remaining);
    ShowLives(lives);
    if (engine::Image* image = buttonImage.Get())
        image->sprite = lives == MaxLives() ? disabledButtonSprite : enabledButtonSprite;
}

void BuyLivesWidget::OnLivesCountdownFinished(int lives) {
    if (engine::Label* label = timeToNextLifeText.Get()) label->text = FullText;
    ShowLives(lives);
    if (engine::Image* image = buttonImage.Get()) image->sprite = disabledButtonSprite;
}

std::string BuyLivesWidget::FormatTime(std::chrono::seconds remaining) {
    // 1199 seconds give "19:59", and 3725 give "02:05" because the minutes wrap at the hour. Both
    // fields stay at two digits, so the text and its terminator fit the 8 bytes.
    const long long total = std::max<long long>(remaining.count(), 0);
    char text[8];
    std::snprintf(text, sizeof text, "%02lld:%02lld", total / 60 % 60, total % 60);
    return text;
}

}  // namespace game
