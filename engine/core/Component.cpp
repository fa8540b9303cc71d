/*
 * Links a component to its owner object and to the engine, which runs its hooks and routines.
 * Destruction and the stop calls do nothing when no engine is current, while starting a routine
 * needs one.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

Component::~Component() {
    if (Engine* e = Engine::CurrentOrNull()) {
        e->Routines().StopAllOf(this);
        e->ForgetComponent(this);
    }
}

Transform* Component::GetTransform() const { return owner_ ? owner_->GetTransform() : nullptr; }

const std::string& Component::ObjectName() const {
    // Static, so the returned reference stays valid for a component without an owner.
    static const std::string empty;
    return owner_ ? owner_->Name() : empty;
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && IsAlive() && owner_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Engine* e = Engine::CurrentOrNull();
    // Before Awake only the flag changes; no hook is triggered from here.
    if (!e || !owner_ || !awoken_) return;
    if (enabled)
        e->ActivateComponent(this);
    else
        e->DeactivateComponent(this, false);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object's active state counts: a disabled component on an active object can still
    // start routines.
    if (!owner_ || !owner_->ActiveInHierarchy()) {
        Log::Warning("Routine couldn't be started because the object '" + ObjectName() +
                     "' is inactive");
        return {};
    }
    return Engine::Current().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (Engine* e = Engine::CurrentOrNull()) e->Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (Engine* e = Engine::CurrentOrNull()) e->Routines().StopAllOf(this);
}

namespace {
Routine CallAfter(std::function<void()> fn, float seconds) {
    // fn is taken by value, so the coroutine keeps its own copy across the wait.
    co_await WaitForSeconds(seconds);
    fn();
}
}  // namespace

void Component::Invoke(std::function<void()> fn, float seconds) {
    StartRoutine(CallAfter(std::move(fn), seconds));
}

}  // namespace engine
