/*
 * Checks the booster buttons beside the board: what each one shows, when a press spends stock and
 * when it offers to buy. A button reads its stock from the preferences during Initialize, so each
 * test writes the stock first and then calls Start. A press goes from the button to the fake
 * screen, which records the boosters applied and the popups opened, while the fake player supplies
 * the states that block a press. The tests compare these records with the stored stock and the
 * button's images and text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game/gameplay/GameConfiguration.h"
#include "app/game/hud/IBuyBoostersPopup.h"
#include "app/game/hud/InGameBoosterButton.h"
#include "app/game/hud/InGameBoostersWidget.h"
#include "app/game/level/LevelInfo.h"
#include "app/game/scenes/GameSprites.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/app/game/hud/HudScene.h"

namespace game {
namespace {

using Type = PurchasableBoosterBubbleType;

// Also a Component, because the screen hands it out through BoosterPlayer() as a plain Component
// pointer. All flags start false, so a press is not blocked unless a test sets one.
class FakePlayer : public engine::Component, public IBoosterPlayer {
public:
    bool endGame = false, special = false, superAim = false;
    bool IsPlayingEndGameSequence() const override { return endGame; }
    bool IsSpecialBubbleActive() const override { return special; }
    bool IsSuperAimEnabled() const override { return superAim; }
};

class FakeBuyPopup : public engine::Component, public IBuyBoostersPopup {
public:
    // Keeps the button as well as the type, so a test can prove that the popup received the very
    // button that was pressed.
    std::vector<std::pair<Type, InGameBoosterButton*>> calls;
    void Initialize(Type type, InGameBoosterButton* button) override {
        calls.emplace_back(type, button);
    }
};

// Applies boosters and "opens" popups at once onto a fake buying popup.
class FakeScreen : public engine::Component, public IBoosterScreen {
public:
    engine::Ref<FakePlayer> player;
    engine::Ref<FakeBuyPopup> popup;
    std::vector<Type> applied;
    std::vector<std::string> opened;
    // The request is recorded before the answer is given, so a refused booster still appears in
    // applied. The returned value is what decides whether the button may take one from the stock.
    bool ApplyBooster(Type type) override {
        applied.push_back(type);
        return accepts;
    }
    bool accepts = true;
    // The callback runs before OpenPopup returns, so a test can look at the popup's calls right
    // after the press. An empty callback is skipped, since calling an empty std::function throws.
    void OpenPopup(const std::string& name,
                   std::function<void(engine::Component*)> onOpened) override {
        opened.push_back(name);
        if (onOpened) onOpened(popup.Get());
    }
    engine::Component* BoosterPlayer() const override { return player.Get(); }
};

class BoosterBarTest : public testing::HudScene {
protected:
    // The base class must run first: it builds the display whose widget receives the fake screen
    // here. The player and popup are attached before any test can press a button.
    void SetUp() override {
        HudScene::SetUp();
        screen = h.Create("GameScreen")->AddComponent<FakeScreen>();
        screen->player = h.Create("PlayerBubbles")->AddComponent<FakePlayer>();
        screen->popup = h.Create("BuyBoostersPopup")->AddComponent<FakeBuyPopup>();
        hud.boostersWidget->gameScreen.Reset(screen);
    }
    // May be called again on the same widget, as the loop over blocked presses does. Each call
    // takes the stock and the level's flags afresh.
    void Start(const LevelInfo& level) {
        hud.boostersWidget->Initialize(GameConfiguration{}, level);
    }
    // The enum value is the index into the widget's buttons, so the two orders must agree. The
    // first test checks this through boosterBubbleType.
    InGameBoosterButton& B(Type t) { return *hud.boostersWidget->buttons[static_cast<size_t>(t)]; }
    // A missing key also reads as 0, so this alone cannot tell an empty stock from one that was
    // never written.
    int Stock(Type t) { return h.Prefs().GetInt(InGameBoosterButton::StockKey(t), 0); }

    // What a button shows: count (badge and number), the buy mark, locked or not.
    struct Shown {
        bool count, more, locked;
        bool operator==(const Shown&) const = default;
    };
    // Badge and number must be switched together on an unlocked button, which is checked here on
    // every call, so the returned count flag can stand for both.
    Shown ShownBy(Type t) {
        InGameBoosterButton& b = B(t);
        // A locked button leaves its number as it was (the template's is empty).
        if (!b.lockedBackgroundImage->Enabled()) {
            EXPECT_EQ(b.amountImage->Enabled(), b.amountText->Enabled());
        }
        return {b.amountImage->Enabled(), b.moreImage->Enabled(),
                b.lockedBackgroundImage->Enabled()};
    }

    FakeScreen* screen = nullptr;
};

TEST_F(BoosterBarTest, ButtonsFollowTheLevelsFlagsAndThePlayersStock) {
    h.Prefs().SetInt("num_boosters_0", 2);
    // This booster is locked below although five are in stock, which shows that the level's flag
    // wins over the stock.
    h.Prefs().SetInt("num_boosters_2", 5);
    LevelInfo level;
    level.IsSuperAimAvailable = true;     // stock 2
    level.IsRainbowBombAvailable = true;  // stock 0
    level.IsHorizontalBombAvailable = false;
    level.IsCircleBombAvailable = false;
    Start(level);

    struct Case {
        Type type;
        bool available;
        Shown shown;
        std::string text;
    };
    // An available booster with stock 2 shows its count, and one with stock 0 shows the buy mark
    // instead. A locked button shows neither, whether its stock is 5 or was never set.
    for (const Case& c : {Case{Type::SuperAim, true, {true, false, false}, "2"},
                          Case{Type::RainbowBubble, true, {false, true, false}, ""},
                          Case{Type::HorizontalBomb, false, {false, false, true}, ""},
                          Case{Type::CircleBomb, false, {false, false, true}, ""}}) {
        InGameBoosterButton& b = B(c.type);
        EXPECT_EQ(b.boosterBubbleType, c.type);
        EXPECT_EQ(b.isAvailable, c.available);
        EXPECT_EQ(ShownBy(c.type), c.shown) << static_cast<int>(c.type);
        EXPECT_EQ(b.normalBackgroundImage->Enabled(), c.available);
        EXPECT_EQ(b.boosterImage->Enabled(), c.available);
        // The sprite's path ends in the enum's name for the booster, so renaming an enum entry
        // also changes which picture is looked up.
        if (c.available) {
            EXPECT_EQ(
                b.boosterImage->sprite,
                GameSprites::Get("Sprites/PurchasableBoosters/" +
                                 std::string(EnumNames<Type>::Names[static_cast<size_t>(c.type)])));
        }
        EXPECT_EQ(b.amountText->text, c.text);
    }

    // A locked button ignores presses.
    B(Type::HorizontalBomb).OnButtonPressed();
    EXPECT_TRUE(screen->applied.empty());
    EXPECT_TRUE(screen->opened.empty());
    EXPECT_EQ(Stock(Type::HorizontalBomb), 5);
}

TEST_F(BoosterBarTest, TheLastBoosterIsSpentThenTheNextPressOffersToBuy) {
    h.Prefs().SetInt("num_boosters_3", 1);
    LevelInfo level;
    level.IsCircleBombAvailable = true;
    Start(level);
    ASSERT_EQ(ShownBy(Type::CircleBomb), (Shown{true, false, false}));

    B(Type::CircleBomb).OnButtonPressed();
    EXPECT_EQ(screen->applied, std::vector<Type>{Type::CircleBomb});
    EXPECT_EQ(Stock(Type::CircleBomb), 0);
    // Stock() would give 0 for a missing key too, so this proves that the zero was really written.
    EXPECT_TRUE(h.Prefs().HasKey("num_boosters_3"));
    EXPECT_EQ(ShownBy(Type::CircleBomb), (Shown{false, true, false}));
    EXPECT_TRUE(screen->opened.empty());

    // With nothing left, the press must go to the popup without asking the screen to apply
    // anything, so applied keeps its single entry.
    B(Type::CircleBomb).OnButtonPressed();
    EXPECT_EQ(screen->applied.size(), 1u);
    EXPECT_EQ(screen->opened, std::vector<std::string>{"Popups/BuyBoostersPopup"});
    ASSERT_EQ(screen->popup->calls.size(), 1u);
    EXPECT_EQ(screen->popup->calls[0].first, Type::CircleBomb);
    EXPECT_EQ(screen->popup->calls[0].second, &B(Type::CircleBomb));

    // After a purchase the popup gives the new stock; none hides the count again.
    B(Type::CircleBomb).UpdateAmount(3);
    EXPECT_EQ(ShownBy(Type::CircleBomb), (Shown{true, false, false}));
    EXPECT_EQ(B(Type::CircleBomb).amountText->text, "3");
    B(Type::CircleBomb).UpdateAmount(0);
    EXPECT_EQ(ShownBy(Type::CircleBomb), (Shown{false, true, false}));
}

// Each case has two boosters in stock, so a press that got through would show up as an applied
// booster and a stock of 1.
TEST_F(BoosterBarTest, PressesThatMustNotSpendLeaveTheStock) {
    struct Case {
        std::string what;
        Type type;
        std::function<void(FakePlayer&)> set;
    };
    const std::vector<Case> cases = {
        {"super aim already on", Type::SuperAim, [](FakePlayer& p) { p.superAim = true; }},
        {"energy bubble active", Type::RainbowBubble, [](FakePlayer& p) { p.special = true; }},
        {"energy bubble active", Type::SuperAim, [](FakePlayer& p) { p.special = true; }},
        {"end of level", Type::HorizontalBomb, [](FakePlayer& p) { p.endGame = true; }},
    };
    LevelInfo level;
    level.IsSuperAimAvailable = level.IsRainbowBombAvailable = level.IsHorizontalBombAvailable =
        level.IsCircleBombAvailable = true;
    for (const Case& c : cases) {
        for (int k = 0; k < 4; ++k) h.Prefs().SetInt("num_boosters_" + std::to_string(k), 2);
        FakePlayer& p = *screen->player;
        // The case before left its flag on, so all three are cleared before the next one is set.
        p.endGame = p.special = p.superAim = false;
        Start(level);
        // Set after Start on purpose: the button has to ask for the player's state at the press,
        // not remember it from Initialize.
        c.set(*screen->player);
        B(c.type).OnButtonPressed();
        EXPECT_TRUE(screen->applied.empty()) << c.what;
        EXPECT_TRUE(screen->opened.empty()) << c.what;
        EXPECT_EQ(Stock(c.type), 2) << c.what;
        EXPECT_EQ(B(c.type).amountText->text, "2") << c.what;
    }
    // The super aim is only blocked by itself: another booster is spent while it is on.
    screen->player->superAim = true;
    // The last case left endGame on, which would block this press as well. The loop also left the
    // stock at 2, so one press brings it to 1.
    screen->player->special = false;
    screen->player->endGame = false;
    B(Type::HorizontalBomb).OnButtonPressed();
    EXPECT_EQ(screen->applied, std::vector<Type>{Type::HorizontalBomb});
    EXPECT_EQ(Stock(Type::HorizontalBomb), 1);
    EXPECT_EQ(B(Type::HorizontalBomb).amountText->text, "1");
}

TEST_F(BoosterBarTest, ABoosterTheGameCannotTakeNowIsNotSpent) {
    // Pressed while a shot is in flight: no launcher bubble can become the booster.
    LevelInfo level;
    level.IsRainbowBombAvailable = true;
    h.Prefs().SetInt("num_boosters_1", 2);
    Start(level);
    // The screen is asked and says no, so applied gets an entry while the stock stays at 2. The
    // stock must therefore be reduced only after a positive answer.
    screen->accepts = false;
    B(Type::RainbowBubble).OnButtonPressed();
    EXPECT_EQ(screen->applied, std::vector<Type>{Type::RainbowBubble});
    EXPECT_EQ(Stock(Type::RainbowBubble), 2);
    EXPECT_EQ(B(Type::RainbowBubble).amountText->text, "2");
    // The same button works again without a new Start: a refusal leaves nothing behind, and this
    // press takes the stock from 2 to 1.
    screen->accepts = true;
    B(Type::RainbowBubble).OnButtonPressed();
    EXPECT_EQ(Stock(Type::RainbowBubble), 1);
}

}  // namespace
}  // namespace game
