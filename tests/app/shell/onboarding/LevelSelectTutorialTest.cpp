/*
 * Runs the guided tour of the level map from its opening question through three steps to its end,
 * on a real map scene with a small replacement for the profile header. The tour is driven by
 * ResetTutorial, ProgressTutorial, SetProgress and CloseTutorial, and checked through which parts
 * are visible, which dot is lit and how the achievements canvas is sorted. The FirstTimeKey
 * preference links one visit to the next: the tour appears while it is 0 or absent, and ending the
 * tour stores 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/catalogue/PatcherUtility.h"
#include "app/game/common/SpriteSwapper.h"
#include "app/game/popups/PopupSprites.h"
#include "app/shell/flow/SceneNames.h"
#include "app/shell/levels/LevelMapScene.h"
#include "app/shell/onboarding/LevelSelectTutorial.h"
#include "app/shell/onboarding/LevelSelectTutorialController.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"

namespace shell::test {
namespace {

using Tour = LevelSelectTutorialController;

// The level map with the tour and, standing in for the profile, an "Achievements" canvas drawn at
// the tour's order before it.
class LevelSelectTutorialTest : public ::testing::Test {
protected:
    // Templates and scenes are registered before Open loads the map, since the map builds its
    // profile from ProfileTemplatePath.
    void SetUp() override {
        engine::Resources::SetRoot(std::filesystem::path(ZANTH_SOURCE_DIR) / "assets");
        catalogue::PatcherUtility::Unload();
        engine::Screen::SetSize(720, 1280);
        LevelMapScene::Register(h.GetEngine());
        LevelSelectTutorial::Register(h.GetEngine().Templates());
        h.GetEngine().Templates().Register(
            LevelMapScene::ProfileTemplatePath, [](engine::SceneObject& object) {
                // The tour looks for this canvas and later changes its sorting order to lift it
                // over the overlay or put it back below.
                engine::SceneObject* header =
                    engine::SceneObject::Create("Achievements", object.GetTransform());
                engine::UiBuilder::MakeScreenCanvas(*header, LevelSelectTutorial::SortingOrder);
            });
    }
    // The scenes go first, while the catalogue and the asset root they were built from are still
    // in place.
    void TearDown() override {
        h.GetEngine().Scenes().DestroyAll();
        catalogue::PatcherUtility::Unload();
        engine::Resources::SetRoot({});
    }

    // Opens the map scrolled to its bottom, as a map left at the frontier would be.
    void Open() {
        h.LoadScene(SceneNames::LevelSelect);
        scroll = engine::SceneObject::Find("ScrollView")->GetComponent<engine::ScrollRect>();
        // Set before the frames run, so the tour's start finds the map at 0 and a position of 1
        // afterwards is the tour's doing.
        scroll->SetVerticalNormalizedPosition(0);
        h.Step(2);
        // Passing true includes inactive objects, which is needed on a later visit when the tour
        // is there but switched off.
        tour = engine::Engine::FindObjectOfType<Tour>(true);
    }
    // A null reference counts as not shown, and a part that is itself active but sits under a
    // hidden parent does too.
    static bool Shown(const engine::Ref<engine::SceneObject>& object) {
        return object && object->ActiveInHierarchy();
    }
    // The step dots, "*" lit.
    std::string Dots() const {
        std::string s;
        for (auto& dot : tour->swapperList)
            s += dot->GetComponent<engine::Image>()->sprite == game::PopupSprites::DotOn() ? '*'
                                                                                           : '.';
        return s;
    }
    // Corners 0 and 2 lie opposite each other, so their average is the centre: (100, 200) and
    // (300, 260) give (200, 230). The cast is unchecked, so pass only transforms of UI objects.
    static engine::Vec2 Centre(engine::Transform* transform) {
        const auto c = static_cast<engine::RectTransform*>(transform)->GetWorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }

    engine::Harness h;
    engine::ScrollRect* scroll = nullptr;
    Tour* tour = nullptr;
};

TEST_F(LevelSelectTutorialTest, AFirstRunShowsTheTourOverTheMapScrolledToTheTop) {
    h.Prefs().SetInt(Tour::FirstTimeKey, 0);
    Open();
    ASSERT_NE(tour, nullptr);
    EXPECT_TRUE(tour->GetSceneObject()->ActiveInHierarchy());
    EXPECT_TRUE(h.Logs().Contains("FirstTime: 0"));
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1);
    EXPECT_TRUE(Shown(tour->skipBox));
    EXPECT_FALSE(Shown(tour->continueButton));
    ASSERT_NE(tour->achievments.Get(), nullptr) << "the tour found the achievements canvas";

    // The backdrop takes the press meant for level 1's button.
    engine::SceneObject* level1 = engine::SceneObject::Find("LevelButton1");
    const auto hits = engine::EventSystem::RaycastAll(Centre(level1->GetTransform()));
    ASSERT_FALSE(hits.empty());
    // The first hit is the topmost one, so it has to belong to the tour; with the level button in
    // front, a press would start the level behind the question.
    EXPECT_TRUE(hits.front().gameObject->GetTransform()->IsChildOf(tour->GetTransform()));
}

TEST_F(LevelSelectTutorialTest, TheTourShowsItsThreeStepsAndTheLastNextEndsTheFirstRun) {
    // The preference is not set here, so this also covers a first run with no key stored at all.
    Open();
    ASSERT_TRUE(Shown(tour->skipBox));
    engine::Engine::FindObjectOfType<Tour>()->ResetTutorial();  // "Show me"
    h.Step();
    // The question box is step 0 and the first real step is 1, so the dot lit for a step has the
    // index step - 1.
    EXPECT_EQ(tour->step, 1);
    EXPECT_FALSE(Shown(tour->skipBox));
    EXPECT_TRUE(Shown(tour->continueButton));
    EXPECT_TRUE(Shown(tour->regularLevel));
    EXPECT_TRUE(tour->swapperList[0]->GetTransform()->Parent()->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Dots(), "*..");
    // The ring sits on level 1's button.
    const engine::Vec2 ring = Centre(tour->regularLevel->GetTransform()->Find("Ring"));
    const engine::Vec2 button = Centre(engine::SceneObject::Find("LevelButton1")->GetTransform());
    // Both centres are in world units, and a difference of up to 1 is allowed for rounding in the
    // layout.
    EXPECT_NEAR(ring.x, button.x, 1);
    EXPECT_NEAR(ring.y, button.y, 1);

    tour->ProgressTutorial();
    EXPECT_FALSE(Shown(tour->regularLevel));
    EXPECT_TRUE(Shown(tour->aiLevel));
    EXPECT_EQ(Dots(), ".*.");
    tour->ProgressTutorial();
    EXPECT_FALSE(Shown(tour->aiLevel));
    EXPECT_TRUE(Shown(tour->achievmentsText));
    // The third step points at something outside the tour, so that canvas is raised above the
    // overlay to stay visible.
    EXPECT_EQ(tour->achievments->sortingOrder, Tour::AchievementsAboveOverlay);
    EXPECT_EQ(Dots(), "..*");
    // Reaching the last step does not end the first run; the preference changes with the next
    // press, which closes the tour.
    EXPECT_EQ(h.Prefs().GetInt(Tour::FirstTimeKey, 0), 0);

    tour->ProgressTutorial();
    EXPECT_FALSE(tour->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(h.Prefs().GetInt(Tour::FirstTimeKey), 1);

    // The next visit to the map: no tour.
    h.Logs().Clear();
    Open();
    EXPECT_FALSE(tour->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(h.Logs().Contains("FirstTime: 1"));
    // Open scrolled the map to 0, and a tour that stays hidden must not move it to the top.
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 0) << "a later visit leaves the map alone";
}

TEST_F(LevelSelectTutorialTest, ProgressFromStepZeroShowsEachStepInTurnAndSetProgressJumps) {
    struct Case {
        const char* shown;
        std::string dots;
        int achievementsOrder;
    };
    Open();
    tour->achievments->sortingOrder = 0;
    const Case steps[] = {{"regular", "*..", Tour::AchievementsBelowOverlay},
                          {"ai", ".*.", Tour::AchievementsBelowOverlay},
                          {"achievements", "..*", Tour::AchievementsAboveOverlay}};
    for (const Case& c : steps) {
        SCOPED_TRACE(c.shown);
        // Called without ResetTutorial, so the first pass goes from step 0 to step 1 and the
        // answer to the question box is not needed.
        tour->ProgressTutorial();
        EXPECT_EQ(Dots(), c.dots);
        EXPECT_EQ(Shown(tour->regularLevel), std::string(c.shown) == "regular");
        EXPECT_EQ(Shown(tour->aiLevel), std::string(c.shown) == "ai");
        EXPECT_EQ(Shown(tour->achievmentsText), std::string(c.shown) == "achievements");
        // Checked at every step, because the canvas has to stay below the overlay until the
        // achievements step.
        EXPECT_EQ(tour->achievments->sortingOrder, c.achievementsOrder);
    }
    EXPECT_TRUE(tour->GetSceneObject()->ActiveSelf());
    tour->ProgressTutorial();
    EXPECT_FALSE(tour->GetSceneObject()->ActiveSelf());

    // The tour that has just closed stored 1, so the key is put back to have the next Open show
    // the tour again.
    h.Prefs().SetInt(Tour::FirstTimeKey, 0);
    Open();
    // 5 lies past the third step and ends the tour just as a press on the last step does, storing
    // the preference too.
    tour->SetProgress(5);
    EXPECT_FALSE(tour->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(h.Prefs().GetInt(Tour::FirstTimeKey), 1);
}

TEST_F(LevelSelectTutorialTest, SkippingTheTourEndsTheFirstRunAndAMapWithoutPartsStillTours) {
    Open();
    // Closed from step 0, before any step was shown; that still counts as having seen the tour.
    tour->CloseTutorial();
    EXPECT_EQ(h.Prefs().GetInt(Tour::FirstTimeKey), 1);
    EXPECT_FALSE(tour->GetSceneObject()->ActiveSelf());

    // A tour built with no map around it steps through without a scroll view or achievements.
    h.Prefs().SetInt(Tour::FirstTimeKey, 0);
    engine::SceneObject* object = h.Create("Tutorial");
    // The two null arguments leave the tour with no map parts to scroll or raise, and each step
    // has to cope with that.
    Tour* lone = LevelSelectTutorial::Build(*object, nullptr, nullptr);
    h.Step();
    lone->ResetTutorial();
    // ResetTutorial puts the tour on step 1, so the three presses lead to step 2, to step 3 and
    // then to the close that stores 1.
    for (int i = 0; i < 3; ++i) lone->ProgressTutorial();
    EXPECT_EQ(h.Prefs().GetInt(Tour::FirstTimeKey), 1);
    EXPECT_FALSE(h.Logs().Contains(engine::LogLevel::Error, ""));
}

}  // namespace
}  // namespace shell::test
