#pragma once
// Window: the desktop window with a GL ES 3.0 context (SDL2). Frames are drawn into a logical
// screen target of the configured size; Present scales it into the window with bars, keeping its
// aspect, and swaps. The window opens portrait at the logical size, shrunk to fit the desktop.
// While it lives its context is current and Graphics reports it.
#include <memory>
#include <string>

#include "engine/platform/ScreenMapping.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderTexture.h"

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

    [[nodiscard]] const std::shared_ptr<RenderTexture>& Target() const { return target_; }
    // The current window, drawable and logical sizes.
    [[nodiscard]] ScreenMapping Mapping() const;
    // Shows the target in the window and swaps buffers.
    void Present();
    [[nodiscard]] Bitmap ReadPixels();
    [[nodiscard]] SDL_Window* Handle() const { return window_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::shared_ptr<RenderTexture> target_;
    bool videoInitialised_ = false;
};

}  // namespace engine
