/*
 * Sorts SDL events by type: pointer, touch, key and text events go to Input, quit, pause and focus
 * changes go to the engine, and size or expose events set flags for the owner to take. Pointer and
 * touch positions pass through the stored ScreenMapping, so the owner has to refresh it after a
 * resize for later positions to fit. The finger table ties SDL's finger ids to small indices from
 * touch down to touch up.
 */
#include "engine/platform/EventPump.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"

namespace engine {
namespace {

// SDL numbers the middle button 2 and the right one 3, the reverse of the order used here, so
// subtracting one would swap them. Other buttons give -1, which Handle turns down.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

std::string EventPump::KeyName(SDL_Keycode key) {
    // SDL has a different name of its own for this key, so it is caught before the lookup.
    if (key == SDLK_AC_BACK) return "escape";
    std::string name = SDL_GetKeyName(key);
    // The unsigned char parameter matters: key names can hold UTF-8 bytes, and std::tolower is
    // undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// Several events can report the same change, such as minimised and then hidden; the comparison
// lets only the first through. The state is stored before notifying, so Paused already gives the
// new value during the notification.
void EventPump::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    engine_.NotifyPause(paused);
}

void EventPump::SetFocused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    engine_.NotifyFocus(focused);
}

// With fingers 0 and 1 down, lifting the first frees 0 for the next touch while the other keeps 1,
// so indices stay low and stable. An id already in the table keeps its index even when allocation
// is allowed.
int EventPump::FingerIndex(SDL_FingerID id, bool allocate) {
    auto it = fingers_.find(id);
    if (it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    auto taken = [this](int index) {
        for (const auto& entry : fingers_)
            if (entry.second == index) return true;
        return false;
    };
    int index = 0;  // the lowest id no finger that is down holds
    while (taken(index)) ++index;
    fingers_[id] = index;
    return index;
}

bool EventPump::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            // A quit event can arrive after the engine was already asked to quit; the check
            // prevents a second request.
            if (!engine_.QuitRequested()) engine_.Quit();
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            return true;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetFocused(true);
                    return true;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetFocused(false);
                    return true;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    SetPaused(true);
                    return true;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    SetPaused(false);
                    exposed_ = true;
                    return true;
                case SDL_WINDOWEVENT_EXPOSED:
                    exposed_ = true;
                    return true;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    // One resize can produce both events; the flag merges them until the owner
                    // takes it.
                    resized_ = true;
                    return true;
                default:
                    return false;
            }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = ButtonIndex(e.button.button);
            if (button < 0) return false;
            Vec2 p = mapping_.WindowToScreen(
                {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            if (e.type == SDL_MOUSEBUTTONDOWN)
                Input::InjectPointerDown(p, button);
            else
                Input::InjectPointerUp(p, button);
            return true;
        }
        case SDL_MOUSEMOTION:
            Input::InjectPointerMove(mapping_.WindowToScreen(
                {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
            return true;
        case SDL_MOUSEWHEEL:
            Input::InjectScroll({e.wheel.preciseX, e.wheel.preciseY});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a touch down may add an entry, so a stray motion or release cannot occupy an
            // index.
            int finger = FingerIndex(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (finger < 0) return false;  // a finger we never saw go down
            // SDL reports touches as fractions of the window: x = 0.5 in a window 800 wide becomes
            // 400 before the mapping.
            Vec2 p =
                mapping_.WindowToScreen({e.tfinger.x * static_cast<float>(mapping_.windowWidth),
                                         e.tfinger.y * static_cast<float>(mapping_.windowHeight)});
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            // The index was read above, so the entry can go now; the Ended touch still carries it,
            // and the next finger may reuse it.
            if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
            Input::InjectTouch(finger, phase, p);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Repeats count as handled but are not injected, so a held key gives a single key
            // down.
            if (e.key.repeat) return true;
            std::string name = KeyName(e.key.keysym.sym);
            if (name.empty()) return false;
            Input::InjectKey(name, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_TEXTINPUT:
            Input::InjectText(e.text.text);
            return true;
        default:
            return false;
    }
}

void EventPump::PumpQueued() {
    // Events that arrive while the queue drains are handled in the same call.
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
}

}  // namespace engine
