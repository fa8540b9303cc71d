/*
 * Turns queued raw events into the input state that game code queries. The Inject functions append
 * to the current engine's queue, and nothing they add is visible until Tick calls BeginFrame,
 * which resets the one-frame state and replays the queue in order. The getters then read that
 * state unchanged for the rest of the frame.
 */
#include "engine/core/Input.h"

#include "engine/core/Engine.h"

namespace engine {

void InputState::BeginFrame() {
    for (int i = 0; i < kButtons; ++i) down[i] = up[i] = false;
    keysDown.clear();
    keysUp.clear();
    mouseScroll = {};
    inputString.clear();
    // Ended touches leave; the rest are stationary until an event moves them.
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    auto events = std::move(queue);
    queue.clear();
    for (const auto& ev : events) {
        // An unknown mouse button counts as button 0. Touch events carry a finger id in the same
        // field, so they read ev.button instead of b.
        int b = ev.button >= 0 && ev.button < kButtons ? ev.button : 0;
        switch (ev.kind) {
            case InputEvent::Kind::PointerDown:
                mousePosition = ev.position;
                down[b] = true;
                held[b] = true;
                break;
            case InputEvent::Kind::PointerUp:
                mousePosition = ev.position;
                // A press and release queued for the same frame leave down and up both true and
                // held false, so a quick click is not lost.
                up[b] = true;
                held[b] = false;
                break;
            case InputEvent::Kind::PointerMove: mousePosition = ev.position; break;
            case InputEvent::Kind::Scroll: mouseScroll += ev.position; break;
            case InputEvent::Kind::TouchDown: touches.push_back({ev.button, ev.position, {}, TouchPhase::Began}); break;
            case InputEvent::Kind::TouchMove:
            case InputEvent::Kind::TouchUp:
                // Moves within one frame add up: from x 10 to 14 and then 20 gives a delta of 10.
                // Began survives a move in the same frame, but a release replaces it with Ended.
                // An unknown finger id changes nothing.
                for (auto& t : touches)
                    if (t.fingerId == ev.button) {
                        t.deltaPosition += ev.position - t.position;
                        t.position = ev.position;
                        if (ev.kind == InputEvent::Kind::TouchUp)
                            t.phase = TouchPhase::Ended;
                        else if (t.phase != TouchPhase::Began)
                            t.phase = TouchPhase::Moved;
                    }
                break;
            case InputEvent::Kind::KeyDown:
                // A repeated key-down while the key is held does not count as a new press.
                if (!keysHeld.count(ev.key)) keysDown.insert(ev.key);
                keysHeld.insert(ev.key);
                break;
            case InputEvent::Kind::KeyUp:
                keysHeld.erase(ev.key);
                keysUp.insert(ev.key);
                break;
            case InputEvent::Kind::Text: inputString += ev.key; break;
        }
    }
}

namespace {
// Aborts through Engine::Current() when no engine is running, so both queries and injection need
// one.
InputState& S() { return Engine::Current().InputData(); }
bool ValidButton(int b) { return b >= 0 && b < InputState::kButtons; }
}  // namespace

bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().down[b]; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && S().held[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().up[b]; }
Vec2 Input::MousePosition() { return S().mousePosition; }
Vec2 Input::MouseScrollDelta() { return S().mouseScroll; }
int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
// Returns a copy. Indexes shift when an earlier touch leaves, so follow a finger by its fingerId.
Touch Input::GetTouch(int i) {
    auto& t = S().touches;
    return i >= 0 && i < static_cast<int>(t.size()) ? t[static_cast<size_t>(i)] : Touch{};
}
bool Input::GetKeyDown(const std::string& k) { return S().keysDown.count(k) > 0; }
bool Input::GetKey(const std::string& k) { return S().keysHeld.count(k) > 0; }
bool Input::GetKeyUp(const std::string& k) { return S().keysUp.count(k) > 0; }

void Input::InjectPointerDown(Vec2 p, int button) {
    S().queue.push_back({InputEvent::Kind::PointerDown, p, button, {}});
}
void Input::InjectPointerMove(Vec2 p) { S().queue.push_back({InputEvent::Kind::PointerMove, p, 0, {}}); }
void Input::InjectPointerUp(Vec2 p, int button) {
    S().queue.push_back({InputEvent::Kind::PointerUp, p, button, {}});
}
void Input::InjectTouch(int finger, TouchPhase phase, Vec2 p) {
    // Canceled becomes TouchUp, so it is later reported as Ended; Stationary is queued as a move.
    auto kind = phase == TouchPhase::Began ? InputEvent::Kind::TouchDown
                : (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) ? InputEvent::Kind::TouchUp
                                                                                : InputEvent::Kind::TouchMove;
    S().queue.push_back({kind, p, finger, {}});
}
void Input::InjectKey(const std::string& key, bool down) {
    S().queue.push_back({down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, {}, 0, key});
}
const std::string& Input::InputString() { return S().inputString; }
void Input::InjectText(const std::string& utf8) {
    S().queue.push_back({InputEvent::Kind::Text, {}, 0, utf8});
}
void Input::InjectScroll(Vec2 d) { S().queue.push_back({InputEvent::Kind::Scroll, d, 0, {}}); }

}  // namespace engine
