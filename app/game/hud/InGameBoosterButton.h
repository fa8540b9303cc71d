#pragma once
// InGameBoosterButton: one button of the booster bar. On a level that offers its booster it shows
// the player's stock, or a mark offering to buy more when the stock is empty; otherwise it shows
// as locked and ignores presses. A press spends one booster (written back to "num_boosters_<k>")
// or, with none left, opens the booster-buying popup.
#include <memory>
#include <string>

#include "app/game/common/BubbleTypes.h"
#include "app/game/gameplay/InterfaceRef.h"
#include "app/game/hud/IBoosterPlayer.h"
#include "app/game/hud/IBoosterScreen.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace game {

class InGameBoosterButton : public engine::Component {
public:
    static constexpr const char* BuyBoostersPopupPath = "Popups/BuyBoostersPopup";

    PurchasableBoosterBubbleType boosterBubbleType = PurchasableBoosterBubbleType::HorizontalBomb;
    engine::Ref<engine::Image> normalBackgroundImage;
    engine::Ref<engine::Image> lockedBackgroundImage;
    engine::Ref<engine::Image> boosterImage;
    engine::Ref<engine::Image> moreImage;
    engine::Ref<engine::Image> amountImage;
    engine::Ref<engine::Label> amountText;
    InterfaceRef<IBoosterScreen> gameScreen;
    InterfaceRef<IBoosterPlayer> playerBubbles;
    bool isAvailable = false;

    // The stock's preference key of a booster ("num_boosters_<k>").
    [[nodiscard]] static std::string StockKey(PurchasableBoosterBubbleType type);

    void Initialize(engine::Component* screen, engine::Component* bubbles,
                    std::shared_ptr<engine::Sprite> boosterSprite, int amount, bool available);
    void OnButtonPressed();
    // After a purchase: the new stock.
    void UpdateAmount(int newAmount);

private:
    void ShowCount(bool shown);
};

}  // namespace game
