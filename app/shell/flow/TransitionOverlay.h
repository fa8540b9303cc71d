#pragma once
// TransitionOverlay: the full-screen overlay canvas that draws a transition effect. It sits above
// every other canvas and takes no pointer input, so controls under it behave as if it were not
// there (a press during a transition still reaches its button). Show lays the effect out (the
// bubbles from the material's "_Seed", the same seed giving the same layout); SetProgress draws it
// from 0 (nothing covered) to 1 (the whole screen covered), covering or revealing.
#include <memory>
#include <vector>

#include "app/shell/flow/TransitionEffect.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace shell {

class TransitionOverlay : public engine::Component {
public:
    // Above every canvas the app makes.
    static constexpr int SortingOrder = 30000;
    // Bubbles across the shorter side of the screen.
    static constexpr int BubbleColumns = 6;

    // One bubble of the bubbles look, in the canvas's units with the origin at its lower-left.
    struct Bubble {
        engine::Vec2 centre;
        float fullRadius = 0;  // its radius on a covered screen
        float delay = 0;       // share of the progress before it starts to grow
    };

    // Makes the overlay object (inactive) under `parent`: the canvas, the wipe panel and the
    // bubbles' holder.
    static TransitionOverlay* Create(engine::Transform* parent);

    // Activates the overlay for `effect`, drawn at progress 0.
    void Show(const TransitionEffect& effect);
    // Draws the effect at `progress` (clamped to 0..1). While revealing, the wipe leaves from the
    // left edge and the bubbles shrink away, the last to grow first.
    void SetProgress(float progress, bool revealing);
    // Deactivates the overlay.
    void Hide();

    [[nodiscard]] bool IsShown() const;
    [[nodiscard]] float Progress() const { return progress_; }
    // The share of the screen the overlay covers now, measured on a grid of sample points.
    [[nodiscard]] float CoveredFraction() const;
    [[nodiscard]] const std::vector<Bubble>& Bubbles() const { return bubbles_; }
    [[nodiscard]] engine::Canvas* GetCanvas() const { return canvas_.Get(); }

    // The bubbles layout for a canvas of `size` and a seed; pure, so the same inputs give the
    // same layout. Every point of the canvas lies inside some bubble at full radius.
    [[nodiscard]] static std::vector<Bubble> LayOutBubbles(engine::Vec2 size, float seed);

private:
    void ApplyWipe(float edge, bool revealing);
    void ApplyBubbles(float progress, bool revealing);
    [[nodiscard]] float BubbleRadius(const Bubble& bubble) const;
    [[nodiscard]] engine::Image* BubbleImage(size_t index);

    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::Image> wipe_;
    engine::Ref<engine::RectTransform> bubbleHolder_;
    std::vector<engine::Ref<engine::Image>> bubbleImages_;
    std::shared_ptr<engine::Sprite> discSprite_;
    std::vector<Bubble> bubbles_;
    TransitionStyle style_ = TransitionStyle::Wipe;
    engine::Vec2 size_{};
    float progress_ = 0;
    bool revealing_ = false;
};

}  // namespace shell
