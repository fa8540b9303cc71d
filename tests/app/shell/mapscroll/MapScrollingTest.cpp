// The level map as the app builds it, with its scrolling registered: the map opens at the top on
// the first run and at the frontier after it, a pressed button brings its level into view, and
// the off-screen indicator shows when the view is away from the target, takes the map back to the
// frontier when pressed, and keeps drags that start on it from moving the map.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/catalogue/PatcherUtility.h"
#include "app/game/common/SpriteSwapper.h"
#include "app/shell/flow/SceneNames.h"
#include "app/shell/levels/LevelButton.h"
#include "app/shell/levels/LevelMapScene.h"
#include "app/shell/levels/MapAlertPopup.h"
#include "app/shell/mapscroll/MapScrollTemplates.h"
#include "app/shell/mapscroll/ScrollToLevel.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace shell {
namespace {

class MapScrollingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(std::filesystem::path(ZANTH_SOURCE_DIR) / "assets");
        catalogue::PatcherUtility::Unload();
        engine::Screen::SetSize(720, 1280);
        LevelMapScene::Register(h.GetEngine());
        MapScrollTemplates::Register(h.GetEngine().Templates());
        for (const char* name : {SceneNames::LevelPractice, SceneNames::StoryPlayer})
            h.RegisterScene(name, [name](engine::Scene& s) { s.CreateObject(name); });
    }
    void TearDown() override {
        catalogue::PatcherUtility::Unload();
        engine::Resources::SetRoot({});
    }

    void OpenMap(int firstTime, int nextLevel) {
        h.Prefs().SetInt("FirstTime", firstTime);
        h.Prefs().SetInt("next_level", nextLevel);
        h.LoadScene(SceneNames::LevelSelect);
        h.Step(12 + 20);  // the layout wait and a whole eased scroll
        engine::SceneObject* view = engine::SceneObject::Find("ScrollView");
        scrolling = view->GetComponent<ScrollToLevel>();
        scroll = view->GetComponent<engine::ScrollRect>();
        indicator =
            engine::SceneObject::Find("TargetLevelIndicator")->GetComponent<engine::Image>();
    }

    static engine::Vec2 Centre(const engine::Component* component) {
        const auto c =
            static_cast<engine::RectTransform*>(component->GetTransform())->GetWorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    static LevelButton* Button(int level) {
        return engine::SceneObject::Find("LevelButton" + std::to_string(level))
            ->GetComponent<LevelButton>();
    }
    // Whether the button's centre lies inside the view above the navigation bar.
    bool OnScreen(int level) const {
        const engine::Vec2 c = Centre(Button(level));
        const auto v = scroll->ViewRect()->GetWorldCorners();
        return c.y > v[0].y && c.y < v[2].y;
    }
    void Drag(engine::Vec2 from, engine::Vec2 to) {
        h.PointerDown(from);
        h.Step();
        for (int i = 1; i <= 8; ++i) {
            h.PointerMove(from + (to - from) * (i / 8.0f));
            h.Step();
        }
        h.PointerUp(to);
        h.Step(30);
    }

    engine::testing::Harness h;
    ScrollToLevel* scrolling = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::Image* indicator = nullptr;
};

TEST_F(MapScrollingTest, OpensAtLevelOneOnTheFirstRunAndAtTheFrontierAfter) {
    OpenMap(/*firstTime=*/0, /*nextLevel=*/12);
    ASSERT_NE(scrolling, nullptr);
    EXPECT_EQ(scrolling->targetLevelIndicator.Get(), indicator);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    EXPECT_TRUE(OnScreen(1));

    OpenMap(/*firstTime=*/1, /*nextLevel=*/12);
    EXPECT_EQ(scrolling->targetButton.Get(), Button(12));
    // A little above the middle of the view.
    const auto v = scroll->ViewRect()->GetWorldCorners();
    EXPECT_NEAR((Centre(Button(12)).y - (v[0].y + v[2].y) / 2) / (v[2].y - v[0].y), 0.12f, 1e-3f);
    EXPECT_FALSE(OnScreen(1));
    EXPECT_FLOAT_EQ(indicator->color.a, 0) << "the target is in view";
}

TEST_F(MapScrollingTest, PressedButtonComesIntoViewAndTheIndicatorBringsTheFrontierBack) {
    OpenMap(1, 12);
    h.Click(Centre(Button(13)));  // a locked level: the map scrolls to it and says what unlocks it
    h.Step(20);
    EXPECT_EQ(scrolling->targetButton.Get(), Button(13));
    auto* alert = engine::Engine::FindObjectOfType<MapAlertPopup>();
    ASSERT_NE(alert, nullptr);
    engine::Button* ok = nullptr;
    for (engine::Button* b : alert->GetComponentsInChildren<engine::Button>())
        if (b->GetSceneObject()->Name() == "Button") ok = b;
    ASSERT_NE(ok, nullptr);
    h.Click(Centre(ok));
    h.Step(30);  // the alert closes and its backdrop fades away
    ASSERT_EQ(engine::Engine::FindObjectOfType<MapAlertPopup>(), nullptr);

    // Far from the target, the indicator shows and points toward it.
    scroll->SetVerticalNormalizedPosition(1);
    h.Step(2);
    EXPECT_FLOAT_EQ(indicator->color.a, 1);
    auto* swapper = indicator->GetSceneObject()->GetComponent<game::SpriteSwapper>();
    EXPECT_EQ(indicator->sprite, swapper->disabledSprite) << "level 13 lies further down";
    EXPECT_TRUE(indicator->GetSceneObject()->GetComponent<engine::Button>()->interactable);

    h.Click(Centre(indicator));
    h.Step(20);
    EXPECT_EQ(scrolling->targetButton.Get(), Button(12));
    EXPECT_TRUE(OnScreen(12));
    EXPECT_FLOAT_EQ(indicator->color.a, 0);
}

TEST_F(MapScrollingTest, DragsFromTheIndicatorLeaveTheMapWhereItIs) {
    OpenMap(1, 12);
    scroll->SetVerticalNormalizedPosition(1);
    h.Step(2);
    ASSERT_GT(indicator->color.a, 0.5f);
    const engine::Vec2 from = Centre(indicator);
    Drag(from, {from.x, from.y + 300});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);

    // The same drag beside it scrolls the map.
    Drag({from.x - 200, from.y}, {from.x - 200, from.y + 300});
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 1);
}

}  // namespace
}  // namespace shell
