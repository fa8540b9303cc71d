/*
 * Runs the app one frame at a time and keeps the lists the frame works through. A component enters
 * live_ and startQueue_ when attached, is woken by ActivateComponent, started by RunStarts, and
 * updated from then on while enabled. Callbacks may change these lists during a walk, so the code
 * walks by index or id, or moves a list out first, and blanks entries before erasing them later.
 * Tick fixes the order of the phases; what Destroy is given during a frame waits for the destroy
 * step.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
Engine* current = nullptr;
}

// Engines nest: the newest becomes current and remembers the one it displaced, so they must be
// destroyed in reverse order of creation.
Engine::Engine() : previous_(current) { current = this; }

Engine::~Engine() {
    // Routines stop first so that none resumes while the scenes go; the second StopAll ends those
    // started by callbacks during the teardown. current is restored last because such callbacks
    // may still call Engine::Current().
    routines_.StopAll();
    scenes_.DestroyAll();
    routines_.StopAll();
    current = previous_;
}

Engine* Engine::CurrentOrNull() { return current; }

Engine& Engine::Current() {
    if (!current) {
        Log::Error("No engine is running");
        std::abort();
    }
    return *current;
}

int Engine::AddHook(FramePhase phase, std::function<void()> fn, int order) {
    int id = nextHookId_++;
    hooks_.push_back({id, nullptr, phase, order, std::move(fn)});
    std::stable_sort(hooks_.begin(), hooks_.end(), [](const Hook& a, const Hook& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    return id;
}

int Engine::AddHookOnce(const void* key, FramePhase phase, std::function<void()> fn, int order) {
    // An existing hook wins and the new fn is dropped. A removed hook still in the list does not
    // count, so a module can hook in again. key must not be null, since plain AddHook entries hold
    // null and would match.
    for (auto& h : hooks_)
        if (h.key == key && h.fn) return h.id;
    int id = AddHook(phase, std::move(fn), order);
    for (auto& h : hooks_)
        if (h.id == id) h.key = key;
    return id;
}

void Engine::RemoveHook(int id) {
    for (auto& h : hooks_)
        if (h.id == id) h.fn = nullptr;
}

void Engine::Post(std::function<void()> fn) {
    // Tick runs calls stamped below the current frame count: one posted anywhere in frame 7
    // carries 7 and runs in the background step of frame 8.
    posted_.push_back({time_.frameCount, std::move(fn)});
}

namespace {
// Runs fn, logging what it throws. Templated so that the enable and disable hooks, which run for
// every component whenever an object is switched on or off, call it directly rather than through
// a std::function.
template <class F>
void CallGuarded(const char* what, F&& fn) {
    try {
        fn();
    } catch (const std::exception& ex) {
        Log::Error(std::string(what) + " threw: " + ex.what());
    } catch (...) {
        Log::Error(std::string(what) + " threw an unknown exception");
    }
}
}  // namespace

void Engine::RunGuarded(const char* what, const std::function<void()>& fn) {
    CallGuarded(what, fn);
}

void Engine::RunHooks(FramePhase phase) {
    // Hooks added or removed while the phase runs must not disturb the walk: take the ids first,
    // then look each one up again (a hook removed meanwhile is skipped, one added waits).
    std::vector<int> ids;
    for (auto& h : hooks_)
        if (h.phase == phase && h.fn) ids.push_back(h.id);
    for (int id : ids) {
        // The function is copied because a hook may add others, which can reallocate hooks_, or
        // remove itself while it runs.
        std::function<void()> fn;
        for (auto& h : hooks_)
            if (h.id == id) fn = h.fn;
        if (fn) RunGuarded("Engine hook", fn);
    }
    std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

void Engine::Tick(double realDelta) {
    inFrame_ = true;
    TimeState& t = time_;
    t.frameCount++;
    // A negative delta counts as zero and a long one is capped. With a maximum of 0.1, a stall of
    // 3 seconds advances unscaledTime by 0.1 but realtimeSinceStartup by 3.
    t.unscaledDeltaTime = static_cast<float>(std::min<double>(std::max(realDelta, 0.0), t.maximumDeltaTime));
    t.deltaTime = t.unscaledDeltaTime * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += t.unscaledDeltaTime;
    t.realtimeSinceStartup += std::max(realDelta, 0.0);

    // 1. Input.
    input_.BeginFrame();
    RunHooks(FramePhase::Input);

    // 2. Background work started on earlier frames.
    scenes_.ProcessBackground(t.frameCount);
    {
        std::vector<PostedCall> due, later;
        for (auto& p : posted_) (p.frame < t.frameCount ? due : later).push_back(std::move(p));
        posted_ = std::move(later);
        for (auto& p : due) RunGuarded("Posted call", p.fn);
    }
    RunHooks(FramePhase::Background);

    // 3. Fixed steps.
    fixedAccumulator_ += t.deltaTime;
    int steps = 0;
    // The tolerance keeps rounding from delaying a due step. A remainder is carried over: with a
    // step of 0.02, 0.05 gives two steps and leaves 0.01.
    while (fixedAccumulator_ + 1e-7 >= t.fixedDeltaTime && steps < 8) {
        fixedAccumulator_ -= t.fixedDeltaTime;
        ++steps;
        t.inFixedStep = true;
        t.fixedTime += t.fixedDeltaTime;
        ForEachLive([](Component* c) { c->FixedUpdate(); });
        RunHooks(FramePhase::FixedStep);
        t.inFixedStep = false;
    }
    // At the cap the backlog is cut to one step at most, so a slow frame does not burden the next
    // ones. With 0.25 accumulated and steps of 0.02, eight steps use 0.16 and the remaining 0.09
    // becomes 0.02.
    if (steps == 8) fixedAccumulator_ = std::min<double>(fixedAccumulator_, t.fixedDeltaTime);

    // 4-8.
    RunStarts();
    ForEachLive([](Component* c) { c->Update(); });
    routines_.ResumeFrameWaits(t.frameCount, t.time, t.realtimeSinceStartup);
    RunHooks(FramePhase::Tweens);
    ForEachLive([](Component* c) { c->LateUpdate(); });

    // 9. Destroys, then scene loads asked for during the frame.
    ProcessDestroys(false);
    scenes_.ApplyDeferredLoads();
    ProcessDestroys(false);

    // 10-11.
    RunHooks(FramePhase::Render);
    routines_.ResumeEndOfFrame(t.frameCount);
    RunHooks(FramePhase::EndOfFrame);
    inFrame_ = false;
}

// The size is read anew on each turn because a callback can attach components and reallocate
// live_. Those are reached in the same walk but skipped, as they have not started.
void Engine::ForEachLive(void (*call)(Component*)) {
    for (size_t i = 0; i < live_.size(); ++i) {
        Component* c = live_[i];
        if (!c || !c->started_ || !c->enableCalled_) continue;
        try {
            call(c);
        } catch (const std::exception& ex) {
            Log::Error("Exception in " + c->ObjectName() + ": " + ex.what());
        } catch (...) {
            Log::Error("Unknown exception in " + c->ObjectName());
        }
    }
}

// Four passes bound a chain of Starts that keep creating components; what is left waits for the
// next frame.
void Engine::RunStarts() {
    // Components that become ready while others start are started in the same pass.
    for (int pass = 0; pass < 4 && !startQueue_.empty(); ++pass) {
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        std::vector<Ref<Component>> later;
        bool any = false;
        for (auto& ref : queue) {
            Component* c = ref.Get();
            if (!c || c->started_) continue;
            if (!c->enableCalled_) {
                later.push_back(ref);
                continue;
            }
            // Set before the call, so a Start that throws is not tried again.
            c->started_ = true;
            any = true;
            RunGuarded("Start", [c] { c->Start(); });
        }
        later.insert(later.end(), startQueue_.begin(), startQueue_.end());
        startQueue_ = std::move(later);
        if (!any) break;
    }
}

void Engine::OnComponentAttached(Component* c) {
    c->liveIndex_ = live_.size();
    live_.push_back(c);
    startQueue_.push_back(Ref<Component>(c));
}

void Engine::ForgetComponent(Component* c) {
    // Comparing the slot with c makes a repeated call harmless. The slot is nulled, not erased,
    // because erasing would shift the other components' indexes and disturb a walk in progress.
    if (c->liveIndex_ < live_.size() && live_[c->liveIndex_] == c) {
        live_[c->liveIndex_] = nullptr;
        ++deadInLive_;
    }
    c->liveIndex_ = SIZE_MAX;
}

size_t Engine::LiveComponentCount() const { return live_.size() - deadInLive_; }

void Engine::RegisterConstructed(SceneObject* o) {
    if (constructionScopes_.empty()) return;
    o->pendingConstruction_ = true;
    constructionScopes_.back().push_back(Ref<SceneObject>(o));
}

void Engine::BeginConstruction() { constructionScopes_.emplace_back(); }

void Engine::EndConstruction() {
    if (constructionScopes_.empty()) return;
    // The scope is popped before anything wakes, so objects created by an Awake do not join the
    // list being walked.
    auto scope = std::move(constructionScopes_.back());
    constructionScopes_.pop_back();
    for (auto& r : scope)
        if (SceneObject* o = r.Get()) o->pendingConstruction_ = false;
    for (auto& r : scope) {
        SceneObject* o = r.Get();
        if (!o) continue;
        if (o->InConstruction()) {
            // Built under a parent that an outer scope is still building (a copy instantiated
            // inside a scene builder): it wakes with that scope.
            if (!constructionScopes_.empty()) constructionScopes_.back().push_back(r);
            continue;
        }
        if (!o->ActiveInHierarchy()) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) ActivateComponent(o->components_[i].get());
    }
}

void Engine::ActivateComponent(Component* c) {
    if (!c->IsAlive() || !c->owner_ || !c->owner_->ActiveInHierarchy()) return;
    if (!c->awoken_) {
        // Set before the call: Awake may switch its object off and on again, which can lead back
        // here.
        c->awoken_ = true;
        CallGuarded("Awake", [c] { c->Awake(); });
        // Awake may have switched the object off or destroyed the component.
        if (!c->IsAlive() || !c->owner_->ActiveInHierarchy()) return;
    }
    if (c->enabled_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        CallGuarded("OnEnable", [c] { c->OnEnable(); });
    }
}

void Engine::DeactivateComponent(Component* c, bool stopRoutines) {
    if (stopRoutines) routines_.StopAllOf(c);
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    CallGuarded("OnDisable", [c] { c->OnDisable(); });
}

void Engine::Destroy(Object* object, float delay) {
    if (!object || !object->IsAlive()) return;
    Current().QueueDestroy(object, delay);
}

void Engine::QueueDestroy(Object* object, float delay) {
    if (auto* o = dynamic_cast<SceneObject*>(object)) {
        // A repeated request without delay brings the queued time forward: an object due at 15 and
        // destroyed again at time 12 becomes due at 12. A repeated delayed request adds a second
        // entry instead.
        if (o->destroyQueued_ && delay <= 0) {
            for (auto& d : destroys_)
                if (d.object == object && !d.token.expired()) d.at = std::min(d.at, time_.time);
            return;
        }
        o->destroyQueued_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->IsTransform()) {
            Log::Error("A Transform cannot be destroyed; destroy its object instead");
            return;
        }
        c->destroyQueued_ = true;
    }
    // The delay counts in scaled time, so it stands still while timeScale is 0. The token tells
    // whether the raw pointer may still be used when the entry comes due.
    destroys_.push_back({object, object->LifeToken(), time_.time + std::max(delay, 0.0f)});
    if (!inFrame_ && delay <= 0) ProcessDestroys(false);
}

void Engine::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    Current().DestroyNow(object);
}

void Engine::ProcessDestroys(bool all) {
    // OnDestroy may queue further destroys, which the next round picks up; after 16 rounds the
    // rest waits for the next call.
    for (int round = 0; round < 16; ++round) {
        std::vector<PendingDestroy> due, later;
        for (auto& d : destroys_) {
            if (d.token.expired()) continue;
            (all || d.at <= time_.time + 1e-9 ? due : later).push_back(d);
        }
        destroys_ = std::move(later);
        if (due.empty()) break;
        // An earlier destroy in this batch may have taken this object along, such as a child with
        // its parent.
        for (auto& d : due)
            if (!d.token.expired()) DestroyNow(d.object);
    }
    // Nulled slots are squeezed out once there are more than 64 and they fill over half the list:
    // 70 of 200 stay, 101 of 200 go. Each liveIndex_ must then be renewed, or ForgetComponent
    // would miss its slot.
    if (deadInLive_ > 64 && deadInLive_ * 2 > live_.size()) {
        std::erase(live_, nullptr);
        for (size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = i;
        deadInLive_ = 0;
    }
}

void Engine::DestroyNow(Object* object) {
    if (auto* o = dynamic_cast<SceneObject*>(object))
        DestroyObjectTree(o);
    else if (auto* c = dynamic_cast<Component*>(object))
        DestroyComponent(c);
}

namespace {
void CollectTree(SceneObject* o, std::vector<SceneObject*>& out) {
    out.push_back(o);
    for (auto& c : o->Children()) CollectTree(c.get(), out);
}
}  // namespace

void Engine::DestroyObjectTree(SceneObject* object) {
    if (!object || !object->IsAlive()) return;
    // The work goes in stages over the whole tree, OnDisable, then OnDestroy, then Kill, so
    // callbacks run before the tree is taken apart. Refs are held because a callback may destroy a
    // component later in the list.
    std::vector<SceneObject*> tree;
    CollectTree(object, tree);
    std::vector<Ref<Component>> comps;
    for (SceneObject* o : tree)
        for (auto& c : o->components_) comps.push_back(Ref<Component>(c.get()));
    for (auto& r : comps)
        if (Component* c = r.Get()) DeactivateComponent(c, true);
    // A component that was not awoken gets no OnDestroy, and destroyed_ keeps a nested destroy
    // from calling it twice.
    for (auto& r : comps)
        if (Component* c = r.Get(); c && c->awoken_ && !c->destroyed_) {
            c->destroyed_ = true;
            RunGuarded("OnDestroy", [c] { c->OnDestroy(); });
        }
    for (auto& r : comps)
        if (Component* c = r.Get()) {
            routines_.StopAllOf(c);
            c->Kill();
        }
    for (SceneObject* o : tree) o->Kill();
    std::unique_ptr<SceneObject> owned = object->DetachSelf();
    owned.reset();
}

void Engine::DestroyComponent(Component* c) {
    SceneObject* o = c->owner_;
    if (!o || c->IsTransform()) return;
    DeactivateComponent(c, true);
    if (c->awoken_ && !c->destroyed_) {
        c->destroyed_ = true;
        RunGuarded("OnDestroy", [c] { c->OnDestroy(); });
    }
    c->Kill();
    for (size_t i = 0; i < o->components_.size(); ++i)
        if (o->components_[i].get() == c) {
            // Ownership moves out before the slot is erased, so the component is freed once the
            // list no longer contains it.
            auto owned = std::move(o->components_[i]);
            o->components_.erase(o->components_.begin() + static_cast<long>(i));
            break;
        }
}

namespace {
// Builds a copy inside its own construction scope; `place` runs before the scope closes, so Awake
// already sees the copy where it belongs.
SceneObject* BuildCopy(Engine& e, const Template& tmpl, Transform* parent,
                       const std::function<void(SceneObject*)>& place) {
    e.BeginConstruction();
    SceneObject* o = SceneObject::Create(tmpl.name + "(Clone)", parent);
    if (tmpl.build) {
        // A builder that throws a std::exception leaves a partial copy, which is still placed,
        // woken and returned.
        try {
            tmpl.build(*o);
        } catch (const std::exception& ex) {
            Log::Error("Template '" + tmpl.name + "' failed to build: " + ex.what());
        }
    } else {
        Log::Error("Template '" + tmpl.name + "' has no builder");
    }
    if (place) place(o);
    e.EndConstruction();
    return o;
}
}  // namespace

SceneObject* Engine::Instantiate(const Template& tmpl, Transform* parent) {
    return BuildCopy(Current(), tmpl, parent, nullptr);
}

SceneObject* Engine::Instantiate(const Template& tmpl, Vec3 position, Transform* parent) {
    return BuildCopy(Current(), tmpl, parent,
                     [position](SceneObject* o) { o->GetTransform()->SetPosition(position); });
}

void Engine::Notify(const std::function<void(Component*)>& fn) {
    // Unlike ForEachLive this does not check started_, so an enabled component still waiting for
    // Start is told too.
    for (size_t i = 0; i < live_.size(); ++i) {
        Component* c = live_[i];
        if (!c || !c->enableCalled_) continue;
        RunGuarded("Application notification", [&] { fn(c); });
    }
}

void Engine::NotifyPause(bool paused) { Notify([paused](Component* c) { c->OnApplicationPause(paused); }); }
void Engine::NotifyFocus(bool focused) { Notify([focused](Component* c) { c->OnApplicationFocus(focused); }); }

void Engine::Quit() {
    if (quitRequested_) return;
    // Set first, so a Quit called from OnApplicationQuit returns at once.
    quitRequested_ = true;
    Notify([](Component* c) { c->OnApplicationQuit(); });
    quitting.Invoke();
}

}  // namespace engine
