/*
 * Turns a level number into a scroll position, eases the view there and keeps the indicator in
 * step. A request finds the level's button, carries its centre into the content's space, derives a
 * position between 0 and 1 for each scrollable axis and starts a routine that moves the view. The
 * indicator is refreshed from scroll events and from LateUpdate, both times from targetButton,
 * which stays set after the scroll has ended. Enabling subscribes and starts the opening routine;
 * disabling undoes both, so the component can be switched off and on again.
 */
#include "app/shell/mapscroll/ScrollToLevel.h"

#include <cmath>

#include "app/game/common/SpriteSwapper.h"
#include "app/shell/levels/LevelButton.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace shell {
namespace {

engine::RectTransform* RectOf(engine::Component* component) {
    return component ? dynamic_cast<engine::RectTransform*>(component->GetTransform()) : nullptr;
}

}  // namespace

void ScrollToLevel::Awake() {
    scrollRect = GetComponent<engine::ScrollRect>();
    // The swapper and button are looked up here and nowhere else, so the indicator has to be
    // assigned before the component wakes.
    if (targetLevelIndicator) {
        indicatorSpriteSwapper = targetLevelIndicator->GetComponent<game::SpriteSwapper>();
        indicatorButton = targetLevelIndicator->GetComponent<engine::Button>();
    }
    if (!levelButtonsRoot && scrollRect && scrollRect->content)
        levelButtonsRoot = static_cast<engine::Transform*>(scrollRect->content.Get());
}

void ScrollToLevel::OnEnable() {
    // Dropping an earlier subscription first keeps the handler from being registered twice.
    Unlisten();
    if (scrollRect)
        valueChanged_ = scrollRect->onValueChanged.Subscribe(
            [this](engine::Vec2 position) { OnScrollValueChanged(position); });
    if (initializeRoutine.IsRunning()) StopRoutine(initializeRoutine);
    initializeRoutine = StartRoutine(InitializeAfterLayout());
}

void ScrollToLevel::OnDisable() {
    Unlisten();
    // Both routines are stopped here, so neither moves the view while the component is disabled.
    StopSmoothScroll();
    if (initializeRoutine.IsRunning()) StopRoutine(initializeRoutine);
    initializeRoutine = {};
}

void ScrollToLevel::OnDestroy() {
    Unlisten();
    StopSmoothScroll();
}

void ScrollToLevel::LateUpdate() {
    UpdateTargetLevelIndicator();
}

void ScrollToLevel::Unlisten() {
    if (valueChanged_.IsValid() && scrollRect)
        scrollRect->onValueChanged.Unsubscribe(valueChanged_);
    // The handle is cleared even when the scroll view is gone, which makes a repeated call
    // harmless.
    valueChanged_ = {};
}

void ScrollToLevel::StopSmoothScroll() {
    if (smoothScrollRoutine.IsRunning()) StopRoutine(smoothScrollRoutine);
    smoothScrollRoutine = {};
}

void ScrollToLevel::OnScrollValueChanged(engine::Vec2 /*position*/) {
    UpdateTargetLevelIndicator();
}

engine::Routine ScrollToLevel::InitializeAfterLayout() {
    co_await engine::NextFrame();
    co_await engine::EndOfFrame();
    // Positions computed from zero-sized rectangles would be meaningless, so this forces layout
    // for a limited number of frames. When the limit runs out the routine goes on anyway, and the
    // later steps do their own checks.
    for (int waited = 0; !HasValidScrollLayout() && waited < MaxLayoutWaitFrames; ++waited) {
        engine::Canvas::ForceUpdateCanvases();
        co_await engine::NextFrame();
    }
    // On the first run nothing is scrolled here, so this routine sets no target, and without one
    // the indicator stays hidden.
    if (engine::PreferenceStore::Default().GetInt(FirstTimeKey, 0) != 0) ScrollToUnlockedLevel();
    UpdateTargetLevelIndicator();
    initializeRoutine = {};
}

void ScrollToLevel::ScrollToUnlockedLevel() {
    if (!scrollRect || !levelButtonsRoot) return;
    const int nextLevel = engine::PreferenceStore::Default().GetInt(NextLevelKey, 0);
    if (nextLevel >= 1) ScrollToLevelNumber(nextLevel);
}

