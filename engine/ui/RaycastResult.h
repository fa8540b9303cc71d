#pragma once
// RaycastResult: one user-interface element under a screen point — a canvas graphic or an element
// of a document UI — with its place in the draw order (a higher depth lies on top).
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Camera;
class Graphic;
class UIDocument;
class VisualElement;

struct RaycastResult {
    Ref<SceneObject> gameObject;  // the graphic's object, or the document's object
    Ref<Graphic> graphic;         // set for canvas hits
    Ref<UIDocument> document;     // set for document hits
    std::weak_ptr<VisualElement> element;
    Ref<Camera> camera;  // the camera that maps the point for this hit (null: overlay)
    Vec2 screenPosition;
    Vec3 worldPosition;
    int sortingOrder = 0;
    int depth = -1;

    [[nodiscard]] bool IsValid() const { return gameObject.Get() != nullptr; }
};

}  // namespace engine
