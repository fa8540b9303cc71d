#pragma once
// AnimatorController: the data an Animator plays — named states with a length, a default state,
// transitions fired by triggers (from one state or from any state) and transitions taken when a
// state has played to its exit time. A state may carry scale and alpha curves so that presses,
// pops and popups show. Built in code by template builders and shared by every copy (hold it in a
// shared pointer; do not change it once animators use it).
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace engine {

struct AnimatorState {
    std::string name;
    float length = 1;   // seconds at speed 1
    bool loop = false;  // the curves repeat; normalized time keeps counting up either way
    float speed = 1;
    AnimationCurve scale;  // multiplies the object's rest scale (the scale it had when created)
    AnimationCurve alpha;  // alpha of the first fadeable on the object or below it
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::string trigger;  // empty: taken at the exit time instead
    float exitTime = 1;   // normalized time of `from` at which an exit transition is taken
};

class AnimatorController {
public:
    // Adds a state (one of the same name is replaced). The first state is the default one.
    AnimatorController& AddState(AnimatorState state);
    AnimatorController& AddState(std::string name, float length, bool loop = false,
                                 AnimationCurve scale = {}, AnimationCurve alpha = {});
    AnimatorController& SetDefaultState(std::string name);
    // Trigger transitions are checked in order of adding, those from any state first.
    AnimatorController& AddTrigger(std::string from, std::string trigger, std::string to);
    AnimatorController& AddAnyStateTrigger(std::string trigger, std::string to);
    AnimatorController& AddExitTransition(std::string from, std::string to, float exitTime = 1);

    // Index of a state by name, or -1.
    [[nodiscard]] int FindState(std::string_view name) const;
    // Index of the default state, or -1 when there are no states.
    [[nodiscard]] int DefaultState() const;
    [[nodiscard]] const std::vector<AnimatorState>& States() const { return states_; }
    [[nodiscard]] const std::vector<AnimatorTransition>& Transitions() const {
        return transitions_;
    }

private:
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
};

}  // namespace engine
