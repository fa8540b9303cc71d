/*
 * Checks the goal rows of the head-up display from creation to completion. Initialize turns a list
 * of goals into child rows in the same order, and a step lets the rows register as listeners. From
 * then on the tests drive them only by raising events and reading their text, tick and sound.
 * Other tests cover replacing one set of rows by another, a random colour that cannot be resolved,
 * and the popup widgets that show a goal's icon.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game/bubbles/Bubble.h"
#include "app/game/events/BubblesCollectedEvent.h"
#include "app/game/events/CollectablesCollectedEvent.h"
#include "app/game/events/EventManager.h"
#include "app/game/events/LeavesCollectedEvent.h"
#include "app/game/hud/CollectBubblesGoalWidget.h"
#include "app/game/hud/CollectCollectablesGoalWidget.h"
#include "app/game/hud/CollectLeavesGoalWidget.h"
#include "app/game/hud/EndGameGoalWidget.h"
#include "app/game/hud/GoalItem.h"
#include "app/game/hud/LevelGoalsWidget.h"
#include "app/game/scenes/GameSprites.h"
#include "app/game/scenes/ScenePools.h"
#include "app/game/systems/BubblePool.h"
#include "app/game/systems/ObjectPool.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/game/hud/HudScene.h"

namespace game {
namespace {

class LevelGoalsWidgetTest : public testing::HudScene {
protected:
    // The position in colours is the random slot's number less one, so Random2 picks colours[1],
    // which is yellow.
    void SetUp() override {
        HudScene::SetUp();
        pools = ScenePools::CreateBubblePool();
        // The level's shootable colours in its order: slot Random1 is green, Random2 yellow.
        colours = {pools->GetColorBubblePool(ColorBubbleType::Green),
                   pools->GetColorBubblePool(ColorBubbleType::Yellow)};
    }
    LevelGoalsWidget& W() { return *hud.goalsWidget; }
    // Row i as the end-of-level popups find it: child i of the widget.
    template <class Row>
    Row* RowAt(int i) {
        // Too few children gives null instead of reading past the end. A row of another kind also
        // gives null, which is how the tests check a row's type.
        engine::Transform* t = W().GetTransform();
        if (i >= t->ChildCount()) return nullptr;
        return t->GetChild(i)->GetComponent<Row>();
    }
    // Asks for the shared base type, so it works for every kind of goal row. The row must exist,
    // as the result is used without a check; the tests assert the number of children first.
    std::string TextOf(int i) { return RowAt<LevelGoalWidget>(i)->Text->text; }
    bool TickOf(int i) { return RowAt<LevelGoalWidget>(i)->TickImage->Enabled(); }
    std::shared_ptr<engine::Sprite> IconOf(int i) {
        return RowAt<LevelGoalWidget>(i)->Image->sprite;
    }

    BubblePool* pools = nullptr;
    std::vector<engine::Ref<ObjectPool>> colours;
};

// The five goals cover each kind of row once, with the random goal second, so a wrong order or a
// wrong colour slot shows up at a definite index.
TEST_F(LevelGoalsWidgetTest, MakesOneRowPerGoalInOrderAndFixesRandomColours) {
    std::vector<LevelGoal> goals = {
        CollectBubblesGoal{ColorBubbleType::Blue, 3},
        CollectRandomBubblesGoal{RandomBubbleType::Random2, ColorBubbleType::Black, 5},
        CollectCollectablesGoal{CollectableBubbleType::Fish, 2},
        CollectLeavesGoal{4},
        ClearTopRowGoal{},
    };
    W().Initialize(goals, colours);
    h.Step();  // the rows start and register with the event registry

    ASSERT_EQ(W().goalWidgets.size(), 5u);
    ASSERT_EQ(W().GetTransform()->ChildCount(), 5);
    EXPECT_EQ(RowAt<CollectBubblesGoalWidget>(0)->colorBubbleType, ColorBubbleType::Blue);
    EXPECT_EQ(IconOf(0), GameSprites::Get("Sprites/Bubbles/Blue"));
    EXPECT_EQ(RowAt<CollectBubblesGoalWidget>(1)->colorBubbleType, ColorBubbleType::Yellow);
    // Initialize changes the caller's list: the Black given above is replaced by the colour found
    // for the slot, so that later users of the goal see the same colour as the row.
    EXPECT_EQ(std::get<CollectRandomBubblesGoal>(goals[1]).ConcreteType, ColorBubbleType::Yellow);
    EXPECT_EQ(IconOf(1), GameSprites::Get("Sprites/Bubbles/Yellow"));
    EXPECT_NE(RowAt<CollectCollectablesGoalWidget>(2), nullptr);
    EXPECT_EQ(IconOf(2), GameSprites::Get("Sprites/Collectables/Fish"));
    EXPECT_NE(RowAt<CollectLeavesGoalWidget>(3), nullptr);
    EXPECT_EQ(IconOf(3), GameSprites::Get("Sprites/Leaf"));
    // The top-row goal: the first bubble sprite, its text, and a count of 10 red bubbles.
    auto* top = RowAt<CollectBubblesGoalWidget>(4);
    EXPECT_EQ(IconOf(4), GameSprites::Get("Sprites/Bubbles/Black"));
    EXPECT_EQ(TextOf(4), "Clear the top row of bubbles");
    // This goal is shown by an ordinary bubble-counting row, so it reacts to red bubbles like a
    // goal of ten reds would.
    EXPECT_EQ(top->colorBubbleType, ColorBubbleType::Red);
    EXPECT_EQ(top->numBubbles, 10);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(TickOf(i)) << i;
    EXPECT_EQ(TextOf(0), "3");
    EXPECT_EQ(TextOf(1), "5");
    // The sample bubble went back to its pool.
    EXPECT_TRUE(colours[1]->GetComponentsInChildren<Bubble>(false).empty());

    // Every row counts its own event down, ticks at 0 and plays the sound once.
    struct Raise {
        int row;
        std::function<void()> raise;
        std::vector<std::string> texts;  // the row's text after each raise
    };
    // Captures by value, because the returned function runs long after the parameters of this call
    // are gone.
    auto colour = [](ColorBubbleType t, int n) {
        return [t, n] { EventManager::RaiseEvent(BubblesCollectedEvent{t, n}); };
    };
    // The blue row gets one raise more than it needs: 3 goes to 2, 1, 0 and then stays at 0. The
    // yellow row overshoots, as 5 - 3 = 2 and 2 - 3 would be -1, but the text stops at 0. The red
    // row stays unfinished at 9, to show that no tick or sound comes early.
    const std::vector<Raise> cases = {
        {0, colour(ColorBubbleType::Blue, 1), {"2", "1", "0", "0"}},
        {1, colour(ColorBubbleType::Yellow, 3), {"2", "0"}},
        {2,
         [] {
             EventManager::RaiseEvent(CollectablesCollectedEvent{CollectableBubbleType::Fish, 1});
         },
         {"1", "0"}},
        {3, [] { EventManager::RaiseEvent(LeavesCollectedEvent{2}); }, {"2", "0"}},
        {4, colour(ColorBubbleType::Red, 1), {"9"}},
    };
    // The total of finished rows so far: 1, 2, 3 and 4 after the first four cases, and still 4
    // after the last. No step runs in the loop, so the sounds of earlier rows are still there to
    // be counted.
    int reached = 0;
    for (const Raise& c : cases) {
        for (size_t k = 0; k < c.texts.size(); ++k) {
            c.raise();
            EXPECT_EQ(TextOf(c.row), c.texts[k]) << "row " << c.row << " raise " << k;
        }
        // The last text decides what is expected: a row that ends at "0" must be ticked and must
        // have added exactly one sound, even if it was raised again after reaching 0.
        if (c.texts.back() == "0") ++reached;
        EXPECT_EQ(TickOf(c.row), c.texts.back() == "0") << c.row;
        EXPECT_EQ(Played("ReachedGoal"), reached) << c.row;
    }
    // An event of another colour leaves the colour rows as they are.
    EventManager::RaiseEvent(BubblesCollectedEvent{ColorBubbleType::Green, 50});
    EXPECT_EQ(TextOf(4), "9");
}

TEST_F(LevelGoalsWidgetTest, ResetRemovesTheRowsSoANewSetStartsAtChildZero) {
    std::vector<LevelGoal> first = {CollectBubblesGoal{ColorBubbleType::Blue, 3},
                                    CollectLeavesGoal{4}};
    W().Initialize(first, colours);
    h.Step();
    // Only the blue row listens for bubbles, and it does so only after the step. This makes the
    // count of 0 further down meaningful.
    ASSERT_EQ(EventManager::ListenerCount<BubblesCollectedEvent>(), 1u);

    W().Reset();
    EXPECT_TRUE(W().goalWidgets.empty());
    std::vector<LevelGoal> second = {CollectLeavesGoal{7}};
    W().Initialize(second, colours);
    // Checked before any step: the old rows must leave the widget within Reset itself, or the new
    // row would be child 2 and popups that look rows up by index would find the wrong ones.
    ASSERT_EQ(W().GetTransform()->ChildCount(), 1);
    EXPECT_EQ(TextOf(0), "7");
    h.Step();
    // The old rows are gone and no longer listen; the new one does.
    EXPECT_EQ(EventManager::ListenerCount<BubblesCollectedEvent>(), 0u);
    // Exactly one: the first set had a leaves row too, and if it still listened the count would be
    // 2.
    EXPECT_EQ(EventManager::ListenerCount<LeavesCollectedEvent>(), 1u);
    EventManager::RaiseEvent(LeavesCollectedEvent{1});
    EXPECT_EQ(TextOf(0), "6");
}

// Random5 asks for index 4 while only two colours exist. The row is still made, so that later
// goals keep the child index that matches their place in the list.
TEST_F(LevelGoalsWidgetTest, ARandomSlotWithoutAPoolGetsARowWithoutAnIcon) {
    // Must exist before Initialize, which is where the error is logged.
    engine::LogCapture logs;
    std::vector<LevelGoal> goals = {
        CollectRandomBubblesGoal{RandomBubbleType::Random5, ColorBubbleType::Black, 5},
        CollectBubblesGoal{ColorBubbleType::Blue, 3}};
    W().Initialize(goals, colours);
    ASSERT_EQ(W().GetTransform()->ChildCount(), 2);
    EXPECT_EQ(IconOf(0), nullptr);
    EXPECT_EQ(TextOf(0), "5");
    // With no pool to take a colour from, the goal keeps the value it came with.
    EXPECT_EQ(std::get<CollectRandomBubblesGoal>(goals[0]).ConcreteType, ColorBubbleType::Black);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "no colour pool for random slot 4"));
    EXPECT_NE(RowAt<CollectBubblesGoalWidget>(1), nullptr);
}

TEST_F(LevelGoalsWidgetTest, PopupRowsShowTheGoalsIconAndOutcome) {
    std::vector<LevelGoal> goals = {CollectBubblesGoal{ColorBubbleType::Pink, 3}};
    W().Initialize(goals, colours);
    // These widgets are put together by hand, so their image and label fields are filled in before
    // construction ends and before Initialize uses them.
    h.GetEngine().BeginConstruction();
    auto* end = h.Create("EndGameGoal")->AddComponent<EndGameGoalWidget>();
    end->Image = end->GetSceneObject()->AddComponent<engine::Image>();
    end->TickImage = h.Create("Tick")->AddComponent<engine::Image>();
    end->CrossImage = h.Create("Cross")->AddComponent<engine::Image>();
    auto* item = h.Create("GoalItem")->AddComponent<GoalItem>();
    // Created through RectTransform because the checks below read this image's size and anchored
    // position.
    item->bubbleImage =
        engine::RectTransform::Create("Icon")->GetSceneObject()->AddComponent<engine::Image>();
    item->amountText = h.Create("Amount")->AddComponent<engine::Label>();
    h.GetEngine().EndConstruction();

    // Both outcomes run on the same widget, so the second pass also proves that the tick from the
    // first is switched off again.
    for (bool completed : {true, false}) {
        end->Initialize(completed, RowAt<LevelGoalWidget>(0));
        EXPECT_EQ(end->Image->sprite, GameSprites::Get("Sprites/Bubbles/Pink"));
        EXPECT_EQ(end->TickImage->Enabled(), completed);
        EXPECT_EQ(end->CrossImage->Enabled(), !completed);
    }

    const auto sprite = GameSprites::Get("Sprites/Bubbles/Red");
    item->Initialize(sprite, 12);
    EXPECT_EQ(item->bubbleImage->sprite, sprite);
    EXPECT_EQ(item->amountText->text, "12");
    // The size after the numeric form, kept to show that the text form below is what changes it.
    const engine::Vec2 size = item->bubbleImage->GetRectTransform()->SizeDelta();
    item->Initialize(sprite, std::string("All"));
    EXPECT_EQ(item->amountText->text, "All");
    // The text form resizes and moves the icon as well as setting the label, so it needs its own
    // checks for width, height and vertical position.
    EXPECT_NE(item->bubbleImage->GetRectTransform()->SizeDelta().x, size.x);
    EXPECT_EQ(item->bubbleImage->GetRectTransform()->SizeDelta().x, 300);
    EXPECT_EQ(item->bubbleImage->GetRectTransform()->SizeDelta().y, 250);
    EXPECT_EQ(item->bubbleImage->GetRectTransform()->AnchoredPosition().y, 92);
}

}  // namespace
}  // namespace game
