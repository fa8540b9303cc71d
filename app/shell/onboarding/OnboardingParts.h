#pragma once
// OnboardingParts: the pieces the onboarding screens are built from, drawn in code for a 720 x 1280
// reference canvas: rectangles placed from an anchor, wrapped labels, rounded cards, captioned
// rounded buttons that dip when pressed (AnimatedButton), page dots with their SpriteSwapper, and
// a highlight ring. Builders only; no state.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Label;
class RectTransform;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine

namespace game {
class AnimatedButton;
class SpriteSwapper;
}  // namespace game

namespace shell::OnboardingParts {

inline constexpr engine::Color Navy = engine::Color::FromRGBA8(0x1B, 0x2A, 0x5C);
inline constexpr engine::Color Ink = engine::Color::FromRGBA8(52, 40, 92);
inline constexpr engine::Color CardFill = engine::Color::FromRGBA8(255, 251, 242);
inline constexpr engine::Color CardEdge = engine::Color::FromRGBA8(92, 64, 170);
inline constexpr engine::Color Green = engine::Color::FromRGBA8(56, 178, 92);
inline constexpr engine::Color Blue = engine::Color::FromRGBA8(48, 128, 226);
inline constexpr engine::Color Orange = engine::Color::FromRGBA8(246, 146, 36);
inline constexpr engine::Color Purple = engine::Color::FromRGBA8(120, 80, 210);
inline constexpr engine::Color Grey = engine::Color::FromRGBA8(150, 146, 170);

// A rectangle of `size` whose centre sits at `offset` from `anchor` of its parent.
engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                           engine::Vec2 offset = {}, engine::Vec2 anchor = {0.5f, 0.5f});
// A wrapped label filling a new box; it takes no pointer input.
engine::Label* Text(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                    engine::Vec2 offset, const std::string& text, int fontSize, engine::Color color,
                    bool bold = false, engine::Vec2 anchor = {0.5f, 0.5f});
// An image of the sprite on the rectangle.
engine::Image* Picture(engine::RectTransform* rect, std::shared_ptr<engine::Sprite> sprite,
                       bool takesInput = false);
// A rounded card of the rectangle's size with a coloured edge; it takes presses, so none reaches
// what lies under it.
engine::Image* Card(engine::RectTransform* rect, engine::Vec2 size, engine::Color fill = CardFill,
                    engine::Color edge = CardEdge);
// A rounded button with a white caption; `action` runs (after the button's press animation)
// while the button lives.
game::AnimatedButton* Button(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                             engine::Vec2 offset, engine::Vec2 anchor, const std::string& caption,
                             engine::Color color, int fontSize, std::function<void()> action);
// A 32-pixel page dot, lit or not, with its SpriteSwapper.
game::SpriteSwapper* Dot(const std::string& name, engine::Transform* parent, bool lit);
// A white ring of `size` pixels, for a highlight.
[[nodiscard]] std::shared_ptr<engine::Sprite> Ring(int size);

// Binds `action` of `target` as a callable that does nothing once `target` is gone.
template <class T>
std::function<void()> Bound(T* target, void (T::*action)()) {
    return [ref = engine::Ref<T>(target), action] {
        if (T* t = ref.Get()) (t->*action)();
    };
}

}  // namespace shell::OnboardingParts
