#include "app/shell/widgets/EndlessScrollView.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace shell {

using engine::RectTransform;
using engine::ScrollRect;

void EndlessScrollView::Awake() {
    _scrollRect = GetComponent<ScrollRect>();
    if (ScrollRect* scroll = _scrollRect.Get()) {
        _content = scroll->content;
        _viewport = scroll->ViewRect();
        scroll->movementType = engine::MovementType::Unrestricted;
        scroll->inertia = false;
    }
    _storedSpeed = autoScrollSpeed;
}

void EndlessScrollView::OnEnable() {
    // Deactivation ends the pause routine early; without this the widget would stay paused and
    // the scroll view switched off for good.
    if (_isPausing && !pause_.IsRunning()) EndPause();
}

void EndlessScrollView::Update() {
    if (_isPausing || !_scrollRect || !_content) return;
    if (autoScrollSpeed > 0) AutoScroll();
    HandleLoop();
}

void EndlessScrollView::SetAutoScroll(bool enabled) {
    _storedSpeed = std::fabs(_storedSpeed);
    autoScrollSpeed = enabled ? _storedSpeed : 0;
    HoldDuringPause();
}

void EndlessScrollView::SetSpeed(float speed) {
    _storedSpeed = autoScrollSpeed = speed;
    HoldDuringPause();
}

void EndlessScrollView::HoldDuringPause() {
    // The view stands still while it pauses; the wish takes effect when the pause ends.
    if (!_isPausing) return;
    resumeSpeed_ = autoScrollSpeed;
    autoScrollSpeed = 0;
}

void EndlessScrollView::ResetToStart() {
    SetAxisPosition(reverseDirection ? 1.0f : 0.0f);
}

void EndlessScrollView::AutoScroll() {
    float d = autoScrollSpeed * engine::Time::DeltaTime();
    engine::Vec2 p = _content->AnchoredPosition();
    // Moving the content up shows what lies further down (toward normalized 0); moving it left
    // shows what lies further right (toward 1).
    if (scrollDirection == ScrollDirection::Vertical)
        p.y += reverseDirection ? -d : d;
    else
        p.x += reverseDirection ? d : -d;
    _content->SetAnchoredPosition(p);
}

void EndlessScrollView::HandleLoop() {
    float a = AxisPosition();
    // The jump lands exactly on the threshold; a view that has not moved since (its automatic
    // scroll off) would otherwise count as at that end and bounce between the ends for ever.
    if (landedAt_ && std::fabs(a - *landedAt_) < 1e-4f) return;
    landedAt_.reset();
    if (a <= loopThreshold || a >= 1 - loopThreshold)
        pause_ = StartRoutine(PauseAndLoop(a >= 1 - loopThreshold));
}

engine::Routine EndlessScrollView::PauseAndLoop(bool atTop) {
    _isPausing = true;
    // A view whose automatic scroll is off keeps its stored speed, so switching it on later
    // still scrolls; it stays off after the pause.
    resumeSpeed_ = autoScrollSpeed;
    if (autoScrollSpeed != 0) _storedSpeed = autoScrollSpeed;
    autoScrollSpeed = 0;
    if (ScrollRect* scroll = _scrollRect.Get()) scroll->SetEnabled(false);
    SetAxisPosition(atTop ? 1.0f : 0.0f);
    co_await engine::WaitForSeconds(pauseDuration);
    SetAxisPosition(atTop ? loopThreshold : 1 - loopThreshold);
    landedAt_ = AxisPosition();
    EndPause();
}

void EndlessScrollView::EndPause() {
    if (ScrollRect* scroll = _scrollRect.Get()) scroll->SetEnabled(true);
    _isPausing = false;
    autoScrollSpeed = resumeSpeed_;
}

float EndlessScrollView::AxisPosition() const {
    const ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) return 0.5f;
    return scrollDirection == ScrollDirection::Vertical ? scroll->VerticalNormalizedPosition()
                                                        : scroll->HorizontalNormalizedPosition();
}

void EndlessScrollView::SetAxisPosition(float normalized) {
    ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) return;
    if (scrollDirection == ScrollDirection::Vertical)
        scroll->SetVerticalNormalizedPosition(normalized);
    else
        scroll->SetHorizontalNormalizedPosition(normalized);
}

}  // namespace shell
