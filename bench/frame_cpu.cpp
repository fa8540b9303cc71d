// What a frame of the app costs the whole process, as a user runs it: CPU time of every thread
// (getrusage(RUSAGE_SELF), user + system, so the GL driver's threads count) per frame, and the
// resident memory, for three screens: the main menu left idle, the level map while it scrolls (a
// new scroll position every frame), and the game while a shot's pops and falls run. Each screen
// runs in a window (frames paced at 60 a second; needs a display: run under `xvfb-run -a -s
// "-screen 0 1080x1920x24"` where there is none) and offscreen at a fixed step. Every benchmark
// runs its scenario once: the frames of its first second (warm-up) are not counted.
//
// Counters: cpu_ms_per_frame, frames (counted), frames_with_draws (that issued GL draws), rss_mb
// (at the end), peak_rss_mb (this scenario).
// BM_OffscreenRss runs the scrolling map and the idle menu offscreen for 2,400 frames and reports
// the resident memory after 60 and after 2,400 frames.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "bench/BenchGame.h"
#include "bench/BenchLevels.h"
#include "app/boot/AppScenes.h"
#include "app/game/bubbles/Falling.h"
#include "app/game/gameplay/GameLogic.h"
#include "app/game/level/FileUtils.h"
#include "app/game/level/LevelInfo.h"
#include "app/game/player/PlayerBubbles.h"
#include "app/game/screens/GameScreen.h"
#include "app/shell/flow/SceneNames.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/media/AudioDevice.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScreenMapping.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr int Width = 720, Height = 1280;
constexpr int WarmUpFrames = 60;

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// A field of /proc/self/status in MB ("VmRSS", "VmHWM").
double StatusMb(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::atof(line.c_str() + field.size() + 1) / 1024;
    return 0;
}

// Starts the peak resident size afresh, so each scenario reports its own.
void ResetPeakRss() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Pointer input, through the harness offscreen or as SDL mouse events in a window.
class Pointer {
public:
    Pointer(engine::testing::Harness& h, bool windowed) : h_(h), windowed_(windowed) {}
    void Down(Vec2 p) { windowed_ ? Push(SDL_MOUSEBUTTONDOWN, p) : h_.PointerDown(p); }
    void Move(Vec2 p) { windowed_ ? Push(SDL_MOUSEMOTION, p) : h_.PointerMove(p); }
    void Up(Vec2 p) { windowed_ ? Push(SDL_MOUSEBUTTONUP, p) : h_.PointerUp(p); }

private:
    // A logical screen point as a point of the current window.
    static Vec2 ToWindow(Vec2 p) {
        SDL_Window* w = SDL_GL_GetCurrentWindow();
        engine::ScreenMapping m;
        m.logicalWidth = Width;
        m.logicalHeight = Height;
        SDL_GetWindowSize(w, &m.windowWidth, &m.windowHeight);
        SDL_GL_GetDrawableSize(w, &m.drawableWidth, &m.drawableHeight);
        const engine::Rect box = m.Letterbox();
        const float scale = box.width / Width;
        const float dx = box.x + p.x * scale, dy = box.y + p.y * scale;
        return {dx * m.windowWidth / m.drawableWidth,
                (m.drawableHeight - dy) * m.windowHeight / m.drawableHeight};
    }
    void Push(Uint32 type, Vec2 p) {
        const Vec2 at = ToWindow(p);
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<int>(at.x);
            e.motion.y = static_cast<int>(at.y);
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.x = static_cast<int>(at.x);
            e.button.y = static_cast<int>(at.y);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
        }
        SDL_PushEvent(&e);
    }
    engine::testing::Harness& h_;
    bool windowed_;
};

// One screen's run: what it loads, and what each frame does. Step is called at the end of every
// frame and says whether the frame is counted, and when the run is over.
struct Scenario {
    enum class Phase { Prepare, Count, Done };
    std::function<void(engine::testing::Harness&)> open;
    std::function<Phase(int frame, Pointer&)> step;
};

struct Result {
    int frames = 0, framesWithDraws = 0;
    double cpuMsPerFrame = 0, rssMb = 0, peakRssMb = 0;
    bool ran = false;
};

// The app as main() sets it up, with the preference store of a player who is past the first
// start and has played three levels.
std::unique_ptr<engine::testing::Harness> MakeApp() {
    auto h = std::make_unique<engine::testing::Harness>(60);
    engine::Screen::SetSize(Width, Height);
    app::SetUpApp(h->GetEngine());
    auto& prefs = h->Prefs();
    prefs.SetInt("next_level", 4);
    for (const char* key : {"FirstTime", "RegularTutorialCompleted", "AITutorialCompleted"})
        prefs.SetInt(key, 1);
    return h;
}

