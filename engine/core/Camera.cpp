/*
 * Converts points between pixels, viewport fractions and world units for an orthographic view, and
 * tracks the enabled cameras. The conversions rest on PixelRect, which measures the target texture
 * if there is one and the screen otherwise; half the visible width is orthographicSize times the
 * aspect taken from it. The camera list stays in enable order, which decides the result of Main.
 */
#include "engine/core/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cams;
    return cams;
}
}  // namespace

void Camera::OnEnable() { EnabledCameras().push_back(this); }
void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera* Camera::Main() {
    for (Camera* c : EnabledCameras())
        if (c->GetSceneObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    // Sorts a copy, so the shared list keeps its enable order; the stable sort keeps that order
    // among equal depths.
    std::vector<Camera*> out = EnabledCameras();
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Event<Camera*>& Camera::OnPostRenderAny() {
    static Event<Camera*> e;
    return e;
}

Rect Camera::PixelRect() const {
    float w = targetTexture ? static_cast<float>(targetTexture->Width()) : static_cast<float>(Screen::Width());
    float h = targetTexture ? static_cast<float>(targetTexture->Height()) : static_cast<float>(Screen::Height());
    return {viewportRect.x * w, viewportRect.y * h, viewportRect.width * w, viewportRect.height * h};
}

int Camera::PixelWidth() const { return static_cast<int>(PixelRect().width); }
int Camera::PixelHeight() const { return static_cast<int>(PixelRect().height); }

float Camera::Aspect() const {
    Rect r = PixelRect();
    // A rectangle without height counts as square, which avoids dividing by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    Rect r = PixelRect();
    // Subtracting the origin makes 0 to 1 span this camera's own part of the target. For a
    // rectangle at x 400 and 400 wide, pixel 600 gives 0.5.
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    Vec3 p = GetTransform()->Position();
    float halfH = orthographicSize, halfW = orthographicSize * Aspect();
    // Maps 0..1 to -1..1 around the camera. With size 5 and aspect 2, v.x = 0.75 lies 5 units
    // right of the centre.
    return {p.x + (v.x * 2 - 1) * halfW, p.y + (v.y * 2 - 1) * halfH, p.z + v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
    Vec3 p = GetTransform()->Position();
    Rect r = PixelRect();
    float halfH = orthographicSize, halfW = orthographicSize * Aspect();
    // The inverse of ViewportToWorldPoint: 5 units right with halfW 10 gives 0.75 again.
    float vx = halfW > 0 ? ((w.x - p.x) / halfW + 1) / 2 : 0;
    float vy = halfH > 0 ? ((w.y - p.y) / halfH + 1) / 2 : 0;
    return {r.x + vx * r.width, r.y + vy * r.height, w.z - p.z};
}

Rect Camera::WorldView() const {
    Vec3 p = GetTransform()->Position();
    float halfH = orthographicSize, halfW = orthographicSize * Aspect();
    return {p.x - halfW, p.y - halfH, halfW * 2, halfH * 2};
}

void Camera::AddCommandBuffer(CameraEvent when, std::shared_ptr<CommandBuffer> buffer) {
    if (buffer) commandBuffers_.emplace_back(when, std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent when, const std::shared_ptr<CommandBuffer>& buffer) {
    // Both event and buffer must match, and every matching entry goes, so a buffer added twice for
    // one event is removed twice.
    std::erase_if(commandBuffers_, [&](auto& p) { return p.first == when && p.second == buffer; });
}

}  // namespace engine
