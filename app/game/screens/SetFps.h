#pragma once
// SetFps: sets the engine's target frame rate to `Fps` when it starts.
#include "engine/core/Component.h"

namespace game {

class SetFps : public engine::Component {
public:
    int Fps = 60;

protected:
    void Start() override;
};

}  // namespace game
