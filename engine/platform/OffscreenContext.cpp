/*
 * Makes an OpenGL ES 3 context current without a surface and gives it a render target to draw
 * into. Create fills the object step by step, so on an early return the destructor releases what
 * was made so far. Teardown handles the target first, then tells Graphics, then destroys the
 * context; the shared display stays initialised for later ones.
 */
#include "engine/platform/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/core/Log.h"
#include "engine/platform/EglDisplay.h"
#include "engine/render/Gl.h"
#include "engine/render/Graphics.h"

namespace engine {
using egl::EglError;
using egl::HasExtension;

std::unique_ptr<OffscreenContext> OffscreenContext::Create(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Offscreen context: invalid size " + std::to_string(width) + "x" +
                   std::to_string(height));
        return nullptr;
    }
    EGLDisplay display = egl::ProcessEglDisplay();
    if (display == EGL_NO_DISPLAY) return nullptr;
    std::unique_ptr<OffscreenContext> out(new OffscreenContext());
    out->display_ = display;

    if (!HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
        Log::Error(
            "Offscreen context: the EGL display cannot make a context current without a surface");
        return nullptr;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        Log::Error(EglError("Offscreen context: eglBindAPI"));
        return nullptr;
    }
    // Surface type 0 asks for no surface support. Left out, it defaults to window support, which
    // could rule out the configs of a display without windows.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, 0,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(display, configAttributes, &config, 1, &count);
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                        EGL_NONE};
    // The count stays 0 when choosing fails or finds nothing; the context is then requested
    // without a config, and eglCreateContext decides whether that works.
    EGLContext context = eglCreateContext(display, count > 0 ? config : EGL_NO_CONFIG_KHR,
                                          EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        Log::Error(EglError("Offscreen context: eglCreateContext"));
        return nullptr;
    }
    // Stored before the context is made current, so the destructor also destroys it if that step
    // fails.
    out->context_ = context;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        Log::Error(EglError("Offscreen context: eglMakeCurrent"));
        return nullptr;
    }
    Graphics::ContextCreated(out.get());
    out->target_ = std::make_shared<RenderTexture>(width, height);
    out->target_->name = "Screen";
    if (!out->target_->Create()) return nullptr;
    // Without a surface there is no default framebuffer to draw into, so the target is bound from
    // the start.
    out->target_->BindFramebuffer();
    glViewport(0, 0, width, height);
    return out;
}

OffscreenContext::~OffscreenContext() {
    // Target hands out shared pointers, so resetting ours might not end the texture's life; the
    // explicit release does not depend on other holders.
    if (target_) target_->Release();
    target_.reset();
    if (context_) {
        Graphics::ContextDestroyed(this);
        // Another context made after this one stays current.
        if (eglGetCurrentContext() == context_)
            eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }
}

Bitmap OffscreenContext::ReadPixels() {
    glFinish();
    return target_->ReadPixels();
}

bool OffscreenContext::SaveScreenshot(const std::string& path) {
    return ReadPixels().SavePng(path);
}

}  // namespace engine
