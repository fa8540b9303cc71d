/*
 * Runs one scene change at a time as a coroutine on a persistent object. LoadScene accepts a
 * request and starts Run, which drives the overlay from uncovered to covered, loads the scene, and
 * uncovers again. `phase_` doubles as the lock: anything but Idle makes LoadScene turn requests
 * away, so each way out of a transition must set it back.
 */
#include "app/shell/flow/SceneTransitionService.h"

#include <memory>

#include "app/shell/flow/TransitionOverlay.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace shell {

engine::Ref<SceneTransitionService> SceneTransitionService::instance_;

SceneTransitionService::SceneTransitionService() {
    leftWipe.name = "leftWipe";
    leftWipe.style = TransitionStyle::Wipe;
    leftWipe.coverSeconds = 0.35f;
    leftWipe.revealSeconds = 0.35f;
    leftWipe.color = engine::Color::FromRGBA8(0x1B, 0x2A, 0x5C);

    bubbles.name = "bubbles";
    bubbles.style = TransitionStyle::Bubbles;
    bubbles.coverSeconds = 0.6f;
    bubbles.revealSeconds = 0.6f;
    bubbles.color = engine::Color::FromRGBA8(0x3A, 0x8D, 0xDE);
    // Stores the seed explicitly, so HasProperty is true for it from the start.
    bubbles.material->SetFloat(TransitionEffect::SeedProperty, 0);
}

SceneTransitionService& SceneTransitionService::Instance() {
    // An empty reference leads to a new service, which starts out with the constructor's effects.
    if (SceneTransitionService* service = instance_.Get()) return *service;
    auto& engine = engine::Engine::Current();
    engine::SceneObject* object = engine::SceneObject::Create("SceneTransitionService");
    engine.Scenes().DontDestroyOnLoad(object);
    auto* service = object->AddComponent<SceneTransitionService>();
    instance_ = service;
    return *service;
}

bool SceneTransitionService::LoadScene(std::string_view sceneName, const TransitionEffect& effect) {
    if (IsTransitioning()) {
        engine::Log::Info("[SceneTransition] A transition to '" + target_ +
                          "' is running; the load of '" + std::string(sceneName) +
                          "' was dropped.");
        return false;
    }
    auto& scenes = engine::Engine::Current().Scenes();
    if (!scenes.IsRegistered(sceneName)) {
        // The scene manager logs its own error; covering the screen for a scene that can never
        // load would leave it covered and every later request dropped.
        scenes.LoadScene(sceneName);
        return false;
    }
    engine::Log::Info("[SceneTransition] Loading '" + std::string(sceneName) + "' behind " +
                      effect.name + ".");
    target_ = std::string(sceneName);
    // Set before the routine starts, so a second request in the same frame is already dropped.
    phase_ = Phase::Covering;
    StartRoutine(Run(target_, effect));
    return true;
}

// Both parameters are taken by value because the coroutine outlives the call to LoadScene, and
// `target_` may be cleared while it is suspended.
engine::Routine SceneTransitionService::Run(std::string sceneName, TransitionEffect effect) {
    TransitionOverlay& overlay = EnsureOverlay();
    // Tested again after each wait, since the overlay may be gone by then; the scene load goes on
    // without it.
    engine::Ref<TransitionOverlay> overlayRef(&overlay);
    overlay.Show(effect);

    float progress = 0;
    while (progress < 1) {
        co_await engine::NextFrame();
        // With 0.35 s and frames of 0.1 s, progress runs 0.29, 0.57, 0.86, 1.14 and the cover ends
        // on the fourth frame; the overlay clamps the excess. A duration of 0 takes one frame and
        // avoids the division.
        progress += effect.coverSeconds > 0
                        ? engine::Time::UnscaledDeltaTime() / effect.coverSeconds
                        : 1.0f;
        if (overlayRef) overlayRef->SetProgress(progress, false);
    }

    // The full cover is drawn before the old scenes go.
    phase_ = Phase::Loading;
    co_await engine::EndOfFrame();
    auto load =
        engine::Engine::Current().Scenes().LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
    while (!load->IsDone()) co_await engine::NextFrame();
    // One frame behind the cover lets the new scene's components start.
    co_await engine::NextFrame();

    phase_ = Phase::Revealing;
    while (progress > 0) {
        co_await engine::NextFrame();
        progress -= effect.revealSeconds > 0
                        ? engine::Time::UnscaledDeltaTime() / effect.revealSeconds
                        : 1.0f;
        if (overlayRef) overlayRef->SetProgress(progress, true);
    }
    if (overlayRef) overlayRef->Hide();
    phase_ = Phase::Idle;
    target_.clear();
}

// Restores the idle state that Run otherwise sets at its end. If `phase_` kept its value with no
// routine left to reset it, LoadScene would drop each later request.
void SceneTransitionService::OnDisable() {
    if (TransitionOverlay* overlay = overlay_.Get()) overlay->Hide();
    phase_ = Phase::Idle;
    target_.clear();
}

TransitionOverlay& SceneTransitionService::EnsureOverlay() {
    // Parented to the service's own object, so the overlay stays through the single-mode load it
    // has to hide.
    if (!overlay_) overlay_ = TransitionOverlay::Create(GetTransform());
    return *overlay_.Get();
}

}  // namespace shell
