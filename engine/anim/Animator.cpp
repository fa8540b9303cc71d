/*
 * Runs a state machine over the controller's states and writes the resulting scale and alpha to
 * the object. Play, the first binding and both kinds of transition switch state through Enter,
 * which also puts back rest values. state_ is an index into the bound controller's list, so it has
 * meaning only while bound_ equals controller; Current checks this for the other methods.
 * LateUpdate merely picks the clock and leaves the frame's work to Advance.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void Animator::Awake() {
    // Curves multiply this saved scale rather than the current one, so their effect does not
    // compound from frame to frame.
    restScale_ = GetTransform()->LocalScale();
}

void Animator::OnEnable() {
    // Only a disable sets restart_, so the first enable keeps a state already chosen with Play.
    if (!restart_) return;
    restart_ = false;
    bound_ = nullptr;  // the next frame starts over in the default state
}

void Animator::OnDisable() {
    triggers_.clear();
    restart_ = true;
}

void Animator::LateUpdate() {
    Advance(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

const AnimatorState* Animator::Current() const {
    // After the controller is swapped, state_ still indexes the old list until Bind runs;
    // comparing the pointers keeps it from being used on the new one.
    if (!controller || controller.get() != bound_ || state_ < 0) return nullptr;
    return &controller->States()[size_t(state_)];
}

void Animator::Bind() {
    if (!controller) {
        bound_ = nullptr;
        state_ = -1;
        return;
    }
    if (bound_ == controller.get()) return;
    bound_ = controller.get();
    // Cleared before Enter, which calls Current: bound_ already names the new controller, so an
    // old index would be looked up in the wrong list. A controller without states leaves state_ at
    // -1, and Advance then returns early.
    state_ = -1;
    Enter(controller->DefaultState(), 0);
}

void Animator::SetTrigger(std::string_view name) {
    // Each name is held once, so setting a trigger twice before it is used still fires one
    // transition.
    if (!IsTriggerSet(name)) triggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase(triggers_, name);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

bool Animator::HasState(std::string_view state) const {
    return controller && controller->FindState(state) >= 0;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    int index = controller ? controller->FindState(state) : -1;
    if (layer != 0 || index < 0) {
        Log::Warning("Animator on " + ObjectName() + ": no state '" + std::string(state) + "'");
        return;
    }
    // Binding comes first; otherwise the next Advance would bind and replace the chosen state with
    // the default one.
    Bind();
    Enter(index, std::max(normalizedTime, 0.0f) * controller->States()[size_t(index)].length);
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (layer != 0 || !controller) return {};
    const AnimatorState* s = Current();
    if (!s && controller.get() != bound_) {  // not played yet: the default state, at its start
        int first = controller->DefaultState();
        if (first < 0) return {};
        return {controller->States()[size_t(first)].name, 0,
                controller->States()[size_t(first)].length};
    }
    if (!s) return {};
    // The floor keeps a state of zero length from dividing by zero; the length reported is the
    // unfloored one.
    float length = std::max(s->length, 1e-4f);
    return {s->name, time_ / length, s->length};
}

void Animator::Enter(int state, float seconds) {
    const AnimatorState* before = Current();
    state_ = state;
    time_ = seconds;
    const AnimatorState* now = Current();
    if (!before || !now) return;
    // A state without a curve shows the rest value again, not what the previous state left.
    if (!before->scale.Empty() && now->scale.Empty()) GetTransform()->SetLocalScale(restScale_);
    if (!before->alpha.Empty() && now->alpha.Empty())
        if (IFadeable* f = FindFadeable()) f->SetAlpha(restAlpha_);
}

bool Animator::TakeTriggerTransition() {
    const AnimatorState* s = Current();
    // The first pass looks only at transitions with an empty from, the second only at those naming
    // the current state.
    for (bool anyState : {true, false})
        for (const AnimatorTransition& t : controller->Transitions()) {
            if (t.trigger.empty() || t.from.empty() != anyState) continue;
            if (!anyState && (!s || t.from != s->name)) continue;
            if (!IsTriggerSet(t.trigger)) continue;
            int to = controller->FindState(t.to);
            if (to < 0) continue;
            // The trigger is used up only once the target is found; a transition to an unknown
            // state leaves it set and the search goes on.
            ResetTrigger(t.trigger);
            Enter(to, 0);
            return true;
        }
    return false;
}

void Animator::Advance(float seconds) {
    Bind();
    if (!Current()) return;
    TakeTriggerTransition();
    // Read again because a trigger may have switched state; the frame's time then counts for the
    // new state, at its speed.
    const AnimatorState* s = Current();
    time_ += seconds * speed * s->speed;
    // Exit-time transitions; a bounded number a frame, so a chain of empty states cannot spin.
    for (int hops = 0; hops < 8; ++hops) {
        s = Current();
        bool moved = false;
        for (const AnimatorTransition& t : controller->Transitions()) {
            if (!t.trigger.empty() || (!t.from.empty() && t.from != s->name)) continue;
            float exitAt = t.exitTime * s->length;
            if (time_ < exitAt) continue;
            int to = controller->FindState(t.to);
            if (to < 0) continue;
            // With length 0.5 and exitTime 1, a time_ of 0.53 enters the next state at 0.03.
            Enter(to, time_ - exitAt);
            moved = true;
            break;
        }
        if (!moved) break;
    }
    ApplyCurves();
}

void Animator::ApplyCurves() {
    const AnimatorState* s = Current();
    if (!s || (s->scale.Empty() && s->alpha.Empty())) return;
    float n = GetCurrentStateInfo(0).normalizedTime;
    // A normalized time of 2.25 samples a looping state at 0.25 and any other at 1, its end.
    float at = s->loop ? n - std::floor(n) : std::min(n, 1.0f);
    if (s->loop && n > 0 && at == 0) at = 1;  // the end of a loop shows the last key, not the first
    if (!s->scale.Empty()) GetTransform()->SetLocalScale(restScale_ * s->scale.Evaluate(at));
    if (!s->alpha.Empty())
        if (IFadeable* f = FindFadeable()) f->SetAlpha(s->alpha.Evaluate(at));
}

IFadeable* Animator::FindFadeable() {
    if (!fadeableSearched_) {
        // Set before looking, so the hierarchy is searched once whether or not something is found.
        // Alpha is written only through this method's result, so restAlpha_ is read before a curve
        // has changed it.
        fadeableSearched_ = true;
        IFadeable* f = GetComponent<IFadeable>();
        if (!f) f = GetComponentInChildren<IFadeable>(true);
        if (f) {
            fadeable_ = dynamic_cast<Component*>(f);
            restAlpha_ = f->GetAlpha();
        }
    }
    return dynamic_cast<IFadeable*>(fadeable_.Get());
}

}  // namespace engine
