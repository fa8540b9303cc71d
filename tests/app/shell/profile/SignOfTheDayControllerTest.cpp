// The sign of the day's button opens the dictionary's real sign card for the stored sign, at the
// root of the active scene and above everything else; the card works there as in the dictionary.
#include <gtest/gtest.h>

#include <string>

#include "app/dictionary/views/DictionarySignCanvas.h"
#include "app/shell/profile/SignOfTheDayController.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "tests/app/shell/profile/ProfileFixture.h"

namespace shell::test {
namespace {

class SignOfTheDayTest : public ProfileFixture {
protected:
    // Opens the panel, then presses its watch button.
    dictionary::DictionarySignCanvas* OpenCard() {
        Click("ProfileButton");
        h.StepSeconds(0.4);
        Click("WatchButton");
        h.Step();
        return engine::Engine::FindObjectOfType<dictionary::DictionarySignCanvas>();
    }
};

TEST_F(SignOfTheDayTest, WatchOpensTheCardOfTheStoredSignAboveEverything) {
    h.Prefs().SetString(ProfileController::SignOfTheDayKey, "cat");
    h.Prefs().SetString(ProfileController::SignOfTheDayDateKey, "2026-03-02");
    h.Prefs().SetString("FavoriteSigns", "dog,cat");
    Open();
    dictionary::DictionarySignCanvas* card = OpenCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->sign, "cat");
    EXPECT_EQ(card->signText->text, "Cat");
    EXPECT_TRUE(card->saveCheck->ActiveSelf()) << "a favourite shows its check mark";
    EXPECT_EQ(card->GetComponent<engine::Canvas>()->sortingOrder,
              SignOfTheDayController::CardSortingOrder);
    EXPECT_EQ(card->GetSceneObject()->ParentObject(), nullptr);
    EXPECT_EQ(card->GetSceneObject()->GetScene(), h.GetEngine().Scenes().GetActiveScene());

    // Removing it from the favourites with no dictionary loaded changes only the stored text.
    card->SaveToFavorites();
    EXPECT_EQ(h.Prefs().GetString("FavoriteSigns"), "dog");
    card->CloseCanvas();
    h.Step();
    EXPECT_EQ(engine::Engine::FindObjectOfType<dictionary::DictionarySignCanvas>(), nullptr);
}

TEST_F(SignOfTheDayTest, WithoutAStoredSignTheCardOpensEmpty) {
    Open("Words/Missing");
    dictionary::DictionarySignCanvas* card = OpenCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->sign, "");
    EXPECT_EQ(card->signText->text, "");
}

TEST_F(SignOfTheDayTest, WithoutACardTemplateNothingOpens) {
    Open();
    auto* controller = engine::Engine::FindObjectOfType<SignOfTheDayController>();
    ASSERT_NE(controller, nullptr);
    controller->signPrefab = nullptr;
    EXPECT_EQ(controller->SpawnPrefab(), nullptr);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning,
                                  "The sign of the day has no sign card to open"));
}

}  // namespace
}  // namespace shell::test
