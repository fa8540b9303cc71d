/*
 * Follows a booster purchase from an empty button on the head-up display to the coins and stock it
 * leaves in the prefs. Pressing such a button opens an offer on the game screen; the offer's buy
 * button acts after a delay, and the outcome shows in the prefs, the button, the coin sound and
 * the top canvas. The last test opens the same popup from another screen, where nothing may be
 * bought. Popups are found by type, so a closed one has to be gone before the next is opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/game/common/AnimatedButton.h"
#include "app/game/common/BaseScreen.h"
#include "app/game/economy/BuyBoostersPopup.h"
#include "app/game/hud/InGameBoosterButton.h"
#include "app/game/hud/InGameBoostersWidget.h"
#include "app/game/level/LevelInfo.h"
#include "app/game/scenes/GameSprites.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiBuilder.h"
#include "tests/app/game/economy/EconomyScene.h"

namespace game {
namespace {

using Type = PurchasableBoosterBubbleType;

// The object of that name at or below `root`.
engine::SceneObject* Named(engine::SceneObject* root, std::string_view name) {
    // Depth first, with the parent before its children: of several objects with one name the first
    // met this way wins, and null means there is none.
    if (root->Name() == name) return root;
    for (auto& child : root->Children())
        if (engine::SceneObject* found = Named(child.get(), name)) return found;
    return nullptr;
}

// Every booster on every level, none in stock, with amounts and prices that tell the four types
// and the two kinds of value apart.
class BuyBoosters : public testing::EconomyScene {
protected:
    void SetUp() override {
        // The values go in before the base SetUp runs, so that anything it builds from the config
        // already sees them.
        config->SuperAimBoosterAmount = 1;
        config->SuperAimBoosterPrice = 61;
        config->RainbowBubbleBoosterAmount = 2;
        config->RainbowBubbleBoosterPrice = 82;
        config->HorizontalBombBoosterAmount = 4;
        config->HorizontalBombBoosterPrice = 104;
        config->CircleBombBoosterAmount = 5;
        config->CircleBombBoosterPrice = 125;
        EconomyScene::SetUp();
        hud.boostersWidget->gameScreen.Reset(screen);
        LevelInfo level;
        level.IsSuperAimAvailable = level.IsRainbowBombAvailable = true;
        level.IsHorizontalBombAvailable = level.IsCircleBombAvailable = true;
        hud.boostersWidget->Initialize(*config, level);
    }

    InGameBoosterButton& Button(Type t) {
        return *hud.boostersWidget->buttons[static_cast<size_t>(t)];
    }
    // Presses the booster's button, which has none left, and waits for the offer.
    BuyBoostersPopup* OpenOffer(Type t) {
        // Calls the handler itself instead of clicking, so no click delay applies; the popup may
        // still take some frames to appear, hence the wait.
        Button(t).OnButtonPressed();
        h.StepUntil([] { return engine::Engine::FindObjectOfType<BuyBoostersPopup>(); }, 10);
        return engine::Engine::FindObjectOfType<BuyBoostersPopup>();
    }
    // Clicks the popup's buy button and waits for its action.
    void Buy(BuyBoostersPopup* popup) {
        engine::SceneObject* button = Named(popup->GetSceneObject(), "BuyButton");
        ASSERT_NE(button, nullptr);
        ClickOn(button->GetComponent<AnimatedButton>());
        // The action comes ActionDelay after the click; the extra 0.05 s carries the steps past
        // it.
        h.StepSeconds(AnimatedButton::ActionDelay + 0.05);
    }
    [[nodiscard]] int Stock(Type t) { return Pref(InGameBoosterButton::StockKey(t).c_str(), 0); }
};

TEST_F(BuyBoosters, AButtonWithNoneLeftOpensTheOfferOfItsType) {
    struct Case {
        Type type;
        const char* name;
        const char* description;
        const char* amount;
        const char* price;
    };
    for (const Case& c : {
             Case{Type::SuperAim, "Super aim", "Lengthens your shooting line", "x1", "61"},
             Case{Type::RainbowBubble, "Rainbow bubble", "Matches with any bubble", "x2", "82"},
             Case{Type::HorizontalBomb, "Horizontal bomb", "Destroys the entire row touched", "x4",
                  "104"},
             Case{Type::CircleBomb, "Circle bomb", "Destroys the circle around the touched row",
                  "x5", "125"},
         }) {
        BuyBoostersPopup* popup = OpenOffer(c.type);
        ASSERT_NE(popup, nullptr) << c.name;
        EXPECT_EQ(popup->ParentScreen.Get(), screen);
        EXPECT_EQ(popup->BoosterBubbleType(), c.type);
        EXPECT_EQ(popup->BoosterButton(), &Button(c.type));
        EXPECT_EQ(popup->boosterNameText->text, c.name);
        EXPECT_EQ(popup->boosterDescriptionText->text, c.description);
        EXPECT_EQ(popup->boosterAmountText->text, c.amount);
        EXPECT_EQ(popup->boosterPriceText->text, c.price);
        // The picture is looked up under the enum's name for the type, so a renamed type needs its
        // sprite renamed too.
        const std::string sprite = "Sprites/PurchasableBoosters/" +
                                   std::string(EnumNames<Type>::Names[static_cast<size_t>(c.type)]);
        EXPECT_EQ(popup->boosterImage->sprite, GameSprites::Get(sprite)) << c.name;
        // Native size: the 128-pixel picture at 128 pixels a unit, 100 canvas units a unit.
        EXPECT_EQ(popup->boosterImage->GetRectTransform()->Size(), engine::Vec2(100, 100));
        // The canvas gets one frame to be shown, whereas Close hides it at once, with no step in
        // between.
        h.Step();
        EXPECT_TRUE(topCanvas->ActiveSelf()) << "shown while the offer is open";

        popup->Close();
        EXPECT_FALSE(topCanvas->ActiveSelf());
        // Closing takes time, and the next row's search by type must not find the old popup.
        h.StepSeconds(0.6);
        EXPECT_FALSE(engine::Engine::FindObjectOfType<BuyBoostersPopup>());
    }
}

TEST_F(BuyBoosters, BuyingSpendsThePriceAndAddsTheAmountOnlyWithEnoughCoins) {
    struct Case {
        const char* what;
        Type type;
        int coins;  // -1: no balance yet
        int stockAtPress;
        int coinsAfter;
        int stockAfter;
    };
    // Traced: 500 initial coins - 104 = 396; 125 - 125 = 0; 100 - 82 = 18, with 2 + 2 = 4 in
    // stock; 60 is one short of 61, so coins and stock stay as they were.
    for (const Case& c : {
             Case{"a first purchase starts from InitialCoins", Type::HorizontalBomb, -1, 0, 396, 4},
             Case{"the exact price", Type::CircleBomb, 125, 0, 0, 5},
             Case{"adds to a stock granted meanwhile", Type::RainbowBubble, 100, 2, 18, 4},
             Case{"too few coins", Type::SuperAim, 60, 0, 60, 0},
         }) {
        h.Prefs().DeleteKey("num_coins");
        if (c.coins >= 0) h.Prefs().SetInt("num_coins", c.coins);
        BuyBoostersPopup* popup = OpenOffer(c.type);
        ASSERT_NE(popup, nullptr) << c.what;
        h.Step();
        // A Ref turns false once its object is destroyed, which is how the end of the popup is
        // seen below.
        const engine::Ref<engine::SceneObject> object(popup->GetSceneObject());
        // Written after the offer opened, so the purchase has to add to the stock as it is at the
        // press and not as it was at opening.
        h.Prefs().SetInt(InGameBoosterButton::StockKey(c.type), c.stockAtPress);
        // The rows share one scene and its sounds add up, so each row counts from here.
        const int soundsBefore = Played("CoinsPopButton");

        Buy(popup);
        EXPECT_EQ(screen->PopupCount(), 0u) << c.what;
        EXPECT_FALSE(topCanvas->ActiveSelf()) << c.what;
        EXPECT_EQ(Pref("num_coins"), c.coinsAfter) << c.what;
        EXPECT_EQ(Stock(c.type), c.stockAfter) << c.what;
        const bool bought = c.stockAfter != c.stockAtPress;
        EXPECT_EQ(Played("CoinsPopButton"), soundsBefore + (bought ? 1 : 0)) << c.what;
        InGameBoosterButton& button = Button(c.type);
        EXPECT_EQ(button.amountImage->Enabled(), bought) << c.what;
        EXPECT_EQ(button.moreImage->Enabled(), !bought) << c.what;
        if (bought) {
            EXPECT_EQ(button.amountText->text, std::to_string(c.stockAfter)) << c.what;
        }

        h.StepSeconds(0.6);
        EXPECT_FALSE(object) << c.what;
        // Offers are opened from a button with none left, so both the stock and what the button
        // shows go back to zero for the next row.
        h.Prefs().SetInt(InGameBoosterButton::StockKey(c.type), 0);
        button.UpdateAmount(0);
    }
}

TEST_F(BuyBoosters, AnOfferThatTheGameScreenDidNotOpenOnlyCloses) {
    h.GetEngine().BeginConstruction();
    engine::SceneObject* canvasObject = h.Create("OtherCanvas");
    auto* other = h.Create("OtherScreen")->AddComponent<BaseScreen>();
    other->Canvas = engine::UiBuilder::MakeScreenCanvas(*canvasObject, 20);
    h.GetEngine().EndConstruction();
    // Far more than the price of 61, so a purchase that does not happen cannot be put down to the
    // balance.
    h.Prefs().SetInt("num_coins", 500);

    other->OpenPopup<BuyBoostersPopup>(
        EconomyTemplates::BuyBoostersPopupPath, [this](BuyBoostersPopup* popup) {
            popup->Initialize(Type::SuperAim, &Button(Type::SuperAim));
        });
    h.StepUntil([] { return engine::Engine::FindObjectOfType<BuyBoostersPopup>(); }, 10);
    BuyBoostersPopup* popup = engine::Engine::FindObjectOfType<BuyBoostersPopup>();
    ASSERT_NE(popup, nullptr);
    h.Step();
    // The game's top canvas stays hidden for this popup, unlike for an offer on the game screen.
    EXPECT_FALSE(topCanvas->ActiveSelf());

    Buy(popup);
    EXPECT_EQ(other->PopupCount(), 0u);
    EXPECT_EQ(Pref("num_coins"), 500);
    EXPECT_EQ(Stock(Type::SuperAim), 0);
    EXPECT_EQ(Played("CoinsPopButton"), 0);
}

}  // namespace
}  // namespace game
