/*
 * Shows one booster's state and handles its presses. Initialize stores the screen and the player's
 * side and picks the locked, counted or buy-more look; OnButtonPressed then either spends one
 * booster or opens the buying popup. The stock itself lives in the preference store and is read
 * afresh on each press, so the label is only a display of it.
 */
#include "app/game/hud/InGameBoosterButton.h"

#include "app/game/hud/IBuyBoostersPopup.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

// Accepts null, so a button with some of its parts unset still works.
void SetOn(engine::Component* component, bool on) {
    if (component != nullptr) component->SetEnabled(on);
}

}  // namespace

// The key carries the enum's number, so reordering the enum would hand a player's saved stock to
// another booster.
std::string InGameBoosterButton::StockKey(PurchasableBoosterBubbleType type) {
    return "num_boosters_" + std::to_string(static_cast<int>(type));
}

// The count (its badge and number) or, in its place, the mark that offers to buy more.
void InGameBoosterButton::ShowCount(bool shown) {
    SetOn(amountImage.Get(), shown);
    SetOn(amountText.Get(), shown);
    SetOn(moreImage.Get(), !shown);
}

void InGameBoosterButton::Initialize(engine::Component* screen, engine::Component* bubbles,
                                     std::shared_ptr<engine::Sprite> boosterSprite, int amount,
                                     bool available) {
    gameScreen.Reset(screen);
    playerBubbles.Reset(bubbles);
    isAvailable = available;
    if (!available) {
        SetOn(normalBackgroundImage.Get(), false);
        SetOn(lockedBackgroundImage.Get(), true);
        SetOn(boosterImage.Get(), false);
        SetOn(moreImage.Get(), false);
        SetOn(amountImage.Get(), false);
        return;
    }
    if (engine::Image* image = boosterImage.Get()) image->sprite = std::move(boosterSprite);
    SetOn(normalBackgroundImage.Get(), true);
    SetOn(lockedBackgroundImage.Get(), false);
    // The amount only chooses between count and plus; the number shown is read from the store.
    if (amount >= 1) {
        if (engine::Label* label = amountText.Get()) {
            label->text = std::to_string(
                engine::PreferenceStore::Default().GetInt(StockKey(boosterBubbleType), 0));
        }
        ShowCount(true);
    } else {
        ShowCount(false);
    }
}

void InGameBoosterButton::OnButtonPressed() {
    if (!isAvailable) return;
    IBoosterPlayer* player = playerBubbles.Get();
    if (player != nullptr && player->IsPlayingEndGameSequence()) return;
    // Super aim that is already on would gain nothing from a second one, so the press is dropped
    // before any stock is touched.
    if (boosterBubbleType == PurchasableBoosterBubbleType::SuperAim && player != nullptr &&
        player->IsSuperAimEnabled()) {
        return;
    }
    engine::PreferenceStore& prefs = engine::PreferenceStore::Default();
    const std::string key = StockKey(boosterBubbleType);
    int stock = prefs.GetInt(key, 0);
    if (stock >= 1) {
        if (player != nullptr && player->IsSpecialBubbleActive()) return;
        IBoosterScreen* screen = gameScreen.Get();
        // Pressed while no bubble can take the booster (one is in flight): nothing is spent.
        if (screen == nullptr || !screen->ApplyBooster(boosterBubbleType)) return;
        SetOn(amountImage.Get(), true);
        SetOn(moreImage.Get(), false);
        // The stock drops only after the screen has accepted the booster. With 1 left, it becomes
        // 0, the plus replaces the badge and 0 is saved.
        --stock;
        if (stock == 0) ShowCount(false);
        prefs.SetInt(key, stock);
        if (engine::Label* label = amountText.Get()) label->text = std::to_string(stock);
        return;
    }
    ShowCount(false);
    IBoosterScreen* screen = gameScreen.Get();
    if (screen == nullptr) return;
    const PurchasableBoosterBubbleType type = boosterBubbleType;
    // The popup may open later, so the callback holds a Ref to the button, not a bare this.
    engine::Ref<InGameBoosterButton> self = this;
    screen->OpenPopup(BuyBoostersPopupPath, [type, self](engine::Component* popup) {
        InterfaceRef<IBuyBoostersPopup> buy(popup);
        if (buy) buy->Initialize(type, self.Get());
    });
}

// Changes only the display; the new stock must be saved under StockKey separately, as the next
// press reads it there.
void InGameBoosterButton::UpdateAmount(int newAmount) {
    if (newAmount >= 1) {
        if (engine::Label* label = amountText.Get()) label->text = std::to_string(newAmount);
        ShowCount(true);
    } else {
        ShowCount(false);
    }
}

}  // namespace game
