#pragma once
// BobbingPointer: moves a tutorial pointer to and fro along its own y axis around where the
// scene placed it, so the eye finds it. Unscaled time, so a paused game still shows it moving.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class BobbingPointer : public engine::Component {
public:
    float amplitude = 10;  // canvas units
    float period = 0.9f;   // seconds

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vec2 rest{};
    bool placed = false;
};

}  // namespace game
