/*
 * Turns registered builders into loaded scenes and takes them down again. LoadScene builds at once
 * outside a frame and otherwise queues in deferred_, while the async calls queue in background_;
 * ApplyDeferredLoads and ProcessBackground later drain those queues through Build and Unload.
 * Build pushes its scene on building_, which SceneForNewObjects reads, so root objects that a
 * builder creates land in the right scene. The manager owns its scenes, and active_ and building_
 * merely point at them, so a Scene pointer dies when Unload erases the scene.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

SceneManager::SceneManager()
    : persistent_(std::make_unique<Scene>(kPersistentSceneName, 0)) {
    persistent_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder builder) {
    // A known name gets the new builder in place, so names stay unique and keep their order.
    for (auto& [n, b] : builders_)
        if (n == name) {
            b = std::move(builder);
            return;
        }
    builders_.emplace_back(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return std::any_of(builders_.begin(), builders_.end(),
                       [&](auto& p) { return p.first == name; });
}

std::vector<std::string> SceneManager::RegisteredNames() const {
    std::vector<std::string> out;
    for (auto& p : builders_) out.push_back(p.first);
    return out;
}

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: it is not registered");
        return nullptr;
    }
    Engine& e = Engine::Current();
    if (e.InFrame()) {
        // Null here means queued, and the same value is returned for an unknown name.
        deferred_.push_back({std::string(name), mode, nullptr, nullptr, e.TimeData().frameCount});
        return nullptr;
    }
    return Build(std::string(name), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: it is not registered");
        return op;  // never completes, as the caller has nothing to wait for
    }
    background_.push_back(
        {std::string(name), mode, op, nullptr, Engine::Current().TimeData().frameCount});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    auto op = std::make_shared<AsyncOperation>();
    if (!scene || scene == persistent_.get() || !scene->loaded_ || scene->unloading_) {
        Log::Warning("Unload of a scene that is not loaded was ignored");
        return op;
    }
    // Marked at request time, so a second request for the same scene is ignored even before the
    // first has run.
    scene->unloading_ = true;
    // The mode is only a filler here: ProcessBackground sees the scene pointer and does not read
    // it.
    background_.push_back({scene->name_, LoadSceneMode::Single, op, scene,
                           Engine::Current().TimeData().frameCount});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->loaded_ && s->name_ == name) return s.get();
    return nullptr;
}

Scene* SceneManager::GetActiveScene() const { return active_; }

void SceneManager::SetActiveScene(Scene* scene) {
    if (scene && scene->loaded_ && scene != persistent_.get()) active_ = scene;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        if (s->loaded_) out.push_back(s.get());
    return out;
}

int SceneManager::SceneCount() const { return static_cast<int>(LoadedScenes().size()); }

std::vector<Scene*> SceneManager::AllScenes() const {
    std::vector<Scene*> out = LoadedScenes();
    out.push_back(persistent_.get());
    return out;
}

Scene* SceneManager::SceneForNewObjects() {
    // If builds nest, the innermost scene receives the objects.
    if (!building_.empty()) return building_.back();
    if (active_) return active_;
    auto s = std::make_unique<Scene>("Untitled", nextHandle_++);
    s->loaded_ = true;
    active_ = s.get();
    scenes_.push_back(std::move(s));
    return active_;
}

void SceneManager::MoveObjectToScene(SceneObject* object, Scene* scene) {
    if (!object || !scene || !scene->loaded_) return;
    // Unparenting first makes the object a root of its present scene and keeps its world pose;
    // roots_ takes only objects without a parent.
    if (object->parent_) object->GetTransform()->SetParent(nullptr, true);
    if (object->scene_ == scene) return;
    std::unique_ptr<SceneObject> owned = object->DetachSelf();
    if (!owned) return;
    owned->SetSceneRecursive(scene);
    scene->roots_.push_back(std::move(owned));
}

void SceneManager::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    SceneObject* root = object;
    while (root->parent_) root = root->parent_;
    MoveObjectToScene(root, persistent_.get());
}

Scene* SceneManager::Build(const std::string& name, LoadSceneMode mode) {
    Builder builder;
    for (auto& [n, b] : builders_)
        if (n == name) builder = b;
    if (mode == LoadSceneMode::Single) {
        // LoadedScenes returns a copy, so Unload can erase from scenes_ during the loop.
        for (Scene* s : LoadedScenes()) Unload(s);
        // Whatever Unload or its listeners left in active_ is dropped, so the new scene becomes
        // the active one below.
        active_ = nullptr;
    }
    auto owned = std::make_unique<Scene>(name, nextHandle_++);
    Scene* scene = owned.get();
    scenes_.push_back(std::move(owned));
    // Set before the builder runs, because MoveObjectToScene and SetActiveScene ignore a scene
    // that is not loaded.
    scene->loaded_ = true;
    if (!active_) active_ = scene;
    Engine& e = Engine::Current();
    building_.push_back(scene);
    e.BeginConstruction();
    try {
        builder(*scene);
    } catch (const std::exception& ex) {
        // A builder that throws leaves its scene loaded with whatever it had made, and sceneLoaded
        // is still raised. Catching here also lets the pop and EndConstruction below run.
        Log::Error("Scene '" + name + "' builder failed: " + ex.what());
    }
    building_.pop_back();
    e.EndConstruction();
    sceneLoaded.Invoke(scene, mode);
    return scene;
}

void SceneManager::Unload(Scene* scene) {
    if (!scene->loaded_) return;
    // The loop below ends only if DestroyObjectTree takes each root out of roots_; it works from
    // the last root to the first.
    Engine& e = Engine::Current();
    while (!scene->roots_.empty()) e.DestroyObjectTree(scene->roots_.back().get());
    scene->loaded_ = false;
    if (active_ == scene) active_ = nullptr;
    // Raised while the Scene still exists, so listeners may read it, though its roots are gone and
    // loaded_ is false.
    sceneUnloaded.Invoke(scene);
    // Searched only now, since a listener may have changed scenes_ and shifted its elements.
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
    if (it != scenes_.end()) scenes_.erase(it);
    if (!active_) {
        auto loaded = LoadedScenes();
        if (!loaded.empty()) active_ = loaded.front();
    }
}

void SceneManager::ApplyDeferredLoads() {
    // Taken out first, so a load queued while these build waits for the next call and cannot
    // disturb the loop.
    auto pending = std::move(deferred_);
    deferred_.clear();
    for (auto& p : pending) Build(p.name, p.mode);
}

void SceneManager::ProcessBackground(uint64_t frame) {
    std::vector<Pending> due, later;
    // A request made in frame 10 is held back while frame is 10 and runs when it is 11; both lists
    // keep the request order.
    for (auto& p : background_) (p.frame < frame ? due : later).push_back(std::move(p));
    background_ = std::move(later);
    for (auto& p : due) {
        if (p.unload) {
            // An earlier entry, such as a single load, may already have destroyed this scene, so
            // the pointer is compared with the existing ones before use.
            bool still = std::any_of(scenes_.begin(), scenes_.end(),
                                     [&](auto& s) { return s.get() == p.unload; });
            if (still) Unload(p.unload);
        }
        else
            Build(p.name, p.mode);
        // Set before the event, so handlers see IsDone() as true.
        p.op->done_ = true;
        p.op->completed.Invoke();
    }
}

void SceneManager::DestroyAll() {
    for (Scene* s : LoadedScenes()) Unload(s);
    Engine& e = Engine::Current();
    while (!persistent_->roots_.empty()) e.DestroyObjectTree(persistent_->roots_.back().get());
    active_ = nullptr;
}

}  // namespace engine
