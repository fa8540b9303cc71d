#include "engine/platform/Window.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/Graphics.h"

namespace engine {
namespace {

// Keeps the GL driver's libraries loaded until exit once a window's context has loaded them. SDL
// unloads them when the window goes; a later context would pay for loading them again, and memory
// the driver keeps for the process would be cut loose. The window's own display is the only one:
// no second display is made just to hold the driver.
void KeepDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const std::string_view path = info->dlpi_name ? info->dlpi_name : "";
            for (std::string_view part :
                 {"_dri.so", "libgallium", "libEGL_mesa", "libGLX_mesa", "libglapi", "libLLVM"})
                if (path.find(part) != std::string_view::npos) {
                    // RTLD_NOLOAD only takes a reference to what is loaded already.
                    (void)dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
                    break;
                }
            return 0;
        },
        nullptr);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    std::unique_ptr<Window> w(new Window());
    // The GL ES context comes from EGL on X11 too, as on every other platform: the app links EGL
    // already, and the GLX stack (libGL, its vendor library and protocol libraries) is then never
    // loaded, which is a good part of the time a window takes to open. SDL_VIDEO_X11_FORCE_EGL=0 in
    // the environment still chooses GLX.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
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
    KeepDriverLoaded();
    SDL_GL_SetSwapInterval(0);  // the frame pacer keeps the rate
    Graphics::ContextCreated(w.get());
    w->logicalWidth_ = options.logicalWidth;
    w->logicalHeight_ = options.logicalHeight;
    return w;
}

Window::~Window() {
    if (context_) {
        Graphics::ContextDestroyed(this);
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

ScreenMapping Window::Mapping() const {
    ScreenMapping m;
    m.logicalWidth = logicalWidth_;
    m.logicalHeight = logicalHeight_;
    SDL_GetWindowSize(window_, &m.windowWidth, &m.windowHeight);
    SDL_GL_GetDrawableSize(window_, &m.drawableWidth, &m.drawableHeight);
    return m;
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

Bitmap Window::ReadPixels() {
    Rect box = Mapping().Letterbox();
    auto x = static_cast<int>(std::lround(box.x)), y = static_cast<int>(std::lround(box.y));
    auto w = static_cast<int>(std::lround(box.xMax())) - x,
         h = static_cast<int>(std::lround(box.yMax())) - y;
    if (w <= 0 || h <= 0) return {};
    Bitmap out(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.Data());
    return out;
}

}  // namespace engine
