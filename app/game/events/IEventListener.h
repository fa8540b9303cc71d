#pragma once
// Listener interfaces of the game's event registry. IBaseEventListener is the common marker the
// registry stores; IEventListener<T> receives events of type T. A listener's identity is its
// address, so listeners are neither copied nor moved, and one that is destroyed while still
// registered is dropped from the registry by its own destructor (never called afterwards).
#include <typeindex>

namespace game {

class IBaseEventListener {
public:
    IBaseEventListener(const IBaseEventListener&) = delete;
    IBaseEventListener& operator=(const IBaseEventListener&) = delete;

protected:
    IBaseEventListener() = default;
    virtual ~IBaseEventListener() = default;
};

namespace detail {
// Removes every registration of `listener` under `type`; defined with the registry.
void ForgetListener(std::type_index type, const IBaseEventListener* listener);
}  // namespace detail

template <class T>
class IEventListener : public IBaseEventListener {
public:
    virtual void HandleEvent(const T& evt) = 0;

protected:
    IEventListener() = default;
    ~IEventListener() override { detail::ForgetListener(typeid(T), this); }
};

}  // namespace game
