#pragma once
// InterfaceHandle<I>: a non-owning handle to a component through an interface it implements. It
// reads as null once the component is destroyed (like engine::Ref), and null when set from a
// component that does not implement I.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

template <class I>
class InterfaceHandle {
public:
    InterfaceHandle() = default;
    InterfaceHandle(std::nullptr_t) {}  // NOLINT: a null handle converts like a pointer does
    InterfaceHandle(engine::Component* component) { Reset(component); }  // NOLINT

    void Reset(engine::Component* component = nullptr) {
        iface_ = dynamic_cast<I*>(component);
        component_ = iface_ ? component : nullptr;
    }

    [[nodiscard]] I* Get() const { return component_ ? iface_ : nullptr; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    engine::Ref<engine::Component> component_;
    I* iface_ = nullptr;
};

}  // namespace game
