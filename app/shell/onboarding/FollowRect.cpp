#include "app/shell/onboarding/FollowRect.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace shell {

namespace {

engine::Vec3 Centre(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

void FollowRect::Follow() {
    const engine::RectTransform* to = target.Get();
    auto* self = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!to || !self) return;
    // The pivot may sit anywhere in the rectangle: move by the gap between the two centres.
    const engine::Vec3 scale =
        self->Parent() ? self->Parent()->LossyScale() : engine::Vec3{1, 1, 1};
    const engine::Vec3 gap =
        Centre(*to) + engine::Vec3{offset.x * scale.x, offset.y * scale.y, 0} - Centre(*self);
    self->SetPosition(self->Position() + engine::Vec3{followX ? gap.x : 0, gap.y, 0});
}

}  // namespace shell