// One offscreen frame as the app's offscreen mode runs it: a drawn frame is finished before the
// next.
void Step(engine::testing::Harness& h) {
    h.Step();
    if (engine::Renderer::Of(h.GetEngine()).LastFrame().drawCalls > 0) glFinish();
}

Result Run(const Scenario& scenario, bool windowed) {
    Result r;
    ResetPeakRss();
    auto h = MakeApp();
    engine::Engine& engine = h->GetEngine();
    Pointer pointer(*h, windowed);
    int frame = 0;
    double cpuStart = 0;
    bool counting = false, done = false;
    engine.AddHook(engine::FramePhase::EndOfFrame, [&] {
        if (done) return;
        const Scenario::Phase phase = scenario.step(frame++, pointer);
        if (phase == Scenario::Phase::Count && !counting) {
            counting = true;
            cpuStart = CpuSeconds();
        } else if (phase == Scenario::Phase::Count) {
            ++r.frames;
            // This frame's render has run (the hook comes after it).
            if (engine::Renderer::Of(engine).LastFrame().drawCalls > 0) ++r.framesWithDraws;
        } else if (phase == Scenario::Phase::Done) {
            done = true;
            if (counting)
                r.cpuMsPerFrame = (CpuSeconds() - cpuStart) * 1000 / std::max(1, r.frames);
            if (windowed) engine.Quit();
        }
    });
    if (windowed) {
        engine::WindowOptions options;
        options.logicalWidth = Width;
        options.logicalHeight = Height;
        r.ran = engine::Platform::RunWindowed(engine, options, [&] { scenario.open(*h); }) == 0;
    } else {
        auto context = engine::OffscreenContext::Create(Width, Height);
        if (context) {
            engine::Renderer::Of(engine).SetScreenTarget(context->Target());
            scenario.open(*h);
            while (!done) Step(*h);
            r.ran = true;
            engine::Renderer::Of(engine).SetScreenTarget(nullptr);
        }
        r.rssMb = StatusMb("VmRSS");
        r.peakRssMb = StatusMb("VmHWM");
        engine.Scenes().DestroyAll();
        return r;
    }
    r.rssMb = StatusMb("VmRSS");
    r.peakRssMb = StatusMb("VmHWM");
    return r;
}

Scenario::Phase Counted(int frame, int count) {
    if (frame < WarmUpFrames) return Scenario::Phase::Prepare;
    return frame <= WarmUpFrames + count ? Scenario::Phase::Count : Scenario::Phase::Done;
}

Scenario IdleMenu(int frames) {
    return {[](engine::testing::Harness& h) { h.LoadScene(shell::SceneNames::MainMenu); },
            [frames](int frame, Pointer&) { return Counted(frame, frames); }};
}

// The map's scroll view, moved to a new position each frame: up and down its whole length.
Scenario ScrollingMap(int frames) {
    return {[](engine::testing::Harness& h) { h.LoadScene(shell::SceneNames::MainMenu); },
            [frames](int frame, Pointer&) {
                if (auto* scroll = engine::Engine::FindObjectOfType<engine::ScrollRect>()) {
                    scroll->StopMovement();
                    const float t = std::fmod(static_cast<float>(frame) / 240.0f, 2.0f);
                    scroll->SetVerticalNormalizedPosition(t < 1 ? t : 2 - t);
                }
                return Counted(frame, frames);
            }};
}

// The fullest level with the energy bubble shot straight up into the board; counts the frames
// from the first pop until the board has settled (at most 360).
Scenario Cascade() {
    struct State {
        int readyAt = -1, shotAt = -1, popAt = -1;
    };
    auto state = std::make_shared<State>();
    return {[](engine::testing::Harness& h) {
                static const int level = bench::FullestLevel();
                h.Prefs().SetInt("last_selected_level", level);
                h.Prefs().SetInt("button_controls", 0);
                h.Prefs().SetInt("zoom_controls", 0);
                engine::Random::InitState(1);
                h.LoadScene(shell::SceneNames::GameScreen);
            },
            [state](int frame, Pointer& pointer) {
                game::GameScreen* s = bench::GameInPlay();
                State& st = *state;
                if (frame > 3000) return Scenario::Phase::Done;
                if (st.readyAt < 0) {
                    if (s && s->CanPlayerShoot() && s->PlayerBubbles &&
                        s->PlayerBubbles->CurrentBubble()) {
                        st.readyAt = frame;
                        game::PlayerBubbles* player = s->PlayerBubbles.Get();
                        while (player->EnergyOrbFillLevel() < 1) player->FillEnergyOrb();
                        player->CreateEnergyBubble();
                    }
                    return Scenario::Phase::Prepare;
                }
                // The goals popup fades and the energy bubble flies to the launcher meanwhile.
                const int since = frame - st.readyAt;
                const Vec3 launcher = s->PlayerBubbles->LauncherPoint();
                const Vec3 aim3 =
                    engine::Camera::Main()->WorldToScreenPoint(launcher + Vec3{0.05f, 1.5f, 0});
                const Vec2 aim{aim3.x, aim3.y};
                if (since == 60) pointer.Down(aim);
                if (since == 61) pointer.Move({aim.x + 1, aim.y});
                if (since == 62) pointer.Move(aim);
                if (since == 63) {
                    pointer.Up(aim);
                    st.shotAt = frame;
                }
                if (st.shotAt < 0 || frame == st.shotAt) return Scenario::Phase::Prepare;
                if (st.popAt < 0) {
                    if (s->GameLogic->ActivePopResolutions() > 0) st.popAt = frame;
                    return frame - st.shotAt > 240 ? Scenario::Phase::Done
                                                   : Scenario::Phase::Prepare;
                }
                return bench::ShotResolving() && frame - st.popAt < 360 ? Scenario::Phase::Count
                                                             : Scenario::Phase::Done;
            }};
}

