#pragma once
// SceneManager: scene builders registered by name, and the loaded scenes. A single load replaces
// every loaded scene but the persistent one; additive loads add a copy. Loads asked for during a
// frame take effect at the frame's destroy step; background loads and unloads finish on a later
// frame, never inside the call that started them.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// The progress of a background scene load or unload.
class AsyncOperation {
public:
    [[nodiscard]] bool IsDone() const { return done_; }
    [[nodiscard]] float Progress() const { return done_ ? 1.0f : 0.0f; }
    // Raised once when the operation finishes (a late subscriber is not called).
    Event<> completed;

private:
    friend class SceneManager;
    bool done_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

    SceneManager();
    ~SceneManager();

    void Register(std::string name, Builder builder);
    [[nodiscard]] bool IsRegistered(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> RegisteredNames() const;

    // Loads a scene; unknown names are logged and ignored. Returns the scene when it was built at
    // once (outside a frame), null when deferred or unknown.
    Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    [[nodiscard]] Scene* GetSceneByName(std::string_view name) const;
    [[nodiscard]] bool IsLoaded(std::string_view name) const { return GetSceneByName(name); }
    [[nodiscard]] Scene* GetActiveScene() const;
    void SetActiveScene(Scene* scene);
    // Loaded scenes in load order (the persistent scene is not counted).
    [[nodiscard]] std::vector<Scene*> LoadedScenes() const;
    [[nodiscard]] int SceneCount() const;
    // Every loaded scene including the persistent one, in search order (persistent last).
    [[nodiscard]] std::vector<Scene*> AllScenes() const;

    // Moves a root object (a child is detached first) into another loaded scene.
    void MoveObjectToScene(SceneObject* object, Scene* scene);
    // Moves an object to the persistent scene, which no single load replaces.
    void DontDestroyOnLoad(SceneObject* object);
    [[nodiscard]] Scene* PersistentScene() const { return persistent_.get(); }

    Event<Scene*, LoadSceneMode> sceneLoaded;
    Event<Scene*> sceneUnloaded;

    // Engine side: runs loads deferred from a frame; finishes background operations of earlier frames.
    void ApplyDeferredLoads();
    // The scene a new root object goes to: the one being built, else the active one (created on
    // first use when nothing is loaded).
    Scene* SceneForNewObjects();
    void ProcessBackground(uint64_t frame);
    void DestroyAll();

private:
    struct Pending {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;  // null for a plain deferred load
        Scene* unload = nullptr;
        uint64_t frame = 0;
    };
    Scene* Build(const std::string& name, LoadSceneMode mode);
    void Unload(Scene* scene);

    std::vector<std::pair<std::string, Builder>> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::vector<Pending> deferred_;
    std::vector<Pending> background_;
    std::vector<Scene*> building_;
    int nextHandle_ = 1;
};

}  // namespace engine
