#pragma once
// ScrollToLevel: sits on the level map's scroll view ("ScrollView") and brings a level button into
// view with a short eased scroll (in unscaled time), its centre a little above the viewport's
// middle. It drives an off-screen indicator whose sprite tells in which direction the last target
// lies and which fades in the farther the view is from it. When the map opens after the first run
// ("FirstTime" not 0) it scrolls to the frontier "next_level" once the layout has settled. Missing
// references end an operation quietly or hide the indicator.
#include "app/shell/levels/IScrollToLevel.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace game {
class SpriteSwapper;
}

namespace shell {

class LevelButton;

class ScrollToLevel : public engine::Component, public IScrollToLevel {
public:
    static constexpr const char* FirstTimeKey = "FirstTime";
    static constexpr const char* NextLevelKey = "next_level";
    // Frames the opening waits at most for a usable layout.
    static constexpr int MaxLayoutWaitFrames = 10;

    // Where level buttons are searched; the scroll view's content when left unset.
    engine::Ref<engine::Transform> levelButtonsRoot;
    engine::Ref<engine::Image> targetLevelIndicator;
    float minIndicatorAlpha = 0;
    float maxIndicatorAlpha = 1;
    // Normalized distance between view and target up to which the indicator stays hidden.
    float indicatorAlphaThreshold = 0.02f;
    // Normalized distance over which the indicator fades from the minimum to the maximum alpha.
    float indicatorAlphaTransitionRange = 0.02f;
    float smoothScrollDuration = 0.25f;
    // Fraction of the viewport height by which the target sits above the viewport's centre.
    float verticalViewportOffsetNormalized = 0.12f;
    engine::Ref<engine::ScrollRect> scrollRect;
    // Enabled sprite: the target lies toward the higher normalized position.
    engine::Ref<game::SpriteSwapper> indicatorSpriteSwapper;
    engine::Ref<engine::Button> indicatorButton;
    engine::Ref<LevelButton> targetButton;
    float targetVerticalNormalizedPosition = 0;
    float targetHorizontalNormalizedPosition = 0;
    engine::RoutineHandle initializeRoutine;
    engine::RoutineHandle smoothScrollRoutine;

    // Scrolls to the button of the stored frontier "next_level" when it is at least 1.
    void ScrollToUnlockedLevel();
    // Scrolls to the first button (hierarchy order, inactive ones included) of that level.
    void ScrollToLevelNumber(int levelNumber) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void CenterTargetInViewport(engine::RectTransform* rect);
    void StartSmoothScroll(float toHorizontal, float toVertical);
    engine::Routine SmoothScrollRoutine(float toHorizontal, float toVertical);
    engine::Routine InitializeAfterLayout();
    void UpdateTargetLevelIndicator();
    void UpdateIndicatorForNormalizedAxis(float current, float target, bool useEnabledSprite);
    void SetIndicatorAlpha(float alpha);
    [[nodiscard]] bool HasValidScrollLayout() const;
    void OnScrollValueChanged(engine::Vec2 position);
    void StopSmoothScroll();
    void Unlisten();
    // The centre of the rectangle, carried into the content's local space.
    [[nodiscard]] engine::Vec2 CentreInContent(engine::RectTransform* rect,
                                               engine::RectTransform* content) const;

    engine::Subscription valueChanged_;
};

}  // namespace shell
