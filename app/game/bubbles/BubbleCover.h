#pragma once
// BubbleCover: the mark of a cover object (ice or cloud) that the factory attaches to a colour
// bubble as its child 1, so that a restart can find every cover in the scene. IceCover marks ice,
// which saves its bubble from one destruction; CloudCover (its own header) marks cloud.
#include "engine/core/Component.h"

namespace game {

class BubbleCover : public engine::Component {
protected:
    // Only its kinds are put on objects.
    BubbleCover() = default;
};

class IceCover : public BubbleCover {};

}  // namespace game
