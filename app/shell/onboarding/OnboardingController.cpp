/*
 * Moves a horizontal scroll view page by page. The scroll buttons only change `_targetNormalizedX`
 * and raise `_isScrolling`; Update then carries the view there over several frames and lowers the
 * flag on arrival. The two Navigate methods leave the scene.
 */
#include "app/shell/onboarding/OnboardingController.h"

#include <algorithm>
#include <cmath>

#include "app/shell/flow/SceneFlow.h"
#include "app/shell/flow/SceneNames.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace shell {

void OnboardingController::Awake() {
    _scrollRect = GetComponent<engine::ScrollRect>();
    if (engine::ScrollRect* scroll = _scrollRect.Get()) {
        _content = scroll->content;
        _viewport = scroll->viewport ? scroll->viewport.Get()
                                     : engine::RectTransform::Ensure(GetSceneObject());
        // Starting the target at the current position makes the first press move relative to what
        // is on show.
        _targetNormalizedX = scroll->HorizontalNormalizedPosition();
    }
}

void OnboardingController::ScrollLeft() {
    ScrollBy(-1);
}

void OnboardingController::ScrollRight() {
    ScrollBy(1);
}

void OnboardingController::ScrollBy(float pages) {
    _targetNormalizedX = std::clamp(_targetNormalizedX + pages * GetPageStep(), 0.0f, 1.0f);
    _scrollVelocity = 0;
    _isScrolling = true;
}

// Normalized 0 to 1 covers only the hidden width, c - v. Content of 2880 in a viewport of 720
// gives 720 / 2160 = 1/3, so three presses cross four pages. The c <= v case also avoids dividing
// by zero.
float OnboardingController::GetPageStep() const {
    const engine::RectTransform* content = _content.Get();
    const engine::RectTransform* viewport = _viewport.Get();
    if (!content || !viewport) return 1;
    const float c = content->GetRect().width;
    const float v = viewport->GetRect().width;
    return c <= v ? 1.0f : v / (c - v);
}

void OnboardingController::NavigateToHowToPlay() {
    engine::PreferenceStore::Default().SetInt(LastSelectedLevelKey, HowToPlayLevel);
    SceneFlow::Load(SceneNames::LevelPractice, SceneLoadWay::LeftWipe);
}

void OnboardingController::NavigateToMainMenu() {
    SceneFlow::Load(SceneNames::MainMenu, SceneLoadWay::LeftWipe);
}

void OnboardingController::Update() {
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (!_isScrolling || !scroll) return;
    const float x = SmoothDamp(scroll->HorizontalNormalizedPosition(), _targetNormalizedX,
                               _scrollVelocity, scrollDuration, engine::Time::DeltaTime());
    scroll->SetHorizontalNormalizedPosition(x);
    if (std::abs(scroll->HorizontalNormalizedPosition() - _targetNormalizedX) < SnapDistance) {
        scroll->SetHorizontalNormalizedPosition(_targetNormalizedX);
        _isScrolling = false;
    }
}

float OnboardingController::SmoothDamp(float current, float target, float& velocity,
                                       float smoothTime, float dt) {
    // The floor keeps omega finite when the smoothing time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    // Both sides agree when the step has passed the target: rising from 0 to 0.33, a result of
    // 0.34 gives true == true and lands on 0.33. Falling, the sides differ until the result is no
    // longer above the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

}  // namespace shell
