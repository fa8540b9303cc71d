#include "engine/platform/Window.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/EglDisplay.h"
#include "engine/render/Gl.h"
#include "engine/render/Graphics.h"

namespace engine {

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    std::unique_ptr<Window> w(new Window());
    (void)egl::ProcessEglDisplay();  // keeps the GL driver loaded for the run (see EglDisplay.h)
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Window: no video: ") + SDL_GetError());
        return nullptr;
    }
    w->videoInitialised_ = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    int width = options.logicalWidth, height = options.logicalHeight;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
        FitWindowSize(options.logicalWidth, options.logicalHeight, usable.w, usable.h,
                      options.desktopFraction, width, height);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI |
                   (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!w->window_) {
        Log::Error(std::string("Window: cannot open: ") + SDL_GetError());
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        Log::Error(std::string("Window: no GL ES 3.0 context: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    SDL_GL_SetSwapInterval(0);  // the frame pacer keeps the rate
    Graphics::ContextCreated(w.get());
    w->target_ = std::make_shared<RenderTexture>(options.logicalWidth, options.logicalHeight);
    w->target_->name = "Screen";
    if (!w->target_->Create()) return nullptr;
    return w;
}

Window::~Window() {
    if (target_) target_->Release();
    target_.reset();
    if (context_) {
        Graphics::ContextDestroyed(this);
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

ScreenMapping Window::Mapping() const {
    ScreenMapping m;
    m.logicalWidth = target_->Width();
    m.logicalHeight = target_->Height();
    SDL_GetWindowSize(window_, &m.windowWidth, &m.windowHeight);
    SDL_GL_GetDrawableSize(window_, &m.drawableWidth, &m.drawableHeight);
    return m;
}

void Window::Present() {
    ScreenMapping m = Mapping();
    Rect box = m.Letterbox();
    if (!target_->BindFramebuffer()) return;  // binds it for reading and drawing
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, m.drawableWidth, m.drawableHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    auto x0 = static_cast<GLint>(box.x), y0 = static_cast<GLint>(box.y);
    glBlitFramebuffer(0, 0, target_->Width(), target_->Height(), x0, y0,
                      x0 + static_cast<GLint>(box.width), y0 + static_cast<GLint>(box.height),
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(window_);
}

Bitmap Window::ReadPixels() {
    glFinish();
    return target_->ReadPixels();
}

}  // namespace engine
