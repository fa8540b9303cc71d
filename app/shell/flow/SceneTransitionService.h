#pragma once
// SceneTransitionService: the one process-wide service that changes scenes behind a transition
// effect. Reached from any scene through Instance(); it lives in the persistent scene, so no scene
// load removes it, and its effects keep their material values ("_Seed") between transitions.
//
// LoadScene covers the screen with the effect, loads the named scene in single mode in the
// background (every loaded scene is replaced, additive tab scenes included), lets the new scene
// start behind the cover, then uncovers the screen. While a transition runs every further request
// is dropped, not queued. The effect runs on real time, so a paused game still changes scene.
#include <string>
#include <string_view>

#include "app/shell/flow/TransitionEffect.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace shell {

class TransitionOverlay;

class SceneTransitionService : public engine::Component {
public:
    enum class Phase {
        Idle,       // nothing runs; a request starts a transition
        Covering,   // the effect covers the old scene
        Loading,    // the screen is covered while the scene loads and starts
        Revealing,  // the effect uncovers the new scene
    };

    // The ordinary navigation wipe.
    TransitionEffect leftWipe;
    // Bubbles placed by the material's "_Seed"; used into "Onboarding" and into "GameScreen".
    TransitionEffect bubbles;

    SceneTransitionService();

    // The service of the running engine, made on first use.
    static SceneTransitionService& Instance();

    // Starts a transition to `sceneName` behind `effect`. Returns false, changing nothing, when a
    // transition is already running (the request is dropped) or when no scene of that name exists
    // (the scene manager reports it).
    bool LoadScene(std::string_view sceneName, const TransitionEffect& effect);

    [[nodiscard]] Phase CurrentPhase() const { return phase_; }
    [[nodiscard]] bool IsTransitioning() const { return phase_ != Phase::Idle; }
    // The scene of the running transition; empty when idle.
    [[nodiscard]] const std::string& TargetScene() const { return target_; }
    // The overlay that draws the effects; null until the first transition.
    [[nodiscard]] TransitionOverlay* Overlay() const { return overlay_.Get(); }

protected:
    // A service switched off mid-transition ends it uncovered, ready for the next request.
    void OnDisable() override;

private:
    engine::Routine Run(std::string sceneName, TransitionEffect effect);
    TransitionOverlay& EnsureOverlay();

    static engine::Ref<SceneTransitionService> instance_;
    engine::Ref<TransitionOverlay> overlay_;
    Phase phase_ = Phase::Idle;
    std::string target_;
};

}  // namespace shell
