/*
 * Checks the popup that offers extra bubbles for coins: its texts, buying, and quitting. OpenOffer
 * creates the game screen, gives the popup a configuration of its own and calls SetInfo, so each
 * test picks the bubble count and price. The parameterised test sets the coin balance first,
 * presses the buy button and then compares the popup, the game logic, the recorded screen calls
 * and the stored coins. The remaining tests cover the packaged configuration, a screen with no
 * game, and the quit button.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "app/game/configuration/CoinsSystem.h"
#include "app/game/popups/OutOfBubblesPopup.h"
#include "engine/ui/Label.h"

namespace game::test {
namespace {

class OutOfBubblesTest : public PopupFixture {
protected:
    // The popup as the game screen's out-of-bubbles flow opens it, with its own configuration.
    OutOfBubblesPopup* OpenOffer(int extraBubbles, int cost) {
        // Creating the screen also fills gameLogic and recorder in the base fixture, so tests may
        // use those two only after this call.
        screen = MakeGameScreen();
        auto config = std::make_shared<GameConfiguration>();
        config->NumExtraBubbles = extraBubbles;
        config->ExtraBubblesCost = cost;
        return Open<OutOfBubblesPopup>(screen, GamePopupTemplates::OutOfBubblesPopupPath,
                                       [this, config](OutOfBubblesPopup* p) {
                                           // The popup and its coin system share one configuration
                                           // object, so the price shown and the price charged
                                           // agree. Both are set before SetInfo so that the texts
                                           // come from these values.
                                           p->GameConfig = config;
                                           p->CoinsSystem =
                                               std::make_shared<CoinsSystem>(CoinsSystem{config});
                                           p->SetInfo(screen);
                                       });
    }

    GameScreen* screen = nullptr;
};

TEST_F(OutOfBubblesTest, ShowsTheExtraBubblesAndThePrice) {
    OutOfBubblesPopup* popup = OpenOffer(5, 50);
    EXPECT_EQ(popup->numBubblesText->text, "+ 5");
    EXPECT_EQ(popup->questionText->text, "Add 5 bubbles to continue?");
    EXPECT_EQ(popup->priceText->text, "50");
    EXPECT_EQ(popup->priceBorderText->text, "50");
    EXPECT_EQ(popup->Screen(), screen);
}

TEST_F(OutOfBubblesTest, TheTemplateReadsThePackagedConfiguration) {
    auto* popup = Make<OutOfBubblesPopup>(GamePopupTemplates::OutOfBubblesPopupPath);
    // With no screen given, the texts are still filled, here from the shared configuration because
    // nothing has replaced it.
    popup->SetInfo(nullptr);
    const auto config = GameConfiguration::Shared();
    EXPECT_EQ(popup->numBubblesText->text, "+ " + std::to_string(config->NumExtraBubbles));
    EXPECT_EQ(popup->priceText->text, std::to_string(config->ExtraBubblesCost));
}

// An empty coins value leaves num_coins unwritten before the purchase; an empty coinsAfter expects
// the key to be absent afterwards.
struct BuyCase {
    const char* name;
    std::optional<int> coins;
    bool bought;
    std::optional<int> coinsAfter;
};

class OutOfBubblesBuy : public OutOfBubblesTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(OutOfBubblesBuy, SpendsThePriceAndContinuesOnlyWithEnoughCoins) {
    const BuyCase& c = GetParam();
    if (c.coins) h.Prefs().SetInt("num_coins", *c.coins);
    OutOfBubblesPopup* popup = OpenOffer(5, 50);
    // No game is played here, so the lost state is set by hand; a purchase has to clear it and a
    // refusal has to keep it.
    gameLogic->GameLost = true;
    popup->OnBuyButtonPressed();
    EXPECT_EQ(popup->IsClosing(), c.bought);
    EXPECT_EQ(screen->PopupCount(), c.bought ? 0u : 1u);
    EXPECT_EQ(gameLogic->GameStarted, c.bought);
    EXPECT_EQ(gameLogic->GameLost, !c.bought);
    // Comparing the whole list also catches a repeated call or an extra one.
    EXPECT_EQ(recorder->calls,
              c.bought ? std::vector<std::string>{"OnGameContinued"} : std::vector<std::string>{});
    if (c.coinsAfter)
        EXPECT_EQ(h.Prefs().GetInt("num_coins"), *c.coinsAfter);
    else
        EXPECT_FALSE(h.Prefs().HasKey("num_coins"));
}

// With a price of 50, a balance of 49 is refused and kept, 50 goes down to 0 and 180 to 130. The
// names become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, OutOfBubblesBuy,
                         ::testing::Values(// A player who never spent holds the packaged initial 500 coins.
                                           BuyCase{"NeverSpent", std::nullopt, true, 450},
                                           BuyCase{"OneCoinShort", 49, false, 49},
                                           BuyCase{"ExactlyThePrice", 50, true, 0},
                                           BuyCase{"Plenty", 180, true, 130}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OutOfBubblesTest, BuyingWithoutAGameToContinueKeepsTheCoins) {
    h.Prefs().SetInt("num_coins", 500);
    auto* popup = Open<OutOfBubblesPopup>(plainScreen, GamePopupTemplates::OutOfBubblesPopupPath);
    popup->OnBuyButtonPressed();
    EXPECT_EQ(h.Prefs().GetInt("num_coins"), 500);
    EXPECT_FALSE(popup->IsClosing());
}

TEST_F(OutOfBubblesTest, QuitClosesAndRunsTheScreensLoseFlow) {
    OutOfBubblesPopup* popup = OpenOffer(5, 50);
    engine::Ref<engine::SceneObject> object(popup->GetSceneObject());
    popup->OnQuitButtonPressed();
    // The popup leaves the screen's count at once, without a frame step, so the count of 1 awaited
    // next can't be the old popup.
    EXPECT_EQ(screen->PopupCount(), 0u);
    // The lose flow waits, then opens its popup on the same screen.
    EXPECT_TRUE(h.StepUntil([&] { return screen->PopupCount() == 1; }, 180));
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace game::test
