#pragma once
// OutOfBubblesPopup: the offer of extra bubbles for coins when the player has run out. Buying
// (with at least the price in "num_coins") spends the coins, closes the popup and lets the game
// go on with the extra bubbles; quitting closes it and runs the game screen's lose flow. The
// screen is the one given to SetInfo; without it quitting only closes, and buying takes no coins
// and leaves the popup open (there is no game to continue).
#include <memory>

#include "app/game/common/Popup.h"
#include "app/game/gameplay/GameConfiguration.h"
#include "app/game/screens/IGamePopups.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace game {

class CoinsSystem;

class OutOfBubblesPopup : public Popup, public IOutOfBubblesPopup {
public:
    static constexpr const char* NumBubblesFormat = "+ {0}";
    static constexpr const char* QuestionFormat = "Add {0} bubbles to continue?";

    // Null reads as the shared configuration.
    std::shared_ptr<const GameConfiguration> GameConfig;
    std::shared_ptr<const game::CoinsSystem> CoinsSystem;
    engine::Ref<engine::Label> numBubblesText;
    engine::Ref<engine::Label> questionText;
    engine::Ref<engine::Label> priceText;
    engine::Ref<engine::Label> priceBorderText;

    // Keeps the screen and shows the offer: the extra bubbles and the price.
    void SetInfo(GameScreen* screen) override;

    // Closes, then starts the screen's lose flow on the screen.
    void OnQuitButtonPressed();
    // Too few coins: nothing. Otherwise spends the price, closes and continues the game.
    void OnBuyButtonPressed();

    [[nodiscard]] GameScreen* Screen() const { return gameScreen.Get(); }

private:
    [[nodiscard]] const GameConfiguration& Config() const;

    engine::Ref<GameScreen> gameScreen;
};

}  // namespace game
