/*
 * Dresses one map button from the stored progress at start, then answers its presses. The start
 * compares NumLevel with the stored frontier and picks the face, the numbers left visible and the
 * stars. A press later takes the locked state from that face. A locked level, or one without a
 * level file, leads to the alert through LevelScreen; any other level gets a copy of the popup
 * template placed by the button.
 */
#include "app/shell/levels/LevelButton.h"

#include <algorithm>
#include <string>

#include "app/game/level/FileUtils.h"
#include "app/shell/levels/IAlertText.h"
#include "app/shell/levels/IScrollToLevel.h"
#include "app/shell/levels/LevelScreen.h"
#include "app/shell/levels/LevelSelectPopup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace shell {
namespace {

// Accepts an unset reference, so a button wired without some labels or stars still starts up.
void SetShown(engine::Component* component, bool shown) {
    if (component) component->GetSceneObject()->SetActive(shown);
}

void SetShown(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void LevelButton::Start() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Default();
    const int nextLevel = prefs.GetInt("next_level", 0);
    engine::Log::Info("NumLevel: " + std::to_string(NumLevel));
    engine::Log::Info("next_level: " + std::to_string(nextLevel));

    const std::string number = std::to_string(NumLevel);
    for (engine::Label* label :
         {numLevelTextBlue.Get(), numLevelTextPink.Get(), numLevelTextGray.Get()})
        if (label) label->text = number;

    // An empty store gives 0, which counts as 1, so the first level is open before any win. With 3
    // stored, levels 1 and 2 are played, 3 is current and 4 upwards are locked.
    const int current = std::max(nextLevel, 1);
    if (NumLevel == current) {
        if (buttonImage) buttonImage->sprite = currentButtonSprite;
        SetShown(numLevelTextGray.Get(), false);
        for (engine::SceneObject* star : {star1.Get(), star2.Get(), star3.Get()})
            SetShown(star, false);
    } else if (NumLevel < current) {
        if (buttonImage) buttonImage->sprite = playedButtonSprite;
        SetShown(numLevelTextPink.Get(), false);
        SetShown(numLevelTextGray.Get(), false);
        const int stars = prefs.GetInt("level_stars_" + number, 0);
        engine::Log::Info("stars: " + std::to_string(stars));
        ShowStars(stars);
    } else {
        if (buttonImage) buttonImage->sprite = lockedButtonSprite;
        SetShown(numLevelTextBlue.Get(), false);
        SetShown(numLevelTextPink.Get(), false);
        SetShown(numLevelTextGray.Get(), true);
        for (engine::SceneObject* star : {star1.Get(), star2.Get(), star3.Get()})
            SetShown(star, false);
    }
}

// Shows the earned stars; stars not earned keep the template's look. Any count other than 0, 1
// and 2 shows all three.
void LevelButton::ShowStars(int stars) {
    if (stars == 0) return;
    SetShown(star1.Get(), true);
    if (stars == 1) return;
    SetShown(star2.Get(), true);
    if (stars == 2) return;
    SetShown(star3.Get(), true);
}

// Rounds the distance up to whole wins and names the level of the last one needed. With the
// frontier at 3, level 6 needs (6 - 3 + 1) / 2 = 2 wins, so the text names 3 + 2 * 1 = 5, whose
// win moves the frontier to 7.
std::string LevelButton::LockedLevelText(int level, int frontier) {
    const int current = std::max(frontier, 1);
    if (level <= current) return {};
    // Each win of the frontier moves it by two: after k wins it stands at current + 2k.
    const int wins = (level - current + 1) / 2;
    return "Finish level " + std::to_string(current + 2 * (wins - 1)) + " to unlock this one.";
}

void LevelButton::OnButtonPressed() {
    // Runs before the locked check, so a press on a locked button brings it into view too.
    if (engine::SceneObject* scrollView = engine::SceneObject::Find("ScrollView"))
        if (auto* scroll = scrollView->GetComponent<IScrollToLevel>())
            scroll->ScrollToLevelNumber(NumLevel);

    engine::SceneObject* screenObject = engine::SceneObject::Find("LevelScreen");
    LevelScreen* screen = screenObject ? screenObject->GetComponent<LevelScreen>() : nullptr;

    // A locked face is set only by the set-up and nothing else changes it. Two unset faces (no
    // sprites at all) must not read as locked.
    if (buttonImage && lockedButtonSprite && buttonImage->sprite == lockedButtonSprite) {
        // The frontier is read again here, while the face dates from the start. An empty text
        // opens no alert, and the press still ends here.
        const int frontier = engine::PreferenceStore::Default().GetInt("next_level", 0);
        std::string text = LockedLevelText(NumLevel, frontier);
        if (screen && !text.empty())
            screen->OpenPopup<IAlertText>(
                AlertPopupPath, [text = std::move(text)](IAlertText* a) { a->SetText(text); });
        return;
    }
    if (!screen) return;

    if (!game::FileUtils::FileExists(game::FileUtils::LevelPath(NumLevel))) {
        screen->OpenPopup<IAlertText>(AlertPopupPath,
                                      [](IAlertText* alert) { alert->SetText(MissingLevelText); });
        return;
    }
    if (!levelPopupPrefab) return;

    engine::Transform* buttonTransform = GetTransform();
    // The copy becomes a sibling of the button, so the button's local position also holds in the
    // copy's own parent space.
    engine::SceneObject* copy =
        engine::Engine::Instantiate(*levelPopupPrefab, buttonTransform->Parent());
    auto* buttonRect = dynamic_cast<engine::RectTransform*>(buttonTransform);
    auto* popupRect = dynamic_cast<engine::RectTransform*>(copy->GetTransform());
    const engine::Vec3 local = buttonTransform->LocalPosition();
    // Between two rects the popup keeps x at 0 and takes only its height from the button: a button
    // at local y -410 puts it at -860.
    if (buttonRect && popupRect)
        copy->GetTransform()->SetLocalPosition({0, local.y - PopupOffsetY, 0});
    else
        copy->GetTransform()->SetLocalPosition(local);

    if (auto* popup = copy->GetComponent<LevelSelectPopup>()) popup->Show(buttonRect, NumLevel);
}

}  // namespace shell
