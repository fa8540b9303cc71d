/*
 * Drives the map's tour as a small state machine on `step`: ProgressTutorial shows the state for
 * the current number and then counts up, so `step` names the next state, not the visible one.
 * Start reads the stored flag to choose between hiding the object and scrolling the map up, and
 * CloseTutorial writes that flag. References are resolved on use.
 */
#include "app/shell/onboarding/LevelSelectTutorialController.h"

#include <string>

#include "app/game/common/SpriteSwapper.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace shell {

void LevelSelectTutorialController::Start() {
    // A key that was never stored reads as 0 and counts as a first visit. Start does not write it.
    const int firstTime = engine::PreferenceStore::Default().GetInt(FirstTimeKey, 0);
    if (firstTime != 0)
        GetSceneObject()->SetActive(false);
    else
        ScrollMapToTop();
    engine::Log::Info("FirstTime: " + std::to_string(firstTime));
}

// Cases 0 to 2 each set the text, both level highlights and the dots, so these come out right
// whichever step was shown before, as after a jump through SetProgress.
void LevelSelectTutorialController::ProgressTutorial() {
    engine::Canvas* canvas = achievments.Get();
    switch (step) {
        case 0:
            if (canvas) canvas->sortingOrder = AchievementsBelowOverlay;
            SetActive(achievmentsText, false);
            SetActive(regularLevel, true);
            SetActive(aiLevel, false);
            SetDots(true, false, false);
            break;
        case 1:
            SetActive(achievmentsText, false);
            SetActive(regularLevel, false);
            SetActive(aiLevel, true);
            SetDots(false, true, false);
            break;
        case 2:
            if (canvas) canvas->sortingOrder = AchievementsAboveOverlay;
            SetActive(achievmentsText, true);
            SetActive(regularLevel, false);
            SetActive(aiLevel, false);
            SetDots(false, false, true);
            break;
        default:
            CloseTutorial();
            break;
    }
    // Runs after closing too: a call with `step` 3 closes the tour and leaves 4, so a further call
    // closes it again.
    ++step;
}

void LevelSelectTutorialController::SetProgress(int progress) {
    step = progress;
    ProgressTutorial();
}

void LevelSelectTutorialController::CloseTutorial() {
    engine::PreferenceStore::Default().SetInt(FirstTimeKey, 1);
    GetSceneObject()->SetActive(false);
}

void LevelSelectTutorialController::ResetTutorial() {
    ScrollMapToTop();
    // Step 0 is laid out by hand below, so the next ProgressTutorial call has to show step 1.
    step = 1;
    if (engine::Canvas* canvas = achievments.Get()) canvas->sortingOrder = AchievementsBelowOverlay;
    SetActive(achievmentsText, false);
    SetActive(skipBox, false);
    SetActive(regularLevel, true);
    SetActive(aiLevel, false);
    SetActive(continueButton, true);
    // The first dot is used only to reach the parent object that holds it.
    if (!swapperList.empty())
        if (game::SpriteSwapper* first = swapperList.front().Get())
            if (engine::Transform* parent = first->GetTransform()->Parent())
                parent->GetSceneObject()->SetActive(true);
    SetActive(skipButton, false);
}

void LevelSelectTutorialController::SetDots(bool first, bool second, bool third) {
    const bool lit[] = {first, second, third};
    // Through the dot's image itself: a dot that has never been shown has not woken, and its
    // swapper has not found its image yet.
    for (size_t i = 0; i < 3 && i < swapperList.size(); ++i)
        if (game::SpriteSwapper* dot = swapperList[i].Get())
            if (auto* image = dot->GetComponent<engine::Image>())
                image->sprite = lit[i] ? dot->enabledSprite : dot->disabledSprite;
}

void LevelSelectTutorialController::ScrollMapToTop() {
    if (engine::ScrollRect* scroll = levelScroll.Get()) scroll->SetVerticalNormalizedPosition(1);
}

void LevelSelectTutorialController::SetActive(const engine::Ref<engine::SceneObject>& object,
                                              bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

}  // namespace shell
