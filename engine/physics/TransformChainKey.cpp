/*
 * Records a transform and its ancestors from the leaf upwards, then compares a later chain with
 * that record level by level, by exact equality.
 */
#include "engine/physics/TransformChainKey.h"

#include "engine/core/Transform.h"

namespace engine {

bool TransformChainKey::Matches(const Transform& t) const {
    size_t i = 0;
    for (const Transform* p = &t; p; p = p->Parent(), ++i) {
        // A cleared key has no levels and fails here at once, so it matches nothing.
        if (i >= levels_.size()) return false;
        const Level& l = levels_[i];
        if (l.transform != p || !(l.position == p->LocalPosition()) ||
            l.rotation != p->LocalRotation() || !(l.scale == p->LocalScale()))
            return false;
    }
    return i == levels_.size() && i > 0;
}

void TransformChainKey::Capture(const Transform& t) {
    levels_.clear();
    for (const Transform* p = &t; p; p = p->Parent())
        levels_.push_back({p, p->LocalPosition(), p->LocalRotation(), p->LocalScale()});
}

}  // namespace engine
