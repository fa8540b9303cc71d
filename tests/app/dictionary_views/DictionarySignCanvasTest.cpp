/*
 * Exercises the sign card: toggling a favourite in the stored text, showing a name and clip,
 * refreshing the saved view, covering the navigation bar, answering the back key and shrinking
 * long names. Cards arrive by two routes: OpenCard() instantiates the template into the active
 * scene, while the tab's own buttons put the card in the dictionary's scene. Results are read from
 * the preference store, the log and the card's check mark. Actions whose effect shows a frame
 * later are followed by a harness step before the check. A last test covers the font fitting
 * without any scene.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/dictionary/views/CategoryCanvas.h"
#include "app/dictionary/views/DictionarySignCanvas.h"
#include "app/dictionary/views/FavoritesText.h"
#include "app/dictionary/views/LabelFit.h"
#include "app/dictionary/views/PanelParts.h"
#include "app/shell/menu/MainMenuScene.h"
#include "engine/core/Input.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/BackKeyTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiText.h"
#include "tests/app/dictionary_views/DictionaryFixture.h"

namespace dictionary::test {
namespace {

// The fixture has the same name as the card class and hides it inside this namespace, so the
// card's type is written as dictionary::DictionarySignCanvas throughout.
class DictionarySignCanvas : public DictionaryFixture {
protected:
    // A card made from its template at the top level and initialised, as the profile opens it.
    dictionary::DictionarySignCanvas* OpenCard(const std::string& sign) {
        auto tmpl = Engine().Templates().Find(DictionaryTemplates::SignCanvasPath);
        // The copy lands in the active scene, which is MainMenu even after the tab has been loaded
        // beside it.
        engine::SceneObject* object = engine::Engine::Instantiate(*tmpl);
        auto* card = object->GetComponent<dictionary::DictionarySignCanvas>();
        card->Initialize(sign);
        return card;
    }
    // Keeps an absent key apart from an empty text: removing the only favourite must leave "",
    // while removing with no key at all must leave nullopt.
    [[nodiscard]] std::optional<std::string> Stored() {
        if (!harness.Prefs().HasKey(FavoritesText::Key)) return std::nullopt;
        return harness.Prefs().GetString(FavoritesText::Key);
    }
    static bool Checked(const dictionary::DictionarySignCanvas* card) {
        return card->saveCheck->ActiveSelf();
    }
};

TEST_F(DictionarySignCanvas, SaveTogglesTheSignInTheStoredText) {
    // checkedWhenReopened is its own column because it need not match the mark on the card just
    // used. With "dog,cat,dog" stored, removing dog unchecks that card but leaves "cat,dog", so a
    // newly opened card is checked again.
    struct Case {
        const char* name;
        std::optional<std::string> before;
        const char* sign;
        bool checkedAtOpen;
        std::optional<std::string> after;
        const char* logged;
        bool checkedWhenReopened;
    };
    // An absent key and an empty text behave differently when a sign is added: with no key, cat is
    // stored as "cat", but an existing "" counts as a first, empty part, so dog gives ",dog".
    const Case cases[] = {
        {"first save", std::nullopt, "cat", false, "cat", "Saving cat to favorites", true},
        {"a longer key is another sign", "catch", "cat", false, "catch,cat",
         "Saving cat to favorites", true},
        {"empty text after the last removal", "", "dog", false, ",dog", "Saving dog to favorites",
         true},
        {"keys compare with case", "Cat", "cat", false, "Cat,cat", "Saving cat to favorites", true},
        {"removal takes the first equal part", "dog,cat,dog", "dog", true, "cat,dog",
         "Removing dog from favorites", true},
        {"removing the only favourite keeps the key", "cat", "cat", true, "",
         "Removing cat from favorites", false},
        {"raw parts with spaces are other keys", " cat", "cat", false, " cat,cat",
         "Saving cat to favorites", true},
        // A key holding a comma is one favourite: stored escaped, found again and removable.
        {"a key with a comma", std::nullopt, "salt,pepper", false, "salt\\,pepper",
         "Saving salt,pepper to favorites", true},
        {"a key with a comma removed", "cat,salt\\,pepper", "salt,pepper", true, "cat",
         "Removing salt,pepper from favorites", false},
        {"the halves of such a key are other signs", "salt\\,pepper", "salt", false,
         "salt\\,pepper,salt", "Saving salt to favorites", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from an empty store, so a case without a `before` text really has no
        // key.
        harness.Prefs().DeleteAll();
        if (c.before) harness.Prefs().SetString(FavoritesText::Key, *c.before);
        // Several cases expect the same message, so a line left from an earlier case would satisfy
        // the log check below.
        harness.Logs().Clear();
        auto* card = OpenCard(c.sign);
        EXPECT_EQ(Checked(card), c.checkedAtOpen);
        card->SaveToFavorites();
        EXPECT_EQ(Stored(), c.after);
        // The card flips its own mark on every press, whatever the stored text still holds.
        EXPECT_EQ(Checked(card), !c.checkedAtOpen);
        EXPECT_TRUE(harness.Logs().Contains(c.logged));
        // A card opened afterwards agrees with the stored text.
        EXPECT_EQ(Checked(OpenCard(c.sign)), c.checkedWhenReopened);
    }
}

TEST_F(DictionarySignCanvas, TheCheckMarkNotTheStoredTextDecidesWhetherSaveRemoves) {
    // Saved elsewhere after this card opened: the card still adds, and stores nothing new.
    auto* stale = OpenCard("cat");
    harness.Prefs().SetString(FavoritesText::Key, "dog,cat");
    stale->SaveToFavorites();
    EXPECT_EQ(Stored(), "dog,cat");
    EXPECT_TRUE(Checked(stale));
    EXPECT_TRUE(harness.Logs().Contains("Saving cat to favorites"));

    // Removed elsewhere: the same text is written back and the check mark goes.
    harness.Prefs().SetString(FavoritesText::Key, "dog");
    // The mark is still on from the press above, so this press takes the removing path although
    // "cat" is no longer in the text.
    stale->SaveToFavorites();
    EXPECT_EQ(Stored(), "dog");
    EXPECT_FALSE(Checked(stale));

    // Removing with no stored key at all stores nothing.
    harness.Prefs().DeleteAll();
    auto* card = OpenCard("cat");
    // With nothing stored the card opens unchecked; the mark is set by hand to force the removing
    // path.
    card->saveCheck->SetActive(true);
    card->SaveToFavorites();
    EXPECT_EQ(Stored(), std::nullopt);
    EXPECT_FALSE(Checked(card));
}

TEST_F(DictionarySignCanvas, OpensWithTheDisplayNameAndPlaysTheReferenceClip) {
    auto* card = OpenCard("cat");
    EXPECT_EQ(card->signText->text, "Cat");
    ASSERT_NE(card->vp->clip, nullptr);
    // The clip is named after its file without folder or extension: Videos/Reference/cat.mp4 gives
    // "cat".
    EXPECT_EQ(card->vp->clip->Name(), "cat");
    EXPECT_TRUE(card->vp->IsPlaying());
    // Playing is already true on opening, but a prepared player, a running time and a decoded
    // frame are checked only after half a second of frames.
    harness.StepSeconds(0.5);
    EXPECT_TRUE(card->vp->IsPrepared());
    EXPECT_GT(card->vp->Time(), 0.0);
    EXPECT_FALSE(card->vp->CurrentFrame().IsEmpty());
    EXPECT_NE(card->vp->GetSceneObject()->GetComponent<engine::RawImage>()->MainTexture(), nullptr);

    // A sign without a record (the profile passes empty text when it has none) shows nothing.
    auto* unknown = OpenCard("");
    EXPECT_EQ(unknown->signText->text, "");
    EXPECT_EQ(unknown->vp->clip, nullptr);
    harness.StepSeconds(0.2);
    EXPECT_TRUE(unknown->vp->CurrentFrame().IsEmpty());
}

TEST_F(DictionarySignCanvas, SavingRefreshesTheLoadedDictionarysSavedView) {
    auto* c = Open();
    c->SetSavedOrder();
    // Groups follow the initials A, C, D, T, so index 1 is C, and its first button is "cat", ahead
    // of "catch".
    SignButton* cat = c->activeSignGroups[1]->signButtons[0];
    cat->OpenSignDetail();
    EXPECT_TRUE(harness.Logs().Contains("Opening details for sign: cat"));
    auto* card = engine::Engine::FindObjectOfType<dictionary::DictionarySignCanvas>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->sign, "cat");
    // The card joins the dictionary's scene although MainMenu is the active one; that is what
    // makes it disappear when the tab is unloaded.
    EXPECT_EQ(card->GetSceneObject()->GetScene(), DictionaryScene());
    EXPECT_EQ(card->GetTransform()->Parent(), nullptr);

    card->SaveToFavorites();
    harness.Step();
    EXPECT_EQ(ShownSigns(c->savedPanel), Texts{"cat"});
    EXPECT_TRUE(c->savedPanel->GetSceneObject()->ActiveSelf());
    // The first press left the mark on, so the same call now removes the sign and the saved view
    // must empty.
    card->SaveToFavorites();
    harness.Step();
    EXPECT_TRUE(ShownSigns(c->savedPanel).empty());

    card->CloseCanvas();
    harness.Step();
    EXPECT_EQ(engine::Engine::FindObjectOfType<dictionary::DictionarySignCanvas>(), nullptr);
}

TEST_F(DictionarySignCanvas, WithoutTheDictionaryOnlyTheStoreChanges) {
    // Only MainMenu is loaded at this point, so there is no dictionary controller to refresh.
    auto* card = OpenCard("dog");
    card->SaveToFavorites();
    EXPECT_EQ(Stored(), "dog");
    EXPECT_EQ(card->GetSceneObject()->GetScene()->Name(), "MainMenu");
    // The saved view shows the change the next time it is built.
    auto* c = Open();
    c->SetSavedOrder();
    EXPECT_EQ(ShownSigns(c->savedPanel), Texts{"dog"});
}

TEST_F(DictionarySignCanvas, PanelsOpenedFromTheTabGoWithItsScene) {
    auto* c = Open();
    c->SetCategoryOrder();
    // The panel is for Actions, the first category. The card on the next line comes from the
    // alphabetical group A, so it is Apple's.
    c->categorySignGroups[0]->OpenSignDetail();
    c->activeSignGroups[0]->signButtons[0]->OpenSignDetail();
    // Held as Ref and not as plain pointers, because a Ref tests false once its object is
    // destroyed; the checks after the unload depend on that.
    engine::Ref<CategoryCanvas> panel = engine::Engine::FindObjectOfType<CategoryCanvas>();
    engine::Ref<dictionary::DictionarySignCanvas> card =
        engine::Engine::FindObjectOfType<dictionary::DictionarySignCanvas>();
    ASSERT_TRUE(panel && card);
    // The card draws above the panel, and both above the tab.
    EXPECT_GT(card->GetComponent<engine::Canvas>()->sortingOrder,
              panel->GetComponent<engine::Canvas>()->sortingOrder);
    EXPECT_GT(panel->GetComponent<engine::Canvas>()->sortingOrder, 0);

    auto unload = Engine().Scenes().UnloadSceneAsync("Dictionary");
    // Unloading is asynchronous, so frames are run until it reports completion.
    ASSERT_TRUE(harness.StepUntil([&] { return unload->IsDone(); }));
    EXPECT_FALSE(panel);
    EXPECT_FALSE(card);
    EXPECT_NE(Engine().Scenes().GetSceneByName("MainMenu"), nullptr);
}

// The box of a rectangle on the screen (an overlay canvas's world units are pixels).
engine::Rect Box(engine::Transform* transform) {
    // Corner 0 is the bottom left and corner 2 the top right, with y growing upwards. Corners (16,
    // 100) and (220, 184) give x 16, y 100, width 204, height 84.
    auto corners = static_cast<engine::RectTransform*>(transform)->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

TEST_F(DictionarySignCanvas, CardsAndPanelsCoverTheNavigationBarAndTakeItsPresses) {
    // A navigation bar along the bottom of the main menu, drawn as the real one is.
    engine::SceneObject* menu = harness.Create("MenuCanvas");
    // Uses the real bar's sorting order, so the presses below are decided by the same layering as
    // in the main menu.
    engine::UiBuilder::MakeScreenCanvas(*menu, shell::MainMenuScene::BarSortingOrder, {720, 1280});
    auto* bar = engine::RectTransform::Create("Bar", menu->GetTransform());
    bar->SetAnchors({0, 0}, {1, 0});
    bar->SetPivot({0.5f, 0});
    bar->SetSizeDelta({0, shell::MainMenuScene::BarHeight});
    int barPresses = 0;
    engine::UiBuilder::MakeButton(bar, "Tab", PanelParts::Ink, PanelParts::Card, 28)
        ->onClick.Subscribe([&] { ++barPresses; });
    // The middle of the 720-wide screen, 70 pixels above its bottom edge.
    const engine::Vec2 barPoint{360, 70};

    auto* c = Open();
    harness.Click(barPoint);
    // This first press proves the point hits the bar; without it, an unchanged count further down
    // would show nothing.
    EXPECT_EQ(barPresses, 1);  // nothing open: the bar answers

    c->SetCategoryOrder();
    c->categorySignGroups[0]->OpenSignDetail();
    harness.Step();
    harness.Click(barPoint);
    EXPECT_EQ(barPresses, 1);
    // The category panel stays open beneath the card, so the last press meets both of them.
    c->activeSignGroups[1]->signButtons[0]->OpenSignDetail();
    harness.Step();
    harness.Click(barPoint);
    EXPECT_EQ(barPresses, 1);

    auto* card = engine::Engine::FindObjectOfType<dictionary::DictionarySignCanvas>();
    for (engine::Canvas* canvas :
         {card->GetComponent<engine::Canvas>(),
          engine::Engine::FindObjectOfType<CategoryCanvas>()->GetComponent<engine::Canvas>()})
        EXPECT_GT(canvas->sortingOrder, shell::MainMenuScene::BarSortingOrder);
    // The whole card, its save button included, is on the screen.
    const engine::Rect cardBox = Box(card->contentPanel.Get());
    EXPECT_GE(cardBox.y, 0);
    EXPECT_LE(cardBox.yMax(), 1280);
    // The check mark's parent is the save button; its bottom edge may not fall below the card's
    // own.
    EXPECT_GE(Box(card->saveCheck->GetTransform()->Parent()).y, cardBox.y);
}

TEST_F(DictionarySignCanvas, TheBackKeyClosesTheTopmostCardOrPanelOnePerPress) {
    auto* c = Open();
    c->SetCategoryOrder();
    c->categorySignGroups[0]->OpenSignDetail();
    c->activeSignGroups[0]->signButtons[0]->OpenSignDetail();
    harness.Step();
    // One full press: down, a frame, up, a frame. The release lets the next call count as a new
    // press.
    auto pressBack = [&] {
        engine::Input::InjectKey(engine::BackKeyTarget::KeyName, true);
        harness.Step();
        engine::Input::InjectKey(engine::BackKeyTarget::KeyName, false);
        harness.Step();
    };
    pressBack();
    EXPECT_EQ(engine::Engine::FindObjectOfType<dictionary::DictionarySignCanvas>(), nullptr);
    EXPECT_NE(engine::Engine::FindObjectOfType<CategoryCanvas>(), nullptr);
    pressBack();
    EXPECT_EQ(engine::Engine::FindObjectOfType<CategoryCanvas>(), nullptr);
    // Nothing open: the tab stays as it is.
    pressBack();
    EXPECT_EQ(c->CurrentView(), dictionary::DictionaryController::View::Categories);
    EXPECT_TRUE(c->GetSceneObject()->ActiveInHierarchy());
}

TEST_F(DictionarySignCanvas, LongNamesShrinkToFitTheirLabelsAndKeepClearOfTheCloseButton) {
    // Replaces the fixture's manifest before Open(), so the tab is built with the two long names
    // included.
    folder.WriteManifest(std::string(Manifest) +
                         "playgroundschool,playgroundschool,0.7,0.6,Videos/Reference/p.mp4,"
                         "Videos/Test/p.mp4,Places to Go\n"
                         "washingmachine,washingmachine,0.7,0.6,Videos/Reference/w.mp4,"
                         "Videos/Test/w.mp4,Home\n");
    auto* c = Open();
    harness.Step();
    // Every word of a label fits its width on its own, so no word breaks inside.
    auto fitsWordByWord = [](const engine::Label* label) {
        const engine::Rect box = label->GetRectTransform()->GetRect();
        std::string word;
        // The added space ends the last word too, so it is measured like the others.
        for (char ch : label->text + " ") {
            if (ch != ' ') {
                word += ch;
                continue;
            }
            if (!word.empty() &&
                engine::UiText::Measure(word, label->fontSize, label->bold).x > box.width)
                return false;
            word.clear();
        }
        // Besides the width of single words, the whole text wrapped at the box's width must fit
        // its height.
        return engine::UiText::Measure(label->text, label->fontSize, label->bold, box.width).y <=
               box.height;
    };
    int longOnes = 0;
    for (const auto& group : c->activeSignGroups)
        for (const auto& button : group->signButtons) {
            const engine::Label* label = button->signText.Get();
            EXPECT_TRUE(fitsWordByWord(label)) << label->text << " at " << label->fontSize;
            // Picks out "playgroundschool" (16 letters) and "washingmachine" (14); the longest of
            // the other signs, "thank you", has 9 characters.
            if (button->sign.size() > 12) {
                ++longOnes;
                EXPECT_LT(label->fontSize, DictionaryTemplates::ButtonFontSize) << label->text;
            }
        }
    // Makes sure both long names were really met, since the checks inside the loop would pass
    // unnoticed if they were missing.
    EXPECT_EQ(longOnes, 2);

    // The card's title shrinks too, and ends well left of the close button.
    for (const char* name : {"Playgroundschool", "Washing Machine Extraordinaire", "Cat"}) {
        auto* card = OpenCard("cat");
        // The title is overwritten by hand, and the step after it gives the card a frame to fit
        // the new text.
        card->signText->text = name;
        harness.Step();
        EXPECT_TRUE(fitsWordByWord(card->signText.Get())) << name;
        const engine::Rect title = Box(card->signText->GetTransform());
        const engine::Rect close = Box(card->contentPanel->Find("CloseButton"));
        EXPECT_GE(close.x - title.xMax(), 16) << name;
        // A short title must keep the full size: shrinking happens only where it is needed.
        if (std::string(name) == "Cat")
            EXPECT_EQ(card->signText->fontSize, DictionaryTemplates::TitleFontSize);
        else
            EXPECT_LT(card->signText->fontSize, DictionaryTemplates::TitleFontSize) << name;
        card->CloseCanvas();
    }
}

TEST(LabelFit, PicksTheLargestSizeAtWhichEveryWordFitsAndStopsAtTheSmallest) {
    const engine::Vec2 box{200, 80};
    struct Case {
        const char* text;
        int max, min;
    };
    const Case cases[] = {{"Cat", 28, 16},
                          {"Playgroundschool", 28, 16},
                          {"thank you very much indeed", 28, 16},
                          {"Supercalifragilisticexpialidocious", 28, 16}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        const int size = LabelFit::FittingSize(k.text, false, box, k.max, k.min);
        EXPECT_LE(size, k.max);
        EXPECT_GE(size, k.min);
        // Asks again with the limit one size higher. If 22 was chosen, a limit of 23 must still
        // give 22; were 23 to fit, it would be returned instead. At the maximum a larger size is
        // not allowed anyway, and at the minimum the text may not fit at all, so both ends are
        // left out.
        if (size > k.min && size < k.max)  // one size larger does not fit
            EXPECT_EQ(LabelFit::FittingSize(k.text, false, box, size + 1, 1), size);
    }
    EXPECT_EQ(LabelFit::FittingSize("Cat", false, box, 28, 16), 28);
    EXPECT_LT(LabelFit::FittingSize("Playgroundschool", false, box, 28, 16), 28);
    // Text too long for the box at any size keeps the smallest.
    EXPECT_EQ(LabelFit::FittingSize("Supercalifragilisticexpialidocious", false, box, 28, 16), 16);
}

}  // namespace
}  // namespace dictionary::test
