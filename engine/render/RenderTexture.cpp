/*
 * Owns a colour texture, a framebuffer around it and an optional depth renderbuffer, made together
 * by Create and dropped together by Release. GlName, FramebufferName and BindFramebuffer call
 * Create when the storage is missing, so callers need not create it first. ReadPixels does not,
 * and returns an empty bitmap instead.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/Graphics.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : width_(width), height_(height), depthBits_(depthBits), format_(format) {}

RenderTexture::~RenderTexture() {
    Release();
}

bool RenderTexture::IsCreated() const {
    // Depth is left out of the test because it is optional: with depthBits 0 no renderbuffer is
    // ever made.
    return color_.Get() != 0 && framebuffer_.Get() != 0;
}

bool RenderTexture::Create() {
    if (IsCreated()) return true;
    if (!Graphics::HasContext()) {
        Log::Warning("RenderTexture.Create: no graphics context");
        return false;
    }
    if (width_ <= 0 || height_ <= 0) {
        Log::Warning("RenderTexture.Create: invalid size " + std::to_string(width_) + "x" +
                     std::to_string(height_));
        return false;
    }
    // Create may run on demand in the middle of other drawing, so the caller's framebuffer is put
    // back before returning, on failure too.
    GLint previousFbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);

    glBindTexture(GL_TEXTURE_2D, color_.Make());
    // This storage is immutable in size and format, so making it again takes a new texture object,
    // which Release followed by Create provides.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width_, height_);
    ApplySampling(true);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Make());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Get(), 0);
    // For example, 24 gives packed 24-bit depth with 8-bit stencil, 16 gives 16-bit depth without
    // stencil, and 0 attaches nothing.
    if (depthBits_ > 0) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth_.Make());
        glRenderbufferStorage(GL_RENDERBUFFER,
                              depthBits_ > 16 ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT16, width_,
                              height_);
        glFramebufferRenderbuffer(
            GL_FRAMEBUFFER, depthBits_ > 16 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
            GL_RENDERBUFFER, depth_.Get());
    }
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo));
    if (!complete || !gl::CheckErrors("RenderTexture.Create")) {
        Log::Error("RenderTexture.Create: framebuffer incomplete");
        Release();
        return false;
    }
    return true;
}

void RenderTexture::Release() {
    framebuffer_.Reset();
    depth_.Reset();
    color_.Reset();
}

unsigned RenderTexture::GlName() {
    // Testing the context first keeps headless callers quiet, since Create would log a warning at
    // each call. On success the texture stays bound to GL_TEXTURE_2D.
    if (!IsCreated() && (!Graphics::HasContext() || !Create())) return 0;
    unsigned name = color_.Get();
    glBindTexture(GL_TEXTURE_2D, name);
    ApplySampling(false);
    return name;
}

bool RenderTexture::BindFramebuffer() {
    if (!IsCreated() && !Create()) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Get());
    return true;
}

unsigned RenderTexture::FramebufferName() {
    if (!IsCreated() && (!Graphics::HasContext() || !Create())) return 0;
    return framebuffer_.Get();
}

Bitmap RenderTexture::ReadPixels() {
    // Creating storage here would be pointless, as its contents would be undefined.
    if (!IsCreated()) return {};
    GLint previousFbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Get());
    Bitmap out(width_, height_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.Data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo));
    return out;
}

}  // namespace engine
