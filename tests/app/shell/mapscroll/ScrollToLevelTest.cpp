// The map's scrolling on the real level map, built headless: the automatic scroll to the frontier
// on opening, scrolls to a pressed level, the placement above the viewport's middle with its
// clamps at the ends, and the off-screen indicator's fade, sprite and touch state.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/catalogue/PatcherUtility.h"
#include "app/game/common/SpriteSwapper.h"
#include "app/shell/flow/SceneNames.h"
#include "app/shell/levels/LevelButton.h"
#include "app/shell/levels/LevelMapScene.h"
#include "app/shell/mapscroll/ScrollToLevel.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace shell {
namespace {

// Adds the scrolling component to the map's scroll view by hand, so each test can choose the
// stored keys and the indicator before the component first becomes active. LoadMap prepares the
// scene, Settle runs the opening to its end, and the tests then send requests and compare the
// scroll position, where 1 is the top and 0 the bottom.
class ScrollToLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(std::filesystem::path(ZANTH_SOURCE_DIR) / "assets");
        catalogue::PatcherUtility::Unload();
        engine::Screen::SetSize(720, 1280);
        LevelMapScene::Register(h.GetEngine());
        for (const char* name : {SceneNames::LevelPractice, SceneNames::StoryPlayer})
            h.RegisterScene(name, [name](engine::Scene& s) { s.CreateObject(name); });
    }
    void TearDown() override {
        // The time scale is shared by the whole process and one test sets it to 0, so it is
        // restored here, even after a failed assertion, to keep later tests running at normal
        // speed.
        engine::Time::SetTimeScale(1);
        catalogue::PatcherUtility::Unload();
        engine::Resources::SetRoot({});
    }

    // Loads the map with the given stored keys (negative: left missing) and adds the component,
    // with an indicator when asked. Nothing is stepped yet.
    void LoadMap(int firstTime, int nextLevel, bool withIndicator = false) {
        // A negative argument writes nothing, but it does not erase an old value either; a test
        // that loads more than once must clear the preferences itself.
        if (firstTime >= 0) h.Prefs().SetInt(ScrollToLevel::FirstTimeKey, firstTime);
        if (nextLevel >= 0) h.Prefs().SetInt(ScrollToLevel::NextLevelKey, nextLevel);
        h.LoadScene(SceneNames::LevelSelect);
        engine::SceneObject* view = engine::SceneObject::Find("ScrollView");
        // The view is off while the component is added and wired, so its activation work starts at
        // SetActive(true) below, with the indicator already in place.
        view->SetActive(false);
        component = view->AddComponent<ScrollToLevel>();
        if (withIndicator) {
            auto* rect = engine::RectTransform::Create("Indicator", view->GetTransform()->Parent());
            rect->SetSizeDelta({80, 80});
            indicator = rect->GetSceneObject()->AddComponent<engine::Image>();
            auto* swapper = rect->GetSceneObject()->AddComponent<game::SpriteSwapper>();
            swapper->enabledSprite = up;
            swapper->disabledSprite = down;
            rect->GetSceneObject()->AddComponent<engine::Button>()->targetGraphic = indicator;
            component->targetLevelIndicator = indicator;
        }
        view->SetActive(true);
        scroll = view->GetComponent<engine::ScrollRect>();
    }

    // Finds a button by its object's name, not by NumLevel, so it still works after a test has
    // changed that number. The level must exist, as the result of Find is used unchecked.
    static LevelButton* Button(int level) {
        return engine::SceneObject::Find("LevelButton" + std::to_string(level))
            ->GetComponent<LevelButton>();
    }

    static engine::Vec2 WorldCentre(engine::Transform* transform) {
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre.
        const auto c = static_cast<engine::RectTransform*>(transform)->GetWorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }

    // How far the button's centre sits above the viewport's centre, in viewport heights.
    float OffsetAboveViewportCentre(int level) const {
        engine::RectTransform* viewport = scroll->ViewRect();
        const auto c = viewport->GetWorldCorners();
        // Dividing by the viewport's height makes the result independent of its size: a centre 120
        // above the middle of a viewport 1000 high gives 0.12.
        return (WorldCentre(Button(level)->GetTransform()).y - WorldCentre(viewport).y) /
               (c[2].y - c[0].y);
    }

    // Enough frames for the layout wait and a whole eased scroll.
    void Settle() { h.Step(12 + 20); }

    engine::testing::Harness h;
    // These pointers are borrowed from the loaded scene. Each LoadMap replaces component and
    // scroll, but it sets indicator only when one is asked for.
    ScrollToLevel* component = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::Image* indicator = nullptr;
    // Both sprites are plain white but separate objects, so a comparison by pointer can still tell
    // which one the indicator shows.
    std::shared_ptr<engine::Sprite> up = engine::Sprite::Solid(engine::Color::White());
    std::shared_ptr<engine::Sprite> down = engine::Sprite::Solid(engine::Color::White());
};

