#pragma once
// UiKinds: which user-interface roles a component plays (graphic, canvas group, mask, canvas,
// layout element or controller), worked out once per component and remembered by its instance
// id, so the per-frame walks over canvas trees do not repeat type tests on every component.
#include <cstdint>

namespace engine {

class Component;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;

enum UiKind : uint32_t {
    kUiGraphic = 1u << 0,
    kUiCanvasGroup = 1u << 1,
    kUiRectMask = 1u << 2,
    kUiCanvas = 1u << 3,
    kUiLayoutElement = 1u << 4,
    kUiLayoutSelfController = 1u << 5,
    kUiLayoutController = 1u << 6,
    kUiLayoutIgnorer = 1u << 7,
};

struct UiRoles {
    uint32_t kinds = 0;
    // The component as each layout interface it implements (null where it does not).
    ILayoutElement* element = nullptr;
    ILayoutController* controller = nullptr;
    ILayoutIgnorer* ignorer = nullptr;
};

// The roles of a live component; the pointers are valid while it lives.
[[nodiscard]] const UiRoles& UiRolesOf(Component* component);
[[nodiscard]] inline uint32_t UiKindsOf(Component* component) {
    return UiRolesOf(component).kinds;
}

}  // namespace engine
