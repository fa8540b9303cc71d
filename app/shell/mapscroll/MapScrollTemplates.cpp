/*
 * Draws the indicator's two arrow sprites in code and assembles the scrolling on a given scroll
 * view. Register files Build under the map's path; Build makes the indicator with its image,
 * swapper and button, then adds ScrollToLevel and links the two in both directions. The indicator
 * starts hidden, and ScrollToLevel takes over its visibility from there.
 */
#include "app/shell/mapscroll/MapScrollTemplates.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/game/common/SpriteSwapper.h"
#include "app/shell/levels/LevelMapScene.h"
#include "app/shell/mapscroll/ScrollToLevel.h"
#include "app/shell/widgets/ScrollBlocker.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace shell {
namespace {

constexpr engine::Color Face = engine::Color::FromRGBA8(240, 120, 36);
constexpr engine::Color Arrow = engine::Color::FromRGBA8(255, 255, 255);

// A disc with a chevron pointing up (or down), edges blended over one pixel.
std::shared_ptr<engine::Sprite> ChevronDisc(bool up) {
    constexpr int Size = 128;
    constexpr float Middle = Size / 2.0f;
    engine::Bitmap bitmap(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            // Coordinates are taken at pixel centres from the middle of the disc, so column 0 lies
            // at -63.5. Flipping the sign of y turns the same chevron upside down.
            const float px = x + 0.5f - Middle, py = (up ? 1 : -1) * (y + 0.5f - Middle);
            // Signed distance to the disc's edge, negative inside. The radius is 62, which leaves
            // a two-pixel border for the blended rim.
            const float disc = std::hypot(px, py) - (Middle - 2);
            // Two strokes of half-width 8 meeting at the tip (0, 16), each 34 long.
            auto stroke = [&](float dirX) {
                const float ax = 0, ay = 16, bx = dirX * 24, by = -8;
                const float ex = bx - ax, ey = by - ay;
                // The nearest point on the stroke, as a fraction of its length; clamping it to the
                // ends gives the stroke round caps.
                const float t =
                    std::clamp(((px - ax) * ex + (py - ay) * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
                return std::hypot(px - ax - t * ex, py - ay - t * ey) - 8;
            };
            // The smaller distance joins both strokes into one shape.
            const float chevron = std::min(stroke(-1), stroke(1));
            // Distance becomes coverage: -0.5 or less is fully inside, 0 is half covered, and 0.5
            // or more is outside.
            const float inDisc = std::clamp(0.5f - disc, 0.0f, 1.0f);
            const float onArrow = std::clamp(0.5f - chevron, 0.0f, 1.0f);
            engine::Color c = Face;
            c.r += (Arrow.r - c.r) * onArrow;
            c.g += (Arrow.g - c.g) * onArrow;
            c.b += (Arrow.b - c.b) * onArrow;
            // Only alpha falls off at the rim; the colour stays that of the face, so the edge does
            // not darken.
            c.a = inDisc;
            bitmap.Set(x, y, engine::Rgba8::FromColor(c));
        }
    return engine::Sprite::Create(std::make_shared<engine::Texture2D>(std::move(bitmap)));
}

}  // namespace

void MapScrollTemplates::Register(engine::TemplateRegistry& registry) {
    registry.Register(LevelMapScene::ScrollingTemplatePath, Build);
}

void MapScrollTemplates::Build(engine::SceneObject& scrollView) {
    // Drawn on the first build and shared by later ones.
    static const auto up = ChevronDisc(true);
    static const auto down = ChevronDisc(false);

    // A child of the scroll view drawn after its viewport, so above the level buttons.
    auto* rect = engine::RectTransform::Create("TargetLevelIndicator", scrollView.GetTransform());
    rect->SetAnchors({1, 0}, {1, 0});
    // Anchors and pivot share the bottom-right corner, so the position below is simply the gap to
    // the two edges.
    rect->SetPivot({1, 0});
    rect->SetSizeDelta({IndicatorSize, IndicatorSize});
    rect->SetAnchoredPosition({-IndicatorMargin, IndicatorMargin});
    engine::SceneObject* indicatorObject = rect->GetSceneObject();
    auto* indicator = indicatorObject->AddComponent<engine::Image>();
    indicator->sprite = down;
    indicator->color.a = 0;
    indicator->raycastTarget = false;
    auto* swapper = indicatorObject->AddComponent<game::SpriteSwapper>();
    // The swapper's enabled state must mean "up", because ScrollToLevel enables it when the target
    // has the higher normalized position, and 1 is the top.
    swapper->enabledSprite = up;
    swapper->disabledSprite = down;
    auto* button = indicatorObject->AddComponent<engine::Button>();
    button->targetGraphic = indicator;
    button->interactable = false;
    // The indicator lies inside the scroll view: without this a drag from it would move the map.
    indicatorObject->AddComponent<ScrollBlocker>();

    auto* scrolling = scrollView.AddComponent<ScrollToLevel>();
    scrolling->targetLevelIndicator = indicator;
    const engine::Ref<ScrollToLevel> target(scrolling);
    // The handler tests its reference at each press instead of relying on a raw pointer.
    button->onClick.Subscribe([target] {
        if (target) target->ScrollToUnlockedLevel();
    });
}

}  // namespace shell