TEST_F(ScrollToLevelTest, OpeningScrollsToFrontierOnlyAfterFirstRun) {
    struct Case {
        int firstTime, nextLevel;
        int expectedTarget;  // 0: no scroll, the map stays at its top
    };
    // No scroll happens when either key is 0 or missing. The pair 1/15 goes to level 15, and 2/1
    // goes to level 1, so a first-time value above 1 counts as a later run too.
    for (const Case c : {Case{0, 15, 0}, Case{-1, 15, 0}, Case{1, 0, 0}, Case{1, -1, 0},
                         Case{1, 15, 15}, Case{2, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.firstTime) + "/" + std::to_string(c.nextLevel));
        // The harness and its preferences live through the whole loop, so without this a "missing"
        // key would still hold the previous case's value.
        h.Prefs().DeleteAll();
        LoadMap(c.firstTime, c.nextLevel);
        Settle();
        if (c.expectedTarget == 0) {
            EXPECT_EQ(component->targetButton.Get(), nullptr);
            EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
        } else {
            ASSERT_NE(component->targetButton.Get(), nullptr);
            EXPECT_EQ(component->targetButton->NumLevel, c.expectedTarget);
            // The exact position depends on the map's layout, so the view is compared with the
            // target the component computed for itself.
            EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(),
                            component->targetVerticalNormalizedPosition);
        }
    }
}

TEST_F(ScrollToLevelTest, PlacesTargetAboveViewportCentreAndClampsAtTheEnds) {
    // A first-time value of 0 suppresses the opening scroll, so the requests below start from the
    // top of the map.
    LoadMap(0, 30);
    Settle();
    struct Case {
        int level;
        float expectedPosition;  // negative: inside the range, placed exactly
    };
    // Levels 8 and 15 have room on both sides and can be placed exactly. Level 1 would need a view
    // above the top and level 30 one below the bottom, so they clamp to 1 and 0. Real positions
    // lie between 0 and 1, which leaves -1 free as a marker.
    for (const Case c : {Case{15, -1}, Case{8, -1}, Case{1, 1}, Case{30, 0}}) {
        SCOPED_TRACE(c.level);
        component->ScrollToLevelNumber(c.level);
        Settle();
        EXPECT_EQ(component->targetButton.Get(), Button(c.level));
        EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(),
                        component->targetVerticalNormalizedPosition);
        if (c.expectedPosition < 0) {
            EXPECT_NEAR(OffsetAboveViewportCentre(c.level), 0.12f, 1e-3f);
        } else {
            EXPECT_FLOAT_EQ(component->targetVerticalNormalizedPosition, c.expectedPosition);
        }
    }
}

TEST_F(ScrollToLevelTest, PressedButtonScrollsWithEasingInUnscaledTime) {
    LoadMap(0, 30);
    Settle();
    // With scaled time standing still, the scroll can advance only if it counts unscaled time.
    engine::Time::SetTimeScale(0);
    Button(15)->OnButtonPressed();
    ASSERT_EQ(component->targetButton.Get(), Button(15));
    const float to = component->targetVerticalNormalizedPosition;
    // Makes sure there is a real distance to cover; with a target near 1, the checks on the way
    // there would say little.
    ASSERT_LT(to, 0.9f);
    // The first eased step runs on the frame of the press.
    const float first = scroll->VerticalNormalizedPosition();
    EXPECT_LT(first, 1);
    EXPECT_GT(first, to);
    h.Step(7);  // about half way: smoothstep has covered about half the distance
    const float mid = scroll->VerticalNormalizedPosition();
    // The scroll starts at 1, so this is the share of the way covered: with a target of 0.4, a
    // view at 0.7 gives 0.3 / 0.6 = 0.5. The wide tolerance allows for the frame count not hitting
    // the exact middle.
    EXPECT_NEAR((1 - mid) / (1 - to), 0.5f, 0.15f);
    h.Step(9);  // 0.25 s of real time in all
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), to);
    EXPECT_FALSE(component->smoothScrollRoutine.IsRunning());
}

