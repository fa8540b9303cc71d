#pragma once
// BuyBoostersPopup: offers one booster type for coins. The booster button opens it when the player
// has none of that booster left and tells it which booster and which button (Initialize). Buying
// closes the popup either way; with enough coins it spends the price, adds the type's amount to
// "num_boosters_<k>" and tells the button its new count. Only a popup opened by the game screen
// sells (one created any other way just closes), and while it is open the game screen's top
// canvas shows.
#include <array>
#include <memory>

#include "app/game/common/BubbleTypes.h"
#include "app/game/common/Popup.h"
#include "app/game/configuration/CoinsSystem.h"
#include "app/game/gameplay/GameConfiguration.h"
#include "app/game/hud/IBuyBoostersPopup.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace game {

class GameScreen;
class InGameBoosterButton;

class BuyBoostersPopup : public Popup, public IBuyBoostersPopup {
public:
    static constexpr const char* PurchaseSound = "CoinsPopButton";

    // Template references; unset configuration and coins read as the shared ones.
    std::shared_ptr<const GameConfiguration> gameConfig;
    std::shared_ptr<const CoinsSystem> coinsSystem;
    // The booster pictures, by booster type.
    std::array<std::shared_ptr<engine::Sprite>, EnumCount<PurchasableBoosterBubbleType>>
        boosterSprites;
    engine::Ref<engine::Image> boosterImage;
    engine::Ref<engine::Label> boosterNameText;
    engine::Ref<engine::Label> boosterAmountText;
    engine::Ref<engine::Label> boosterDescriptionText;
    engine::Ref<engine::Label> boosterPriceText;

    // Shows the offer of `type` and remembers the button to update after a purchase.
    void Initialize(PurchasableBoosterBubbleType type, InGameBoosterButton* button) override;
    // The buy button's action. Closes the popup: callers must not touch it afterwards.
    void OnBuyButtonPressed();

    // The type's price and amount per purchase from the configuration.
    [[nodiscard]] int GetBoosterCost(PurchasableBoosterBubbleType type) const;
    [[nodiscard]] int GetBoosterAmount(PurchasableBoosterBubbleType type) const;
    // The type's name and description as the popup shows them.
    [[nodiscard]] static const char* BoosterName(PurchasableBoosterBubbleType type);
    [[nodiscard]] static const char* BoosterDescription(PurchasableBoosterBubbleType type);

    [[nodiscard]] PurchasableBoosterBubbleType BoosterBubbleType() const {
        return boosterBubbleType;
    }
    [[nodiscard]] InGameBoosterButton* BoosterButton() const { return boosterButton.Get(); }

protected:
    // Fills unset references and hooks the top canvas to the popup's opening and closing.
    void Awake() override;

private:
    [[nodiscard]] GameScreen* ParentGameScreen() const;

    PurchasableBoosterBubbleType boosterBubbleType = PurchasableBoosterBubbleType::SuperAim;
    engine::Ref<InGameBoosterButton> boosterButton;
};

}  // namespace game
