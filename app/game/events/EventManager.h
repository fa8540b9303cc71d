#pragma once
// EventManager: the process-wide registry of game-event listeners. Each event type has its list of
// listeners in registration order; RaiseEvent delivers an event synchronously to every listener of
// its type. Main thread only. The registry lives for the whole process, across scene changes.
//
// Callers may rely on:
// - a listener registered twice is called twice; unregistering removes its first registration;
// - raising or unregistering a type nobody ever registered does nothing;
// - a listener may register or unregister listeners (itself included) while an event is raised:
//   one removed during a raise is not called later in that raise, one added is called from the
//   next raise on.
#include <cstddef>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "app/game/events/IEventListener.h"

namespace game {

class EventManager {
public:
    EventManager() = delete;

    template <class T>
    static void RegisterListener(IEventListener<T>& listener) {
        Register(typeid(T), &listener);
    }

    template <class T>
    static void UnregisterListener(IEventListener<T>& listener) {
        Unregister(typeid(T), &listener);
    }

    template <class T>
    static void RaiseEvent(const T& evt) {
        ListenerList* list = Find(typeid(T));
        if (list == nullptr) return;
        RaiseGuard guard(*list);
        // Listeners added during the raise sit past `count` and wait for the next raise.
        const std::size_t count = list->listeners.size();
        for (std::size_t i = 0; i < count; ++i) {
            IBaseEventListener* listener = list->listeners[i];
            if (listener != nullptr) static_cast<IEventListener<T>*>(listener)->HandleEvent(evt);
        }
    }

    // Number of registrations currently held for type T (a listener registered twice counts twice).
    template <class T>
    [[nodiscard]] static std::size_t ListenerCount() {
        return Count(typeid(T));
    }

private:
    struct ListenerList {
        // Removed entries become null while the list is being raised and are erased afterwards,
        // so that the running raise never sees the list shift under it.
        std::vector<IBaseEventListener*> listeners;
        int raising = 0;
        bool hasRemoved = false;
    };

    class RaiseGuard {
    public:
        explicit RaiseGuard(ListenerList& list) : list_(list) { ++list_.raising; }
        ~RaiseGuard() { EndRaise(list_); }
        RaiseGuard(const RaiseGuard&) = delete;
        RaiseGuard& operator=(const RaiseGuard&) = delete;

    private:
        ListenerList& list_;
    };

    friend void detail::ForgetListener(std::type_index, const IBaseEventListener*);

    // Event type to its listeners in registration order; created on first use, never destroyed.
    static std::unordered_map<std::type_index, ListenerList>& RegisteredListeners();
    static void Register(std::type_index type, IBaseEventListener* listener);
    static void Unregister(std::type_index type, const IBaseEventListener* listener);
    static void RemoveAll(std::type_index type, const IBaseEventListener* listener);
    static ListenerList* Find(std::type_index type);
    static std::size_t Count(std::type_index type);
    static void EndRaise(ListenerList& list);
};

}  // namespace game
