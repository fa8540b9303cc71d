#pragma once
// Engine: the frame loop and everything that lives for one run of the app (scenes, routines, time,
// input, the destroy queue, hooks of the other engine modules). One engine is current at a time;
// components reach it through Engine::Current().
//
// The frame, in order (Tick):
//   1. Input hooks: platform events become this frame's input state.
//   2. Background work of earlier frames completes (scene and resource loads, posted calls).
//   3. Fixed steps of FixedDeltaTime (as many as the elapsed time needs, at most 8): FixedUpdate,
//      then the fixed-step hooks (the physics step, then trigger callbacks).
//   4. Start for every enabled component that has not started yet.
//   5. Update.
//   6. Routines whose wait (next frame, seconds, real seconds, condition, routine) is over resume.
//   7. Tween hooks: tweens and sequences advance and their callbacks run.
//   8. LateUpdate.
//   9. Deferred destroys whose time has come take effect (OnDisable, OnDestroy), then scene loads
//      asked for during the frame.
//  10. Render hooks (cameras, post-render callbacks, screen-space canvases).
//  11. Routines waiting for the end of the frame resume.
// An exception escaping any hook is logged and the frame goes on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace engine {

enum class FramePhase { Input, Background, FixedStep, Tweens, Render, EndOfFrame };

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this run; null when none exists.
    static Engine* CurrentOrNull();
    static Engine& Current();

    // Runs one frame; realDelta is the wall-clock time since the previous frame in seconds.
    void Tick(double realDelta);
    [[nodiscard]] bool InFrame() const { return inFrame_; }

    // Hooks of other modules, run in the given phase in ascending order. Returns an id for RemoveHook.
    int AddHook(FramePhase phase, std::function<void()> fn, int order = 0);
    void RemoveHook(int id);
    // Adds the hook unless this engine already has one under the same key (a module's address);
    // lets a module hook itself in lazily, once per engine.
    int AddHookOnce(const void* key, FramePhase phase, std::function<void()> fn, int order = 0);
    // Runs fn at the background step of the next frame (never inside this call).
    void Post(std::function<void()> fn);

    [[nodiscard]] TimeState& TimeData() { return time_; }
    [[nodiscard]] SceneManager& Scenes() { return scenes_; }
    [[nodiscard]] RoutineScheduler& Routines() { return routines_; }
    [[nodiscard]] InputState& InputData() { return input_; }
    [[nodiscard]] ScreenState& ScreenData() { return screen_; }
    [[nodiscard]] TemplateRegistry& Templates() { return templates_; }

    // The target frame rate the platform paces the loop to (-1: as fast as it can).
    int targetFrameRate = 60;

    // Destroys an object or component at the frame's destroy step, or `delay` seconds later.
    static void Destroy(Object* object, float delay = 0);
    // Destroys at once (engine use and tests); not during hooks of the object itself.
    static void DestroyImmediate(Object* object);

    // Instantiates a template: the builder runs, the copy is named "<name>(Clone)", and the Awake
    // and OnEnable of its components run inside this call.
    static SceneObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);
    static SceneObject* Instantiate(const Template& tmpl, Vec3 position, Transform* parent = nullptr);

    // The first component of type T across loaded scenes (scene load order, the persistent scene
    // last; depth-first; components in order). Inactive objects only when asked.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (Scene* s : Current().scenes_.AllScenes())
            for (SceneObject* root : s->GetRootObjects())
                if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (Scene* s : Current().scenes_.AllScenes())
            for (SceneObject* root : s->GetRootObjects())
                for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }

    // App notifications, sent to active and enabled components.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    // Sends OnApplicationQuit, raises `quitting`, and asks the platform loop to stop.
    void Quit();
    [[nodiscard]] bool QuitRequested() const { return quitRequested_; }
    Event<> quitting;

    // Construction scopes: objects created inside one get their Awake/OnEnable when it closes, so a
    // builder's field assignments are seen by Awake. Scopes nest; each flushes its own objects.
    void BeginConstruction();
    void EndConstruction();

    // Component registry (engine modules and the scene object code use these).
    void OnComponentAttached(Component* c);
    void RegisterConstructed(SceneObject* o);  // joins the innermost open construction scope
    // Destroys an object tree now: OnDisable, OnDestroy, then memory (scene unloads use it).
    void DestroyObjectTree(SceneObject* object);
    void ActivateComponent(Component* c);    // Awake if needed, then OnEnable if enabled
    // OnDisable if it was enabled; with stopRoutines (object deactivation) its routines end too.
    void DeactivateComponent(Component* c, bool stopRoutines);
    void ForgetComponent(Component* c);  // a component's memory is going away
    void RunGuarded(const char* what, const std::function<void()>& fn);

    [[nodiscard]] size_t LiveComponentCount() const;

private:
    struct Hook {
        int id;
        const void* key;
        FramePhase phase;
        int order;
        std::function<void()> fn;
    };
    struct PendingDestroy {
        Object* object;
        std::weak_ptr<void> token;
        double at;
    };
    void RunHooks(FramePhase phase);
    void RunStarts();
    void ForEachLive(void (*call)(Component*));
    void ProcessDestroys(bool all);
    void DestroyNow(Object* object);
    void DestroyComponent(Component* c);
    void QueueDestroy(Object* object, float delay);
    void Notify(const std::function<void(Component*)>& fn);

    TimeState time_;
    SceneManager scenes_;
    RoutineScheduler routines_;
    InputState input_;
    ScreenState screen_;
    TemplateRegistry templates_;
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    struct PostedCall {
        uint64_t frame;
        std::function<void()> fn;
    };
    std::vector<PostedCall> posted_;
    std::vector<Component*> live_;
    size_t deadInLive_ = 0;
    std::vector<Ref<Component>> startQueue_;
    std::vector<PendingDestroy> destroys_;
    std::vector<std::vector<Ref<SceneObject>>> constructionScopes_;
    double fixedAccumulator_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
};

// Shorthands for the common calls.
inline void Destroy(Object* object, float delay = 0) { Engine::Destroy(object, delay); }

}  // namespace engine
