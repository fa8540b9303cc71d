#pragma once
// VideoScaler: gives a video rectangle a 16:9 shape by setting its height from its width, once,
// when it starts (the rectangle's anchors are kept; later changes of the width are not followed).
// It scales `target` when set, else the rectangle of its own object; a rectangle without width is
// left alone.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

class VideoScaler : public engine::Component {
public:
    static constexpr float AspectWidth = 16;
    static constexpr float AspectHeight = 9;

    engine::Ref<engine::RectTransform> target;

protected:
    void Start() override;
};

}  // namespace game
