/*
 * Nudges the object's height by a small sine step on each frame while floating is set, advancing
 * the phase by twice the frame time.
 */
#include "app/shell/levels/LevelAvatar.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace shell {

void LevelAvatar::Update() {
    if (!floating) return;
    const float dt = engine::Time::DeltaTime();
    engine::Transform* transform = GetTransform();
    engine::Vec3 position = transform->Position();
    position.y += std::sin(runningTime + dt) * 0.002f;
    transform->SetPosition(position);
    runningTime += 2 * dt;
}

}  // namespace shell
