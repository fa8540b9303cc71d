/*
 * Builds each frame as a recording and sends it to GL only when it has to. Render resolves the
 * surface, then records the clear, the cameras and the overlays through batch_; FinishFrame
 * compares the result with previous_ and swaps the two when it draws. In a live frame,
 * RunCameraCallbacks also submits the recorded work before each camera's native callbacks.
 * Callbacks may destroy cameras and drawables or change the pass list, so the loops that call them
 * work on copies and check handles or serials again.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <unordered_map>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Drawable.h"
#include "engine/render/Gl.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"

namespace engine {
namespace {

// Each engine's renderer lives in its render hook, so it goes when the engine does.
std::unordered_map<const Engine*, std::weak_ptr<Renderer>>& Installed() {
    static std::unordered_map<const Engine*, std::weak_ptr<Renderer>> map;
    return map;
}

// Draws one particle system as a drawable of the frame (never registered, so never tracked).
class ParticleDrawable : public Drawable {
public:
    // The sprite and sort keys are copied from the renderer component when the frame starts.
    // Without that component the system draws on layer Default at order 0 with the default
    // particle.
    explicit ParticleDrawable(ParticleSystem* system)
        : system_(system), layer_(SortingLayers::ValueOf("Default")) {
        if (auto* r = system->GetComponent<ParticleSystemRenderer>()) {
            sprite_ = r->sprite;
            layer_ = SortingLayers::ValueOf(r->sortingLayerName);
            order_ = r->sortingOrder;
        }
        if (!sprite_) sprite_ = ParticleSystemRenderer::DefaultParticle();
    }
    // False once a callback of an earlier camera destroyed the system.
    [[nodiscard]] bool Alive() const { return system_; }
    [[nodiscard]] int SortingLayerValue() const override { return layer_; }
    [[nodiscard]] int SortingOrder() const override { return order_; }
    [[nodiscard]] float SortDepth() const override { return system_->GetTransform()->Position().z; }
    [[nodiscard]] int ObjectLayer() const override { return system_->GetSceneObject()->Layer(); }
    [[nodiscard]] std::optional<Rect> WorldRect() const override { return std::nullopt; }
    [[nodiscard]] bool DrawsFor(const Camera&) const override { return Alive(); }
    void Draw(QuadBatch& batch, const Camera&) override {
        const Vec2 size = sprite_->Size();
        const float longest = std::max(size.x, size.y);
        // Scales the sprite so that its longer side equals the particle's size. A sprite of 2 x 1
        // units gives unit 0.5, so a particle of size 3 gets s = 1.5 and covers 3 x 1.5 units. A
        // sprite without extent keeps scale 1 and avoids the division by zero.
        const float unit = longest > 0 ? 1 / longest : 1;
        for (const Particle& p : system_->Particles()) {
            if (p.alpha <= 0 || p.size <= 0) continue;
            float s = p.size * unit;
            batch.DrawSprite(*sprite_, Affine2D::TRS({p.position.x, p.position.y}, 0, {s, s}),
                             p.color.WithAlpha(p.color.a * p.alpha));
        }
    }

private:
    Ref<ParticleSystem> system_;
    std::shared_ptr<Sprite> sprite_;
    int layer_, order_ = 0;
};

// A drawable with its sort keys read once per camera.
struct SortEntry {
    int layer, order;
    float depth;
    Drawable* drawable;
};
// Entries equal in all three keys compare false both ways, so stable_sort leaves them in the order
// they were considered: registered drawables first, then particle systems.
bool DrawsBefore(const SortEntry& a, const SortEntry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
}

}  // namespace

Renderer::Renderer() : batch_(std::make_unique<QuadBatch>()) {}
Renderer::~Renderer() = default;

Renderer& Renderer::Of(Engine& engine) {
    auto& map = Installed();
    if (auto it = map.find(&engine); it != map.end())
        if (auto alive = it->second.lock()) return *alive;
    // Entries hold weak pointers, so a renderer dies with its engine's hook. An expired entry must
    // not be returned, as a new engine may have the old one's address; dead entries are dropped
    // here before a new one is stored.
    std::erase_if(map, [](const auto& e) { return e.second.expired(); });
    auto renderer = std::make_shared<Renderer>();
    engine.AddHook(FramePhase::Render, [renderer] { renderer->Render(); });
    map[&engine] = renderer;
    return *renderer;
}

Renderer* Renderer::Current() {
    Engine* e = Engine::CurrentOrNull();
    return e ? &Of(*e) : nullptr;
}

int Renderer::AddOverlayPass(OverlayPass pass, int order) {
    int id = nextPassId_++;
    passes_.push_back({id, order, std::move(pass)});
    // The new pass is appended last, so a stable sort keeps passes of equal order in the order
    // they were added.
    std::stable_sort(passes_.begin(), passes_.end(),
                     [](const Pass& a, const Pass& b) { return a.order < b.order; });
    return id;
}

void Renderer::RemoveOverlayPass(int id) {
    // Only the function is cleared; the entry is erased at the start of the next DrawOverlays.
    // Removing an unknown id does nothing.
    for (Pass& p : passes_)
        if (p.id == id) p.fn = nullptr;
}

void Renderer::SetScreenTarget(std::shared_ptr<RenderTexture> target) {
    screen_ = std::move(target);
    windowScreen_ = false;
    previousValid_ = false;
}

void Renderer::SetWindowScreen(int drawableWidth, int drawableHeight, Rect letterbox) {
    screen_.reset();
    windowScreen_ = true;
    windowWidth_ = drawableWidth;
    windowHeight_ = drawableHeight;
    letterbox_ = letterbox;
    previousValid_ = false;
}

// Fills in the framebuffer, its full size and the part that holds the logical screen. False means
// there is nothing to draw into: no context, no target, an empty window or letterbox, or a texture
// whose framebuffer cannot be made.
bool Renderer::ResolveSurface(Surface& out) {
    if (!Graphics::HasContext()) return false;
    if (windowScreen_) {
        if (windowWidth_ <= 0 || windowHeight_ <= 0) return false;
        out.framebuffer = 0;
        out.width = windowWidth_;
        out.height = windowHeight_;
        auto x = static_cast<int>(std::lround(letterbox_.x)),
             y = static_cast<int>(std::lround(letterbox_.y));
        // Both edges are rounded and then subtracted, so the box ends where the rounded right and
        // top edges lie. With x = 10.4 and width = 100.3 the edges become 10 and 111, giving width
        // 101, where rounding the width alone would give 100.
        out.box = {x, y, static_cast<int>(std::lround(letterbox_.xMax())) - x,
                   static_cast<int>(std::lround(letterbox_.yMax())) - y};
        return out.box.width > 0 && out.box.height > 0;
    }
    if (!screen_) return false;
    out.framebuffer = screen_->FramebufferName();
    out.width = screen_->Width();
    out.height = screen_->Height();
    out.box = {0, 0, out.width, out.height};
    return out.framebuffer != 0;
}

void Renderer::Render() {
    stats_ = {};
    std::vector<Camera*> cameras = Camera::AllCameras();
    if (ResolveSurface(surface_)) {
        // The last drawn frame belongs to the context it was drawn in, so after a change of
        // context it cannot excuse skipping this one.
        if (drawnContext_ != Graphics::ContextGeneration()) previousValid_ = false;
        live_ = false;
        // Decided before anything is recorded, from all the cameras in the list.
        // RunCameraCallbacks checks again, since an earlier camera's callback may have added
        // native work by then.
        for (Camera* c : cameras)
            if (!c->CommandBuffers().empty() || !c->postRender.Empty()) live_ = true;
        recording_.Reset();
        batch_->SetRecording(&recording_);
        ClearScreen();
        std::vector<std::unique_ptr<ParticleDrawable>> particles;
        std::vector<Drawable*> extras;
        for (ParticleSystem* system : ParticleSystem::ActiveSystems())
            if (system->ParticleCount() > 0) {
                // The vector owns the drawables and extras only points at them. Each has its own
                // allocation, so the pointers hold while the vector grows, and both live until the
                // last camera is done.
                particles.push_back(std::make_unique<ParticleDrawable>(system));
                extras.push_back(particles.back().get());
            }
        // Handles are taken before any callback runs. A callback may destroy or disable a camera
        // later in the list, so each one is checked when its turn comes.
        std::vector<Ref<Camera>> order(cameras.begin(), cameras.end());
        for (Ref<Camera>& cam : order)
            if (cam && cam->IsActiveAndEnabled()) DrawCamera(*cam, extras);
        DrawOverlays();
        batch_->SetRecording(nullptr);
        FinishFrame();
    }
    TrackVisibility(cameras);
    TextCache::Shared().EndFrame();
    TextureAtlas::EndFrame();
}

void Renderer::ClearScreen() {
    const Surface& s = surface_;
    const FrameRecording::Box& b = s.box;
    recording_.BindFramebuffer(s.framebuffer);
    recording_.Viewport({0, 0, s.width, s.height});
    const Color black{0, 0, 0, 1};
    // Left, right, bottom and top bars, none overlapping. For a 1000 x 600 framebuffer with the
    // box at x 100 and 800 x 600 in size, the left bar is 0 to 100, the right one 900 to 1000, and
    // the other two have no height and are skipped.
    const FrameRecording::Box bars[] = {{0, 0, b.x, s.height},
                                        {b.x + b.width, 0, s.width - b.x - b.width, s.height},
                                        {b.x, 0, b.width, b.y},
                                        {b.x, b.y + b.height, b.width, s.height - b.y - b.height}};
    for (const FrameRecording::Box& bar : bars)
        if (bar.width > 0 && bar.height > 0) recording_.Clear(bar, black);
    // Dropped again when the first camera clears all of it.
    recording_.Clear(b, black);
}

void Renderer::FinishFrame() {
    // Any one of these forces drawing. Comparing the GL work alone would miss new pixels behind an
    // unchanged texture name, hence the separate content checks.
    const bool changed = live_ || !previousValid_ || recording_.UsesHandedOutTexture() ||
                         drawnTextures_ != Texture::ContentGeneration() ||
                         !recording_.SameWorkAs(previous_);
    if (!changed) return;
    stats_.drawCalls += recording_.Submit(*batch_);
    stats_.drawn = true;
    gl::CheckErrors("Renderer frame");
    // The frame just drawn becomes the one to compare with; the older recording is reset at the
    // start of the next drawn-to frame. An unchanged frame returns earlier and leaves previous_ as
    // it was.
    std::swap(previous_, recording_);
    // Native work may have drawn anything into a live frame.
    previousValid_ = !live_;
    drawnTextures_ = Texture::ContentGeneration();
    drawnContext_ = Graphics::ContextGeneration();
}

Bitmap Renderer::ReadScreen() {
    // Resolving again picks up a target or window size set since the last frame.
    if (!ResolveSurface(surface_)) return {};
    if (screen_) return screen_->ReadPixels();
    const FrameRecording::Box& b = surface_.box;
    Bitmap out(b.width, b.height);
    GLint previousFbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(b.x, b.y, b.width, b.height, GL_RGBA, GL_UNSIGNED_BYTE, out.Data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo));
    return out;
}

bool Renderer::BindTarget(Camera& camera, Rect& viewport) {
    Rect px = camera.PixelRect();
    // A target texture uses the camera's pixel rect unscaled. A target that is not a
    // RenderTexture, or has no framebuffer, makes the camera draw nothing rather than fall back to
    // the screen.
    if (camera.targetTexture) {
        auto* rt = dynamic_cast<RenderTexture*>(camera.targetTexture.get());
        unsigned framebuffer = rt ? rt->FramebufferName() : 0;
        if (framebuffer == 0) return false;
        recording_.BindFramebuffer(framebuffer);
        viewport = px;
        return true;
    }
    recording_.BindFramebuffer(surface_.framebuffer);
    // Camera rects are in logical screen pixels; the screen's box may be of another size.
    const FrameRecording::Box& b = surface_.box;
    // Maps logical pixels to the box. With an 800 x 600 screen and a 1600 x 1200 box at x 100,
    // both scales are 2, and a camera rect starting at x 400 with width 400 starts at 900 with
    // width 800. The lower bound of 1 avoids dividing by zero.
    float sx = static_cast<float>(b.width) / static_cast<float>(std::max(1, Screen::Width()));
    float sy = static_cast<float>(b.height) / static_cast<float>(std::max(1, Screen::Height()));
    viewport = {static_cast<float>(b.x) + px.x * sx, static_cast<float>(b.y) + px.y * sy,
                px.width * sx, px.height * sy};
    return true;
}

void Renderer::DrawCamera(Camera& camera, const std::vector<Drawable*>& extras) {
    Ref<Camera> alive(&camera);
    Engine::Current().RunGuarded("Camera render", [&] {
        Rect vp;
        // The early returns leave only this lambda, so the camera's callbacks still run below.
        if (!BindTarget(camera, vp)) return;
        auto x = static_cast<int>(std::lround(vp.x)), y = static_cast<int>(std::lround(vp.y));
        auto w = static_cast<int>(std::lround(vp.width)),
             h = static_cast<int>(std::lround(vp.height));
        if (w <= 0 || h <= 0) return;
        recording_.Viewport({x, y, w, h});
        if (camera.clearFlags == CameraClearFlags::SolidColor)
            recording_.Clear({x, y, w, h}, camera.backgroundColor);
        std::vector<SortEntry> seen;
        auto consider = [&](Drawable* d) {
            // Sort keys are read only after the camera is found to see the drawable, and kept in
            // the entry so that sorting does not call back into it.
            if (CameraSees(camera, *d))
                seen.push_back({d->SortingLayerValue(), d->SortingOrder(), d->SortDepth(), d});
        };
        for (Drawable* d : Drawable::Registered()) consider(d);
        for (Drawable* d : extras) consider(d);
        std::stable_sort(seen.begin(), seen.end(), DrawsBefore);
        if (batch_->Begin(camera.WorldView())) {
            for (const SortEntry& e : seen) e.drawable->Draw(*batch_, camera);
            batch_->End();
            stats_.drawablesDrawn += static_cast<int>(seen.size());
        }
        stats_.camerasDrawn++;
    });
    if (alive) RunCameraCallbacks(camera);
}

void Renderer::RunCameraCallbacks(Camera& camera) {
    Ref<Camera> alive(&camera);
    // A camera's own native work needs its drawing in GL first, and every frame drawn.
    if (!camera.CommandBuffers().empty() || !camera.postRender.Empty()) live_ = true;
    // This has to come before the callbacks, so that native code finds this camera's drawing
    // already in the framebuffer.
    if (live_) stats_.drawCalls += recording_.Submit(*batch_);
    // Native code may change any GL state; the next camera and the overlays set theirs again.
    auto buffers = camera.CommandBuffers();
    for (auto& entry : buffers) {
        std::shared_ptr<CommandBuffer> buffer = entry.second;
        if (buffer) Engine::Current().RunGuarded("Command buffer", [&] { buffer->Execute(); });
    }
    // Each step may destroy the camera, and the next one uses the reference, so the handle is
    // tested in between.
    if (!alive) return;
    Engine::Current().RunGuarded("Camera postRender", [&] { camera.postRender.Invoke(&camera); });
    if (!alive) return;
    Engine::Current().RunGuarded("Camera post-render",
                                 [&] { Camera::OnPostRenderAny().Invoke(&camera); });
}

void Renderer::DrawOverlays() {
    // Removed passes are erased here, before the loop. The loop runs a copy, so a pass that
    // removes itself does not destroy the function being executed, and passes added or removed
    // meanwhile take effect next frame.
    std::erase_if(passes_, [](const Pass& p) { return !p.fn; });
    if (passes_.empty()) return;
    recording_.BindFramebuffer(surface_.framebuffer);
    recording_.Viewport(surface_.box);
    const Rect screen{0, 0, static_cast<float>(Screen::Width()),
                      static_cast<float>(Screen::Height())};
    std::vector<Pass> run = passes_;  // a pass may add or remove passes
    for (Pass& p : run) {
        if (!batch_->Begin(screen)) return;
        Engine::Current().RunGuarded("Overlay pass", [&] { p.fn(*batch_); });
        batch_->End();
    }
}

// Works in two phases: first every flag is updated, then the changes are reported. Callbacks may
// register or destroy drawables, which would upset the first loop, and they find all flags already
// up to date.
void Renderer::TrackVisibility(const std::vector<Camera*>& cameras) {
    std::vector<Ref<Camera>> live(cameras.begin(), cameras.end());
    struct Change {
        Drawable* drawable;
        uint64_t serial;
        bool visible;
    };
    std::vector<Change> changes;
    for (Drawable* d : Drawable::Registered()) {
        bool seen = false;
        for (Ref<Camera>& c : live)
            if (c && c->IsActiveAndEnabled() && CameraSees(*c, *d)) {
                seen = true;
                break;
            }
        if (seen != d->IsVisible()) {
            d->SetVisibleFlag(seen);
            changes.push_back({d, d->Serial(), seen});
        }
    }
    // An earlier callback may have destroyed this drawable, and another may now have its address,
    // so the serial is checked along with the pointer.
    for (const Change& c : changes)
        if (Drawable::StillRegistered(c.drawable, c.serial))
            Engine::Current().RunGuarded("Visibility change",
                                         [&] { c.drawable->VisibilityChanged(c.visible); });
}

}  // namespace engine
