#pragma once
// Input: this frame's pointer, touch and key state. The platform layer (or a test) injects raw
// events; they become the state at the input step of the next frame, so "went down" and "went up"
// are true for exactly one frame. The mouse is the primary pointer (button 0).
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// Raw events queued for the next input step.
struct InputEvent {
    enum class Kind { PointerDown, PointerUp, PointerMove, TouchDown, TouchMove, TouchUp, KeyDown,
                      KeyUp, Scroll, Text };
    Kind kind;
    Vec2 position;
    int button = 0;   // mouse button, or finger id for touches
    std::string key;  // key name for key events ("escape", "space", "a", ...); typed text
};

struct InputState {
    static constexpr int kButtons = 3;
    Vec2 mousePosition;
    Vec2 mouseScroll;
    bool held[kButtons] = {};
    bool down[kButtons] = {};
    bool up[kButtons] = {};
    std::vector<Touch> touches;
    std::unordered_set<std::string> keysHeld, keysDown, keysUp;
    std::string inputString;  // text typed since the previous frame (UTF-8)
    std::vector<InputEvent> queue;

    // Applies the queued events: the input step of a frame.
    void BeginFrame();
};

class Input {
public:
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    [[nodiscard]] static Vec2 MousePosition();  // screen pixels, origin bottom-left
    [[nodiscard]] static Vec2 MouseScrollDelta();
    [[nodiscard]] static int TouchCount();
    [[nodiscard]] static Touch GetTouch(int index);  // a default touch when out of range
    [[nodiscard]] static bool GetKeyDown(const std::string& key);
    [[nodiscard]] static bool GetKey(const std::string& key);
    [[nodiscard]] static bool GetKeyUp(const std::string& key);
    // The text typed since the previous frame, UTF-8 (empty when none).
    [[nodiscard]] static const std::string& InputString();

    // Injection (platform layer and tests); takes effect at the next frame's input step.
    static void InjectPointerDown(Vec2 position, int button = 0);
    static void InjectPointerMove(Vec2 position);
    static void InjectPointerUp(Vec2 position, int button = 0);
    static void InjectTouch(int fingerId, TouchPhase phase, Vec2 position);
    static void InjectKey(const std::string& key, bool down);
    static void InjectScroll(Vec2 delta);
    static void InjectText(const std::string& utf8);
};

}  // namespace engine