void ScrollToLevel::ScrollToLevelNumber(int levelNumber) {
    if (!scrollRect || !levelButtonsRoot || levelNumber <= 0) return;
    // Cleared before the search, so a level without a button hides the indicator instead of
    // leaving it pointed at the previous target.
    targetButton = nullptr;
    for (LevelButton* button :
         levelButtonsRoot->GetSceneObject()->GetComponentsInChildren<LevelButton>(true)) {
        if (button->NumLevel == levelNumber) {
            targetButton = button;
            break;
        }
    }
    if (!targetButton || !scrollRect->content) return;
    // Brings pending layout up to date before the rectangles are measured.
    engine::Canvas::ForceUpdateCanvases();
    engine::RectTransform* rect = RectOf(targetButton.Get());
    if (!rect) return;
    CenterTargetInViewport(rect);
    UpdateTargetLevelIndicator();
}

engine::Vec2 ScrollToLevel::CentreInContent(engine::RectTransform* rect,
                                            engine::RectTransform* content) const {
    // The rectangle's centre is used, not its origin, so the pivot does not matter. Going through
    // world space works however deeply the button is nested under the content.
    const engine::Vec2 local = rect->GetRect().center();
    const engine::Vec3 world = rect->TransformPoint({local.x, local.y, 0});
    const engine::Vec3 inContent = content->InverseTransformPoint(world);
    return {inContent.x, inContent.y};
}

void ScrollToLevel::CenterTargetInViewport(engine::RectTransform* rect) {
    engine::RectTransform* viewport = scrollRect->ViewRect();
    engine::RectTransform* content = scrollRect->content;
    if (!viewport || !content) return;
    const engine::Vec2 p = CentreInContent(rect, content);
    const engine::Rect contentRect = content->GetRect();
    const engine::Rect viewRect = viewport->GetRect();

    // An axis that does not scroll keeps its current position as its goal.
    float toV = scrollRect->VerticalNormalizedPosition();
    float toH = scrollRect->HorizontalNormalizedPosition();
    bool moved = false;
    if (scrollRect->vertical) {
        const float h = viewRect.height;
        // The view's centre can only travel between half a view above the content's bottom and
        // half a view below its top. With content from 0 to 3000 and a view 1000 high that is 500
        // to 2500; a button at 1500 with the 0.12 offset gives (1500 - 120 - 500) / 2000 = 0.44.
        const float minY = contentRect.yMin() + h / 2;
        const float maxY = contentRect.yMax() - h / 2;
        if (maxY > minY) {
            toV = engine::mathf::Clamp01((p.y - h * verticalViewportOffsetNormalized - minY) /
                                         (maxY - minY));
            moved = true;
        } else {
            // Content no taller than the view has nowhere to go: the goal is the top, and this
            // axis alone starts no scroll.
            toV = 1;
        }
        targetVerticalNormalizedPosition = toV;
    }
    if (scrollRect->horizontal) {
        const float w = viewRect.width;
        const float minX = contentRect.xMin() + w / 2;
        const float maxX = contentRect.xMax() - w / 2;
        if (maxX > minX) {
            toH = engine::mathf::Clamp01((p.x - minX) / (maxX - minX));
            moved = true;
        } else {
            // The horizontal counterpart rests at the left edge.
            toH = 0;
        }
        targetHorizontalNormalizedPosition = toH;
    }
    if (moved) StartSmoothScroll(toH, toV);
}

void ScrollToLevel::StartSmoothScroll(float toHorizontal, float toVertical) {
    // A running scroll is stopped first, otherwise two routines would write the position in turn.
    StopSmoothScroll();
    // A very short duration jumps straight to the goal, which also keeps the routine from dividing
    // by zero.
    if (smoothScrollDuration <= 0.001f) {
        if (scrollRect->horizontal) scrollRect->SetHorizontalNormalizedPosition(toHorizontal);
        if (scrollRect->vertical) scrollRect->SetVerticalNormalizedPosition(toVertical);
        return;
    }
    smoothScrollRoutine = StartRoutine(SmoothScrollRoutine(toHorizontal, toVertical));
}

engine::Routine ScrollToLevel::SmoothScrollRoutine(float toHorizontal, float toVertical) {
    // Start and duration are captured once, so the easing is unaffected by the positions it writes
    // or by a changed setting.
    const float fromH = scrollRect->HorizontalNormalizedPosition();
    const float fromV = scrollRect->VerticalNormalizedPosition();
    const float duration = smoothScrollDuration;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += engine::Time::UnscaledDeltaTime();
        const float t = engine::mathf::Clamp01(elapsed / duration);
        // Smoothstep, slow at both ends: a quarter of the time covers about 0.16 of the way, half
        // the time covers half.
        const float s = t * t * (3 - 2 * t);
        // The scroll view may have gone away during the wait for the next frame.
        if (!scrollRect) co_return;
        if (scrollRect->horizontal)
            scrollRect->SetHorizontalNormalizedPosition(fromH + s * (toHorizontal - fromH));
        if (scrollRect->vertical)
            scrollRect->SetVerticalNormalizedPosition(fromV + s * (toVertical - fromV));
        co_await engine::NextFrame();
    }
    if (scrollRect) {
        // Writes the exact goal, free of rounding left by the interpolation.
        if (scrollRect->horizontal) scrollRect->SetHorizontalNormalizedPosition(toHorizontal);
        if (scrollRect->vertical) scrollRect->SetVerticalNormalizedPosition(toVertical);
    }
    smoothScrollRoutine = {};
}

