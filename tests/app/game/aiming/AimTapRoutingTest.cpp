/*
 * Checks where a screen press ends up: at the tapped object, at the shooter as an aim, or at a UI
 * control that keeps it. The fixture builds a canvas with three images, a board bubble and a
 * waiting bubble, and gives the detector two of the images before the scene begins. The tests send
 * presses and releases a frame at a time, then read the outcome from the recorded taps and shots,
 * the log and the shooter's input flags.
 */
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
        // The detector gets no reference to this image, which makes it the plain control of the
        // tests: it can block a press but has no tap of its own.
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
        // The offset counts from the screen centre, which the tests take as (360, 640): (-200,
        // -300) puts the swap icon at (160, 340), the point its case presses.
        engine::RectTransform* rt = engine::RectTransform::Create(name, canvas->GetTransform());
        rt->SetAnchoredPosition(offset);
        rt->GetSceneObject()->AddComponent<engine::Image>();
        return rt->GetSceneObject();
    }

    // Press and Release each run a frame of their own, so checks placed between them see the state
    // while the pointer is still held.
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
    enum class Owner { Tapped, Shooter, Control };
    struct Case {
        std::string name;
        Vec2 screen;
        Owner owner;
        const char* tapped = nullptr;  // the tapped object's name
    };
    const Case cases[] = {
        {"swap icon", {160, 340}, Owner::Tapped, "SwapBubblesIcon"},
        {"energy orb", {560, 340}, Owner::Tapped, "EnergyOrb"},
        {"board bubble", ScreenOf({0, 2}), Owner::Tapped, "Board"},
        {"empty space", ScreenOf({1, 0}), Owner::Shooter},
        // Another control (a header button) keeps the press: no tap and no aim.
        {"other element", {360, 1040}, Owner::Control},
        // The waiting bubble is out of the point query's reach.
        {"waiting bubble", ScreenOf(Launcher), Owner::Shooter},
    };
    // The cases share one scene, so their order matters: the empty-space case leaves shooter input
    // enabled, and the control case after it must find it switched off again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taps and log lines pile up from press to press; without clearing them an earlier case
        // could satisfy this one's checks.
        bubbles->taps.clear();
        harness.Logs().Clear();
        Press(c.screen);
        switch (c.owner) {
            case Owner::Tapped:
                ASSERT_EQ(bubbles->taps.size(), 1u);
                EXPECT_EQ(bubbles->taps[0]->Name(), c.tapped);
                EXPECT_FALSE(shooter->IsInputEnabled());
                EXPECT_FALSE(shooter->IsMouseDown());
                break;
            case Owner::Shooter:
                EXPECT_TRUE(bubbles->taps.empty());
                EXPECT_TRUE(harness.Logs().Contains(InputDetector::NoColliderMessage));
                EXPECT_TRUE(shooter->IsInputEnabled());
                EXPECT_TRUE(shooter->IsMouseDown());
                break;
            case Owner::Control:
                EXPECT_TRUE(bubbles->taps.empty());
                EXPECT_FALSE(shooter->IsInputEnabled());
                EXPECT_FALSE(shooter->IsMouseDown());
                break;
        }
        Release(c.screen);
    }
}

TEST_F(AimTapRoutingTest, ATapOnAControlAboveTheLauncherShootsNothing) {
    Press({360, 1040});
    Release({360, 1040});
    EXPECT_TRUE(bubbles->shots.empty());
}

TEST_F(AimTapRoutingTest, ReleaseOfATapShootsNothing) {
    Press(ScreenOf({0, 2}));
    Release(ScreenOf({0, 2}));
    EXPECT_TRUE(bubbles->shots.empty());
    // A shot from empty space brings the count to exactly one, so the tap before it left no shot
    // waiting for the next release.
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
    // The first press logged the no-collider message itself, so its absence below means something
    // only after this.
    harness.Logs().Clear();
    Press(ScreenOf({0, 2}));
    EXPECT_TRUE(bubbles->taps.empty());
    EXPECT_FALSE(harness.Logs().Contains(InputDetector::NoColliderMessage));
    EXPECT_TRUE(shooter->IsInputEnabled());  // the last decision stands
}

}  // namespace
}  // namespace game::testing
