#pragma once
// ParticleSystemRenderer: how the particle systems on its object are drawn — each particle as a
// quad of `sprite` (a soft round dot when none is set) sized particle.size world units across,
// tinted by the particle's colour and alpha — and where they sort among the world's drawables.
// Every active particle system is drawn by each camera whose culling mask holds its object's layer;
// one without this component draws soft dots in the "Default" layer at order 0.
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Sprite;

class ParticleSystemRenderer : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // The soft dot particles show without a sprite.
    [[nodiscard]] static const std::shared_ptr<Sprite>& DefaultParticle();
};

}  // namespace engine
