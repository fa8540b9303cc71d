#include "engine/platform/Platform.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Sleep(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Sends the quit notification unless the app already quit, then lets go of the screen target.
void Finish(Engine& engine, Renderer& renderer) {
    if (!engine.QuitRequested()) engine.Quit();
    renderer.SetScreenTarget(nullptr);
}

}  // namespace

int Platform::RunWindowed(Engine& engine, const WindowOptions& options,
                          const std::function<void()>& onReady, int frameLimit) {
    std::unique_ptr<Window> window = Window::Open(options);
    if (!window) return 1;
    Screen::SetSize(options.logicalWidth, options.logicalHeight);
    Renderer& renderer = Renderer::Of(engine);
    renderer.SetScreenTarget(window->Target());
    EventPump pump(engine);
    pump.SetMapping(window->Mapping());
    if (onReady) engine.RunGuarded("Platform ready", onReady);

    FramePacer pacer;
    double last = Now();
    int frames = 0;
    while (!engine.QuitRequested()) {
        pump.PumpQueued();
        if (pump.TakeResized()) pump.SetMapping(window->Mapping());
        if (engine.QuitRequested()) break;
        if (pump.Paused()) {  // in the background: no frames, no time passes for the game
            Sleep(0.01);
            last = Now();
            continue;
        }
        Sleep(pacer.WaitBeforeFrame(Now(), engine.targetFrameRate));
        double now = Now();
        engine.Tick(now - last);
        last = now;
        window->Present();
        if (frameLimit > 0 && ++frames >= frameLimit) break;
    }
    Finish(engine, renderer);
    return 0;
}

int Platform::RunOffscreen(Engine& engine, int frames, const std::string& screenshotPath,
                           const OffscreenOptions& options, const std::function<void()>& onReady) {
    std::unique_ptr<OffscreenContext> context =
        OffscreenContext::Create(options.width, options.height);
    if (!context) return 1;
    Screen::SetSize(options.width, options.height);
    Renderer& renderer = Renderer::Of(engine);
    renderer.SetScreenTarget(context->Target());
    if (onReady) engine.RunGuarded("Platform ready", onReady);

    const double step = 1.0 / (engine.targetFrameRate > 0 ? engine.targetFrameRate : 60);
    for (int i = 0; i < frames && !engine.QuitRequested(); ++i) engine.Tick(step);
    bool saved = screenshotPath.empty() || context->SaveScreenshot(screenshotPath);
    if (saved && !screenshotPath.empty()) Log::Info("Saved screenshot " + screenshotPath);
    Finish(engine, renderer);
    return saved ? 0 : 1;
}

}  // namespace engine
