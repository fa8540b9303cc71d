#pragma once
// EndlessScrollView: makes the scroll view on its object run its content by itself at a constant
// speed, as an endless loop (a banner, a carousel). Whenever the view comes within
// `loopThreshold` (normalized) of either end it stops there for `pauseDuration` seconds of scaled
// time, with the scroll view switched off so it cannot be dragged, then jumps to just inside the
// opposite end and scrolls on; a view that stays where the jump put it does not count as at that
// end. At creation it takes the scroll view, its content and viewport, and makes the view's
// movement unrestricted without inertia.
//
// A pause ends with the speed the view had before it, or with the one the speed operations asked
// for during it (an automatic scroll switched off stays off). A pause cut short by deactivating
// the object is undone when the widget is enabled again: the scroll view is switched back on and
// that speed restored, so the loop carries on.
#include <optional>

#include "app/shell/widgets/ScrollDirection.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace shell {

class EndlessScrollView : public engine::Component {
public:
    // Scroll settings.
    ScrollDirection scrollDirection = ScrollDirection::Vertical;
    // Units of the content's anchored position per second; 0 stops the automatic scroll.
    float autoScrollSpeed = 50;
    bool reverseDirection = false;
    // Loop settings.
    float loopThreshold = 0.01f;
    float pauseDuration = 3;  // seconds

    // Switches the automatic scroll on (at the stored speed, made positive) or off.
    void SetAutoScroll(bool enabled);
    // The speed now and after every later pause.
    void SetSpeed(float speed);
    // Puts the view at the end it starts from: 1 when reversed, else 0.
    void ResetToStart();

    [[nodiscard]] bool IsPausing() const { return _isPausing; }
    [[nodiscard]] float StoredSpeed() const { return _storedSpeed; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void AutoScroll();
    void HandleLoop();
    engine::Routine PauseAndLoop(bool atTop);
    void EndPause();
    void HoldDuringPause();
    [[nodiscard]] float AxisPosition() const;
    void SetAxisPosition(float normalized);

    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::RectTransform> _viewport;
    bool _isPausing = false;
    float _storedSpeed = 50;
    std::optional<float> landedAt_;  // where the last jump put the view, until it moves
    float resumeSpeed_ = 0;          // the speed a running pause ends with
    engine::RoutineHandle pause_;
};

}  // namespace shell
