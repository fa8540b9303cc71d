#include "engine/ui/BackKeyTarget.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::vector<BackKeyTarget*>& Targets() {
    static std::vector<BackKeyTarget*> targets;
    return targets;
}

// The frame whose press was dispatched, so the other targets' updates of that frame skip it.
struct Handled {
    const Engine* engine = nullptr;
    uint64_t frame = 0;
};
Handled& LastHandled() {
    static Handled handled;
    return handled;
}

}  // namespace

const std::vector<BackKeyTarget*>& BackKeyTarget::Stack() {
    return Targets();
}

bool BackKeyTarget::Dispatch() {
    // A target's close may enable or disable others, so the stack is read afresh each step and
    // a target is asked at most once.
    std::vector<Ref<BackKeyTarget>> asked;
    for (;;) {
        BackKeyTarget* next = nullptr;
        for (auto it = Targets().rbegin(); it != Targets().rend(); ++it)
            if (std::none_of(asked.begin(), asked.end(),
                             [t = *it](const Ref<BackKeyTarget>& a) { return a.Get() == t; })) {
                next = *it;
                break;
            }
        if (!next) return false;
        asked.emplace_back(next);
        if (next->onBack && next->onBack()) return true;
    }
}

void BackKeyTarget::OnEnable() {
    Targets().push_back(this);
}

void BackKeyTarget::OnDisable() {
    std::erase(Targets(), this);
}

void BackKeyTarget::Update() {
    if (!Input::GetKeyDown(KeyName)) return;
    Handled& handled = LastHandled();
    const Engine* engine = Engine::CurrentOrNull();
    if (handled.engine == engine && handled.frame == Time::FrameCount()) return;
    handled = {engine, Time::FrameCount()};
    Dispatch();
}

}  // namespace engine
