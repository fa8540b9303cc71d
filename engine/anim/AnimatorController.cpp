/*
 * Builds the lists of states and transitions through chained calls and resolves state names to
 * indices. Transitions hold names, not indices, so they can be added before the states they refer
 * to.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

AnimatorController& AnimatorController::AddState(AnimatorState state) {
    if (int i = FindState(state.name); i >= 0) {
        // Replacing in place keeps the state's index and its position in the list.
        states_[size_t(i)] = std::move(state);
        return *this;
    }
    // Copies the name before the state is moved from. A default already named through
    // SetDefaultState is kept.
    if (states_.empty() && defaultState_.empty()) defaultState_ = state.name;
    states_.push_back(std::move(state));
    return *this;
}

AnimatorController& AnimatorController::AddState(std::string name, float length, bool loop,
                                                 AnimationCurve scale, AnimationCurve alpha) {
    AnimatorState state;
    state.name = std::move(name);
    state.length = length;
    state.loop = loop;
    state.scale = std::move(scale);
    state.alpha = std::move(alpha);
    return AddState(std::move(state));
}

AnimatorController& AnimatorController::SetDefaultState(std::string name) {
    defaultState_ = std::move(name);
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string from, std::string trigger,
                                                   std::string to) {
    // The values follow the member order of AnimatorTransition (from, to, trigger, exitTime), not
    // the parameter order.
    transitions_.push_back({std::move(from), std::move(to), std::move(trigger), 1});
    return *this;
}

AnimatorController& AnimatorController::AddAnyStateTrigger(std::string trigger, std::string to) {
    return AddTrigger("", std::move(trigger), std::move(to));
}

AnimatorController& AnimatorController::AddExitTransition(std::string from, std::string to,
                                                          float exitTime) {
    transitions_.push_back({std::move(from), std::move(to), "", exitTime});
    return *this;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return int(i);
    return -1;
}

int AnimatorController::DefaultState() const {
    if (states_.empty()) return -1;
    int i = FindState(defaultState_);
    // A default name that matches no state falls back to the first one.
    return i >= 0 ? i : 0;
}

}  // namespace engine
