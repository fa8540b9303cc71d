#pragma once
// Selectable: the base of controls the player presses (buttons, toggles, sliders, input fields).
// It is interactable while `interactable` is set and every enabled canvas group above it allows
// interaction. With the colour-tint transition it tints its target graphic (the graphic on its
// object unless set) by its state: normal, highlighted while the pointer is over it, pressed while
// held, disabled when not interactable. Subclasses that override a hook call the base first.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;
class RectTransform;

enum class SelectionTransition { None, ColorTint };
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;
    SelectionTransition transition = SelectionTransition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    // Active, enabled, interactable, and allowed by the canvas groups above.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] SelectionState CurrentState() const;
    [[nodiscard]] bool IsPressed() const { return pressed_; }
    [[nodiscard]] RectTransform* GetRectTransform() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Applies the state's tint to the target graphic.
    void ApplyTransition();

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine
