#pragma once
// Templates: reusable object blueprints. A template is a builder function that fills a fresh object
// (components, children, field values); Engine::Instantiate runs it and names the copy
// "<name>(Clone)". Templates are registered by resource path ("Popups/WinPopup").
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

class SceneObject;

struct Template {
    std::string name;
    std::function<void(SceneObject&)> build;
    [[nodiscard]] bool IsValid() const { return static_cast<bool>(build); }
};
using TemplateRef = std::shared_ptr<const Template>;

inline TemplateRef MakeTemplate(std::string name, std::function<void(SceneObject&)> build) {
    return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
}

// The outcome of a background template load; `template_` is null when nothing is registered there.
struct TemplateRequest {
    bool isDone = false;
    TemplateRef asset;
    Event<TemplateRef> completed;
};

class TemplateRegistry {
public:
    // Registers a template under a path; the template's name is the path's last component.
    void Register(std::string path, std::function<void(SceneObject&)> build);
    [[nodiscard]] TemplateRef Find(std::string_view path) const;
    [[nodiscard]] bool Exists(std::string_view path) const { return Find(path) != nullptr; }
    // Completes on the next frame's background step, never inside this call.
    std::shared_ptr<TemplateRequest> LoadAsync(std::string_view path);

private:
    std::map<std::string, TemplateRef, std::less<>> templates_;
};

}  // namespace engine
