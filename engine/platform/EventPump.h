#pragma once
// EventPump: turns SDL events into the engine's input and app notifications. The mouse is the
// primary pointer (left, right, middle are buttons 0, 1, 2; SDL's mouse events synthesised from
// the first touch count too), touches keep small finger ids while they are down, keys go by their
// lower-case names ("escape", "space", "a"; the phone's back key reads as "escape"). Losing or
// gaining focus and going to the background or coming back reach the components once per change;
// a quit request quits the engine once.
#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/platform/ScreenMapping.h"

namespace engine {

class Engine;

class EventPump {
public:
    explicit EventPump(Engine& engine) : engine_(engine) {}

    void SetMapping(const ScreenMapping& mapping) { mapping_ = mapping; }
    [[nodiscard]] const ScreenMapping& Mapping() const { return mapping_; }

    // Handles one event; false for kinds it does not use.
    bool Handle(const SDL_Event& event);
    // Handles every queued event.
    void PumpQueued();

    // The engine's name for an SDL key ("" for keys without a name).
    [[nodiscard]] static std::string KeyName(SDL_Keycode key);

    [[nodiscard]] bool Paused() const { return paused_; }
    [[nodiscard]] bool Focused() const { return focused_; }
    // True once after the window's size changed, so the owner refreshes the mapping.
    [[nodiscard]] bool TakeResized() { return std::exchange(resized_, false); }
    // True once after the window's contents were lost (exposed, shown or restored), so the owner
    // draws the next frame even if nothing in it changed.
    [[nodiscard]] bool TakeExposed() { return std::exchange(exposed_, false); }

private:
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    int FingerIndex(SDL_FingerID id, bool allocate);

    Engine& engine_;
    ScreenMapping mapping_;
    bool paused_ = false;
    bool focused_ = true;
    bool resized_ = false;
    bool exposed_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine
