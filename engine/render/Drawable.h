#pragma once
// Drawable: something cameras draw in the world (sprite renderers; world-space and camera-space
// canvases of the UI module). Drawables register while they are enabled; each frame every camera
// draws the ones it sees, ordered by sorting layer, then order in layer, then farther z first, then
// registration order. The renderer also tracks whether any camera sees each drawable and reports
// changes through VisibilityChanged after all cameras have drawn. Main thread only.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class QuadBatch;

class Drawable {
public:
    Drawable() = default;
    virtual ~Drawable();
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;

    [[nodiscard]] virtual int SortingLayerValue() const = 0;
    [[nodiscard]] virtual int SortingOrder() const = 0;
    // World z; larger is farther from the cameras, which look along +z.
    [[nodiscard]] virtual float SortDepth() const = 0;
    // The scene-object layer a camera's culling mask is tested against.
    [[nodiscard]] virtual int ObjectLayer() const = 0;
    // Where it is in the world; nullopt for "everywhere" (never culled).
    [[nodiscard]] virtual std::optional<Rect> WorldRect() const = 0;
    // False for cameras that must not draw it (a canvas bound to another camera).
    [[nodiscard]] virtual bool DrawsFor(const Camera&) const { return true; }
    // Draws in world units; the batch is open with the camera's view.
    virtual void Draw(QuadBatch& batch, const Camera& camera) = 0;
    // Called when the first camera starts or the last camera stops seeing it.
    virtual void VisibilityChanged(bool visible) {}

    [[nodiscard]] bool IsVisible() const { return visible_; }

    // Registration (a drawable unregisters itself when destroyed). Registering installs the
    // renderer of the current engine, so visibility is tracked in headless runs too.
    void RegisterDrawable();
    void UnregisterDrawable();
    [[nodiscard]] bool IsRegistered() const { return serial_ != 0; }

    // The registered drawables in registration order (transient: do not keep).
    [[nodiscard]] static std::vector<Drawable*> Registered();
    // True while the drawable registered as `serial` is still registered.
    [[nodiscard]] static bool StillRegistered(const Drawable* d, uint64_t serial);
    [[nodiscard]] uint64_t Serial() const { return serial_; }

protected:
    // Marks it unseen without a notification (the renderer owns notifications).
    void SetVisibleFlag(bool v) { visible_ = v; }
    friend class Renderer;

private:
    uint64_t serial_ = 0;
    bool visible_ = false;
};

// True when a camera draws the drawable this frame: it draws for the camera, the culling mask
// holds its layer, and its world rect meets the camera's view.
[[nodiscard]] bool CameraSees(const Camera& camera, const Drawable& drawable);

}  // namespace engine
