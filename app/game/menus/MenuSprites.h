#pragma once
// MenuSprites: the round icons of the pause popup drawn in code (a white glyph on a coloured disc
// with a white rim): music, sound and settings, and for music and sound an "off" look (a grey disc
// with a red slash). Each is made once and shared; meant to be drawn at IconSize pixels or less.
#include <memory>

namespace engine {
class Sprite;
}

namespace game::MenuSprites {

inline constexpr int IconSize = 128;

[[nodiscard]] std::shared_ptr<engine::Sprite> MusicOn();
[[nodiscard]] std::shared_ptr<engine::Sprite> MusicOff();
[[nodiscard]] std::shared_ptr<engine::Sprite> SoundOn();
[[nodiscard]] std::shared_ptr<engine::Sprite> SoundOff();
[[nodiscard]] std::shared_ptr<engine::Sprite> Settings();

}  // namespace game::MenuSprites
