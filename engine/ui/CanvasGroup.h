#pragma once
// CanvasGroup: settings for a whole subtree of a canvas. Its alpha multiplies the alpha of every
// graphic below it (groups nest and multiply, unless one ignores its parents' groups); when not
// interactable, no selectable below it reacts; when it does not block raycasts, the graphics below
// it are invisible to the pointer. A disabled group has no effect.
#include "engine/core/Component.h"
#include "engine/core/Fadeable.h"

namespace engine {

class CanvasGroup : public Component, public IFadeable {
public:
    CanvasGroup();
    ~CanvasGroup() override;

    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    [[nodiscard]] float Alpha() const { return alpha_; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha) override;
    [[nodiscard]] float GetAlpha() const override { return alpha_; }

    // The product of the alphas of the enabled groups at and above the object, as the group rules
    // combine them; 1 when there are none.
    [[nodiscard]] static float CombinedAlpha(const SceneObject* object);
    // False when an enabled group at or above the object is not interactable.
    [[nodiscard]] static bool AllowsInteraction(const SceneObject* object);
    // False when an enabled group at or above the object does not block raycasts.
    [[nodiscard]] static bool AllowsRaycasts(const SceneObject* object);

private:
    float alpha_ = 1;
};

}  // namespace engine