void ScrollToLevel::UpdateTargetLevelIndicator() {
    if (!targetLevelIndicator) return;
    engine::RectTransform* rect = RectOf(targetButton.Get());
    // Without a target there is no direction to show.
    if (!scrollRect || !rect || !scrollRect->ViewRect()) {
        SetIndicatorAlpha(0);
        return;
    }
    engine::Canvas::ForceUpdateCanvases();
    engine::RectTransform* content = scrollRect->content;
    if (!content) {
        SetIndicatorAlpha(0);
        return;
    }
    const engine::Vec2 p = CentreInContent(rect, content);
    const engine::Rect contentRect = content->GetRect();
    // The indicator follows one axis, and vertical wins when both scroll.
    if (scrollRect->vertical) {
        const float t =
            contentRect.height == 0
                ? 0
                : engine::mathf::Clamp01((p.y - contentRect.yMin()) / contentRect.height);
        // Overwrites the value stored by CenterTargetInViewport; a running scroll is not
        // disturbed, because it carries its own copy of the goal.
        targetVerticalNormalizedPosition = t;
        const float current = scrollRect->VerticalNormalizedPosition();
        UpdateIndicatorForNormalizedAxis(current, t, current < t);
    } else if (scrollRect->horizontal) {
        const float t =
            contentRect.width == 0
                ? 0
                : engine::mathf::Clamp01((p.x - contentRect.xMin()) / contentRect.width);
        targetHorizontalNormalizedPosition = t;
        const float current = scrollRect->HorizontalNormalizedPosition();
        UpdateIndicatorForNormalizedAxis(current, t, current < t);
    } else {
        SetIndicatorAlpha(0);
    }
}

void ScrollToLevel::UpdateIndicatorForNormalizedAxis(float current, float target,
                                                     bool useEnabledSprite) {
    // The sprite is set even when the indicator is about to be hidden, so the arrow is already
    // right when it fades in.
    if (indicatorSpriteSwapper) indicatorSpriteSwapper->SetEnabled(useEnabledSprite);
    const float d = std::fabs(current - target);
    if (d <= indicatorAlphaThreshold) {
        SetIndicatorAlpha(0);
        return;
    }
    // With the default settings a distance of 0.02 is hidden, 0.03 gives half alpha, and 0.04 or
    // more gives full alpha. A range of zero or less switches to the maximum without a fade.
    const float f =
        indicatorAlphaTransitionRange <= 0
            ? 1
            : engine::mathf::Clamp01((d - indicatorAlphaThreshold) / indicatorAlphaTransitionRange);
    SetIndicatorAlpha(minIndicatorAlpha + f * (maxIndicatorAlpha - minIndicatorAlpha));
}

void ScrollToLevel::SetIndicatorAlpha(float alpha) {
    if (!targetLevelIndicator) return;
    const float a = engine::mathf::Clamp01(alpha);
    targetLevelIndicator->color.a = a;
    // An invisible indicator must not take presses meant for the map beneath it, so the image, the
    // button and the button's graphic all follow the alpha.
    const bool visible = a > 0.001f;
    targetLevelIndicator->raycastTarget = visible;
    if (indicatorButton) {
        indicatorButton->interactable = visible;
        indicatorButton->SetEnabled(visible);
        if (indicatorButton->targetGraphic) indicatorButton->targetGraphic->raycastTarget = visible;
    }
}

bool ScrollToLevel::HasValidScrollLayout() const {
    if (!scrollRect || !scrollRect->content) return false;
    engine::RectTransform* viewport = scrollRect->ViewRect();
    if (!viewport) return false;
    const engine::Rect c = scrollRect->content->GetRect();
    const engine::Rect v = viewport->GetRect();
    // A zero width or height on either rectangle means the layout is not usable yet.
    return c.width > 0 && c.height > 0 && v.width > 0 && v.height > 0;
}

}  // namespace shell
