/*
 * Moves a content rectangle in response to drags, the wheel and its own velocity, and reports the
 * changes. Input handlers write the content's anchored position at once; LateUpdate then springs,
 * glides or clamps it, samples the drag velocity and raises the event. Limits come from comparing
 * the view and content boxes, both measured afresh in view space at each use. The remembered
 * position and boxes serve both velocity sampling and change detection, so they are refreshed only
 * after the velocity has been taken.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Min(const Rect& r, int axis) {
    return axis == 0 ? r.xMin() : r.yMin();
}
float Max(const Rect& r, int axis) {
    return axis == 0 ? r.xMax() : r.yMax();
}
float Size(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}

// The resistance of an elastic edge: the further past the edge, the less the content follows.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result grows ever more slowly and stays below viewSize: 100 units past the edge of a
    // 500-unit view gives (1 - 1/1.11) * 500, about 50. The sign follows over.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize *
           (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring from current towards target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step reached or passed the target from either side. Going from 0 to 10, an out
    // of 10.5 snaps to 10 and the velocity is dropped, so the spring cannot oscillate.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

// The tolerance keeps rounding noise in the computed boxes from counting as a change.
bool SameRect(const Rect& a, const Rect& b) {
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f &&
           std::fabs(a.width - b.width) < 1e-4f && std::fabs(a.height - b.height) < 1e-4f;
}
}  // namespace

void ScrollRect::Awake() {
    RectTransform::Ensure(GetSceneObject());
}

void ScrollRect::OnEnable() {
    // Takes the current layout as the baseline, so enabling alone does not count as a change.
    RememberState();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(GetTransform());
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* view = ViewRect();
    return view ? view->GetRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (!view || !c) return {};
    auto corners = c->GetWorldCorners();
    // Inverted extremes, so the first corner replaces both. Taking all corners gives an
    // axis-aligned box even for rotated or scaled content.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (auto& w : corners) {
        Vec3 p = view->InverseTransformPoint(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Rect b{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    // Content smaller than the view behaves as view-sized, placed by its pivot.
    Rect v = ViewBounds();
    Vec2 pivot = c->Pivot();
    for (int a = 0; a < 2; ++a) {
        // Content 100 high in a 300-high view has an excess of 200. With pivot y 1 the box grows
        // downwards by 200 and its top stays; with pivot y 0 it grows upwards.
        float excess = Size(v, a) - Size(b, a);
        if (excess <= 0) continue;
        if (a == 0) {
            b.x -= excess * pivot.x;
            b.width = v.width;
        } else {
            b.y -= excess * pivot.y;
            b.height = v.height;
        }
    }
    return b;
}

float ScrollRect::Normalized(int axis) const {
    Rect v = ViewBounds(), c = ContentBounds();
    float hidden = Size(c, axis) - Size(v, axis);
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (hidden <= 1e-4f) return Min(v, axis) > Min(c, axis) + 1e-4f ? 1.0f : 0.0f;
    // For content 1000 high in a view of 400, 600 is hidden; a content bottom 150 below the view's
    // bottom gives 0.25.
    return (Min(v, axis) - Min(c, axis)) / hidden;
}

float ScrollRect::HorizontalNormalizedPosition() const {
    return Normalized(0);
}
float ScrollRect::VerticalNormalizedPosition() const {
    return Normalized(1);
}
Vec2 ScrollRect::NormalizedPosition() const {
    return {Normalized(0), Normalized(1)};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    // The axes go one after the other, and the second call measures the boxes again after the
    // first has moved the content.
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect v = ViewBounds(), b = ContentBounds();
    float hidden = Size(b, axis) - Size(v, axis);
    // The inverse of Normalized: value 0.25 with 600 hidden puts the content's low edge 150 below
    // the view's. The value is not clamped, so 1.2 goes past the end.
    float wantedMin = Min(v, axis) - value * hidden;
    Vec2 pos = c->AnchoredPosition();
    float target = At(pos, axis) + wantedMin - Min(b, axis);
    // Differences up to 0.01 are ignored; a real move also stops the glide on this axis, which
    // would otherwise carry the content away from the requested place.
    if (std::fabs(At(pos, axis) - target) > 0.01f) {
        At(pos, axis) = target;
        c->SetAnchoredPosition(pos);
        At(velocity_, axis) = 0;
    }
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect v = ViewBounds(), c = ContentBounds();
    for (int a = 0; a < 2; ++a) {
        if (!(a == 0 ? horizontal : vertical)) continue;
        // With a view of 0 to 400 and content of -600 to 400, a delta of -50 brings the top to
        // 350, so the offset is +50. A delta of +50 leaves both edges covered and the offset 0.
        float lo = Min(c, a) + At(delta, a), hi = Max(c, a) + At(delta, a);
        float toMin = Min(v, a) - lo;  // negative: the content's low edge is inside the view
        float toMax = Max(v, a) - hi;  // positive: the content's high edge is inside the view
        // Horizontally the left edge wins, vertically the top edge, when both show.
        if (a == 0) {
            if (toMin < -0.001f)
                At(offset, a) = toMin;
            else if (toMax > 0.001f)
                At(offset, a) = toMax;
        } else {
            if (toMax > 0.001f)
                At(offset, a) = toMax;
            else if (toMin < -0.001f)
                At(offset, a) = toMin;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 cur = c->AnchoredPosition();
    // Drags, the wheel and LateUpdate all write through here, so a disabled axis keeps its place
    // whatever they compute.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) c->SetAnchoredPosition(p);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    // Pressing on gliding content stops it, even if no drag follows.
    if (e.button == PointerButton::Left) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !content) return;
    // From the press point, so the content stays under the finger across the drag threshold.
    auto local =
        RectTransformUtility::ScreenPointToLocal(ViewRect(), e.pressPosition, e.PressEventCamera());
    if (!local) return;
    pointerStartLocal_ = *local;
    contentStartPosition_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerButton::Left || !content) return;
    auto local =
        RectTransformUtility::ScreenPointToLocal(ViewRect(), e.position, e.PressEventCamera());
    if (!local) return;
    // Computed from the drag's start rather than added up event by event, so rounding and edge
    // corrections do not accumulate.
    Vec2 position = contentStartPosition_ + (*local - pointerStartLocal_);
    // CalculateOffset measures the content where it is now, so it needs the step from the current
    // position, not from the start of the drag.
    Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect v = ViewBounds();
        // The position is at the edge by now; this gives back part of the overshoot. Pulled 100
        // too far in a 500-unit view, the content rests about 50 past the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, v.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, v.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content) return;
    Vec2 delta = e.delta;
    delta.y = -delta.y;  // the wheel turned up shows what lies above
    if (vertical && !horizontal) {
        // With one axis enabled the stronger wheel component drives it, so a sideways wheel still
        // scrolls a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vec2 position = content->AnchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
    // Lasts until the end of the next LateUpdate, where it triples the spring's smoothing time so
    // that wheel steps past an elastic edge are not pulled back at once.
    scrolling_ = true;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = Time::UnscaledDeltaTime();
    if (dt > 0) {
        Vec2 offset = CalculateOffset({});
        if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
            Vec2 position = c->AnchoredPosition();
            for (int a = 0; a < 2; ++a) {
                // Each axis picks its own mode: one may spring back from an edge while the other
                // still glides.
                if (movementType == MovementType::Elastic && At(offset, a) != 0) {
                    float speed = At(velocity_, a);
                    float smooth = scrolling_ ? elasticity * 3 : elasticity;
                    At(position, a) = SmoothDamp(At(position, a), At(position, a) + At(offset, a),
                                                 speed, smooth, dt);
                    // Below 1 unit per second the speed counts as zero, which ends the slow tail
                    // of the motion.
                    At(velocity_, a) = std::fabs(speed) < 1 ? 0 : speed;
                } else if (inertia) {
                    // The power makes the decay independent of the frame rate: at 0.135, a speed
                    // of 1000 falls to about 367 after half a second, in one frame or in many.
                    At(velocity_, a) *= std::pow(decelerationRate, dt);
                    if (std::fabs(At(velocity_, a)) < 1) At(velocity_, a) = 0;
                    At(position, a) += At(velocity_, a) * dt;
                } else {
                    At(velocity_, a) = 0;
                }
            }
            if (movementType == MovementType::Clamped)
                position += CalculateOffset(position - c->AnchoredPosition());
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            // prevPosition_ still holds the last remembered position here, so this must run before
            // RememberState. The blend takes 16% of the new speed in a 0.016 s frame and all of it
            // from 0.1 s on, which smooths jitter before release.
            Vec2 now = (c->AnchoredPosition() - prevPosition_) / dt;
            velocity_ = Vec2::Lerp(velocity_, now, std::min(1.0f, dt * 10));
        }
    }
    if (!SameRect(ViewBounds(), prevView_) || !SameRect(ContentBounds(), prevContent_) ||
        c->AnchoredPosition() != prevPosition_) {
        // Stored before the event is raised, so a listener that moves the content is noticed in
        // the next LateUpdate instead of being lost.
        RememberState();
        onValueChanged.Invoke(NormalizedPosition());
    }
    scrolling_ = false;
}

void ScrollRect::RememberState() {
    prevView_ = ViewBounds();
    prevContent_ = ContentBounds();
    if (RectTransform* c = content.Get()) prevPosition_ = c->AnchoredPosition();
}

}  // namespace engine
