/*
 * Opens the level popup on the packaged map and checks its stars, story button, sign list,
 * pointer, closing and scene changes. Tests that need stored progress write the preference keys
 * first and then load the map. A popup comes up in one of two ways: Open builds it straight from
 * the template, or Press clicks a button so that the whole input path runs. What a popup sets
 * while being shown is read at once, while closing, destruction and scene changes need the harness
 * to step frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "MapFixture.h"
#include "app/game/common/SpriteSwapper.h"
#include "app/shell/flow/SceneTransitionService.h"
#include "app/shell/levels/LevelMapTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace shell::test {
namespace {

class PopupTest : public MapFixture {
protected:
    // A popup made from the map's template beside button `level` and shown for it.
    LevelSelectPopup* Open(int level) {
        // Button gives null when the map has no such level, and the pointer is used unchecked
        // below, so callers pass levels that exist on the map.
        LevelButton* button = Button(level);
        // Building the copy here skips the button's own press handling, so a popup can be shown
        // even for a level past the frontier, which the Locked case needs.
        engine::SceneObject* copy = engine::Engine::Instantiate(
            *h.GetEngine().Templates().Find(LevelMapTemplates::LevelPopupPath),
            button->GetTransform()->Parent());
        auto* popup = copy->GetComponent<LevelSelectPopup>();
        // No frame is stepped after Show, so a test that reads the popup right after Open sees
        // just what Show set up directly.
        popup->Show(button->GetTransform(), level);
        return popup;
    }
};

// Counts the stars whose image holds the enabled sprite, giving 0 to 3. Sprites are compared by
// identity, not by look. A wrong tint on a lit star fails the test but does not stop the count.
int Lit(const LevelSelectPopup& p) {
    int lit = 0;
    for (game::SpriteSwapper* star : {p.star1.Get(), p.star2.Get(), p.star3.Get()}) {
        const bool on = star->GetImage()->sprite == star->enabledSprite;
        // A lit star is drawn opaque white.
        if (on) {
            EXPECT_EQ(star->GetImage()->color, engine::Color::White());
        }
        lit += on;
    }
    return lit;
}

// Stars as the template draws them: the disabled sprite, dimmed.
bool AsTemplate(const LevelSelectPopup& p) {
    // Both conditions matter: a star with the disabled sprite but painted white also fails, so
    // showing zero stars must leave the template's dimming alone.
    for (game::SpriteSwapper* star : {p.star1.Get(), p.star2.Get(), p.star3.Get()})
        if (star->GetImage()->sprite != star->disabledSprite ||
            star->GetImage()->color == engine::Color::White())
            return false;
    return true;
}

// One row of the star table. An empty nextLevel or stars leaves that key unwritten, which is a
// different input from a stored 0; lit and storyEnabled are the expected results.
struct StarCase {
    const char* name;
    std::optional<int> nextLevel;
    int level;
    std::optional<int> stars;
    int lit;
    bool storyEnabled;
};

class PopupStars : public PopupTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(PopupStars, StarsAndStoryButtonFollowTheFrontier) {
    const StarCase& c = GetParam();
    if (c.nextLevel) h.Prefs().SetInt("next_level", *c.nextLevel);
    if (c.stars) h.Prefs().SetInt("level_stars_" + std::to_string(c.level), *c.stars);
    LoadMap();
    LevelSelectPopup* popup = Open(c.level);
    EXPECT_EQ(Lit(*popup), c.lit);
    // With nothing lit, the count alone would not notice a star that had been recoloured or given
    // some third sprite.
    if (c.lit == 0) {
        EXPECT_TRUE(AsTemplate(*popup));
    }
    EXPECT_EQ(popup->storyButton->interactable, c.storyEnabled);
    auto* storyImage = popup->storyButton->GetSceneObject()->GetComponent<engine::Image>();
    // An enabled story button draws with no material of its own, and a disabled one must have some
    // material set.
    EXPECT_EQ(storyImage->material == nullptr, c.storyEnabled);
}

// Stars and story open only for levels below the frontier. With next_level 3, level 1 shows its
// stored stars, while level 3 shows none despite a stored 2. A stored 5 lights 3, and a missing
// frontier leaves even level 1 closed. The row names become test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Popup, PopupStars,
    ::testing::Values(StarCase{"Current", 3, 3, 2, 0, false},
                      StarCase{"PlayedWithoutStars", 3, 2, std::nullopt, 0, true},
                      StarCase{"PlayedWithZero", 3, 1, 0, 0, true},
                      StarCase{"PlayedWithOne", 3, 1, 1, 1, true},
                      StarCase{"PlayedWithTwo", 3, 1, 2, 2, true},
                      StarCase{"PlayedWithFive", 4, 1, 5, 3, true},
                      StarCase{"Locked", 3, 5, 3, 0, false},
                      StarCase{"FrontierMissing", std::nullopt, 1, 3, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Level 2 stores the ids cat and dog, and the popup must show display names joined by a comma and
// a space, in the stored order.
TEST_F(PopupTest, ListsTheLevelsSignsByDisplayNameInOrder) {
    LoadMap();
    EXPECT_EQ(Open(1)->signs->text, "Cat, Dog, Fish");
    EXPECT_EQ(Open(2)->signs->text, "Cat, Dog");
}

TEST_F(PopupTest, ASignWithoutARecordLeavesAnEmptyNameAndKeepsItsSeparator) {
    // A resource folder holding the packaged manifest and one level with an unknown sign.
    const auto root = std::filesystem::path(ZANTH_BINARY_DIR) / "levels_unknown_sign";
    // Leftovers of an earlier run have to go first, since copy_file fails when its destination
    // already exists.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Levels");
    std::filesystem::create_directories(root / "Reference");
    const auto assets = std::filesystem::path(ZANTH_SOURCE_DIR) / "assets";
    std::filesystem::copy_file(assets / "Reference" / "manifest.csv",
                               root / "Reference" / "manifest.csv");
    std::ifstream in(assets / "Levels" / "2.json");
    std::string level((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string signs = "\"LevelSigns\": [\"cat\", \"dog\"]";
    // If the packaged level changes its signs or its spacing, the test stops here instead of
    // passing npos to replace, which would throw.
    ASSERT_NE(level.find(signs), std::string::npos);
    level.replace(level.find(signs), signs.size(),
                  "\"LevelSigns\": [\"cat\", \"no such sign\", \"dog\"]");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the map loads it.
    std::ofstream(root / "Levels" / "2.json") << level;
    // SetUp pointed the root at the packaged assets, so the switch has to come before LoadMap.
    // TearDown clears the root again.
    engine::Resources::SetRoot(root);
    catalogue::PatcherUtility::Unload();

    LoadMap();
    EXPECT_EQ(Open(2)->signs->text, "Cat, , Dog");
}

TEST_F(PopupTest, ThePointerPointsAtThePressedButton) {
    LoadMap();
    for (int level : {1, 2, 3}) {
        // The popups of earlier passes are not closed first, so the pointer must be right for the
        // new popup whatever else is open. Only the horizontal position is compared, to half a
        // pixel.
        LevelSelectPopup* popup = Open(level);
        EXPECT_NEAR(Centre(popup->carrot.Get()).x, Centre(Button(level)->GetTransform()).x, 0.5f)
            << level;
    }
}

TEST_F(PopupTest, OpeningASecondPopupClosesTheFirstWithItsAnimation) {
    h.Prefs().SetInt("next_level", 5);
    LoadMap();
    // Pressing a second button: the first popup sees a press outside it, and the second
    // button's own popup opens.
    Press(Button(1));
    LevelSelectPopup* first = LevelSelectPopup::ActivePopup();
    ASSERT_NE(first, nullptr);
    // The Ref turns false once the object is destroyed, so it can be tested after the steps below,
    // when the raw pointer may no longer be used.
    engine::Ref<engine::SceneObject> firstObject = first->GetSceneObject();
    Press(Button(2));
    LevelSelectPopup* second = LevelSelectPopup::ActivePopup();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->NumLevel, 2);
    EXPECT_EQ(LevelSelectPopup::ActivePopup(), second);
    EXPECT_TRUE(first->isClosing);
    EXPECT_TRUE(first->animator->GetCurrentStateInfo(0).IsName(LevelSelectPopup::CloseState));
    EXPECT_FALSE(second->isClosing);
    // Brackets the closing time: the object must outlive these 0.3 s and be gone after 0.1 s more.
    h.StepSeconds(0.3);
    EXPECT_TRUE(firstObject);
    h.StepSeconds(0.1);
    EXPECT_FALSE(firstObject);
    EXPECT_EQ(LevelSelectPopup::ActivePopup(), second);
}

TEST_F(PopupTest, APressOutsideClosesItButNotOnTheFrameItOpenedNorAPressInside) {
    LoadMap();
    const engine::Vec2 outside{20, 20};
    LevelSelectPopup* popup = nullptr;
    // The press lands on the frame the popup is shown.
    h.PointerDown(outside);
    // Runs a callback from inside a frame's update, so the popup can open on the very frame that
    // handles the press; calling Open between steps could not do that.
    struct Opener : engine::Component {
        std::function<void()> run;
        void Update() override {
            // The exchange empties run before the call, so the callback fires on one frame only
            // and later steps open no further popup.
            if (run) std::exchange(run, nullptr)();
        }
    };
    auto* opener = h.Create("Opener")->AddComponent<Opener>();
    opener->run = [&] { popup = Open(1); };
    h.Step();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isClosing);
    // Ends the held press, so that the clicks below start with a press of their own.
    h.PointerUp(outside);
    h.Step();

    h.Click(Centre(popup->signs->GetTransform()));
    EXPECT_FALSE(popup->isClosing);

    engine::Ref<engine::SceneObject> object = popup->GetSceneObject();
    h.Click(outside);
    EXPECT_TRUE(popup->isClosing);
    h.StepSeconds(0.5);
    EXPECT_FALSE(object);
    EXPECT_EQ(LevelSelectPopup::ActivePopup(), nullptr);
}

TEST_F(PopupTest, ClosingWithoutAnAnimatorDestroysAtOnce) {
    LoadMap();
    LevelSelectPopup* popup = Open(1);
    // Without its animator the popup has no closing animation to wait for, so a single step must
    // be enough to remove it.
    engine::Engine::DestroyImmediate(popup->animator.Get());
    engine::Ref<engine::SceneObject> object = popup->GetSceneObject();
    popup->ClosePopup();
    h.Step();
    EXPECT_FALSE(object);
    EXPECT_EQ(LevelSelectPopup::ActivePopup(), nullptr);
}

TEST_F(PopupTest, PlayStoresTheLevelAndMovesToThePracticeScene) {
    h.Prefs().SetInt("next_level", 3);
    LoadMap();
    Press(Button(2));
    LevelSelectPopup* popup = LevelSelectPopup::ActivePopup();
    ASSERT_NE(popup, nullptr);
    h.Click(Centre(popup->GetTransform()->Find("PlayButton")));
    EXPECT_EQ(h.Prefs().GetInt("last_selected_level"), 2);
    EXPECT_EQ(SceneTransitionService::Instance().TargetScene(), SceneNames::LevelPractice);
    ASSERT_TRUE(h.StepUntil([] { return engine::SceneObject::Find(SceneNames::LevelPractice); }));
    EXPECT_EQ(engine::SceneObject::Find("LevelScreen"), nullptr);
}

TEST_F(PopupTest, StoryMovesToTheStorySceneWritingNoLevel) {
    h.Prefs().SetInt("next_level", 3);
    LoadMap();
    LevelSelectPopup* popup = Open(1);
    h.Step();
    h.Click(Centre(popup->storyButton->GetTransform()));
    // Checks for the key itself, since reading a value could not tell a missing key from a stored
    // default.
    EXPECT_FALSE(h.Prefs().HasKey("last_selected_level"));
    ASSERT_TRUE(h.StepUntil([] { return engine::SceneObject::Find(SceneNames::StoryPlayer); }));
}

}  // namespace
}  // namespace shell::test
