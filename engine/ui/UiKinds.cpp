/*
 * Runs the type tests behind the role table and fills the table on a miss. Find tries the first
 * slot inline and hands over to FindSlow, which probes onward and examines a type when it meets an
 * empty slot.
 */
#include "engine/ui/UiKinds.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectMask2D.h"

namespace engine::ui_kinds {
namespace {
// Byte offset from the Component part to an interface part of the same object; At adds it back for
// other instances.
std::ptrdiff_t Distance(const void* to, const Component* from) {
    return static_cast<const char*>(to) - reinterpret_cast<const char*>(from);
}

TypeRoles Examine(Component* c, const std::type_info* type) {
    TypeRoles t;
    t.type = type;
    if (dynamic_cast<Graphic*>(c)) t.kinds |= kUiGraphic;
    if (dynamic_cast<CanvasGroup*>(c)) t.kinds |= kUiCanvasGroup;
    if (dynamic_cast<RectMask2D*>(c)) t.kinds |= kUiRectMask;
    if (dynamic_cast<Canvas*>(c)) t.kinds |= kUiCanvas;
    if (auto* e = dynamic_cast<ILayoutElement*>(c)) {
        t.kinds |= kUiLayoutElement;
        t.element = Distance(e, c);
    }
    if (auto* l = dynamic_cast<ILayoutController*>(c)) {
        t.kinds |=
            dynamic_cast<ILayoutSelfController*>(c) ? kUiLayoutSelfController : kUiLayoutController;
        t.controller = Distance(l, c);
    }
    if (auto* i = dynamic_cast<ILayoutIgnorer*>(c)) {
        t.kinds |= kUiLayoutIgnorer;
        t.ignorer = Distance(i, c);
    }
    return t;
}
}  // namespace

constinit TypeTable table;

const TypeRoles& TypeTable::FindSlow(Component* c, const std::type_info* type, size_t slot) {
    // Linear probing that wraps at the table's end. It terminates because at most half the slots
    // are ever filled.
    for (size_t i = slot;; i = (i + 1) & kMask) {
        TypeRoles& s = slots_[i];
        if (s.type == type) return s;
        if (s.type) continue;
        if (used_ * 2 >= kSlots) {
            // From 256 stored types on, a new type lands in this one shared entry, so the returned
            // reference holds only until the next such call.
            overflow_ = Examine(c, type);
            return overflow_;
        }
        ++used_;
        s = Examine(c, type);
        return s;
    }
}

}  // namespace engine::ui_kinds
