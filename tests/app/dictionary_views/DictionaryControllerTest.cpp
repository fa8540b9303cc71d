/*
 * Exercises the dictionary tab from the opened scene to the boxes on the screen. The usual
 * catalogue has five signs under four initials and four categories, and the controller shows them
 * as alphabetical groups, category buttons or saved signs. Switching views and searching hide and
 * show groups that were already built, so the tests compare which objects are active as well as
 * what they say. Some tests call the controller directly, others press the buttons through the
 * harness, and the last one compares rectangles after a search with those of a full layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/dictionary/views/CategoryCanvas.h"
#include "app/dictionary/views/DictionaryController.h"
#include "app/dictionary/views/FavoritesText.h"
#include "app/dictionary/views/PanelParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/dictionary_views/DictionaryFixture.h"

namespace dictionary::test {
namespace {

// The label of each button under the panel, in sibling order.
Texts Labels(engine::Transform* panel) {
    // Children without a SignButton are passed over, so a title in a group doesn't turn up among
    // the labels. Hidden buttons are included, as no active state is looked at.
    Texts labels;
    for (int i = 0; i < panel->ChildCount(); ++i)
        if (auto* button = panel->GetChild(i)->GetSceneObject()->GetComponent<SignButton>())
            labels.push_back(button->signText->text);
    return labels;
}

// The box of a rectangle on the screen (an overlay canvas's world units are pixels).
engine::Rect ScreenBox(engine::Transform* transform) {
    // Corner 0 is the lower left and corner 2 the upper right, so their difference gives width and
    // height. The cast is unchecked: the transform must be a RectTransform.
    auto corners = static_cast<engine::RectTransform*>(transform)->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}
engine::Vec2 ScreenCentre(engine::Transform* transform) {
    return ScreenBox(transform).center();
}

using DictionaryController = DictionaryFixture;

// The suite name is an alias of the fixture and hides the controller class of the same name, so
// the tests write dictionary::DictionaryController when they mean the class.
TEST_F(DictionaryController, OpensOnOneTitledGroupPerInitialWithDisplayNames) {
    auto* c = Open();
    ASSERT_NE(c, nullptr);
    // Four groups for five signs, since cat and catch share C. The signs are compared by key,
    // while the button labels carry the display text, so "cat" reads "Cat".
    EXPECT_EQ(ShownGroups(*c), (Texts{"A", "C", "D", "T"}));
    EXPECT_EQ(ShownInGroups(*c), (Texts{"Apple", "cat", "catch", "dog", "thank you"}));
    EXPECT_EQ(Labels(c->activeSignGroups[1]->GetTransform()), (Texts{"Cat", "Catch"}));
    EXPECT_EQ(Labels(c->activeSignGroups[3]->GetTransform()), Texts{"Thank You"});
    EXPECT_FALSE(c->categoryPanel->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(c->savedPanel->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(c->contentPanel->GetSceneObject()->ActiveSelf());
    // The groups live in the tab's scene, under the content panel.
    EXPECT_EQ(c->activeSignGroups[0]->GetSceneObject()->GetScene(), DictionaryScene());
    EXPECT_EQ(c->activeSignGroups[0]->GetTransform()->Parent(), c->contentPanel.Get());
}

TEST_F(DictionaryController, ViewsAreBuiltOnceAndThenOnlyShownAndHidden) {
    auto* c = Open();
    // A copy of the references taken before any switch. Equality at the end shows that the same
    // objects are still in use, not new ones with the same content.
    const std::vector<engine::Ref<SignGroup>> groups = c->activeSignGroups;

    c->SetCategoryOrder();
    EXPECT_TRUE(ShownGroups(*c).empty());
    EXPECT_TRUE(c->categoryPanel->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(c->savedPanel->GetSceneObject()->ActiveSelf());
    // A category button shows the category's own name.
    EXPECT_EQ(Labels(c->categoryPanel), (Texts{"Actions", "Animals", "Food", "Manners"}));
    const std::vector<engine::Ref<SignButton>> categories = c->categorySignGroups;
    for (const auto& button : categories) {
        EXPECT_TRUE(button->isCategoryButton);
        EXPECT_TRUE(button->isCategory);
    }

    c->SetAlphabeticalOrder();
    c->SetCategoryOrder();
    c->SetAlphabeticalOrder();
    harness.Step();
    EXPECT_EQ(c->activeSignGroups, groups);
    EXPECT_EQ(c->categorySignGroups, categories);
    EXPECT_EQ(c->contentPanel->ChildCount(), 4);
    EXPECT_EQ(c->categoryPanel->ChildCount(), 4);
    EXPECT_EQ(ShownGroups(*c), (Texts{"A", "C", "D", "T"}));
    EXPECT_FALSE(c->categoryPanel->GetSceneObject()->ActiveSelf());
}

TEST_F(DictionaryController, SearchShowsTheSignsWhoseKeyStartsWithTheQuery) {
    auto* c = Open();
    struct Case {
        const char* query;
        Texts signs;
        Texts groups;
    };
    // A sign matches when its lower-cased key starts with the lower-cased query: "catc" keeps
    // catch and drops cat. Group C stays as long as one of its signs does.
    const Case cases[] = {
        {"ca", {"cat", "catch"}, {"C"}},
        {"CAT", {"cat", "catch"}, {"C"}},
        {"catc", {"catch"}, {"C"}},
        // The key is lower-cased too.
        {"app", {"Apple"}, {"A"}},
        {"thank y", {"thank you"}, {"T"}},
        // The query is not trimmed: a leading space matches nothing and hides every group.
        {" c", {}, {}},
        {"thank you ", {}, {}},
        {"x", {}, {}},
        // A blank query shows everything.
        {"   ", {"Apple", "cat", "catch", "dog", "thank you"}, {"A", "C", "D", "T"}},
        {"", {"Apple", "cat", "catch", "dog", "thank you"}, {"A", "C", "D", "T"}},
    };
    for (const Case& k : cases) {
        c->FilterSignsByQuery(k.query);
        EXPECT_EQ(ShownInGroups(*c), k.signs) << "'" << k.query << "'";
        EXPECT_EQ(ShownGroups(*c), k.groups) << "'" << k.query << "'";
    }

    // The list closes up at once: the only group left takes the first group's place.
    harness.Step();
    // The last query in the table is empty, so all groups are shown here and the first marks the
    // top of the list. No step runs between the next search and the check, so the search itself
    // has to move group T up.
    const float top = ScreenBox(c->activeSignGroups[0]->GetTransform()).yMax();
    c->FilterSignsByQuery("thank");
    EXPECT_FLOAT_EQ(ScreenBox(c->activeSignGroups[3]->GetTransform()).yMax(), top);
}

TEST_F(DictionaryController, SearchTypedIntoTheFieldFiltersEvenInTheCategoryView) {
    auto* c = Open();
    c->SetCategoryOrder();
    auto* field = engine::Engine::FindObjectOfType<engine::InputField>();
    ASSERT_NE(field, nullptr);
    // The search isn't called directly: text set on the field must reach the controller by itself.
    // The category view had hidden every group, and the search brings the matching one back.
    field->SetText("d");
    EXPECT_EQ(ShownGroups(*c), Texts{"D"});
    EXPECT_EQ(ShownInGroups(*c), Texts{"dog"});
    // Category buttons are never filtered and their panel stays shown.
    EXPECT_TRUE(c->categoryPanel->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(ShownSigns(c->categoryPanel), (Texts{"Actions", "Animals", "Food", "Manners"}));
}

TEST_F(DictionaryController, SwitchingBackAfterASearchShowsOnlyTheGroupsItLeft) {
    auto* c = Open();
    // Only catch is left, in group C, and that state has to survive a visit to each of the other
    // views.
    c->FilterSignsByQuery("catc");
    using Controller = dictionary::DictionaryController;
    for (auto other : {&Controller::SetSavedOrder, &Controller::SetCategoryOrder}) {
        (c->*other)();
        c->SetAlphabeticalOrder();
        // No letter title stands over an empty group.
        EXPECT_EQ(ShownGroups(*c), Texts{"C"});
        EXPECT_EQ(ShownInGroups(*c), (Texts{"catch"}));
    }
    c->FilterSignsByQuery("");
    EXPECT_EQ(ShownGroups(*c), (Texts{"A", "C", "D", "T"}));
    EXPECT_EQ(ShownInGroups(*c), (Texts{"Apple", "cat", "catch", "dog", "thank you"}));
    // Through the view buttons, as the player does it.
    c->FilterSignsByQuery("d");
    harness.Step();
    // Categories first, then back: the "d" search must still be in force when the alphabetical
    // view returns.
    for (const char* name : {"CategoriesButton", "AlphabeticalButton"}) {
        harness.Click(ScreenCentre(engine::SceneObject::Find(name)->GetTransform()));
        harness.Step();
    }
    EXPECT_EQ(ShownGroups(*c), Texts{"D"});
}

TEST_F(DictionaryController, TheOpenViewsButtonIsDrawnSelected) {
    auto* c = Open();
    using View = dictionary::DictionaryController::View;
    // Returns the buttons drawn as selected, accent fill with card-coloured text, and fails for
    // one whose colours are neither that pair nor its exact reverse. A single name in the result
    // therefore also proves that the other two are drawn unselected.
    auto selected = [&] {
        Texts names;
        for (const char* name : {"AlphabeticalButton", "CategoriesButton", "SavedButton"}) {
            engine::SceneObject* button = engine::SceneObject::Find(name);
            const engine::Color fill = button->GetComponent<engine::Image>()->color;
            const engine::Color ink = button->GetComponentInChildren<engine::Label>()->color;
            if (fill == PanelParts::Accent && ink == PanelParts::Card)
                names.push_back(name);
            else
                EXPECT_TRUE(fill == PanelParts::Card && ink == PanelParts::Accent) << name;
        }
        return names;
    };
    EXPECT_EQ(c->CurrentView(), View::Alphabetical);
    EXPECT_EQ(selected(), Texts{"AlphabeticalButton"});
    c->SetSavedOrder();
    EXPECT_EQ(c->CurrentView(), View::Saved);
    EXPECT_EQ(selected(), Texts{"SavedButton"});
    c->SetCategoryOrder();
    EXPECT_EQ(selected(), Texts{"CategoriesButton"});
    // A search changes no view.
    c->FilterSignsByQuery("d");
    EXPECT_EQ(selected(), Texts{"CategoriesButton"});
}

TEST_F(DictionaryController, AViewWithNothingToListSaysWhatIsMissing) {
    auto* c = Open();
    engine::Label* empty = c->emptyStateText.Get();
    ASSERT_NE(empty, nullptr);
    // ActiveInHierarchy is also false when a parent is hidden, so the text is returned only if the
    // label is really shown; "(hidden)" stands for the rest, whatever text the label still holds.
    auto shown = [&] {
        return empty->GetSceneObject()->ActiveInHierarchy() ? empty->text : std::string("(hidden)");
    };
    EXPECT_EQ(shown(), "(hidden)");
    c->FilterSignsByQuery("xyz");
    EXPECT_EQ(shown(), "No signs match \u201cxyz\u201d");
    c->FilterSignsByQuery("ca");
    EXPECT_EQ(shown(), "(hidden)");

    // The query is cleared first, so the next message comes from the empty store and not from the
    // search.
    c->FilterSignsByQuery("");
    c->SetSavedOrder();
    EXPECT_EQ(shown(), dictionary::DictionaryController::NoSavedSignsText);
    EXPECT_TRUE(std::string(dictionary::DictionaryController::NoSavedSignsText).find("Save") !=
                std::string::npos);
    // Saving from a card refreshes the view and the message goes.
    harness.Prefs().SetString(FavoritesText::Key, "dog");
    // The store was changed without the controller's help; this call makes it read the favourites
    // again while the saved view stays open.
    c->RefreshSavedButtons();
    EXPECT_EQ(shown(), "(hidden)");
    c->SetCategoryOrder();
    EXPECT_EQ(shown(), "(hidden)");

    // Back in the alphabetical view the message follows the search still typed.
    c->FilterSignsByQuery("zz");
    c->SetAlphabeticalOrder();
    EXPECT_EQ(shown(), "No signs match \u201czz\u201d");
}

TEST_F(DictionaryController, AnEmptyCatalogueSaysSoInEveryView) {
    // A manifest with only its header gives an empty catalogue. It has to be written before Open,
    // so that the views are built from it.
    folder.WriteManifest("sign,class,ref_score,test_score,ref_path,test_path,category\n");
    auto* c = Open();
    engine::Label* empty = c->emptyStateText.Get();
    EXPECT_TRUE(empty->GetSceneObject()->ActiveInHierarchy());
    EXPECT_EQ(empty->text, dictionary::DictionaryController::NoSignsText);
    c->SetCategoryOrder();
    EXPECT_EQ(empty->text, dictionary::DictionaryController::NoCategoriesText);
}

TEST_F(DictionaryController, SavedViewListsTheStoredFavouritesInOrder) {
    // The text is split at commas, the pieces are trimmed and blank ones dropped: of six pieces,
    // cat, dog, cat and gone are left. The order and the repeat are kept.
    harness.Prefs().SetString(FavoritesText::Key, " ,cat, dog ,,cat,gone");
    auto* c = Open();
    c->SetSavedOrder();
    EXPECT_EQ(ShownSigns(c->savedPanel), (Texts{"cat", "dog", "cat", "gone"}));
    // A key that is no longer in the catalogue gets a button with an empty label.
    EXPECT_EQ(Labels(c->savedPanel), (Texts{"Cat", "Dog", "Cat", ""}));
    EXPECT_TRUE(harness.Logs().Contains("[Patcher] no record for sign 'gone'"));
    EXPECT_TRUE(c->savedPanel->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(ShownGroups(*c).empty());

    // A refresh rebuilds the buttons from the store without changing the view shown.
    c->SetAlphabeticalOrder();
    harness.Prefs().SetString(FavoritesText::Key, ",dog");
    c->RefreshSavedButtons();
    // A step is taken before the children are counted, by which time the four replaced buttons
    // must have left the panel.
    harness.Step();
    EXPECT_EQ(c->savedPanel->ChildCount(), 1);
    EXPECT_EQ(ShownSigns(c->savedPanel), Texts{"dog"});
    EXPECT_FALSE(c->savedPanel->GetSceneObject()->ActiveSelf());

    // A store of blanks alone counts as no favourites, so opening the view must clear away the
    // earlier button.
    harness.Prefs().SetString(FavoritesText::Key, "  ");
    c->SetSavedOrder();
    harness.Step();
    EXPECT_EQ(c->savedPanel->ChildCount(), 0);
}

TEST_F(DictionaryController, ViewButtonsAndCategoryButtonsAnswerPresses) {
    auto* c = Open();
    auto* categories = engine::SceneObject::Find("CategoriesButton");
    ASSERT_NE(categories, nullptr);
    harness.Click(ScreenCentre(categories->GetTransform()));
    ASSERT_TRUE(c->categoryPanel->GetSceneObject()->ActiveSelf());

    harness.Step();  // the new buttons take their place in the layout
    SignButton* animals = c->categorySignGroups[1];
    harness.Click(ScreenCentre(animals->GetTransform()));
    EXPECT_TRUE(harness.Logs().Contains("Opening details for sign: Animals"));
    auto* panel = engine::Engine::FindObjectOfType<CategoryCanvas>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->categoryName, "Animals");
    // The category panel opens as a root object of the tab's scene, not under one of the tab's own
    // panels.
    EXPECT_EQ(panel->GetSceneObject()->GetScene(), DictionaryScene());
    EXPECT_EQ(panel->GetTransform()->Parent(), nullptr);
    // One group, titled with the category and listing its signs in the catalogue's order.
    auto* group = panel->contentPanel->GetChild(0)->GetSceneObject()->GetComponent<SignGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->categoryText->text, "Animals");
    EXPECT_EQ(ShownSigns(group->GetTransform()), (Texts{"cat", "dog"}));
    EXPECT_EQ(panel->contentPanel->ChildCount(), 1);
    // The panel's search is untouched by the tab's search.
    c->FilterSignsByQuery("zzz");
    EXPECT_EQ(ShownSigns(group->GetTransform()), (Texts{"cat", "dog"}));

    auto* close = panel->GetSceneObject()->GetTransform()->Find("CloseButton");
    ASSERT_NE(close, nullptr);
    harness.Click(ScreenCentre(close));
    // The panel is looked up again after a step, by which time the pressed close button must have
    // removed it.
    harness.Step();
    EXPECT_EQ(engine::Engine::FindObjectOfType<CategoryCanvas>(), nullptr);
}

// Every shown group and button with its rectangle in screen space, in list order.
std::vector<std::pair<std::string, engine::Rect>> ShownBoxes(
    const dictionary::DictionaryController& c) {
    std::vector<std::pair<std::string, engine::Rect>> boxes;
    for (const auto& group : c.activeSignGroups) {
        // A hidden group is left out with all its buttons, because ActiveSelf on a button says
        // nothing about the group above it.
        if (!group || !group->GetSceneObject()->ActiveSelf()) continue;
        boxes.emplace_back(group->categoryText->text, ScreenBox(group->GetTransform()));
        for (const auto& button : group->signButtons)
            if (button && button->GetSceneObject()->ActiveSelf())
                boxes.emplace_back(button->sign, ScreenBox(button->GetTransform()));
    }
    return boxes;
}

// A search lays out only the groups it changes; what it leaves must be what a layout of the
// whole list from scratch gives, keystroke after keystroke, whether groups hide, shrink or return.
TEST_F(DictionaryController, EachSearchLeavesTheLayoutAFreshRebuildGives) {
    auto* c = Open();
    struct Step {
        const char* query;
        Texts groups, signs;
    };
    // The steps make a group shrink ("c" to "catc"), swap one group for another ("catc" to "d")
    // and bring all of them back. Each search starts from the layout the one before it left, which
    // is where a stale position would show.
    const Step steps[] = {
        {"c", {"C"}, {"cat", "catch"}},
        {"catc", {"C"}, {"catch"}},
        {"d", {"D"}, {"dog"}},
        {"", {"A", "C", "D", "T"}, {"Apple", "cat", "catch", "dog", "thank you"}},
        {"t", {"T"}, {"thank you"}},
        {"", {"A", "C", "D", "T"}, {"Apple", "cat", "catch", "dog", "thank you"}},
    };
    auto* column = dynamic_cast<engine::RectTransform*>(c->contentPanel.Get());
    ASSERT_NE(column, nullptr);
    for (const Step& step : steps) {
        c->FilterSignsByQuery(step.query);
        EXPECT_EQ(ShownGroups(*c), step.groups) << "'" << step.query << "'";
        EXPECT_EQ(ShownInGroups(*c), step.signs) << "'" << step.query << "'";
        // The boxes are copied out before the forced rebuild, which lays out the same objects
        // again. No step comes between the search and this reading, so the search must have
        // finished its own layout.
        const auto searched = ShownBoxes(*c);
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(column);
        const auto rebuilt = ShownBoxes(*c);
        ASSERT_EQ(searched.size(), rebuilt.size()) << "'" << step.query << "'";
        for (size_t i = 0; i < rebuilt.size(); ++i) {
            EXPECT_EQ(searched[i].first, rebuilt[i].first);
            const engine::Rect a = searched[i].second;
            const engine::Rect b = rebuilt[i].second;
            // Compared exactly and not within a tolerance: the partial layout and the full one
            // have to arrive at the same numbers.
            EXPECT_TRUE(a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height)
                << "'" << step.query << "': " << rebuilt[i].first << " at " << a.x << "," << a.y
                << " " << a.width << "x" << a.height << ", rebuilt at " << b.x << "," << b.y << " "
                << b.width << "x" << b.height;
        }
    }
}

}  // namespace
}  // namespace dictionary::test