bool HasDisplay() {
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

void Report(benchmark::State& state, const Scenario& scenario, bool windowed) {
    if (windowed && !HasDisplay()) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    Result r;
    for (auto _ : state) r = Run(scenario, windowed);
    if (!r.ran) {
        state.SkipWithError(windowed ? "no window" : "no offscreen context");
        return;
    }
    state.counters["cpu_ms_per_frame"] = r.cpuMsPerFrame;
    state.counters["frames"] = r.frames;
    state.counters["frames_with_draws"] = r.framesWithDraws;
    state.counters["rss_mb"] = r.rssMb;
    state.counters["peak_rss_mb"] = r.peakRssMb;
}

void BM_IdleMainMenuWindowed(benchmark::State& s) {
    Report(s, IdleMenu(240), true);
}
void BM_IdleMainMenuOffscreen(benchmark::State& s) {
    Report(s, IdleMenu(240), false);
}
void BM_ScrollingMapWindowed(benchmark::State& s) {
    Report(s, ScrollingMap(240), true);
}
void BM_ScrollingMapOffscreen(benchmark::State& s) {
    Report(s, ScrollingMap(240), false);
}
void BM_CascadeWindowed(benchmark::State& s) {
    Report(s, Cascade(), true);
}
void BM_CascadeOffscreen(benchmark::State& s) {
    Report(s, Cascade(), false);
}
BENCHMARK(BM_IdleMainMenuWindowed)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleMainMenuOffscreen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollingMapWindowed)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollingMapOffscreen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CascadeWindowed)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CascadeOffscreen)->Iterations(1)->Unit(benchmark::kMillisecond);

// Resident memory of long offscreen runs: after 60 frames and after 2,400.
void OffscreenRss(benchmark::State& state, bool scrolling) {
    double at60 = 0, at2400 = 0;
    for (auto _ : state) {
        auto h = MakeApp();
        auto context = engine::OffscreenContext::Create(Width, Height);
        if (!context) {
            state.SkipWithError("no offscreen context");
            return;
        }
        engine::Renderer::Of(h->GetEngine()).SetScreenTarget(context->Target());
        h->LoadScene(shell::SceneNames::MainMenu);
        const Scenario map = ScrollingMap(1 << 30);
        Pointer pointer(*h, false);
        for (int frame = 1; frame <= 2400; ++frame) {
            Step(*h);
            if (scrolling) map.step(frame, pointer);
            if (frame == 60) at60 = StatusMb("VmRSS");
        }
        at2400 = StatusMb("VmRSS");
        engine::Renderer::Of(h->GetEngine()).SetScreenTarget(nullptr);
        h->GetEngine().Scenes().DestroyAll();
    }
    state.counters["rss_mb_after_60"] = at60;
    state.counters["rss_mb_after_2400"] = at2400;
    state.counters["growth_percent"] = at60 > 0 ? (at2400 - at60) * 100 / at60 : 0;
}
void BM_OffscreenRssScrollingMap(benchmark::State& s) {
    OffscreenRss(s, true);
}
void BM_OffscreenRssIdleMenu(benchmark::State& s) {
    OffscreenRss(s, false);
}
BENCHMARK(BM_OffscreenRssScrollingMap)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OffscreenRssIdleMenu)->Iterations(1)->Unit(benchmark::kMillisecond);

// Quiet logs and a silent audio device for every run.
struct Quiet {
    Quiet() {
        engine::Log::SetStderrEnabled(false);
        engine::AudioDevice::OpenSilent();
    }
} quiet;

}  // namespace
