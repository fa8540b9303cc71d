#pragma once
// FollowRect: keeps its rectangle's centre on the centre of another rectangle (moved by `offset`,
// in the units of the rectangle's parent), in world space, after every frame's updates, so a
// highlight drawn on one canvas stays on an element of another (a level button on the scrolling
// map) however that one moves. With followX off only the height follows and the rectangle keeps its
// own x. Nothing moves while the target is unset or gone.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace shell {

class FollowRect : public engine::Component {
public:
    engine::Ref<engine::RectTransform> target;
    engine::Vec2 offset{};
    bool followX = true;

    // Moves onto the target now.
    void Follow();

protected:
    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }
};

}  // namespace shell
