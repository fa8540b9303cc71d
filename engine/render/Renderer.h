#pragma once
// Renderer: draws each frame of an engine at its render step. One renderer belongs to each engine;
// Of() installs it (and its render-phase hook) on first use, which registering any drawable does.
//
// A frame, in order:
//   1. The screen target is cleared to black.
//   2. Each enabled camera in ascending depth: its target (a RenderTexture, or the screen) gets
//      its pixel rect as viewport and is cleared as its clear flags say; the drawables it sees are
//      drawn (with the particles of every active particle system, see ParticleSystemRenderer) by
//      sorting layer, order in layer, farther z first, then registration order; then its
//      command buffers run (native plugin events, GL context current); then its postRender event
//      and Camera::OnPostRenderAny().
//   3. Overlay passes (screen-space UI) in ascending order, in screen pixels with the origin at the
//      bottom-left, on the screen target.
//   4. Visibility changes are reported (Drawable::VisibilityChanged), then the text cache and
//      the texture atlas age.
// Without a screen target or a graphics context (headless runs) nothing is drawn and steps 2-3
// are skipped, but visibility is still tracked against the cameras. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Engine;
class Camera;
class Drawable;
class QuadBatch;
class RenderTexture;

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The engine's renderer, installed on first use.
    static Renderer& Of(Engine& engine);
    // The current engine's renderer; null without an engine.
    static Renderer* Current();

    // Where the screen's pixels go (the platform's window or offscreen target). The logical
    // screen (Screen::Width x Height) is scaled onto it.
    void SetScreenTarget(std::shared_ptr<RenderTexture> target) { screen_ = std::move(target); }
    [[nodiscard]] const std::shared_ptr<RenderTexture>& ScreenTarget() const { return screen_; }

    // A pass drawn after the cameras in screen pixels, lowest order first (ties in adding order).
    using OverlayPass = std::function<void(QuadBatch&)>;
    int AddOverlayPass(OverlayPass pass, int order = 0);
    void RemoveOverlayPass(int id);

    // Runs one frame (the render hook calls it).
    void Render();

    struct FrameStats {
        int camerasDrawn = 0;
        int drawablesDrawn = 0;
        int drawCalls = 0;
    };
    [[nodiscard]] FrameStats LastFrame() const { return stats_; }

private:
    struct Pass {
        int id;
        int order;
        OverlayPass fn;
    };
    bool CanDraw() const;
    void DrawCamera(Camera& camera, const std::vector<Drawable*>& extras);
    bool BindTarget(Camera& camera, Rect& viewport);
    void DrawOverlays();
    void TrackVisibility(const std::vector<Camera*>& cameras);

    std::shared_ptr<RenderTexture> screen_;
    std::unique_ptr<QuadBatch> batch_;
    std::vector<Pass> passes_;
    int nextPassId_ = 1;
    FrameStats stats_;
};

}  // namespace engine
