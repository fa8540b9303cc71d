#pragma once
// ShellLook: the colours and building blocks the shell's panels (the profile, the settings) are
// laid out with on a 720 x 1280 reference canvas, in the flat look of the app's other tabs.
// Builders only; nothing here keeps state.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Label;
class RectTransform;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine

namespace shell::ShellLook {

inline constexpr engine::Color Paper = engine::Color::FromRGBA8(247, 243, 236);
inline constexpr engine::Color Card = engine::Color::FromRGBA8(255, 255, 255);
inline constexpr engine::Color Ink = engine::Color::FromRGBA8(38, 42, 56);
inline constexpr engine::Color Muted = engine::Color::FromRGBA8(130, 134, 146);
inline constexpr engine::Color Accent = engine::Color::FromRGBA8(64, 118, 214);
inline constexpr engine::Color AccentSoft = engine::Color::FromRGBA8(222, 232, 250);
inline constexpr engine::Color Streak = engine::Color::FromRGBA8(240, 120, 36);
inline constexpr engine::Color Idle = engine::Color::FromRGBA8(196, 199, 206);

// Room kept free at the bottom of the screen for the main menu's navigation bar.
inline constexpr float NavBarHeight = 140;
// The backdrop of a panel drawn over the navigation bar: the bar shows through it dimmed, and the
// backdrop takes the presses meant for the bar.
inline constexpr engine::Color Backdrop = engine::Color(0, 0, 0, 0.55f);

// A rectangle `top` below the parent's top edge, `height` tall, inset by `inset` on both sides,
// drawn in `color`.
engine::RectTransform* AddCard(const std::string& name, engine::Transform* parent, float top,
                               float height, engine::Color color, float inset = 24);
// A label filling the parent, aligned to its left edge.
engine::Label* AddLeftLabel(engine::Transform* parent, const std::string& text, int fontSize,
                            engine::Color color, bool bold = false);
// A round button of the sprite, `size` units wide, whose top-left corner sits at `offset` from
// the parent's top-left (from its top-right when `fromRight`).
engine::Button* IconButton(const std::string& name, engine::Transform* parent,
                           std::shared_ptr<engine::Sprite> sprite, float size, engine::Vec2 offset,
                           bool fromRight = false);
// The panel's title along its top with a close button at the right end that runs `onClose`.
engine::Button* TitleRow(engine::Transform* panel, const std::string& title,
                         std::function<void()> onClose);

}  // namespace shell::ShellLook
