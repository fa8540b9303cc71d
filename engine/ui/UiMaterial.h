#pragma once
// UiMaterial: how a graphic is drawn when it should not use the default look: a tint multiplied
// into its colour and a main texture used when the graphic has no texture of its own. A graphic
// without a material draws with the default (untinted, its own texture).
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Texture;

struct UiMaterial {
    std::string name;
    Color color = Color::White();
    std::shared_ptr<Texture> mainTexture;
};

}  // namespace engine
