#pragma once
// LevelAvatar: a small floating motion of a map object. Once started it bobs up and down every
// frame; x and z never change. It stays still until StartFloatingAnimation.
#include "engine/core/Component.h"

namespace shell {

class LevelAvatar : public engine::Component {
public:
    bool floating = false;
    float runningTime = 0;

    void StartFloatingAnimation() { floating = true; }

protected:
    void Update() override;
};

}  // namespace shell
