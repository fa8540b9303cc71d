#pragma once
// GameSprites: the game's sprites from the packaged PNGs under "Sprites/", drawn at
// PixelsPerUnit pixels a world unit (a 128-pixel bubble is one unit wide). Each file is read once
// and shared; a missing file gives null with a logged error.
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Sprite;
}

namespace game {

class GameSprites {
public:
    static constexpr float PixelsPerUnit = 128;

    GameSprites() = delete;

    // The sprite of the resource path ("Sprites/Bubbles/Red"), pivot at its centre.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> Get(std::string_view path);
};

}  // namespace game
