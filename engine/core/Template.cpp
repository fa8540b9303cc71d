/*
 * Keeps templates by path and answers background requests through the engine's Post.
 */
#include "engine/core/Template.h"

#include "engine/core/Engine.h"

namespace engine {

void TemplateRegistry::Register(std::string path, std::function<void(SceneObject&)> build) {
    size_t slash = path.rfind('/');
    // "Popups/WinPopup" gives "WinPopup"; a path without a slash is the name itself.
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    templates_[path] = MakeTemplate(std::move(name), std::move(build));
}

TemplateRef TemplateRegistry::Find(std::string_view path) const {
    auto it = templates_.find(path);
    return it == templates_.end() ? nullptr : it->second;
}

std::shared_ptr<TemplateRequest> TemplateRegistry::LoadAsync(std::string_view path) {
    auto req = std::make_shared<TemplateRequest>();
    TemplateRef found = Find(path);
    // The look-up is already done, so a template registered after the request is not seen.
    Engine::Current().Post([req, found] {
        req->isDone = true;
        req->asset = found;
        req->completed.Invoke(found);
    });
    return req;
}

}  // namespace engine
