/*
 * Registers a sprite as a drawable while enabled and answers the sort, extent and draw queries
 * from the live transform and public fields. No answer is stored here, so a changed field counts
 * at the next query. Visibility changes arrive through VisibilityChanged, which tells the owner's
 * components first and then raises the matching event.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Affine2D.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"

namespace engine {

void SpriteRenderer::OnEnable() {
    RegisterDrawable();
}

void SpriteRenderer::OnDisable() {
    // Read before unregistering, since afterwards the answer may no longer tell whether a camera
    // was seeing it.
    bool wasVisible = Drawable::IsVisible();
    UnregisterDrawable();
    if (wasVisible) VisibilityChanged(false);
}

int SpriteRenderer::SortingLayerValue() const {
    return SortingLayers::ValueOf(sortingLayerName);
}

float SpriteRenderer::SortDepth() const {
    return GetTransform()->Position().z;
}

int SpriteRenderer::ObjectLayer() const {
    return GetSceneObject()->Layer();
}

std::optional<Rect> SpriteRenderer::WorldRect() const {
    const Transform& t = *GetTransform();
    if (!sprite) {
        Vec3 p = t.Position();
        return Rect{p.x, p.y, 0, 0};
    }
    return Affine2D::Of(t).ApplyBounds(sprite->LocalBounds());
}

Bounds SpriteRenderer::GetBounds() const {
    // WorldRect returns a value in both branches, so the dereference holds without a sprite too. A
    // rect 4 wide gives a half extent of 2.
    Rect r = *WorldRect();
    float z = GetTransform()->Position().z;
    return {{r.center().x, r.center().y, z}, {r.width / 2, r.height / 2, 0}};
}

void SpriteRenderer::Draw(QuadBatch& batch, const Camera&) {
    if (!sprite || color.a <= 0) return;
    batch.DrawSprite(*sprite, Affine2D::Of(*GetTransform()), color, flipX, flipY);
}

void SpriteRenderer::VisibilityChanged(bool visible) {
    SceneObject* owner = GetSceneObject();
    if (!owner || !owner->IsAlive()) return;
    // The hooks may change the object's components; walk a snapshot of live handles.
    std::vector<Ref<Component>> targets;
    for (const auto& c : owner->Components())
        if (c->IsAlive()) targets.emplace_back(c.get());
    for (Ref<Component>& c : targets) {
        // A hook run earlier in this loop may have destroyed this component, which leaves its
        // handle empty.
        if (!c) continue;
        Engine::Current().RunGuarded(visible ? "OnBecameVisible" : "OnBecameInvisible", [&] {
            if (visible)
                c->OnBecameVisible();
            else
                c->OnBecameInvisible();
        });
    }
    (visible ? becameVisible : becameInvisible).Invoke();
}

}  // namespace engine
