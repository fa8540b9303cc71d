#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/dictionary/views/CategoryCanvas.h"
#include "app/dictionary/views/DictionarySignCanvas.h"
#include "app/dictionary/views/FavoritesText.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "tests/app/dictionary_views/DictionaryFixture.h"

namespace dictionary::test {
namespace {

class DictionarySignCanvas : public DictionaryFixture {
protected:
    // A card made from its template at the top level and initialised, as the profile opens it.
    dictionary::DictionarySignCanvas* OpenCard(const std::string& sign) {
        auto tmpl = Engine().Templates().Find(DictionaryTemplates::SignCanvasPath);
        engine::SceneObject* object = engine::Engine::Instantiate(*tmpl);
        auto* card = object->GetComponent<dictionary::DictionarySignCanvas>();
        card->Initialize(sign);
        return card;
    }
    [[nodiscard]] std::optional<std::string> Stored() {
        if (!harness.Prefs().HasKey(FavoritesText::Key)) return std::nullopt;
        return harness.Prefs().GetString(FavoritesText::Key);
    }
    static bool Checked(const dictionary::DictionarySignCanvas* card) {
        return card->saveCheck->ActiveSelf();
    }
};

TEST_F(DictionarySignCanvas, SaveTogglesTheSignInTheStoredText) {
    struct Case {
        const char* name;
        std::optional<std::string> before;
        const char* sign;
        bool checkedAtOpen;
        std::optional<std::string> after;
        const char* logged;
        bool checkedWhenReopened;
    };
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness.Prefs().DeleteAll();
        if (c.before) harness.Prefs().SetString(FavoritesText::Key, *c.before);
        harness.Logs().Clear();
        auto* card = OpenCard(c.sign);
        EXPECT_EQ(Checked(card), c.checkedAtOpen);
        card->SaveToFavorites();
        EXPECT_EQ(Stored(), c.after);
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
    stale->SaveToFavorites();
    EXPECT_EQ(Stored(), "dog");
    EXPECT_FALSE(Checked(stale));

    // Removing with no stored key at all stores nothing.
    harness.Prefs().DeleteAll();
    auto* card = OpenCard("cat");
    card->saveCheck->SetActive(true);
    card->SaveToFavorites();
    EXPECT_EQ(Stored(), std::nullopt);
    EXPECT_FALSE(Checked(card));
}

TEST_F(DictionarySignCanvas, OpensWithTheDisplayNameAndPlaysTheReferenceClip) {
    auto* card = OpenCard("cat");
    EXPECT_EQ(card->signText->text, "Cat");
    ASSERT_NE(card->vp->clip, nullptr);
    EXPECT_EQ(card->vp->clip->Name(), "cat");
    EXPECT_TRUE(card->vp->IsPlaying());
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
    SignButton* cat = c->activeSignGroups[1]->signButtons[0];
    cat->OpenSignDetail();
    EXPECT_TRUE(harness.Logs().Contains("Opening details for sign: cat"));
    auto* card = engine::Engine::FindObjectOfType<dictionary::DictionarySignCanvas>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->sign, "cat");
    EXPECT_EQ(card->GetSceneObject()->GetScene(), DictionaryScene());
    EXPECT_EQ(card->GetTransform()->Parent(), nullptr);

    card->SaveToFavorites();
    harness.Step();
    EXPECT_EQ(ShownSigns(c->savedPanel), Texts{"cat"});
    EXPECT_TRUE(c->savedPanel->GetSceneObject()->ActiveSelf());
    card->SaveToFavorites();
    harness.Step();
    EXPECT_TRUE(ShownSigns(c->savedPanel).empty());

    card->CloseCanvas();
    harness.Step();
    EXPECT_EQ(engine::Engine::FindObjectOfType<dictionary::DictionarySignCanvas>(), nullptr);
}

TEST_F(DictionarySignCanvas, WithoutTheDictionaryOnlyTheStoreChanges) {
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
    c->categorySignGroups[0]->OpenSignDetail();
    c->activeSignGroups[0]->signButtons[0]->OpenSignDetail();
    engine::Ref<CategoryCanvas> panel = engine::Engine::FindObjectOfType<CategoryCanvas>();
    engine::Ref<dictionary::DictionarySignCanvas> card =
        engine::Engine::FindObjectOfType<dictionary::DictionarySignCanvas>();
    ASSERT_TRUE(panel && card);
    // The card draws above the panel, and both above the tab.
    EXPECT_GT(card->GetComponent<engine::Canvas>()->sortingOrder,
              panel->GetComponent<engine::Canvas>()->sortingOrder);
    EXPECT_GT(panel->GetComponent<engine::Canvas>()->sortingOrder, 0);

    auto unload = Engine().Scenes().UnloadSceneAsync("Dictionary");
    ASSERT_TRUE(harness.StepUntil([&] { return unload->IsDone(); }));
    EXPECT_FALSE(panel);
    EXPECT_FALSE(card);
    EXPECT_NE(Engine().Scenes().GetSceneByName("MainMenu"), nullptr);
}

}  // namespace
}  // namespace dictionary::test
