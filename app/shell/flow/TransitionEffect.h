#pragma once
// TransitionEffect: one look of the scene-transition service — how the overlay covers the screen,
// for how long it covers and uncovers, in which colour, and its material (whose "_Seed" the
// bubbles look reads at the start of each transition). Copies share the material, so a value set
// on the service's effect is seen by every later transition.
#include <memory>
#include <string>

#include "app/shell/flow/EffectMaterial.h"
#include "engine/core/Math.h"

namespace shell {

enum class TransitionStyle {
    Wipe,     // a panel slides in from the left edge, then slides off to the right
    Bubbles,  // bubbles placed by the seed grow until they overlap everywhere, then shrink away
};

struct TransitionEffect {
    // The material property that places the bubbles; any value from 0 to 1.
    static constexpr const char* SeedProperty = "_Seed";

    std::string name;
    TransitionStyle style = TransitionStyle::Wipe;
    float coverSeconds = 0.4f;   // real seconds from an uncovered to a covered screen
    float revealSeconds = 0.4f;  // real seconds from covered back to uncovered
    engine::Color color = engine::Color::Black();
    std::shared_ptr<EffectMaterial> material = std::make_shared<EffectMaterial>();
};

}  // namespace shell
