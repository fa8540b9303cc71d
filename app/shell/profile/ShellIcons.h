#pragma once
// ShellIcons: the shell's small pictures (the streak flame, the profile figure, the settings gear,
// plain discs) drawn in code with anti-aliased edges at a size that stays sharp on a phone. Each
// picture is drawn once for each colour (and size) asked for, and shared after that.
#include <memory>

#include "engine/core/Math.h"

namespace engine {
class Sprite;
}

namespace shell {

struct ShellIcons {
    ShellIcons() = delete;

    // A filled circle of the colour.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> Disc(engine::Color color);
    // A flame of the colour with a lighter heart, for the streak.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> Flame(engine::Color color);
    // A head and shoulders of the figure colour on a disc of the background colour.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> Person(engine::Color figure,
                                                                engine::Color background);
    // A gear of the colour with a hole in its middle.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> Gear(engine::Color color);
    // A bar with rounded ends (a pill), `width` x `height` pixels, for captions and chips.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> Pill(engine::Color color, int width,
                                                              int height);
};

}  // namespace shell
