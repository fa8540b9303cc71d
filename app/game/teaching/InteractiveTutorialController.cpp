/*
 * Walks one cursor, step, through a list of panels and a caption list that runs one entry behind
 * it. Start must run first: it reads the level number, whose parity picks the lists and steers the
 * later branches, and it either closes the overlay or locks input. The moves then switch off what
 * the old step showed before switching on the new one. Moving on from the last step and skipping
 * both record completion and close.
 */
#include "app/game/teaching/InteractiveTutorialController.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "app/game/teaching/StoredLevel.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/CanvasGroup.h"

namespace game {
namespace {

// Callers compute indices without checking them, so an index outside the list gives null and the
// caller does nothing.
engine::SceneObject* At(const InteractiveTutorialController::ObjectList& list, int i) {
    if (i < 0 || static_cast<size_t>(i) >= list.size()) return nullptr;
    return list[static_cast<size_t>(i)].Get();
}

void SetActiveAt(const InteractiveTutorialController::ObjectList& list, int i, bool active) {
    if (engine::SceneObject* o = At(list, i)) o->SetActive(active);
}

void SetActive(const engine::Ref<engine::SceneObject>& ref, bool active) {
    if (engine::SceneObject* o = ref.Get()) o->SetActive(active);
}

// An absent key reads 0 and so counts as not completed.
bool ReadsOne(const char* key) {
    return engine::PreferenceStore::Default().GetInt(key, 0) == 1;
}

}  // namespace

std::string InteractiveTutorialController::TextForm(const engine::SceneObject* object) {
    if (!object) return "null";
    const char* mangled = typeid(*object).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so free is its deleter; on failure the mangled
    // name is printed.
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return object->Name() + " (" + (status == 0 && readable ? readable.get() : mangled) + ")";
}

void InteractiveTutorialController::Start() {
    levelNumber = StoredLevel::Number();
    if (IsOdd()) {
        steps = zanthSteps;
        texts = zanthText;
    } else {
        steps = zanthAISteps;
        texts = zanthAIText;
    }
    // Each parity looks only at its own key: with the regular key at 1, level 3 closes at once,
    // while level 4 depends on the signing key.
    const bool regularDone = ReadsOne(RegularTutorialCompletedKey) && IsOdd() && levelNumber != 1;
    const bool signingDone = ReadsOne(AITutorialCompletedKey) && IsEven() && levelNumber != 2;
    if (regularDone || signingDone) {
        if (IGameScreen* screen = gameScreen.Get()) screen->UnlockInput();
        GetSceneObject()->SetActive(false);
        return;
    }
    if (IGameScreen* screen = gameScreen.Get()) screen->LockInput();
    SetActiveAt(steps, 0, true);
}

void InteractiveTutorialController::ProgressTutorial() {
    const int s = step;
    const int count = static_cast<int>(steps.size());
    // With five steps, s = 4 ends the tutorial; an empty list gives -1 here, so the first call
    // ends it.
    if (s >= count - 1) {
        MarkCompleted();
        Close();
        return;
    }
    // The faded panel stays active, so arriving at step 1 must raise its alpha again.
    if (IsEven() && s == 1) {
        SetStepOneAlpha(0);
    } else {
        SetActiveAt(steps, s, false);
    }
    const int t = s + 1;
    step = t;
    SetActiveAt(steps, t, true);
    if (IsEven() && t == 1) SetStepOneAlpha(1);
    // Going from step 1 to 2 hides texts[0] and shows texts[1].
    if (t > 1) SetActiveAt(texts, t - 2, false);
    if (t > 0 && t < count - 1) {
        SetActiveAt(texts, t - 1, true);
        SetActive(arrowButtons, true);
    }
    if (t >= count - 1) SetActive(arrowButtons, false);
}

void InteractiveTutorialController::PreviousTutorial() {
    const int s = step;
    if (s <= 0) return;
    if (IsEven() && s == 1) SetStepOneAlpha(0);
    SetActiveAt(steps, s, false);
    // From the last of five steps with three captions this asks for texts[3]: nothing is hidden
    // and the log says "null".
    SetActiveAt(texts, s - 1, false);
    engine::Log::Info(StepLog + std::to_string(s));
    engine::Log::Info(TextLog + TextForm(At(texts, s - 1)));
    step = s - 1;
    SetActiveAt(steps, s - 1, true);
    if (IsEven() && s - 1 == 1) SetStepOneAlpha(1);
    if (s - 1 > 0) SetActiveAt(texts, s - 2, true);
    SetActive(arrowButtons, s - 1 > 0);
}

void InteractiveTutorialController::SkipTutorial() {
    MarkCompleted();
    Close();
}

void InteractiveTutorialController::ResetTutorial() {
    // The overlay comes back with only its first step, so the lock below always has the overlay
    // that releases it.
    GetSceneObject()->SetActive(true);
    // Clears every later panel, whatever the current step, because a faded step 1 may still be
    // active behind it.
    for (int i = 1; i < static_cast<int>(steps.size()); ++i) SetActiveAt(steps, i, false);
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) SetActiveAt(texts, i, false);
    SetActive(arrowButtons, false);
    if (IsEven()) SetStepOneAlpha(0);
    step = 0;
    SetActiveAt(steps, 0, true);
    if (IGameScreen* screen = gameScreen.Get()) screen->LockInput();
}

void InteractiveTutorialController::MarkCompleted() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Default();
    if (prefs.GetInt(RegularTutorialCompletedKey, 0) == 0 && IsOdd())
        prefs.SetInt(RegularTutorialCompletedKey, 1);
    if (prefs.GetInt(AITutorialCompletedKey, 0) == 0 && IsEven())
        prefs.SetInt(AITutorialCompletedKey, 1);
}

// Leaves step unchanged; ResetTutorial is what rewinds it.
void InteractiveTutorialController::Close() {
    if (IGameScreen* screen = gameScreen.Get()) screen->UnlockInput();
    GetSceneObject()->SetActive(false);
}

void InteractiveTutorialController::SetStepOneAlpha(float alpha) {
    if (engine::SceneObject* panel = At(steps, 1))
        if (auto* group = panel->GetComponent<engine::CanvasGroup>()) group->SetAlpha(alpha);
}

}  // namespace game
