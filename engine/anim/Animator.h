#pragma once
// Animator: plays an AnimatorController on its object. Each frame, after Update and the routines
// and tweens (in LateUpdate, so a trigger set anywhere earlier in the frame is seen in that frame),
// it takes at most one trigger transition (those from any state first), advances the current
// state's time by the frame's time × speed, takes exit-time transitions (carrying the time past
// the exit into the next state), and applies the state's scale and alpha curves.
// A trigger stays set until a transition uses it or it is reset. Disabling the animator clears its
// triggers; enabling it again starts over in the default state. Only layer 0 exists.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Fadeable.h"
#include "engine/core/Math.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;          // empty when there is no controller or no such layer
    float normalizedTime = 0;  // 1 when the state has played once; keeps counting up after
    float length = 0;          // seconds
    [[nodiscard]] bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;
    bool unscaledTime = false;  // advance with real time (runs while the time scale is 0)

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    [[nodiscard]] bool IsTriggerSet(std::string_view name) const;
    // Switches to a state at once, at a normalized time; an unknown state logs a warning.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    [[nodiscard]] AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    [[nodiscard]] bool HasState(std::string_view state) const;

    // Advances by `seconds` as a frame does (tests and editors step animators by hand with it).
    void Advance(float seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    [[nodiscard]] const AnimatorState* Current() const;
    // Binds to the controller when it was set or replaced: the default state from time 0.
    void Bind();
    void Enter(int state, float seconds);
    bool TakeTriggerTransition();
    void ApplyCurves();
    IFadeable* FindFadeable();

    const AnimatorController* bound_ = nullptr;
    int state_ = -1;
    float time_ = 0;  // seconds into the current state
    std::vector<std::string> triggers_;
    bool restart_ = false;  // set when disabled: the next enable starts over
    Vec3 restScale_{1, 1, 1};
    Ref<Component> fadeable_;
    bool fadeableSearched_ = false;
    float restAlpha_ = 1;
};

}  // namespace engine
