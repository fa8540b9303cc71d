#pragma once
// Window: the desktop window with a GL ES 3.0 context (SDL2). Frames are drawn straight into the
// window's framebuffer, the logical screen of the configured size scaled into its letterbox
// (Mapping().Letterbox(), see Renderer::SetWindowScreen); Present swaps. The window opens portrait
// at the logical size, shrunk to fit the desktop. While it lives its context is current and
// Graphics reports it.
#include <memory>
#include <string>

#include "engine/platform/ScreenMapping.h"
#include "engine/render/Bitmap.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Zanth";
    int logicalWidth = 720;
    int logicalHeight = 1280;
    // The most of the desktop's usable area the window may take in each direction.
    float desktopFraction = 0.9f;
    bool resizable = true;
};

class Window {
public:
    // Null, with the reason logged, when SDL has no video or no GL ES 3 context can be made.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The current window, drawable and logical sizes.
    [[nodiscard]] ScreenMapping Mapping() const;
    // Shows the frame drawn since the last Present (swaps buffers).
    void Present();
    // The letterbox area of the frame drawn and not yet presented (bottom row first).
    [[nodiscard]] Bitmap ReadPixels();
    [[nodiscard]] SDL_Window* Handle() const { return window_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int logicalWidth_ = 0, logicalHeight_ = 0;
    bool videoInitialised_ = false;
};

}  // namespace engine
