/*
 * Moves a page index through the clip, player and dot lists, stopping the player of the page it
 * leaves and starting that of the page it enters. The clip list alone decides the number of pages.
 * Dots are toggled and never set, so the first one has to start in its selected look, and every
 * move must swap exactly the dot left and the dot entered.
 */
#include "app/shell/onboarding/HowToPlayController.h"

#include "app/game/common/AnimatedButton.h"
#include "app/game/common/SpriteSwapper.h"
#include "app/shell/flow/SceneFlow.h"
#include "app/shell/flow/SceneNames.h"
#include "engine/core/SceneObject.h"
#include "engine/media/VideoPlayer.h"
#include "engine/storage/PreferenceStore.h"

namespace shell {

void HowToPlayController::Start() {
    PlayPage(currentVid);
    SetContinueInteractable(false);
}

void HowToPlayController::ProgressVideo() {
    // With three pages the index runs 0, 1, 2, and the step to 3 continues instead of playing. At
    // 3 a further call changes nothing.
    if (currentVid < PageCount()) {
        SwapDot(currentVid);
        StopPage(currentVid);
        ++currentVid;
        if (currentVid < PageCount()) {
            PlayPage(currentVid);
            SwapDot(currentVid);
        } else {
            OnContinueButtonPressed();
        }
    }
    // Tested after the step, so it fires on arrival: with three pages, at index 2.
    if (PageCount() == currentVid + 1) {
        if (engine::SceneObject* skip = skipButton.Get()) skip->SetActive(false);
        SetContinueInteractable(true);
    }
}

void HowToPlayController::RegressVideo() {
    if (currentVid > 0) {
        // Coming back from past the end, index 3 of three, these two calls fall outside the lists
        // and do nothing; page 2 then plays and its dot is lit again.
        SwapDot(currentVid);
        StopPage(currentVid);
        --currentVid;
        PlayPage(currentVid);
        SwapDot(currentVid);
    }
    if (engine::SceneObject* skip = skipButton.Get()) skip->SetActive(true);
}

// Repeats single steps so that each dot on the way is toggled correctly. It stops one short of the
// end, so it never triggers the continue action, and an empty clip list ends it at once.
void HowToPlayController::SkipToLastVideo() {
    while (currentVid + 1 < PageCount()) ProgressVideo();
}

void HowToPlayController::OnContinueButtonPressed() {
    // Stored before the load is requested, so the level is in place when the next scene starts.
    engine::PreferenceStore::Default().SetInt(LastSelectedLevelKey, level);
    SceneFlow::Load(SceneNames::LevelPractice, SceneLoadWay::LeftWipe);
}

// The lists are the scene's to keep aligned; an index outside one of them is skipped rather
// than read.
void HowToPlayController::PlayPage(int page) {
    if (page < 0 || page >= PageCount() || page >= static_cast<int>(videos.size())) return;
    if (engine::VideoPlayer* player = videos[page].Get()) {
        player->clip = clips[page];
        player->Play();
    }
}

void HowToPlayController::StopPage(int page) {
    if (page < 0 || page >= static_cast<int>(videos.size())) return;
    if (engine::VideoPlayer* player = videos[page].Get()) player->Stop();
}

void HowToPlayController::SwapDot(int page) {
    if (page < 0 || page >= static_cast<int>(dots.size())) return;
    if (engine::SceneObject* dot = dots[page].Get())
        if (auto* swapper = dot->GetComponent<game::SpriteSwapper>()) swapper->SwapSprite();
}

void HowToPlayController::SetContinueInteractable(bool interactable) {
    if (engine::SceneObject* button = continueButton.Get())
        if (auto* animated = button->GetComponent<game::AnimatedButton>())
            animated->Interactable = interactable;
}

}  // namespace shell
