#pragma once
// Renderer: draws each frame of an engine at its render step. One renderer belongs to each engine;
// Of() installs it (and its render-phase hook) on first use, which registering any drawable does.
//
// A frame, in order:
//   1. The screen is cleared to black (a window's letterbox bars included).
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
//
// Steps 1-3 are recorded (FrameRecording) and reach GL only when the frame would change the
// picture: when its GL work differs from the last drawn frame's, a texture's contents changed
// since (Texture::ContentGeneration), it draws a texture handed out to native code, the screen
// target changed, Invalidate was called (a window exposed or resized), or a camera has command
// buffers or postRender subscribers (such frames are always drawn, each camera's drawing reaching
// GL before its callbacks run). An unchanged frame issues no GL work and its LastFrame().drawn is
// false, so the platform presents nothing; callbacks still run after each camera, every frame.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/FrameRecording.h"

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

    // Where the screen's pixels go: an offscreen texture; the logical screen (Screen::Width x
    // Height) is scaled onto all of it. Null draws nothing.
    void SetScreenTarget(std::shared_ptr<RenderTexture> target);
    // The offscreen screen target; null while drawing into a window.
    [[nodiscard]] const std::shared_ptr<RenderTexture>& ScreenTarget() const { return screen_; }
    // Draws straight into the window's framebuffer (GL name 0) of drawableWidth x drawableHeight
    // pixels: the logical screen fills `letterbox` (bottom-left origin); the bars are cleared.
    void SetWindowScreen(int drawableWidth, int drawableHeight, Rect letterbox);
    // The next frame is drawn whatever it shows (the window's contents were lost or resized).
    void Invalidate() { previousValid_ = false; }
    // The screen's pixels as last drawn (bottom row first): the whole offscreen target, or the
    // window's letterbox area; empty without a screen or a context.
    [[nodiscard]] Bitmap ReadScreen();

    // A pass drawn after the cameras in screen pixels, lowest order first (ties in adding order).
    using OverlayPass = std::function<void(QuadBatch&)>;
    int AddOverlayPass(OverlayPass pass, int order = 0);
    void RemoveOverlayPass(int id);

    // Runs one frame (the render hook calls it).
    void Render();

    struct FrameStats {
        int camerasDrawn = 0;
        int drawablesDrawn = 0;
        int drawCalls = 0;   // GL draw calls issued
        bool drawn = false;  // the frame's GL work was issued (false: the picture is unchanged)
    };
    [[nodiscard]] FrameStats LastFrame() const { return stats_; }

private:
    struct Pass {
        int id;
        int order;
        OverlayPass fn;
    };
    // Where the screen is drawn this frame.
    struct Surface {
        unsigned framebuffer = 0;
        int width = 0, height = 0;  // the whole framebuffer
        FrameRecording::Box box;    // the logical screen's part of it
    };
    bool ResolveSurface(Surface& out);
    void ClearScreen();
    void DrawCamera(Camera& camera, const std::vector<Drawable*>& extras);
    void RunCameraCallbacks(Camera& camera);
    bool BindTarget(Camera& camera, Rect& viewport);
    void DrawOverlays();
    void FinishFrame();
    void TrackVisibility(const std::vector<Camera*>& cameras);

    std::shared_ptr<RenderTexture> screen_;
    bool windowScreen_ = false;
    int windowWidth_ = 0, windowHeight_ = 0;
    Rect letterbox_;
    Surface surface_;
    std::unique_ptr<QuadBatch> batch_;
    FrameRecording recording_, previous_;
    bool previousValid_ = false;
    bool live_ = false;  // this frame runs per-camera native work: drawn, and drawn in order
    uint64_t drawnTextures_ = 0;
    uint64_t drawnContext_ = 0;
    std::vector<Pass> passes_;
    int nextPassId_ = 1;
    FrameStats stats_;
};

}  // namespace engine
