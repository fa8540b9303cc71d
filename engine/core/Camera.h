#pragma once
// Camera: an orthographic view of the world. It looks along +z from its position; OrthographicSize
// is half the visible height in world units. Screen points are pixels with the origin at the
// bottom-left; their z is the distance in front of the camera.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

class CommandBuffer;

// Something a camera can draw into instead of the screen (the render module's RenderTexture).
class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    [[nodiscard]] virtual int Width() const = 0;
    [[nodiscard]] virtual int Height() const = 0;
};

enum class CameraEvent { AfterEverything, AfterImageEffects, BeforeImageEffects };
enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    float orthographicSize = 5;
    bool orthographic = true;
    float depth = 0;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    int cullingMask = -1;
    Rect viewportRect{0, 0, 1, 1};  // the part of the screen it draws to, as fractions
    // When set, the camera draws into this texture instead of the screen.
    std::shared_ptr<RenderTarget> targetTexture;

    // The first enabled camera tagged "MainCamera", or null.
    [[nodiscard]] static Camera* Main();
    // Every enabled camera, in ascending depth (ties in enable order).
    [[nodiscard]] static std::vector<Camera*> AllCameras();

    [[nodiscard]] Rect PixelRect() const;
    [[nodiscard]] int PixelWidth() const;
    [[nodiscard]] int PixelHeight() const;
    [[nodiscard]] float Aspect() const;

    [[nodiscard]] Vec3 ScreenToWorldPoint(Vec3 screen) const;
    [[nodiscard]] Vec3 WorldToScreenPoint(Vec3 world) const;
    [[nodiscard]] Vec3 ScreenToViewportPoint(Vec3 screen) const;
    [[nodiscard]] Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    // The world rectangle this camera sees.
    [[nodiscard]] Rect WorldView() const;

    // Native work queued after this camera renders (the render module runs them).
    void AddCommandBuffer(CameraEvent when, std::shared_ptr<CommandBuffer> buffer);
    void RemoveCommandBuffer(CameraEvent when, const std::shared_ptr<CommandBuffer>& buffer);
    [[nodiscard]] const std::vector<std::pair<CameraEvent, std::shared_ptr<CommandBuffer>>>&
    CommandBuffers() const {
        return commandBuffers_;
    }
    // Raised right after this camera has rendered, with the GL context current.
    Event<Camera*> postRender;
    // Raised after any camera has rendered.
    static Event<Camera*>& OnPostRenderAny();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::pair<CameraEvent, std::shared_ptr<CommandBuffer>>> commandBuffers_;
};

}  // namespace engine
