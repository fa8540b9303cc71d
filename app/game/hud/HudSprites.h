#pragma once
// HudSprites: the head-up display's small shapes drawn in code (antialiased; all but the stars
// white, for the image to tint): five-pointed stars, a round badge, a tick and a cross. Each is
// made once and shared.
#include <memory>

namespace engine {
class Sprite;
}

namespace game::HudSprites {

// A gold star, and the same star dimmed (a star not yet reached).
[[nodiscard]] std::shared_ptr<engine::Sprite> Star();
[[nodiscard]] std::shared_ptr<engine::Sprite> StarOff();
[[nodiscard]] std::shared_ptr<engine::Sprite> Circle();
// A green disc with a white plus (the mark that offers to buy more), drawn in its own colours.
[[nodiscard]] std::shared_ptr<engine::Sprite> PlusBadge();
[[nodiscard]] std::shared_ptr<engine::Sprite> Tick();
[[nodiscard]] std::shared_ptr<engine::Sprite> Cross();

}  // namespace game::HudSprites
