#include "engine/platform/Platform.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Gl.h"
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

// Start-up timing for bench/startup. When ZANTH_STARTUP_CLOCK holds the CLOCK_MONOTONIC time in
// nanoseconds at which the process was exec'd, the first complete frame is logged with the time
// since then: the first frame presented whose tick loaded no scene, after a scene was loaded. A
// frame that loads a scene (the main menu loads its level map during its first tick) draws it
// before its components have started, so it is not yet the picture the user gets. Without the
// variable nothing is measured or logged.
class StartupClock {
public:
    explicit StartupClock(Engine& engine) : engine_(engine) {
        const char* origin = std::getenv("ZANTH_STARTUP_CLOCK");
        if (!origin || !*origin) return;
        char* end = nullptr;
        execNs_ = std::strtoll(origin, &end, 10);
        if (*end != '\0' || execNs_ <= 0) {
            execNs_ = 0;
            return;
        }
        subscription_ = engine_.Scenes().sceneLoaded.Subscribe([this](Scene*, LoadSceneMode) {
            anyLoaded_ = true;
            loadedInTick_ = true;
        });
    }
    ~StartupClock() {
        if (subscription_.IsValid()) engine_.Scenes().sceneLoaded.Unsubscribe(subscription_);
    }
    StartupClock(const StartupClock&) = delete;
    StartupClock& operator=(const StartupClock&) = delete;

    void BeforeTick() { loadedInTick_ = false; }
    void Presented() {
        if (execNs_ == 0 || reported_ || !anyLoaded_ || loadedInTick_) return;
        reported_ = true;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const long long nowNs = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
        Log::Info("Startup: first frame presented " + std::to_string((nowNs - execNs_) / 1000) +
                  " us after exec");
    }

private:
    Engine& engine_;
    long long execNs_ = 0;
    Subscription subscription_;
    bool anyLoaded_ = false, loadedInTick_ = false, reported_ = false;
};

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
    StartupClock startup(engine);
    EventPump pump(engine);
    auto mapWindow = [&] {
        const ScreenMapping mapping = window->Mapping();
        pump.SetMapping(mapping);
        renderer.SetWindowScreen(mapping.drawableWidth, mapping.drawableHeight,
                                 mapping.Letterbox());
    };
    mapWindow();
    if (onReady) engine.RunGuarded("Platform ready", onReady);

    FramePacer pacer;
    double last = Now();
    int frames = 0;
    while (!engine.QuitRequested()) {
        pump.PumpQueued();
        if (pump.TakeResized()) mapWindow();
        if (pump.TakeExposed()) renderer.Invalidate();
        if (engine.QuitRequested()) break;
        if (pump.Paused()) {  // in the background: no frames, no time passes for the game
            Sleep(0.01);
            last = Now();
            continue;
        }
        Sleep(pacer.WaitBeforeFrame(Now(), engine.targetFrameRate));
        double now = Now();
        startup.BeforeTick();
        engine.Tick(now - last);
        last = now;
        // An unchanged frame was not drawn: the window keeps showing the last one.
        if (renderer.LastFrame().drawn) {
            window->Present();
            startup.Presented();
        }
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
    for (int i = 0; i < frames && !engine.QuitRequested(); ++i) {
        engine.Tick(step);
        // Each drawn frame is finished before the next: the driver queues none (its memory stays
        // flat), and a frame's time is what drawing it cost.
        if (renderer.LastFrame().drawn) glFinish();
    }
    bool saved = screenshotPath.empty() || context->SaveScreenshot(screenshotPath);
    if (saved && !screenshotPath.empty()) Log::Info("Saved screenshot " + screenshotPath);
    Finish(engine, renderer);
    return saved ? 0 : 1;
}

}  // namespace engine
