#pragma once
// Scene: a named set of root objects, built by a registered builder. Several copies of one scene
// may be loaded at once; each has its own handle.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

class Scene {
public:
    Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] int Handle() const { return handle_; }
    [[nodiscard]] bool IsLoaded() const { return loaded_; }
    [[nodiscard]] std::vector<SceneObject*> GetRootObjects() const;
    [[nodiscard]] int RootCount() const { return static_cast<int>(roots_.size()); }

    // Creates an active root object in this scene.
    SceneObject* CreateObject(std::string name);

private:
    friend class SceneManager;
    friend class SceneObject;
    friend class Engine;
    friend class Transform;
    std::string name_;
    int handle_;
    bool loaded_ = false;
    bool unloading_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
