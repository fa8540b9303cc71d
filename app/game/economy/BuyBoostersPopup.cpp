/*
 * Shows one booster's price and amount and carries out its purchase. Initialize sets the type and
 * the button that OnBuyButtonPressed later reads, so it has to run before the player can buy.
 * Price and amount come from the same configuration lookups for both the labels and the purchase.
 * The booster stock and the coins are kept in the preference store, so a purchase is complete
 * there even when the button is gone.
 */
#include "app/game/economy/BuyBoostersPopup.h"

#include <string>

#include "app/game/common/SoundPlayer.h"
#include "app/game/hud/InGameBoosterButton.h"
#include "app/game/screens/GameScreen.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

void BuyBoostersPopup::Awake() {
    Popup::Awake();
    // The configuration is filled first because the coins system built below takes it over for its
    // InitialCoins.
    if (!gameConfig) gameConfig = GameConfiguration::Shared();
    if (!coinsSystem) {
        auto coins = std::make_shared<CoinsSystem>();
        coins->GameConfig = gameConfig;
        coinsSystem = std::move(coins);
    }
    // ParentScreen is set after creation, so the screen is asked for when the events fire.
    OnOpen.Subscribe([this] {
        if (GameScreen* screen = ParentGameScreen()) screen->OpenTopCanvas();
    });
    OnClose.Subscribe([this] {
        if (GameScreen* screen = ParentGameScreen()) screen->CloseTopCanvas();
    });
}

GameScreen* BuyBoostersPopup::ParentGameScreen() const {
    // Gives null both for no parent and for a screen of another type; the canvas hooks then do
    // nothing.
    return dynamic_cast<GameScreen*>(ParentScreen.Get());
}

void BuyBoostersPopup::Initialize(PurchasableBoosterBubbleType type, InGameBoosterButton* button) {
    boosterBubbleType = type;
    boosterButton = button;
    const auto index = static_cast<size_t>(type);
    if (engine::Image* image = boosterImage.Get()) {
        // A type beyond the array clears the picture instead of reading past the end.
        image->sprite = index < boosterSprites.size() ? boosterSprites[index] : nullptr;
        image->SetNativeSize();
    }
    if (engine::Label* label = boosterNameText.Get()) label->text = BoosterName(type);
    if (engine::Label* label = boosterDescriptionText.Get()) label->text = BoosterDescription(type);
    if (engine::Label* label = boosterAmountText.Get())
        label->text = "x" + std::to_string(GetBoosterAmount(type));
    if (engine::Label* label = boosterPriceText.Get())
        label->text = std::to_string(GetBoosterCost(type));
}

// Runs in three stages: copy the state, close, then pay and deliver using local copies only. Any
// member read added after Close could touch a destroyed popup.
void BuyBoostersPopup::OnBuyButtonPressed() {
    // Everything the purchase needs is copied first: closing may destroy the popup at once.
    auto& prefs = engine::PreferenceStore::Default();
    const PurchasableBoosterBubbleType type = boosterBubbleType;
    const std::string key = InGameBoosterButton::StockKey(type);
    const int current = prefs.GetInt(key, 0);
    // These references are looked up again after closing, since the screen or the button may be
    // gone by then.
    const engine::Ref<BaseScreen> screen = ParentScreen;
    const engine::Ref<InGameBoosterButton> button = boosterButton;
    // The shared pointer keeps the coins system alive even if the popup held the last other
    // reference.
    const std::shared_ptr<const CoinsSystem> coins = coinsSystem;
    // Looked up before Close because both methods read gameConfig through the popup.
    const int price = GetBoosterCost(type);
    const int amount = GetBoosterAmount(type);

    Close();

    if (!dynamic_cast<GameScreen*>(screen.Get())) return;
    // EnsureBalance rather than NumCoins, so a player without a stored balance buys from
    // InitialCoins. A price equal to the balance is accepted: 50 coins buy a price of 50 and leave
    // 0.
    if (price > coins->EnsureBalance()) return;
    coins->SpendCoins(price);
    SoundPlayer::PlaySoundFx(PurchaseSound);
    // Adds to the count copied before closing: a stock of 0 and an amount of 3 store 3, and the
    // button gets the same number.
    prefs.SetInt(key, current + amount);
    if (InGameBoosterButton* b = button.Get()) b->UpdateAmount(current + amount);
}

// The switch has no default, which lets compilers warn when a new type lacks a case. A value
// outside the enum falls through to 0. GetBoosterAmount works the same way, so a new type needs a
// case in both, as well as in the two text lookups.
int BuyBoostersPopup::GetBoosterCost(PurchasableBoosterBubbleType type) const {
    const GameConfiguration& c = *gameConfig;
    switch (type) {
        case PurchasableBoosterBubbleType::SuperAim:
            return c.SuperAimBoosterPrice;
        case PurchasableBoosterBubbleType::RainbowBubble:
            return c.RainbowBubbleBoosterPrice;
        case PurchasableBoosterBubbleType::HorizontalBomb:
            return c.HorizontalBombBoosterPrice;
        case PurchasableBoosterBubbleType::CircleBomb:
            return c.CircleBombBoosterPrice;
    }
    return 0;
}

int BuyBoostersPopup::GetBoosterAmount(PurchasableBoosterBubbleType type) const {
    const GameConfiguration& c = *gameConfig;
    switch (type) {
        case PurchasableBoosterBubbleType::SuperAim:
            return c.SuperAimBoosterAmount;
        case PurchasableBoosterBubbleType::RainbowBubble:
            return c.RainbowBubbleBoosterAmount;
        case PurchasableBoosterBubbleType::HorizontalBomb:
            return c.HorizontalBombBoosterAmount;
        case PurchasableBoosterBubbleType::CircleBomb:
            return c.CircleBombBoosterAmount;
    }
    return 0;
}

// Returns string literals, so the pointer stays valid after the popup is destroyed; an unknown
// type gives empty text.
const char* BuyBoostersPopup::BoosterName(PurchasableBoosterBubbleType type) {
    switch (type) {
        case PurchasableBoosterBubbleType::SuperAim:
            return "Super aim";
        case PurchasableBoosterBubbleType::RainbowBubble:
            return "Rainbow bubble";
        case PurchasableBoosterBubbleType::HorizontalBomb:
            return "Horizontal bomb";
        case PurchasableBoosterBubbleType::CircleBomb:
            return "Circle bomb";
    }
    return "";
}

const char* BuyBoostersPopup::BoosterDescription(PurchasableBoosterBubbleType type) {
    switch (type) {
        case PurchasableBoosterBubbleType::SuperAim:
            return "Lengthens your shooting line";
        case PurchasableBoosterBubbleType::RainbowBubble:
            return "Matches with any bubble";
        case PurchasableBoosterBubbleType::HorizontalBomb:
            return "Destroys the entire row touched";
        case PurchasableBoosterBubbleType::CircleBomb:
            return "Destroys the circle around the touched row";
    }
    return "";
}

}  // namespace game
