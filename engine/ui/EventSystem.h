#pragma once
// EventSystem: turns this frame's pointer input into user-interface events. It runs once a frame
// at the input step (a hook of order kInputHookOrder, after the platform has turned its events
// into input state and before any Update), so handlers see a press in the same frame as
// Input::GetMouseButtonDown does. One event system serves the engine; the first enabled canvas
// or document creates it in the persistent scene when there is none.
//
// Each step it brings canvas sizes and layouts up to date, raycasts the pointer (the first touch
// when there are touches, else the mouse) against every canvas graphic and document element in
// draw order, topmost first, and sends:
//   - enter/exit to the objects the pointer starts or stops being over (the hit and its parents);
//   - down at a press, to the nearest down handler at or above the hit; the object that takes the
//     press (that handler, else the nearest click handler) later gets the up;
//   - click at the release when the nearest click handler under the pointer is the one chosen at
//     the press and the pointer never travelled `pixelDragThreshold` pixels from the press point;
//   - begin-drag, drag (each frame the pointer moves) and end-drag to the nearest drag handler at
//     or above the press's hit, once the pointer has travelled the threshold (at the first move
//     when the handler turned the threshold off); a drag that starts takes the press away from a
//     different press target, which gets its up then;
//   - drop at the release of a drag, to the nearest drop handler under the pointer;
//   - scroll to the nearest scroll handler under the pointer;
//   - select/deselect as a press moves the selection to the nearest select handler at or above the
//     hit (or to nothing), and update-selected to the selected object every step.
// A press whose topmost hit is a document element goes to that document instead (see UIDocument).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class EventSystem : public Component {
public:
    static constexpr int kInputHookOrder = 100;

    EventSystem();
    ~EventSystem() override;

    int pixelDragThreshold = 10;

    // The enabled event system, or null.
    [[nodiscard]] static EventSystem* Current();
    // The event system, created (object "EventSystem", persistent scene) when there is none.
    static EventSystem& Ensure();
    // True when the pointer was over a user-interface element at this frame's input step.
    [[nodiscard]] static bool IsPointerOverUI();
    // Everything under the screen point that takes pointer input, topmost first.
    [[nodiscard]] static std::vector<RaycastResult> RaycastAll(Vec2 screen);

    [[nodiscard]] SceneObject* CurrentSelected() const { return selected_.Get(); }
    // Moves the selection, sending deselect to the old object and select to the new one.
    void SetSelected(SceneObject* object);

    // One input step now (the hook runs it; a test may call it directly).
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Press {
        PointerEventData data;
        bool pressed = false;
        bool documentPress = false;
        Ref<UIDocument> document;
        double lastClickTime = -1;
        Ref<SceneObject> lastClickTarget;
    };
    void PressDown(Press& p, const RaycastResult& top);
    void Move(Press& p);
    void Release(Press& p, const RaycastResult& top);
    void UpdateHover(const RaycastResult& top);

    Press presses_[3];
    std::vector<Ref<SceneObject>> hovered_;  // the hit and its parents, deepest first
    Vec2 lastPosition_;
    bool hasLastPosition_ = false;
    bool overUI_ = false;
    Ref<SceneObject> selected_;
    int hookId_ = 0;
};

}  // namespace engine
