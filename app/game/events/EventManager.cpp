/*
 * Keeps one listener list per event type and lets those lists change while an event is being
 * delivered. A removal during a raise only nulls the entry; the outermost raise erases the nulls
 * when it ends. Registration appends, which the index-based loop in RaiseEvent tolerates even if
 * the vector reallocates.
 */
#include "app/game/events/EventManager.h"

#include <algorithm>

namespace game {

std::unordered_map<std::type_index, EventManager::ListenerList>&
EventManager::RegisteredListeners() {
    // Never destroyed: listeners that outlive static destruction (a state held by a static) still
    // find the registry when they unregister. Map nodes never move, so a list found by a raise
    // stays valid while listeners register further types.
    static auto* lists = new std::unordered_map<std::type_index, ListenerList>();
    return *lists;
}

void EventManager::Register(std::type_index type, IBaseEventListener* listener) {
    RegisteredListeners()[type].listeners.push_back(listener);
}

// Drops the first match only: A, B, A becomes B, A when idle, or null, B, A during a raise. An
// unknown listener is ignored.
void EventManager::Unregister(std::type_index type, const IBaseEventListener* listener) {
    ListenerList* list = Find(type);
    if (list == nullptr) return;
    auto it = std::find(list->listeners.begin(), list->listeners.end(), listener);
    if (it == list->listeners.end()) return;
    if (list->raising > 0) {
        *it = nullptr;
        list->hasRemoved = true;
    } else {
        list->listeners.erase(it);
    }
}

// Clears duplicates too, since a listener being destroyed must leave no pointer behind.
void EventManager::RemoveAll(std::type_index type, const IBaseEventListener* listener) {
    ListenerList* list = Find(type);
    if (list == nullptr) return;
    if (list->raising > 0) {
        for (auto& entry : list->listeners) {
            if (entry == listener) {
                entry = nullptr;
                list->hasRemoved = true;
            }
        }
    } else {
        std::erase(list->listeners, listener);
    }
}

// Looks up without inserting, so querying an unknown type creates no empty list.
EventManager::ListenerList* EventManager::Find(std::type_index type) {
    auto& lists = RegisteredListeners();
    auto it = lists.find(type);
    return it == lists.end() ? nullptr : &it->second;
}

std::size_t EventManager::Count(std::type_index type) {
    const ListenerList* list = Find(type);
    if (list == nullptr) return 0;
    return static_cast<std::size_t>(
        std::count_if(list->listeners.begin(), list->listeners.end(),
                      [](const IBaseEventListener* l) { return l != nullptr; }));
}

void EventManager::EndRaise(ListenerList& list) {
    // Raises of one type can nest: an inner raise takes the count from 2 to 1 and leaves the
    // nulls, because the outer loop still relies on its indexes.
    if (--list.raising > 0 || !list.hasRemoved) return;
    std::erase(list.listeners, nullptr);
    list.hasRemoved = false;
}

namespace detail {

void ForgetListener(std::type_index type, const IBaseEventListener* listener) {
    EventManager::RemoveAll(type, listener);
}

}  // namespace detail

}  // namespace game
