#pragma once
// InterfaceRef<I>: a non-owning handle to a component seen through an interface it implements. It
// reads as null once the component is destroyed, like engine::Ref, and also gives the component
// itself (to start routines on it). Setting it from a component that does not implement I leaves
// it null.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}  // NOLINT: a null handle converts like a pointer does
    InterfaceRef(engine::Component* component) { Reset(component); }  // NOLINT

    void Reset(engine::Component* component = nullptr) {
        iface_ = dynamic_cast<I*>(component);
        component_ = iface_ ? component : nullptr;
    }

    // The interface, or null once the component is destroyed (or was never set).
    [[nodiscard]] I* Get() const { return component_ ? iface_ : nullptr; }
    [[nodiscard]] engine::Component* GetComponent() const { return component_.Get(); }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    engine::Ref<engine::Component> component_;
    I* iface_ = nullptr;
};

}  // namespace game
