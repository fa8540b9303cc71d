#include <gtest/gtest.h>

#include <string>

#include "AimScene.h"
#include "engine/core/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game::testing {
namespace {

using engine::Vec2;

class AimTapRoutingTest : public AimScene {
protected:
    void SetUp() override {
        AimScene::SetUp();
        engine::SceneObject* canvas = harness.Create("GameCanvas");
        canvas->AddComponent<engine::Canvas>();
        swapIcon = MakeIcon("SwapBubblesIcon", canvas, {-200, -300});
        orb = MakeIcon("EnergyOrb", canvas, {200, -300});
        MakeIcon("Decoration", canvas, {0, 400});
        detector->swapBubblesIcon = swapIcon;
        detector->energyOrb = orb;
        board = MakeBubble({0, 2});
        board->SetName("Board");
        waiting = MakeBubble(Launcher);
        waiting->SetLayer(engine::Layers::NameToLayer("Ignore Raycast"));
        Begin();
    }

    // A 100-pixel image at an offset from the screen centre.
    engine::SceneObject* MakeIcon(const std::string& name, engine::SceneObject* canvas,
                                  Vec2 offset) {
        engine::RectTransform* rt = engine::RectTransform::Create(name, canvas->GetTransform());
        rt->SetAnchoredPosition(offset);
        rt->GetSceneObject()->AddComponent<engine::Image>();
        return rt->GetSceneObject();
    }

    void Press(Vec2 screenPoint) {
        harness.PointerDown(screenPoint);
        harness.Step();
    }
    void Release(Vec2 screenPoint) {
        harness.PointerUp(screenPoint);
        harness.Step();
    }

    engine::SceneObject* swapIcon = nullptr;
    engine::SceneObject* orb = nullptr;
    engine::SceneObject* board = nullptr;
    engine::SceneObject* waiting = nullptr;
};

TEST_F(AimTapRoutingTest, EachPressGoesToTheTappedObjectOrToTheShooter) {
    struct Case {
        std::string name;
        Vec2 screen;
        const char* tapped;  // the tapped object's name; null: the shooter's press
    };
    const Case cases[] = {
        {"swap icon", {160, 340}, "SwapBubblesIcon"},
        {"energy orb", {560, 340}, "EnergyOrb"},
        {"board bubble", ScreenOf({0, 2}), "Board"},
        {"empty space", ScreenOf({1, 0}), nullptr},
        // Another element is no tap; nothing with a collider lies below it.
        {"other element", {360, 1040}, nullptr},
        // The waiting bubble is out of the point query's reach.
        {"waiting bubble", ScreenOf(Launcher), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bubbles->taps.clear();
        harness.Logs().Clear();
        Press(c.screen);
        if (c.tapped) {
            ASSERT_EQ(bubbles->taps.size(), 1u);
            EXPECT_EQ(bubbles->taps[0]->Name(), c.tapped);
            EXPECT_FALSE(shooter->IsInputEnabled());
            EXPECT_FALSE(shooter->IsMouseDown());
        } else {
            EXPECT_TRUE(bubbles->taps.empty());
            EXPECT_TRUE(harness.Logs().Contains(InputDetector::NoColliderMessage));
            EXPECT_TRUE(shooter->IsInputEnabled());
            EXPECT_TRUE(shooter->IsMouseDown());
        }
        Release(c.screen);
    }
}

TEST_F(AimTapRoutingTest, ReleaseOfATapShootsNothing) {
    Press(ScreenOf({0, 2}));
    Release(ScreenOf({0, 2}));
    EXPECT_TRUE(bubbles->shots.empty());
    Press(ScreenOf({1, 0}));
    Release(ScreenOf({1, 0}));
    EXPECT_EQ(bubbles->shots.size(), 1u);
}

TEST_F(AimTapRoutingTest, PressesAreNotRoutedWhileAPopupIsOpen) {
    Press(ScreenOf({1, 0}));
    Release(ScreenOf({1, 0}));
    screen->popups = 1;
    screen->canShoot = false;
    bubbles->taps.clear();
    harness.Logs().Clear();
    Press(ScreenOf({0, 2}));
    EXPECT_TRUE(bubbles->taps.empty());
    EXPECT_FALSE(harness.Logs().Contains(InputDetector::NoColliderMessage));
    EXPECT_TRUE(shooter->IsInputEnabled());  // the last decision stands
}

}  // namespace
}  // namespace game::testing
