#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// One entry per living engine. The manager is owned by the engine's frame hook, so it is destroyed
// with the engine's hooks; the weak pointer then tells that the engine is gone, even when a new
// engine later takes the same address.
struct Registration {
    Engine* engine;
    std::weak_ptr<TweenManager> manager;
};
std::vector<Registration> registrations;

}  // namespace

TweenManager& TweenManager::Current() {
    Engine& engine = Engine::Current();
    std::erase_if(registrations, [](const Registration& r) { return r.manager.expired(); });
    for (const Registration& r : registrations)
        if (r.engine == &engine) return *r.manager.lock();
    std::shared_ptr<TweenManager> manager(new TweenManager());
    engine.AddHook(FramePhase::Tweens, [manager, &engine] {
        const TimeState& t = engine.TimeData();
        manager->Update(t.time, t.unscaledTime);
    });
    registrations.push_back({&engine, manager});
    return *manager;
}

TweenManager::~TweenManager() {
    for (auto& t : active_) t->Release();
    for (auto& t : added_) t->Release();
}

void TweenManager::Add(TweenPtr tween) {
    (updating_ ? added_ : active_).push_back(std::move(tween));
}

void TweenManager::Update(double scaledTime, double unscaledTime) {
    updating_ = true;
    // Index loop: callbacks may add tweens (they go to added_), never to this list.
    for (size_t i = 0; i < active_.size(); ++i) {
        TweenPtr tween = active_[i];  // keeps it alive while its callbacks run
        if (tween->nested_ || !tween->IsActive()) continue;
        try {
            tween->Update(scaledTime, unscaledTime);
        } catch (const std::exception& ex) {
            Log::Error(std::string("Tween update threw: ") + ex.what());
            tween->EndQuietly();
        } catch (...) {
            Log::Error("Tween update threw an unknown exception");
            tween->EndQuietly();
        }
    }
    updating_ = false;
    Sweep();
}

void TweenManager::Sweep() {
    std::vector<TweenPtr> ended;
    std::erase_if(active_, [&](const TweenPtr& t) {
        if (t->nested_) return true;  // its sequence owns it now
        if (t->IsActive()) return false;
        ended.push_back(t);
        return true;
    });
    for (auto& t : ended) t->Release();
    for (auto& t : added_) active_.push_back(std::move(t));
    added_.clear();
}

std::vector<TweenPtr> TweenManager::Snapshot() const {
    std::vector<TweenPtr> all = active_;
    all.insert(all.end(), added_.begin(), added_.end());
    return all;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    for (const TweenPtr& t : Snapshot()) {
        if (t->nested_ || !t->IsActive()) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;  // the list is swept at the next update, never under a running callback
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    for (const TweenPtr& t : Snapshot()) {
        if (t->nested_ || !t->IsActive() || t->TargetLost()) continue;
        if (!t->hasTarget_ || (t->target_ != target && t->targetOwner_ != target)) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;  // the list is swept at the next update, never under a running callback
}

size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    for (const auto* list : {&active_, &added_})
        for (const TweenPtr& t : *list)
            if (!t->nested_ && t->IsActive()) ++n;
    return n;
}

}  // namespace engine