TEST_F(ScrollToLevelTest, NewRequestRestartsFromCurrentPosition) {
    LoadMap(0, 30);
    Settle();
    component->ScrollToLevelNumber(30);
    h.Step(5);
    // Captured part way down, strictly between both ends, so that a restart from either end would
    // show up below.
    const float between = scroll->VerticalNormalizedPosition();
    ASSERT_GT(between, 0);
    ASSERT_LT(between, 1);
    component->ScrollToLevelNumber(1);
    // The new scroll may take its first step inside the call, so the view can already be a little
    // above the old position. Falling below it would mean the old scroll still pulls downwards,
    // and reaching 1 would mean a jump.
    EXPECT_GE(scroll->VerticalNormalizedPosition(), between);
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 1);
    Settle();
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollToLevelTest, TinyDurationJumpsAtOnce) {
    // A very small, a zero and a negative duration must all skip the easing, so no division by
    // such a value may upset the position.
    for (const float duration : {0.001f, 0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        LoadMap(0, 30);
        Settle();
        component->smoothScrollDuration = duration;
        component->ScrollToLevelNumber(30);
        EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
        // The handle must be invalid, not merely finished: the jump starts no routine at all.
        EXPECT_FALSE(component->smoothScrollRoutine.IsValid());
    }
}

TEST_F(ScrollToLevelTest, FirstMatchingButtonInHierarchyOrderWinsInactiveIncluded) {
    LoadMap(0, 30);
    Settle();
    // Two buttons now share a number that no other one is expected to have. The later button is
    // changed first and the earlier one is switched off, so level 4 wins only if the search
    // follows the hierarchy and includes inactive objects.
    Button(20)->NumLevel = 99;
    Button(4)->NumLevel = 99;
    Button(4)->GetSceneObject()->SetActive(false);
    component->ScrollToLevelNumber(99);
    EXPECT_EQ(component->targetButton->GetSceneObject()->Name(), "LevelButton4");
}

TEST_F(ScrollToLevelTest, UnknownLevelClearsTargetAndHidesIndicatorWithoutScrolling) {
    LoadMap(1, 10, true);
    Settle();
    // Starts a scroll away from the frontier at level 10, so that the indicator is visible and a
    // scroll is under way when the unknown level is asked for.
    component->ScrollToLevelNumber(25);
    h.Step(2);  // part way: the view is far from the target
    ASSERT_GT(indicator->color.a, 0);
    const float position = scroll->VerticalNormalizedPosition();
    component->ScrollToLevelNumber(31);
    EXPECT_EQ(component->targetButton.Get(), nullptr);
    // The indicator is refreshed as frames run, so its hidden state can be read only after a step.
    h.Step(1);
    EXPECT_FLOAT_EQ(indicator->color.a, 0);
    EXPECT_FALSE(indicator->raycastTarget);
    // The eased scroll already under way is not stopped by a request that finds nothing.
    for (const int level : {0, -3}) {
        component->ScrollToLevelNumber(level);
        EXPECT_EQ(component->targetButton.Get(), nullptr);
    }
    // A frame has passed since the position was stored, and the earlier scroll towards level 25
    // has moved the view on during it.
    EXPECT_NE(scroll->VerticalNormalizedPosition(), position);
}

TEST_F(ScrollToLevelTest, ContentShorterThanViewportDoesNotScroll) {
    LoadMap(0, 30);
    Settle();
    auto* content = static_cast<engine::RectTransform*>(scroll->content.Get());
    // A height of 400 is less than the viewport's, which leaves nothing to scroll; the step after
    // it lets the new size take effect before the position is read.
    content->SetSizeDelta({0, 400});
    h.Step(1);
    const float before = scroll->VerticalNormalizedPosition();
    component->ScrollToLevelNumber(1);
    // The target is still worked out, as the top, although no routine starts and the view is left
    // where it was.
    EXPECT_FLOAT_EQ(component->targetVerticalNormalizedPosition, 1);
    EXPECT_FALSE(component->smoothScrollRoutine.IsValid());
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), before);
}

