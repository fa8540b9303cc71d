/*
 * Keeps the list of enabled canvases, fits root canvases to their screen or camera, and tells the
 * renderer and the pointer code which camera, order and scale apply. Most of these answers come
 * from the root canvas, found by climbing from parent to parent, so a nested canvas's own render
 * mode, camera and scale are ignored. Enabling a canvas lists it, sizes it and registers it as a
 * drawable; disabling it undoes the listing and the registration.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"

namespace engine {
namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// The search begins at the parent object, so a canvas cannot find itself.
Canvas* ParentCanvas(const Canvas* c) {
    SceneObject* p = c->GetSceneObject()->ParentObject();
    return p ? p->GetComponentInParent<Canvas>() : nullptr;
}

// The tolerance grows with b, the wanted value, but not below 0.0001: around 1000 a difference of
// 0.1 still counts as equal. This keeps rounding noise from looking like a change.
bool Near(float a, float b) {
    return std::fabs(a - b) <= 1e-4f * std::max(1.0f, std::fabs(b));
}
bool Near(Vec3 a, Vec3 b) {
    return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z);
}
}  // namespace

void Canvas::Awake() {
    RectTransform::Ensure(GetSceneObject());
}

void Canvas::OnEnable() {
    Registry().push_back(this);
    UpdateRootRect();
    EventSystem::Ensure();
    UiRenderer::EnsureHooked();
    // Overlay canvases are registered too; DrawsFor turns them down for every camera.
    RegisterDrawable();
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
    UnregisterDrawable();
}

float Canvas::SortDepth() const {
    return GetTransform()->Position().z;
}

int Canvas::ObjectLayer() const {
    return GetSceneObject()->Layer();
}

std::optional<Rect> Canvas::WorldRect() const {
    RectTransform* rt = GetRectTransform();
    if (!rt) return std::nullopt;
    auto c = rt->GetWorldCorners();
    // The box around all four corners, so a rotated canvas is still enclosed: a square of side 2
    // turned by 45 degrees gives about 2.83 by 2.83.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

bool Canvas::DrawsFor(const Camera& camera) const {
    // A nested canvas without its own sorting is drawn as part of its parent's tree, so accepting
    // it here would draw it twice.
    if (!IsActiveAndEnabled() || !(IsRootCanvas() || overrideSorting)) return false;
    const Canvas* root = RootCanvas();
    switch (root->renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return false;
        case RenderMode::ScreenSpaceCamera:
            // With no camera set this matches none, which leaves the canvas to be treated as an
            // overlay.
            return root->worldCamera.Get() == &camera;
        case RenderMode::WorldSpace:
        default:
            return !root->worldCamera || root->worldCamera.Get() == &camera;
    }
}

void Canvas::Draw(QuadBatch& batch, const Camera& camera) {
    UiCanvasBatch b = CanvasTraversal::CollectCanvas(this);
    // Pixels per world unit. The orthographic size is half the view's height, so 1080 pixels at
    // size 5 give 108.
    float ppu = camera.orthographicSize > 0
                    ? static_cast<float>(camera.PixelHeight()) / (2 * camera.orthographicSize)
                    : 1;
    UiRenderer::DrawCanvas(batch, b, ppu);
}

std::vector<Canvas*> Canvas::AllCanvases() {
    return Registry();
}

RectTransform* Canvas::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(GetTransform());
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas(this) == nullptr;
}

// A canvas with no canvas above it is its own root, so the result is not null.
Canvas* Canvas::RootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = ParentCanvas(c)) c = p;
    return const_cast<Canvas*>(c);
}

RenderMode Canvas::EffectiveRenderMode() const {
    return RootCanvas()->renderMode;
}

int Canvas::EffectiveSortingOrder() const {
    const Canvas* c = this;
    // Climbs to the nearest canvas that overrides sorting, or to the root. Below a root of order
    // 2, a plain canvas inside an overriding one of order 5 gets 5.
    while (!c->overrideSorting) {
        Canvas* p = ParentCanvas(c);
        if (!p) break;
        c = p;
    }
    return c->sortingOrder;
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = RootCanvas();
    switch (root->renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root->worldCamera.Get();
        case RenderMode::WorldSpace:
        default:
            return root->worldCamera ? root->worldCamera.Get() : Camera::Main();
    }
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    Camera* cam =
        root->renderMode == RenderMode::ScreenSpaceCamera ? root->worldCamera.Get() : nullptr;
    Vec2 surface =
        cam ? Vec2{cam->PixelRect().width, cam->PixelRect().height}
            : Vec2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (auto* scaler = root->GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
        return scaler->ScaleFactorFor(surface);
    // UpdateRootRect divides by this result, so a zero or negative setting becomes 1.
    return root->scaleFactor > 0 ? root->scaleFactor : 1;
}

// The rect gets the surface size divided by the factor and is scaled back up by it. An overlay on
// 1600 by 1200 pixels with factor 2 becomes 800 by 600 units at scale 2, centred on (800, 600).
// World-space and nested canvases keep the rect they were given.
void Canvas::UpdateRootRect() {
    if (!IsRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
    float factor = ScaleFactor();
    Rect pixels =
        cam ? cam->PixelRect()
            : Rect{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // World units per screen pixel, and where the surface's centre lies in the world.
    float unit = 1;
    Vec3 centre{pixels.x + pixels.width / 2, pixels.y + pixels.height / 2, 0};
    float rotation = 0;
    if (cam) {
        // The camera shows twice its orthographic size in height. At size 5 and 1200 pixels a
        // pixel is 1/120 of a unit, so 600 units at factor 2 span 10 world units, the full view.
        unit = pixels.height > 0 ? 2 * cam->orthographicSize / pixels.height : 1;
        Vec3 c = cam->GetTransform()->Position();
        centre = {c.x, c.y, c.z + planeDistance};
        rotation = cam->GetTransform()->Rotation();
    }
    Vec2 size{pixels.width / factor, pixels.height / factor};
    // Only real changes are applied: each one re-places the whole tree below.
    if (rt->AnchorMin() != Vec2{0, 0} || rt->AnchorMax() != Vec2{0, 0})
        rt->SetAnchors({0, 0}, {0, 0});
    if (rt->Pivot() != Vec2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
    if (!Near(rt->SizeDelta().x, size.x) || !Near(rt->SizeDelta().y, size.y))
        rt->SetSizeDelta(size);
    Vec3 scale{factor * unit, factor * unit, 1};
    if (!Near(rt->LossyScale(), scale)) {
        // The wanted scale is a world scale, so the parent's is divided out: 2 under a parent
        // scaled by 4 needs a local 0.5. A parent scale of nearly zero is left out to avoid
        // dividing by it.
        Vec3 parentScale = rt->Parent() ? rt->Parent()->LossyScale() : Vec3::One();
        auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
        rt->SetLocalScale({div(scale.x, parentScale.x), div(scale.y, parentScale.y), 1});
    }
    if (!Near(rt->Rotation(), rotation)) rt->SetRotation(rotation);
    if (!Near(rt->Position(), centre)) rt->SetPosition(centre);
}

void Canvas::ForceUpdateCanvases() {
    // A copy, because a rebuild may enable or disable canvases and so change the registry during
    // the loops.
    std::vector<Canvas*> all = Registry();
    for (Canvas* c : all)
        if (c->IsRootCanvas()) c->UpdateRootRect();
    // A second pass, so that layouts are computed only after every root has its current size.
    // Nested canvases are reached through their root's tree.
    for (Canvas* c : all)
        if (c->IsRootCanvas())
            if (RectTransform* rt = c->GetRectTransform()) LayoutRebuilder::RebuildTree(rt);
}

}  // namespace engine
