/*
 * Drives the UI event system through simulated pointer input and checks which object hears each
 * click, press, drag and hover. The fixture tests build a small scene from rectangles and images,
 * attach buttons or recorders, move the harness's pointer, step frames, then compare click
 * counters or recorded event names. Rectangles are given as x, y, width and height in the same
 * units as the pointer positions. Pointer changes sent by hand are followed by a step before the
 * results are read. The last test builds its own harness and scene so that it can load the scene
 * twice.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiScene.h"

namespace engine::test {
namespace {

using EventSystemTest = UiScene;

// The handler keeps a reference to the caller's counter, so that variable has to outlive every
// click that can still reach the button.
Button* MakeButton(Image* image, int& clicks) {
    auto* b = image->GetSceneObject()->AddComponent<Button>();
    b->onClick.Subscribe([&clicks] { ++clicks; });
    return b;
}

TEST_F(EventSystemTest, AClickReachesOnlyTheTopmostButtonUnderThePointer) {
    struct Case {
        const char* name;
        std::optional<int> backCanvasOrder;  // the back button's own canvas sorting order
        bool frontTakesIt;
    };
    const Case cases[] = {{"later sibling on top", std::nullopt, true},
                          {"a higher canvas order beats hierarchy", 1, false},
                          {"a lower canvas order stays behind", -1, true}};
    // Counters and both objects are made anew for each case, so a count below covers one case's
    // two clicks and nothing earlier.
    for (const Case& c : cases) {
        int back = 0, front = 0;
        Image* backImage = Graphic("Back", {100, 100, 200, 200});
        if (c.backCanvasOrder) {
            auto* backCanvas = backImage->GetSceneObject()->AddComponent<Canvas>();
            backCanvas->overrideSorting = true;
            backCanvas->sortingOrder = *c.backCanvasOrder;
        }
        MakeButton(backImage, back);
        MakeButton(Graphic("Front", {150, 150, 200, 200}), front);
        // Back spans 100..300 and Front 150..350 on both axes, so (200, 200) lies in both and the
        // sorting rule alone picks the receiver.
        harness_.Click({200, 200});
        EXPECT_EQ(front, c.frontTakesIt ? 1 : 0) << c.name;
        EXPECT_EQ(back, c.frontTakesIt ? 0 : 1) << c.name;
        // Outside the overlap only the back button is there.
        harness_.Click({120, 120});
        // Back's count carries over from the first click: 0 + 1 where Front took that one, 1 + 1
        // where Back did.
        EXPECT_EQ(back, c.frontTakesIt ? 1 : 2) << c.name;
        // Both objects must be gone at once; leftovers would still lie under the pointer in the
        // next case, and the lookup by name could find an old Front.
        Engine::DestroyImmediate(backImage->GetSceneObject());
        Engine::DestroyImmediate(canvasRect_->Find("Front")->GetSceneObject());
    }
}

TEST_F(EventSystemTest, APressThatTravelsTheThresholdIsADragNotAClick) {
    struct Case {
        float travel;
        bool click, drag;
    };
    // The two middle rows pin the limit from both sides: 9 units of travel still click, while
    // exactly 10 already count as a drag.
    const Case cases[] = {{0, true, false}, {9, true, false}, {10, false, true}, {40, false, true}};
    for (const Case& c : cases) {
        // The drag listener sits on the parent and the press listener on the child, so one gesture
        // shows that the two kinds of event can go to different objects.
        RectTransform* parent = Place("Scroller", {0, 0, 720, 1280});
        auto* drags = parent->GetSceneObject()->AddComponent<EventRecorder>();
        auto* button = Graphic("Button", {100, 100, 200, 200}, parent)
                           ->GetSceneObject()
                           ->AddComponent<PressRecorder>();
        harness_.PointerDown({150, 150});
        // Each pointer change gets a frame of its own, so press, move and release are handled as
        // separate steps.
        harness_.Step();
        harness_.PointerMove({150, 150 + c.travel});
        harness_.Step();
        harness_.PointerUp({150, 150 + c.travel});
        harness_.Step();
        EXPECT_EQ(button->Count("click"), c.click ? 1 : 0) << c.travel;
        EXPECT_EQ(drags->Count("begin"), c.drag ? 1 : 0) << c.travel;
        EXPECT_EQ(drags->Count("end"), c.drag ? 1 : 0) << c.travel;
        EXPECT_EQ(button->Count("down"), 1) << c.travel;
        // The press target hears its up once, early when a drag takes the press away.
        EXPECT_EQ(button->Count("up"), 1) << c.travel;
        // The button handles presses itself, so its parent must hear neither the down nor a click,
        // even when the parent takes over the drag.
        EXPECT_EQ(drags->Count("click") + drags->Count("down"), 0) << c.travel;
        Engine::DestroyImmediate(parent->GetSceneObject());
    }
}

TEST_F(EventSystemTest, EventsGoToTheNearestEnabledHandlerAbove) {
    RectTransform* outer = Place("Outer", {0, 0, 400, 400});
    auto* outerRec = outer->GetSceneObject()->AddComponent<EventRecorder>();
    RectTransform* middle = Place("Middle", {0, 0, 400, 400}, outer);
    auto* middleRec = middle->GetSceneObject()->AddComponent<EventRecorder>();
    // The leaf has no handler of its own. It is what the pointer hits, and the event then climbs
    // through Middle towards Outer.
    Image* leaf = Graphic("Leaf", {50, 50, 100, 100}, middle);

    harness_.Click({100, 100});
    EXPECT_EQ(middleRec->Count("click"), 1);
    EXPECT_EQ(outerRec->Count("click"), 0);

    // A disabled handler is passed over during the climb, so the same click now ends at Outer and
    // Middle's count stays at 1.
    middleRec->SetEnabled(false);
    harness_.Click({100, 100});
    EXPECT_EQ(outerRec->Count("click"), 1);
    EXPECT_EQ(middleRec->Count("click"), 1);

    // Not a raycast target: nothing is under the pointer any more.
    leaf->raycastTarget = false;
    harness_.Click({100, 100});
    EXPECT_EQ(outerRec->Count("click"), 1);
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

TEST_F(EventSystemTest, PressAndReleaseOnDifferentHandlersIsNoClick) {
    auto* a = Graphic("A", {0, 0, 100, 100})->GetSceneObject()->AddComponent<EventRecorder>();
    auto* b = Graphic("B", {100, 0, 100, 100})->GetSceneObject()->AddComponent<PressRecorder>();
    // The pointer travels 100 units between press and release. A threshold of 1000 keeps that from
    // becoming a drag, which would add drag events to A's list.
    EventSystem::Current()->pixelDragThreshold = 1000;
    harness_.PointerDown({50, 50});
    harness_.Step();
    // The release comes at a new position with no move sent first, so a single frame has to handle
    // both leaving A and letting go.
    harness_.PointerUp({150, 50});
    harness_.Step();
    // The pointer left A before the release was handled.
    EXPECT_EQ(a->events, (std::vector<std::string>{"enter", "down", "exit", "up"}));
    EXPECT_EQ(b->Count("click"), 0);
}

TEST_F(EventSystemTest, CanvasGroupsDecideRaycastsAndInteraction) {
    int back = 0, front = 0;
    MakeButton(Graphic("Back", {0, 0, 300, 300}), back);
    Image* frontImage = Graphic("Front", {0, 0, 300, 300});
    MakeButton(frontImage, front);
    auto* group = frontImage->GetSceneObject()->AddComponent<CanvasGroup>();

    // Both images cover the same area and Front is on top. With raycasts off Front is no longer
    // hit, and the click falls through to Back.
    group->blocksRaycasts = false;
    harness_.Click({10, 10});
    EXPECT_EQ(back, 1);
    EXPECT_EQ(front, 0);

    group->blocksRaycasts = true;
    group->interactable = false;
    harness_.Click({10, 10});
    EXPECT_EQ(back, 1);
    EXPECT_EQ(front, 0);  // the front still takes the pointer, but does not react

    // The group still has interactable set to false here. Front's click arrives because a disabled
    // group has no say at all.
    group->SetEnabled(false);
    harness_.Click({10, 10});
    EXPECT_EQ(front, 1);
}

TEST_F(EventSystemTest, AMaskHidesWhatLiesOutsideItFromThePointer) {
    RectTransform* viewport = Place("Viewport", {0, 0, 200, 200});
    viewport->GetSceneObject()->AddComponent<RectMask2D>();
    int clicks = 0;
    // The button is 600 high but its viewport only 200. (100, 400) is inside the button and
    // outside the mask, so one of the two clicks below counts.
    MakeButton(Graphic("Long", {0, 0, 200, 600}, viewport), clicks);
    harness_.Click({100, 100});
    harness_.Click({100, 400});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, HoverEntersAndExitsTheHitAndItsParents) {
    RectTransform* panel = Place("Panel", {0, 0, 400, 400});
    auto* panelRec = panel->GetSceneObject()->AddComponent<EventRecorder>();
    // The panel object carries only a recorder. This image gives the pointer something to hit over
    // the whole panel, and the hover reaches the panel as its parent.
    Graphic("PanelImage", {0, 0, 400, 400}, panel);
    auto* item =
        Graphic("Item", {0, 0, 100, 100}, panel)->GetSceneObject()->AddComponent<EventRecorder>();

    harness_.PointerMove({50, 50});
    harness_.Step();
    // Moving from Item to the bare panel area exits Item but stays within Panel, which therefore
    // must not record a second enter or an early exit.
    harness_.PointerMove({300, 300});
    harness_.Step();
    harness_.PointerMove({600, 600});
    harness_.Step();
    EXPECT_EQ(item->events, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_EQ(panelRec->events, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(EventSystemTest, HandlersMayThrowOrDestroyTheirObject) {
    Image* image = Graphic("Doomed", {0, 0, 100, 100});
    auto* button = image->GetSceneObject()->AddComponent<Button>();
    int after = 0;
    button->onClick.Subscribe([] { throw std::runtime_error("boom"); });
    // The exception must be caught on the way and logged; if it escaped from this call, the test
    // would end here.
    harness_.Click({10, 10});
    EXPECT_TRUE(harness_.Logs().Contains(LogLevel::Error, "boom"));

    // The throwing handler is removed first, so that the next click on this button runs the
    // destroying one alone.
    button->onClick.Clear();
    // The object is destroyed from inside its own click, while that event is still being
    // delivered. The later click on Other shows that input goes on working.
    button->onClick.Subscribe([image] { Destroy(image->GetSceneObject()); });
    MakeButton(Graphic("Other", {200, 0, 100, 100}), after);
    harness_.Click({10, 10});
    harness_.Click({250, 10});
    EXPECT_EQ(after, 1);
    EXPECT_EQ(canvasRect_->Find("Doomed"), nullptr);
}

TEST_F(EventSystemTest, PointerOverUiFollowsTheTopmostHit) {
    Graphic("Panel", {0, 0, 100, 100});
    harness_.PointerMove({50, 50});
    harness_.Step();
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    // The query takes a position and returns a list of hits, so it can be checked apart from the
    // hover state above.
    auto hits = EventSystem::RaycastAll({50, 50});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->Name(), "Panel");
    harness_.PointerMove({500, 500});
    harness_.Step();
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

TEST(EventSystem, OneServesEveryLoadedSceneAndSurvivesLoads) {
    Harness h;
    Screen::SetSize(720, 1280);
    int clicks = 0;
    h.RegisterScene("Menu", [&](Scene&) {
        RectTransform* canvas = RectTransform::Create("Canvas");
        canvas->GetSceneObject()->AddComponent<Canvas>();
        RectTransform* b = RectTransform::Create("Play", canvas);
        // Nothing sets anchors or a position, so the button sits at the canvas centre, which is
        // (360, 640) on a 720 x 1280 screen.
        b->SetSizeDelta({200, 200});
        b->GetSceneObject()->AddComponent<Image>();
        b->GetSceneObject()->AddComponent<Button>()->onClick.Subscribe([&] { ++clicks; });
    });
    h.LoadScene("Menu");
    h.Click({360, 640});
    // Loading the scene again runs the builder again. The second click proves that input still
    // works after a load, and the count below that no second event system appeared.
    h.LoadScene("Menu");
    h.Click({360, 640});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Engine::FindObjectsOfType<EventSystem>().size(), 1u);
}

}  // namespace
}  // namespace engine::test
