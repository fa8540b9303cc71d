#pragma once
// ScreenTransition: the scene change a popup's button asks for: a fade to `Color` over half of
// `Duration`, the load of `Scene` (replacing the loaded scenes), and a fade back over the other
// half. The values are set by the popup template.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class ScreenTransition : public engine::Component {
public:
    std::string Scene = "<Insert scene name>";
    float Duration = 1.0f;  // seconds, fade out and back in together
    engine::Color Color = engine::Color::Black();

    void PerformTransition();
};

}  // namespace game