TEST_F(ScrollToLevelTest, IndicatorFadesWithDistanceAndPointsTowardTarget) {
    LoadMap(0, 30, true);
    Settle();
    // With no duration a request lands at once, so the loop below can place the view by hand
    // without an eased scroll moving it again.
    component->smoothScrollDuration = 0;
    // A level in the middle of the map leaves room for every offset in the table on both sides of
    // the target.
    component->ScrollToLevelNumber(15);
    h.Step(1);
    // The indicator's target is the button's fraction of the whole content.
    const float t = component->targetVerticalNormalizedPosition;
    auto* button = indicator->GetSceneObject()->GetComponent<engine::Button>();
    struct Case {
        float viewMinusTarget, alpha;
        bool up;
    };
    // The expected alphas fit a ramp over the distance from 0.01 to 0.05: at 0.03, (0.03 - 0.01) /
    // 0.04 = 0.5. A negative difference puts the view below the target, so the sprite must point
    // up; a positive one needs the down sprite, even while the indicator is invisible.
    for (const Case c : {Case{0.01f, 0, false}, Case{0.03f, 0.5f, false}, Case{0.05f, 1, false},
                         Case{-0.03f, 0.5f, true}, Case{-0.2f, 1, true}}) {
        SCOPED_TRACE(c.viewMinusTarget);
        scroll->SetVerticalNormalizedPosition(t + c.viewMinusTarget);
        h.Step(1);
        EXPECT_NEAR(indicator->color.a, c.alpha, 1e-3f);
        EXPECT_EQ(indicator->sprite, c.up ? up : down);
        const bool visible = c.alpha > 0;
        // Touch follows visibility: a fully faded indicator must neither catch presses nor keep
        // its button active, while a half-faded one already does both.
        EXPECT_EQ(indicator->raycastTarget, visible);
        EXPECT_EQ(button->interactable, visible);
        EXPECT_EQ(button->Enabled(), visible);
    }
}

TEST_F(ScrollToLevelTest, DeactivationStopsScrollAndReactivationOpensAgain) {
    LoadMap(1, 30);
    Settle();
    ASSERT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    component->ScrollToLevelNumber(1);
    h.Step(3);
    engine::SceneObject* view = component->GetSceneObject();
    view->SetActive(false);
    // Both handles must be cleared along with the deactivation itself, before another frame runs.
    EXPECT_FALSE(component->smoothScrollRoutine.IsValid());
    EXPECT_FALSE(component->initializeRoutine.IsValid());
    const float stopped = scroll->VerticalNormalizedPosition();
    // Twenty frames would be enough to finish the interrupted scroll, so an unchanged position
    // shows that it really stopped.
    h.Step(20);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), stopped);
    // Back on, the layout wait runs again and returns to the frontier.
    view->SetActive(true);
    Settle();
    EXPECT_EQ(component->targetButton.Get(), Button(30));
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    // Destroyed mid-scroll, nothing is left running against the scroll view.
    component->ScrollToLevelNumber(1);
    engine::Engine::Destroy(component);
    h.Step(20);
    // The scroll set out from 0 towards 1, so staying below 1 shows that it never finished after
    // the component was destroyed.
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollToLevelTest, WithoutScrollViewRequestsDoNothing) {
    // This object has no scroll view on it, so the component has nothing to move.
    engine::SceneObject* lone = h.Create("Lone");
    auto* alone = lone->AddComponent<ScrollToLevel>();
    // These keys would start an opening scroll on a real map. They are written before the first
    // step, and 15 steps outlast the 12-frame layout wait, so the automatic path is tried as well
    // as the two direct calls.
    h.Prefs().SetInt(ScrollToLevel::FirstTimeKey, 1);
    h.Prefs().SetInt(ScrollToLevel::NextLevelKey, 3);
    h.Step(15);
    alone->ScrollToLevelNumber(3);
    alone->ScrollToUnlockedLevel();
    EXPECT_EQ(alone->targetButton.Get(), nullptr);
    EXPECT_EQ(alone->scrollRect.Get(), nullptr);
}

}  // namespace
}  // namespace shell
