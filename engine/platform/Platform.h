#pragma once
// Platform: the app's run loops. RunWindowed drives an engine in a desktop window with live input
// and frame pacing; RunOffscreen drives it without any display at a fixed step and saves the last
// frame, for CI and screenshots. Both set the logical screen size, give the engine's renderer its
// screen target, call onReady once the graphics context exists (before the first frame), and end
// with the engine's quit notification sent while the context is still current.
#include <functional>
#include <string>

#include "engine/platform/Window.h"

namespace engine {

class Engine;

struct OffscreenOptions {
    int width = 720;
    int height = 1280;
};

class Platform {
public:
    // Runs until the engine quits (closing the window quits it) or, when frameLimit is positive,
    // for that many frames. While the app is in the background no frames run. Returns the process
    // exit code: 0, or 1 when no window could be opened.
    static int RunWindowed(Engine& engine, const WindowOptions& options = {},
                           const std::function<void()>& onReady = {}, int frameLimit = 0);

    // Runs `frames` frames (fewer if the engine quits) of 1 / targetFrameRate seconds each (1/60
    // when the rate is not positive), each drawn frame finished on GL before the next, then writes
    // the last frame to screenshotPath as PNG unless the path is empty. Returns 0, or 1 when no
    // context could be made or the PNG not written.
    static int RunOffscreen(Engine& engine, int frames, const std::string& screenshotPath,
                            const OffscreenOptions& options = {},
                            const std::function<void()>& onReady = {});
};

}  // namespace engine
