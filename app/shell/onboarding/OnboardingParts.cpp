/*
 * Builds the reusable pieces of the onboarding screens. Box makes the placed rectangle that Text,
 * Button and Dot start from, and Picture puts an image on a rectangle for Card, Button and Dot.
 * The pieces are returned as raw pointers so callers can adjust them further. Ring paints its own
 * texture and keeps one sprite per size.
 */
#include "app/shell/onboarding/OnboardingParts.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "app/game/common/AnimatedButton.h"
#include "app/game/common/SpriteSwapper.h"
#include "app/game/popups/PopupSprites.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace shell::OnboardingParts {
namespace {

// The casts drop fractions: a 150 x 64 button asks for a radius of 25.6 and gets 25.
std::shared_ptr<engine::Sprite> Rounded(engine::Vec2 size, float radius, engine::Color fill,
                                        engine::Color edge, int edgeWidth) {
    return game::PopupSprites::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y),
                                           static_cast<int>(radius), fill, edge, edgeWidth);
}

}  // namespace

engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                           engine::Vec2 offset, engine::Vec2 anchor) {
    auto* rect = engine::RectTransform::Create(name, parent);
    // Both anchors are the same point, so the size delta is the full size and does not change with
    // the parent's. With the centred pivot, offset {0, -130} from anchor {0.5, 1} puts the centre
    // 130 below the parent's top edge.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

engine::Label* Text(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                    engine::Vec2 offset, const std::string& text, int fontSize, engine::Color color,
                    bool bold, engine::Vec2 anchor) {
    auto* label =
        Box(name, parent, size, offset, anchor)->GetSceneObject()->AddComponent<engine::Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    label->wrap = true;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // A label lies over the button or card it captions, so it must let presses through to the
    // image below.
    label->raycastTarget = false;
    return label;
}

engine::Image* Picture(engine::RectTransform* rect, std::shared_ptr<engine::Sprite> sprite,
                       bool takesInput) {
    auto* image = rect->GetSceneObject()->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    // White leaves the sprite's own colours unchanged. Callers that pass a null sprite set a flat
    // colour on the returned image afterwards.
    image->color = engine::Color::White();
    image->raycastTarget = takesInput;
    return image;
}

engine::Image* Card(engine::RectTransform* rect, engine::Vec2 size, engine::Color fill,
                    engine::Color edge) {
    return Picture(rect, Rounded(size, 36, fill, edge, 6), true);
}

game::AnimatedButton* Button(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                             engine::Vec2 offset, engine::Vec2 anchor, const std::string& caption,
                             engine::Color color, int fontSize, std::function<void()> action) {
    engine::RectTransform* rect = Box(name, parent, size, offset, anchor);
    // The radius is 0.4 of the shorter side, so a 110 x 110 button gets 44. This image takes
    // input, which gives the button its press area.
    Picture(rect, Rounded(size, std::min(size.x, size.y) * 0.4f, color, engine::Color::White(), 4),
            true);
    if (!caption.empty())
        Text("Caption", rect, size, {}, caption, fontSize, engine::Color::White(), true);
    engine::SceneObject* object = rect->GetSceneObject();
    object->AddComponent<engine::Animator>()->controller = game::AnimatedButton::DipAnimation();
    auto* button = object->AddComponent<game::AnimatedButton>();
    button->onClick.Subscribe(std::move(action));
    return button;
}

game::SpriteSwapper* Dot(const std::string& name, engine::Transform* parent, bool lit) {
    engine::RectTransform* rect = Box(name, parent, {32, 32});
    Picture(rect, lit ? game::PopupSprites::DotOn() : game::PopupSprites::DotOff());
    auto* swapper = rect->GetSceneObject()->AddComponent<game::SpriteSwapper>();
    // The swapper carries both sprites whatever `lit` was, so the dot can be switched later
    // without building new ones.
    swapper->enabledSprite = game::PopupSprites::DotOn();
    swapper->disabledSprite = game::PopupSprites::DotOff();
    return swapper;
}

std::shared_ptr<engine::Sprite> Ring(int size) {
    static std::map<int, std::shared_ptr<engine::Sprite>> made;
    // The reference stays valid while the sprite is made, because std::map does not move its
    // entries. Callers asking for the same size share one sprite, which the static map keeps
    // alive.
    auto& sprite = made[size];
    if (sprite) return sprite;
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    const float centre = size / 2.0f;
    const float outer = centre - 1;
    // The band is 6% of the size but at least 6 pixels: size 200 gives 12, size 50 would give 3
    // and gets 6.
    const float width = std::max(6.0f, size * 0.06f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance is measured from the pixel's centre, hence the added 0.5. For size 200 the
            // band runs from 87 to 99, and the 0.5 added to the band's alpha softens each edge
            // over about one pixel.
            const float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
            // Solid from outer - width to outer, with a soft glow inside it.
            const float ring =
                std::clamp(std::min(outer - d, d - (outer - width)) + 0.5f, 0.0f, 1.0f);
            // The glow is strongest, 0.35, at the band's inner edge and fades to nothing over
            // twice the band's width: for size 200, from 87 down to 63.
            const float glow =
                d < outer - width
                    ? 0.35f * std::clamp(1 - (outer - width - d) / (width * 2), 0.0f, 1.0f)
                    : 0.0f;
            // The larger value wins instead of the sum, so the band's soft inner edge blends into
            // the glow without a bright seam.
            const float a = std::max(ring, glow);
            if (a > 0) texture->SetPixel(x, y, engine::Color(1, 0.93f, 0.45f, a));
        }
    sprite = engine::Sprite::Create(texture);
    return sprite;
}

}  // namespace shell::OnboardingParts
