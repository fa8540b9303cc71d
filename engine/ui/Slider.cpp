/*
 * Maps a clamped value to anchor positions of a fill and a handle, and maps pointer positions back
 * to a value. Changes made by callers and by dragging meet in Set, which clamps, redraws and then
 * notifies. Direction is reduced to an axis and a reversed flag, so the same arithmetic serves all
 * four directions.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

int Slider::Axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft
               ? 0
               : 1;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::Clamp(float v) const {
    // The limits are sorted, so a range with its minimum above its maximum still clamps.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = mathf::Clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    // Set returns early when the value survives the new range, yet its fraction may differ: 5 of
    // 10 is 0.5, but 5 of 20 is 0.25. Hence the separate redraw.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    float nv = Clamp(v);
    // An unchanged value raises no event, which also ends the recursion when a listener sets the
    // same value again.
    if (nv == value_) return;
    value_ = nv;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
    if (mathf::Approximately(minValue_, maxValue_)) return 0;
    // Works for a reversed range too: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return mathf::Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float v) {
    SetValue(mathf::LerpUnclamped(minValue_, maxValue_, mathf::Clamp01(v)));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value into range without raising the event.
    value_ = Clamp(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    int a = Axis();
    float n = NormalizedValue();
    auto set = [a](Vec2& v, float f) { (a == 0 ? v.x : v.y) = f; };
    // At 0.3 the fill spans anchors 0 to 0.3, or 0.7 to 1 when reversed; the other axis keeps its
    // anchors.
    if (RectTransform* fill = fillRect.Get()) {
        Vec2 lo = fill->AnchorMin(), hi = fill->AnchorMax();
        set(lo, Reversed() ? 1 - n : 0);
        set(hi, Reversed() ? 1 : n);
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vec2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
        float f = Reversed() ? 1 - n : n;
        set(lo, f);
        set(hi, f);
        handle->SetAnchors(lo, hi);
    }
}

RectTransform* Slider::Track() const {
    auto parentRect = [](RectTransform* rt) -> RectTransform* {
        return rt ? dynamic_cast<RectTransform*>(rt->Parent()) : nullptr;
    };
    if (RectTransform* t = parentRect(handleRect.Get())) return t;
    if (RectTransform* t = parentRect(fillRect.Get())) return t;
    return GetRectTransform();
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    // Dragging responds at once, without first travelling the threshold distance.
    e.useDragThreshold = false;
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button != PointerButton::Left || !IsInteractable()) return;
    // Reset on each accepted press, since the offset of an earlier grab outlives its drag.
    grabOffset_ = {};
    RectTransform* handle = handleRect.Get();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, e.position,
                                                                     e.PressEventCamera())) {
        if (auto local =
                RectTransformUtility::ScreenPointToLocal(handle, e.position, e.PressEventCamera()))
            grabOffset_ = *local;
        // A press on the handle changes no value; it only records where the handle was held.
        return;
    }
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* track = Track();
    if (!track) return;
    auto local = RectTransformUtility::ScreenPointToLocal(track, e.position, e.PressEventCamera());
    if (!local) return;
    Rect r = track->GetRect();
    int a = Axis();
    float size = a == 0 ? r.width : r.height;
    if (size <= 0) return;
    // On a track 200 wide starting at x -100, a pointer at 50 with a grab offset of 10 gives (50 +
    // 100 - 10) / 200 = 0.7. Places beyond the ends are clamped by SetNormalizedValue.
    float along = (a == 0 ? local->x - r.x - grabOffset_.x : local->y - r.y - grabOffset_.y) / size;
    SetNormalizedValue(Reversed() ? 1 - along : along);
}

}  // namespace engine
