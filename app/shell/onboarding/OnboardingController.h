#pragma once
// OnboardingController: the first-run pager of the scene "Onboarding", on a horizontal scroll view
// whose content holds the pages side by side, each one viewport wide. The left and right buttons
// move the target by one page (clamped to the two ends) and the view follows it with a critically
// damped smoothing on scaled time, snapping onto the target once within 0.001; a new press
// retargets from the target, not from where the view is. Its two exits open the practice of
// level 1 (the regular how-to-play level) or the main menu, both behind `leftWipe`.
//
// The scroll view, its content and its viewport are taken at creation from the same object (the
// viewport falls back to the scroll view's own rectangle); without a scroll view the scroll
// buttons do nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace shell {

class OnboardingController : public engine::Component {
public:
    static constexpr const char* LastSelectedLevelKey = "last_selected_level";
    // The level the how-to-play exit practises.
    static constexpr int HowToPlayLevel = 1;
    // How close the view must come to the target before it snaps onto it.
    static constexpr float SnapDistance = 0.001f;

    // Smoothing time of a page scroll, in seconds.
    float scrollDuration = 0.3f;

    void ScrollLeft();
    void ScrollRight();
    // One viewport width in normalized units of the scroll range: 1 when the content is no wider
    // than the viewport.
    [[nodiscard]] float GetPageStep() const;
    // "last_selected_level" := 1, then the practice scene.
    void NavigateToHowToPlay();
    void NavigateToMainMenu();

    [[nodiscard]] float TargetNormalizedX() const { return _targetNormalizedX; }
    [[nodiscard]] bool IsScrolling() const { return _isScrolling; }

    // The engine's critically damped follow of `current` toward `target` over `dt` seconds with
    // smoothing time `smoothTime` and no speed limit; `velocity` carries over between calls.
    // Never overshoots: a step that would pass the target lands on it with the velocity zeroed.
    [[nodiscard]] static float SmoothDamp(float current, float target, float& velocity,
                                          float smoothTime, float dt);

protected:
    void Awake() override;
    void Update() override;

private:
    void ScrollBy(float pages);

    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::RectTransform> _viewport;
    float _targetNormalizedX = 0;
    float _scrollVelocity = 0;
    bool _isScrolling = false;
};

}  // namespace shell
