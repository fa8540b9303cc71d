/*
 * Checks the level map's buttons against the stored progress, and what a press on one leads to.
 * The stored "next_level" is the frontier: levels below it look played, the level at it is current
 * and those above it are locked. Tests write the preferences before loading the map, then read
 * sprites, labels and stars or press a button. A press asks the map to scroll and then opens
 * either the level's popup beside the button or an alert on the level screen's stack.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "MapFixture.h"
#include "app/shell/levels/LevelAvatar.h"
#include "app/shell/levels/LevelScreen.h"
#include "app/shell/levels/MapAlertPopup.h"
#include "app/shell/menu/MainMenuScene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace shell::test {
namespace {

enum class Face { Current, Played, Locked };

struct Expected {
    Face face;
    int stars;  // stars shown
};

// One stored state and the buttons to check in it. An empty `nextLevel` leaves the key out of the
// store altogether, and `storedStars` may hold values outside 0 to 3.
struct StateCase {
    const char* name;
    std::optional<int> nextLevel;
    std::map<int, int> storedStars;
    std::map<int, Expected> buttons;
};

// The map fixture is already a test fixture, so only the parameter interface is added; the full
// parameterised base would bring in a second one.
class LevelButtonStates : public MapFixture, public ::testing::WithParamInterface<StateCase> {};

Face FaceOf(const LevelButton& b) {
    if (b.buttonImage->sprite == b.currentButtonSprite) return Face::Current;
    if (b.buttonImage->sprite == b.playedButtonSprite) return Face::Played;
    // Whatever sprite is neither current nor played counts as locked, so the label checks in the
    // test are what confirm a locked face.
    return Face::Locked;
}

// Adds up three flags, giving 0 to 3. The sum does not say which stars are lit, so the test checks
// their order separately.
int StarsShown(const LevelButton& b) {
    return b.star1->ActiveSelf() + b.star2->ActiveSelf() + b.star3->ActiveSelf();
}

TEST_P(LevelButtonStates, FaceLabelsAndStarsFollowTheFrontierAndStoredStars) {
    const StateCase& c = GetParam();
    if (c.nextLevel) h.Prefs().SetInt("next_level", *c.nextLevel);
    for (auto [level, stars] : c.storedStars)
        h.Prefs().SetInt("level_stars_" + std::to_string(level), stars);
    LoadMap();

    for (auto [level, want] : c.buttons) {
        SCOPED_TRACE("button " + std::to_string(level));
        LevelButton* b = Button(level);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(FaceOf(*b), want.face);
        EXPECT_EQ(StarsShown(*b), want.stars);
        // Stars never shown out of order: star 2 only with star 1, star 3 only with both.
        EXPECT_TRUE(!b->star2->ActiveSelf() || b->star1->ActiveSelf());
        EXPECT_TRUE(!b->star3->ActiveSelf() || b->star2->ActiveSelf());
        EXPECT_EQ(b->numLevelTextGray->text, std::to_string(level));
        // Blue shows on every open level, pink is added on the current one, and grey stands alone
        // on a locked one. The grey label carries the number even while hidden.
        EXPECT_EQ(b->numLevelTextBlue->GetSceneObject()->ActiveSelf(), want.face != Face::Locked);
        EXPECT_EQ(b->numLevelTextPink->GetSceneObject()->ActiveSelf(), want.face == Face::Current);
        EXPECT_EQ(b->numLevelTextGray->GetSceneObject()->ActiveSelf(), want.face == Face::Locked);
    }
    EXPECT_TRUE(h.Logs().Contains("NumLevel: 30"));
}

// A missing frontier acts like 1. The current level shows no stars even when some are stored, as
// with level 1 in the first case and level 3 in the third. A played level without a stored count
// shows none. Stored 0, 1 and 2 show as they are, while 3, 5 and -1 all light three stars, so
// values out of range count as full.
INSTANTIATE_TEST_SUITE_P(
    Map, LevelButtonStates,
    ::testing::Values(
        StateCase{"Missing",
                  std::nullopt,
                  {{1, 3}},
                  {{1, {Face::Current, 0}}, {2, {Face::Locked, 0}}, {30, {Face::Locked, 0}}}},
        StateCase{"One", 1, {}, {{1, {Face::Current, 0}}, {2, {Face::Locked, 0}}}},
        StateCase{"AfterWinningLevelOne",
                  3,
                  {{1, 2}, {3, 3}},
                  {{1, {Face::Played, 2}},
                   {2, {Face::Played, 0}},
                   {3, {Face::Current, 0}},
                   {4, {Face::Locked, 0}}}},
        StateCase{"EveryStarCount",
                  7,
                  {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 5}, {6, -1}},
                  {{1, {Face::Played, 0}},
                   {2, {Face::Played, 1}},
                   {3, {Face::Played, 2}},
                   {4, {Face::Played, 3}},
                   {5, {Face::Played, 3}},
                   {6, {Face::Played, 3}},
                   {7, {Face::Current, 0}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapFixture, TheMapCarriesOneButtonForEachPackagedLevel) {
    LoadMap();
    for (int level = 1; level <= LevelMapScene::LevelCount; ++level) {
        ASSERT_NE(Button(level), nullptr) << level;
        EXPECT_EQ(Button(level)->NumLevel, level);
    }
    EXPECT_EQ(Button(LevelMapScene::LevelCount + 1), nullptr);
}

TEST_F(MapFixture, ALockedButtonScrollsAndSaysWhichLevelUnlocksIt) {
    h.Prefs().SetInt("next_level", 1);
    LoadMap();
    Press(Button(4));
    h.Step(3);
    // The scroll is asked for even though the level is locked. At frontier 1 a win leads to 3 and
    // a win there to 5, which opens level 4; hence the alert names level 3.
    EXPECT_EQ(scroll->asked, std::vector<int>{4});
    EXPECT_EQ(engine::Engine::FindObjectOfType<LevelSelectPopup>(), nullptr);
    auto* alert = engine::Engine::FindObjectOfType<MapAlertPopup>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->textLabel->text, "Finish level 3 to unlock this one.");
    auto* screen = engine::Engine::FindObjectOfType<LevelScreen>();
    EXPECT_EQ(screen->PopupCount(), 1u);

    // The alert and its backdrop draw above the main menu's navigation bar and take its presses.
    ASSERT_TRUE(screen->Canvas);
    EXPECT_GT(screen->Canvas->sortingOrder, MainMenuScene::BarSortingOrder);
    EXPECT_EQ(alert->GetTransform()->Parent(), screen->Canvas->GetTransform());
    const std::vector<engine::RaycastResult> hits = engine::EventSystem::RaycastAll({360, 60});
    ASSERT_FALSE(hits.empty());
    // The first hit is the one that takes the press, and it must be the newest panel on the
    // screen's stack, not the bar beneath it.
    EXPECT_EQ(hits.front().gameObject.Get(), screen->CurrentPanels().back().Get());
}

// The level named is the first one, counting up from the frontier in twos, whose win reaches the
// locked level. For level 6 at frontier 3, winning 3 gives 5, which is too low, and winning 5
// gives 7, so 5 is named. From 4 the steps run 4, 6 and so on to 28, whose win gives 30. A
// frontier of 0 counts as 1, and an open level gets an empty text.
TEST(LevelButtonText, ALockedLevelNamesTheWinThatUnlocksIt) {
    struct Case {
        int level, frontier;
        const char* text;
    };
    // A win of the frontier level moves the frontier by two.
    const Case cases[] = {
        {2, 0, "Finish level 1 to unlock this one."},
        {3, 1, "Finish level 1 to unlock this one."},
        {4, 3, "Finish level 3 to unlock this one."},
        {5, 3, "Finish level 3 to unlock this one."},
        {6, 3, "Finish level 5 to unlock this one."},
        {30, 4, "Finish level 28 to unlock this one."},
        {3, 3, ""},
        {1, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelButton::LockedLevelText(c.level, c.frontier), c.text)
            << c.level << " at " << c.frontier;
}

TEST_F(MapFixture, AnOpenButtonScrollsAndOpensItsPopupBelowItOffTheScreensStack) {
    h.Prefs().SetInt("next_level", 3);
    LoadMap();
    LevelButton* button = Button(3);
    Press(button);
    EXPECT_EQ(scroll->asked, std::vector<int>{3});

    LevelSelectPopup* popup = LevelSelectPopup::ActivePopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->NumLevel, 3);
    // Sharing the button's parent puts both positions in the same space, so the popup's height is
    // the button's less a fixed offset.
    EXPECT_EQ(popup->GetTransform()->Parent(), button->GetTransform()->Parent());
    const engine::Vec3 at = popup->GetTransform()->LocalPosition();
    EXPECT_FLOAT_EQ(at.x, 0);
    EXPECT_FLOAT_EQ(at.y, button->GetTransform()->LocalPosition().y - LevelButton::PopupOffsetY);
    EXPECT_EQ(popup->signs->text, "Apple, Milk, Juice");
    // This popup stays off the stack that the alerts use, so the count remains 0 while it is open.
    EXPECT_EQ(engine::Engine::FindObjectOfType<LevelScreen>()->PopupCount(), 0u);
}

TEST_F(MapFixture, AButtonWithoutALevelAssetShowsTheAlert) {
    // Past the last level, so that 31 counts as open and the press gets as far as looking for the
    // level asset. With a lower frontier the locked text would come up instead.
    h.Prefs().SetInt("next_level", 40);
    LoadMap();
    LevelButton* button = Button(2);
    button->NumLevel = 31;  // a level that has no asset
    Press(button);
    h.Step(3);
    EXPECT_EQ(scroll->asked, std::vector<int>{31});
    EXPECT_EQ(engine::Engine::FindObjectOfType<LevelSelectPopup>(), nullptr);
    auto* alert = engine::Engine::FindObjectOfType<MapAlertPopup>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->textLabel->text, "This level does not exist.");
    EXPECT_EQ(engine::Engine::FindObjectOfType<LevelScreen>()->PopupCount(), 1u);
}

TEST_F(MapFixture, WithoutALevelScreenAPressOnlyScrolls) {
    h.Prefs().SetInt("next_level", 3);
    LoadMap();
    engine::Engine::DestroyImmediate(engine::SceneObject::Find("LevelScreen"));
    // Level 1 is open at frontier 3, so only the missing level screen keeps its popup from
    // appearing.
    Press(Button(1));
    h.Step(3);
    EXPECT_EQ(scroll->asked, std::vector<int>{1});
    EXPECT_EQ(engine::Engine::FindObjectOfType<LevelSelectPopup>(), nullptr);
}

TEST_F(MapFixture, TheAvatarStaysStillUntilItFloatsThenMovesOnlyUpAndDown) {
    LoadMap();
    auto* avatar = engine::Engine::FindObjectOfType<LevelAvatar>();
    ASSERT_NE(avatar, nullptr);
    avatar->floating = false;
    const engine::Vec3 rest = avatar->GetTransform()->Position();
    h.Step(10);
    EXPECT_EQ(avatar->GetTransform()->Position().y, rest.y);

    // Starts the sine well away from zero, so that a single frame moves the avatar by a measurable
    // amount.
    avatar->runningTime = 1;
    avatar->StartFloatingAnimation();
    h.Step();
    const float dt = engine::Time::DeltaTime();
    const engine::Vec3 moved = avatar->GetTransform()->Position();
    EXPECT_NEAR(moved.y - rest.y, std::sin(1 + dt) * 0.002f, 1e-5);
    EXPECT_EQ(moved.x, rest.x);
    EXPECT_EQ(moved.z, rest.z);
    // One frame adds the frame time twice, and the offset uses the value after the first addition.
    // With a frame of 0.02 s the avatar moves by sin(1.02) * 0.002, about 0.0017, and the running
    // time ends at 1.04.
    EXPECT_FLOAT_EQ(avatar->runningTime, 1 + 2 * dt);
}

}  // namespace
}  // namespace shell::test
