#include "native/PreviewRenderer.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>

#include <atomic>

#include "native/BitmapFont.h"
#include "native/DesktopSigner.h"
#include "native/Pipeline.h"
#include "native/SyntheticCamera.h"

namespace native {
namespace {

std::atomic<bool> gpuReady{false};

// Whether the host has a GL context current on this thread, whichever interface made it: EGL
// (offscreen, phones) or the window system's own (GLX under X11, where a desktop window's context
// usually comes from). GL's dispatch answers its version only while some context is current.
bool HasCurrentContext() {
    return eglGetCurrentContext() != EGL_NO_CONTEXT || glGetString(GL_VERSION) != nullptr;
}

void Draw(Pipeline& pipeline) {
    std::lock_guard lock(pipeline.mutex);
    if (!pipeline.open || pipeline.texture == 0) {
        return;
    }
    const auto width =
        static_cast<int>(pipeline.textureWidth ? pipeline.textureWidth : Pipeline::DefaultWidth);
    const auto height =
        static_cast<int>(pipeline.textureHeight ? pipeline.textureHeight : Pipeline::DefaultHeight);
    if (pipeline.capturing) {
        ++pipeline.previewFrame;
    }
    std::vector<std::uint8_t> pixels =
        SyntheticCamera::Frame(pipeline.frameIndex + pipeline.previewFrame, width, height);
    // Signing at a desktop: the choices while the recogniser listens, the held one taken.
    if (pipeline.kind == ServiceKind::DynamicSlr && pipeline.capturing &&
        !pipeline.vocabulary.empty()) {
        if (const int held = DesktopSigner::HeldChoice(pipeline.vocabulary.size()); held >= 0) {
            pipeline.chosenSign = held;
        }
        // The app shows this preview as a mirror image, like a selfie camera.
        DesktopSigner::DrawChoices({pixels.data(), width, height}, pipeline.vocabulary,
                                   pipeline.chosenSign, /*mirrored=*/true);
    }

    GLint previousTexture = 0;
    GLint previousAlignment = 4;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &previousAlignment);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(pipeline.texture));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, previousAlignment);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
    // A texture that is not there or has another size is the app's mistake; the host's own error
    // checks must not see ours.
    while (glGetError() != GL_NO_ERROR) {
    }
}

}  // namespace

void PreviewRenderer::OnRenderEvent(int eventId) {
    if (eventId != InitEvent || !HasCurrentContext()) {
        return;
    }
    gpuReady = true;
    PipelineRegistry::Visit(Draw);
}

bool PreviewRenderer::GpuInitialized() {
    return gpuReady;
}

}  // namespace native
