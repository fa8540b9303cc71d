/*
 * Shows the offer and carries out the player's choice. Both handlers copy the reference they still
 * need into a local, close the popup, and touch no member afterwards, because closing may destroy
 * it.
 */
#include "app/game/popups/OutOfBubblesPopup.h"

#include <string>
#include <string_view>

#include "app/game/configuration/CoinsSystem.h"
#include "app/game/gameplay/GameLogic.h"
#include "app/game/screens/GameScreen.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

// The format with "{0}" replaced by the number.
std::string Format(std::string_view format, int value) {
    std::string text(format);
    // Replaces the first placeholder only; "+ {0}" with 10 becomes "+ 10".
    if (const size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(value));
    return text;
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->text = text;
}

}  // namespace

const GameConfiguration& OutOfBubblesPopup::Config() const {
    return GameConfig ? *GameConfig : *GameConfiguration::Shared();
}

void OutOfBubblesPopup::SetInfo(GameScreen* screen) {
    gameScreen = screen;
    const GameConfiguration& config = Config();
    SetText(numBubblesText, Format(NumBubblesFormat, config.NumExtraBubbles));
    SetText(questionText, Format(QuestionFormat, config.NumExtraBubbles));
    SetText(priceText, std::to_string(config.ExtraBubblesCost));
    // Copies the text of the price label, so the two labels match.
    SetText(priceBorderText, priceText ? priceText->text : std::to_string(config.ExtraBubblesCost));
}

void OutOfBubblesPopup::OnQuitButtonPressed() {
    const engine::Ref<GameScreen> screen = gameScreen;
    Close();
    // The routine is started on the screen, so it does not depend on the popup living on.
    if (GameScreen* s = screen.Get()) s->StartRoutine(s->OpenLosePopupAsync());
}

void OutOfBubblesPopup::OnBuyButtonPressed() {
    const int cost = Config().ExtraBubblesCost;
    // A player who never spent holds the initial coins, as every other purchase counts them.
    const int coins = CoinsSystem ? CoinsSystem->EnsureBalance() : game::CoinsSystem{GameConfig}.EnsureBalance();
    // Holding exactly the price is enough: 100 coins buy at a cost of 100.
    if (coins < cost) return;
    GameScreen* screen = gameScreen.Get();
    GameLogic* logic = screen ? screen->GameLogic.Get() : nullptr;
    if (!logic) {
        // Spending without a game to continue would take the coins for nothing.
        engine::Log::Warning("OutOfBubblesPopup: no game to continue; nothing bought");
        return;
    }
    // The field hides the class of the same name, hence the qualified name for the temporary.
    if (CoinsSystem)
        CoinsSystem->SpendCoins(cost);
    else
        game::CoinsSystem{GameConfig}.SpendCoins(cost);
    const engine::Ref<GameLogic> keep = logic;
    Close();
    // The reference is asked again, since closing may have ended the game logic too.
    if (GameLogic* l = keep.Get()) l->ContinueGame();
}

}  // namespace game
