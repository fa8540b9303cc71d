#pragma once
// UiKinds: which user-interface roles a component plays (graphic, canvas group, mask, canvas,
// layout element or controller), worked out once per component type and remembered, so the
// per-frame walks over canvas trees do not repeat type tests on every component.
#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/core/Component.h"

namespace engine {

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

namespace ui_kinds {
// What the type tests found for one complete component type. Every object of that type has the
// same layout, so each interface sits at the same distance from the Component part; the
// distances are kept rather than pointers, which holds for every instance of the type.
struct TypeRoles {
    const std::type_info* type = nullptr;
    uint32_t kinds = 0;
    std::ptrdiff_t element = 0, controller = 0, ignorer = 0;
};

// An open-addressed table from type to roles: a few dozen component types, asked for on every
// component of every layout and draw walk, so the usual probe is inline, one multiply and one
// slot. Past half full, types not yet seen are examined on every call rather than kept.
class TypeTable {
public:
    [[nodiscard]] const TypeRoles& Find(Component* c) {
        const std::type_info* type = &typeid(*c);
        const size_t slot = Slot(type);
        if (slots_[slot].type == type) [[likely]]
            return slots_[slot];
        return FindSlow(c, type, slot);
    }

private:
    static constexpr size_t kSlots = 512;
    static constexpr size_t kMask = kSlots - 1;

    static size_t Slot(const std::type_info* type) {
        const auto bits = reinterpret_cast<uintptr_t>(type) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(bits >> 40) & kMask;
    }
    const TypeRoles& FindSlow(Component* c, const std::type_info* type, size_t slot);

    std::array<TypeRoles, kSlots> slots_{};
    size_t used_ = 0;
    TypeRoles overflow_;
};

extern constinit TypeTable table;

template <class I>
I* At(Component* c, std::ptrdiff_t distance) {
    return reinterpret_cast<I*>(reinterpret_cast<char*>(c) + distance);
}
}  // namespace ui_kinds

// The roles of a live, fully built component; the pointers are valid while it lives.
[[nodiscard]] inline UiRoles UiRolesOf(Component* component) {
    const ui_kinds::TypeRoles& t = ui_kinds::table.Find(component);
    UiRoles r;
    r.kinds = t.kinds;
    if (t.kinds & kUiLayoutElement) r.element = ui_kinds::At<ILayoutElement>(component, t.element);
    if (t.kinds & (kUiLayoutController | kUiLayoutSelfController))
        r.controller = ui_kinds::At<ILayoutController>(component, t.controller);
    if (t.kinds & kUiLayoutIgnorer) r.ignorer = ui_kinds::At<ILayoutIgnorer>(component, t.ignorer);
    return r;
}

[[nodiscard]] inline uint32_t UiKindsOf(Component* component) {
    return ui_kinds::table.Find(component).kinds;
}

}  // namespace engine
