#pragma once
// RenderTexture: a texture that cameras (and native code, through its handle) draw into. Its
// storage is 8-bit RGBA on GL whatever format value it carries; the native handle is the GL
// texture name. Create allocates the GPU side now (it needs a current context); Release frees it;
// drawing or asking for the handle creates it on demand. Contents are undefined after creation.
#include <string>

#include "engine/core/Camera.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32, BGRA32, Default };

class RenderTexture : public Texture, public RenderTarget {
public:
    RenderTexture(int width, int height, int depthBits = 0,
                  RenderTextureFormat format = RenderTextureFormat::Default);
    ~RenderTexture() override;

    [[nodiscard]] int Width() const override { return width_; }
    [[nodiscard]] int Height() const override { return height_; }
    [[nodiscard]] int DepthBits() const { return depthBits_; }
    [[nodiscard]] RenderTextureFormat Format() const { return format_; }

    // Writes by native code (compute or image stores) are allowed; recorded for callers.
    bool enableRandomWrite = false;
    // Kept when the engine sweeps unused assets; recorded for callers.
    bool dontUnloadUnusedAsset = false;
    std::string name;

    // Allocates the GPU storage now. False, with a logged warning, without a graphics context or
    // when the size is not positive.
    bool Create();
    // Frees the GPU storage; the texture may be created again.
    void Release();
    [[nodiscard]] bool IsCreated() const;

    [[nodiscard]] unsigned GlName() override;
    // Binds its framebuffer for drawing (creating it on demand); false when it cannot.
    bool BindFramebuffer();
    // Its framebuffer's GL name (creating it on demand); 0 when it cannot be made.
    [[nodiscard]] unsigned FramebufferName();
    // Reads the contents back (bottom row first); empty when not created.
    [[nodiscard]] Bitmap ReadPixels();

private:
    int width_, height_, depthBits_;
    RenderTextureFormat format_;
    GlObject color_{GlObject::Kind::Texture};
    GlObject framebuffer_{GlObject::Kind::Framebuffer};
    GlObject depth_{GlObject::Kind::Renderbuffer};
};

}  // namespace engine
