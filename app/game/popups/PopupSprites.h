#pragma once
// PopupSprites: the popups' shapes drawn in code, each made once and shared: rounded cards and
// buttons of a given pixel size, the combo banner's five ribbons with their words, the review
// pager's page dots and a coin.
#include <memory>

#include "engine/core/Math.h"

namespace engine {
class Sprite;
}

namespace game::PopupSprites {

enum class ComboLevel { Nice, Good, VeryGood, Wonderful, Fantastic };

// A rectangle of width x height pixels with rounded corners of `radius`, filled and edged with
// a `borderWidth`-pixel border. Meant to be drawn at that size (one sprite pixel a canvas unit).
[[nodiscard]] std::shared_ptr<engine::Sprite> RoundedRect(int width, int height, int radius,
                                                          engine::Color fill,
                                                          engine::Color border = {},
                                                          int borderWidth = 0);
// The combo banner's ribbon for the level, with its word ("Nice!" ... "Fantastic!").
[[nodiscard]] std::shared_ptr<engine::Sprite> Combo(ComboLevel level);
// A lit and an unlit page dot.
[[nodiscard]] std::shared_ptr<engine::Sprite> DotOn();
[[nodiscard]] std::shared_ptr<engine::Sprite> DotOff();
[[nodiscard]] std::shared_ptr<engine::Sprite> Coin();
// The clear-the-top-row goal's picture: the top two rows of a board, for the large goal icon.
[[nodiscard]] std::shared_ptr<engine::Sprite> TopRow();

}  // namespace game::PopupSprites
