#pragma once
// Base of everything that lives in a scene (scene objects and components): a name, a process-wide
// id, and the life token that Ref<T> handles watch. Identity matters, so copies are not allowed.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] uint64_t InstanceId() const { return id_; }
    // False once a destroy has taken effect (the object may still be in memory for a moment).
    [[nodiscard]] bool IsAlive() const { return life_ != nullptr; }

    // The token Ref<T> watches; it expires when the object is destroyed.
    [[nodiscard]] std::weak_ptr<void> LifeToken() const { return life_; }

protected:
    friend class Engine;
    friend class SceneObject;
    void Kill() { life_.reset(); }

private:
    std::string name_;
    uint64_t id_;
    std::shared_ptr<void> life_;
};

}  // namespace engine
