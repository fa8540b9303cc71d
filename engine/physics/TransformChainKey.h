#pragma once
// TransformChainKey: a snapshot of a transform and its parents (which transforms, and their local
// position, rotation and scale). If a later transform chain matches it, the world pose, the scale
// and the ancestry are all unchanged, which the physics sync checks without any trigonometry.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Transform;

class TransformChainKey {
public:
    [[nodiscard]] bool Matches(const Transform& t) const;
    void Capture(const Transform& t);
    void Clear() { levels_.clear(); }

private:
    struct Level {
        const Transform* transform;
        Vec3 position;
        float rotation;
        Vec3 scale;
    };
    std::vector<Level> levels_;
};

}  // namespace engine
