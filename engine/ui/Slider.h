#pragma once
// Slider: a value between `minValue` and `maxValue` (whole numbers only when `wholeNumbers`),
// shown by stretching the fill rectangle from the start to the value and moving the handle
// rectangle to it. Pressing or dragging on the slider sets the value from the pointer's place
// along the track (the handle's parent, else the fill's parent, else the slider itself); a press
// on the handle keeps the grab offset, so the handle does not jump. `onValueChanged` is raised
// with each new value, except through SetValueWithoutNotify.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    Event<float> onValueChanged;

    [[nodiscard]] float MinValue() const { return minValue_; }
    [[nodiscard]] float MaxValue() const { return maxValue_; }
    [[nodiscard]] bool WholeNumbers() const { return wholeNumbers_; }
    // Changing the range or rounding re-clamps the value (raising the change event if it moves).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool whole);

    [[nodiscard]] float Value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value as a fraction of the range (0 when the range is empty).
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;

protected:
    void OnEnable() override;

private:
    [[nodiscard]] float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    [[nodiscard]] RectTransform* Track() const;
    [[nodiscard]] int Axis() const;
    [[nodiscard]] bool Reversed() const;

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Vec2 grabOffset_;
};

}  // namespace engine
