// Whole frames of the real game scene on the fullest shipped level (the most bubbles on the
// board): logic, physics, the head-up display and the frame's render bookkeeping, with no screen
// to draw into, while the resolution of a shot that sets off a big pop and fall runs; and the
// same scene drawn offscreen at 720 x 1280, waiting for the player and during the cascade.
//
// The cascade is chosen by playing it: every bubble a straight shot can reach is shot at, with
// the waiting bubble and with the energy bubble (its orb filled), and the shot that takes the most
// off the board is kept (once per process; the level is the same for every run). Each timed
// window rebuilds the board and shoots, through injected pointer input (untimed), then times the
// frames from the first pop until the board has settled. Per-frame times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchGame.h"
#include "bench/BenchLevels.h"
#include "app/game/bubbles/Bubble.h"
#include "app/game/bubbles/Falling.h"
#include "app/game/gameplay/GameConfiguration.h"
#include "app/game/gameplay/GameLogic.h"
#include "app/game/level/FileUtils.h"
#include "app/game/level/Level.h"
#include "app/game/level/LevelInfo.h"
#include "app/game/level/LevelUtils.h"
#include "app/game/levelscenes/GameScreenScene.h"
#include "app/game/player/PlayerBubbles.h"
#include "app/game/screens/GameScreen.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/MediaResources.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr int ScreenWidth = 720;
constexpr int ScreenHeight = 1280;
constexpr int MaxCascadeFrames = 360;

class GameBench {
public:
    struct Choice {
        bool energy = false;
        Vec3 target{};
        int setOff = 0;
        int frames = 0;
    };

    explicit GameBench(bool drawn) {
        engine::Log::SetStderrEnabled(false);
        if (drawn) context = engine::OffscreenContext::Create(ScreenWidth, ScreenHeight);
        harness = std::make_unique<engine::testing::Harness>(60);
        engine::Screen::SetSize(ScreenWidth, ScreenHeight);
        engine::AudioDevice::OpenSilent();
        if (context) engine::Renderer::Of(harness->GetEngine()).SetScreenTarget(context->Target());
        engine::RegisterMediaLoaders();
        game::GameScreenScene::Register(harness->GetEngine());
        level = bench::FullestLevel();
    }
    ~GameBench() {
        harness.reset();
        engine::AudioDevice::Close();
        game::Bubble::ForgetWallBounds();
        engine::Log::SetStderrEnabled(true);
    }

    [[nodiscard]] bool Drawn() const { return context != nullptr; }

    // One frame; a drawn one is drawn whole even when nothing on screen changed (an idle frame
    // is skipped by the renderer and would time nothing).
    void Frame() {
        if (context) engine::Renderer::Of(harness->GetEngine()).Invalidate();
        harness->Step();
        if (context) glFinish();
    }

    // Builds the level's scene with the game's random numbers from `seed` and plays until the
    // player may shoot. False when it never gets there.
    bool Open(uint32_t seed) {
        auto& prefs = harness->Prefs();
        prefs.SetInt("last_selected_level", level);
        prefs.SetInt("button_controls", 0);
        prefs.SetInt("zoom_controls", 0);
        prefs.SetInt("RegularTutorialCompleted", 1);
        prefs.SetInt("AITutorialCompleted", 1);
        game::Bubble::ForgetWallBounds();
        engine::Random::InitState(seed);
        harness->LoadScene("GameScreen");
        for (int f = 0; f < 600; ++f) {
            Frame();
            game::GameScreen* s = Screen();
            if (s && s->CanPlayerShoot() && s->PlayerBubbles && s->PlayerBubbles->CurrentBubble()) {
                // The goals popup's backdrop fades away; until then it takes the presses.
                for (int i = 0; i < 30; ++i) Frame();
                return true;
            }
        }
        return false;
    }

    [[nodiscard]] static game::GameScreen* Screen() { return bench::GameInPlay(); }

    // The board bubbles a straight shot from the launcher meets first.
    [[nodiscard]] static std::vector<Vec3> ReachableTargets() {
        game::GameScreen* s = Screen();
        const game::Level& board = *s->CurrentLevel();
        const Vec3 from = s->PlayerBubbles->LauncherPoint();
        const int mask = 1 << engine::Layers::NameToLayer("Bubble");
        std::vector<Vec3> out;
        for (int r = 0; r < board.Rows; ++r) {
            for (int c = 0; c < board.RowWidth(r); ++c) {
                game::Bubble* b = board.GetTile(r, c);
                if (!b) continue;
                const Vec3 at = b->GetTransform()->Position();
                const Vec2 d = Vec2{at.x - from.x, at.y - from.y}.Normalized();
                // From just outside a special bubble waiting at the launcher.
                const Vec2 start = Vec2{from.x, from.y} + d * 0.8f;
                const engine::RaycastHit2D hit = engine::Physics2D::Raycast(start, d, 100, mask);
                if (hit && hit.Object() == b->GetSceneObject()) out.push_back(at);
            }
        }
        return out;
    }

    // Aims at `target` and releases, the pointer on the free path just above the launcher.
    void ShootAt(Vec3 target) {
        game::GameScreen* s = Screen();
        const Vec3 launcher = s->PlayerBubbles->LauncherPoint();
        const Vec3 aim = launcher + (target - launcher).Normalized() * 1.5f;
        const Vec3 p3 = engine::Camera::Main()->WorldToScreenPoint(aim);
        const Vec2 p{p3.x, p3.y};
        harness->PointerDown(p);
        Frame();
        harness->PointerMove({p.x + 1, p.y});
        Frame();
        harness->PointerMove(p);
        Frame();
        harness->PointerUp(p);
        Frame();
    }

    // Rebuilds the board and shoots at `target`, with the energy bubble (its orb filled) or the
    // waiting bubble; ends on the frame of the first pop. False when nothing pops.
    bool StartCascade(bool energy, Vec3 target) {
        if (!Open(1)) return false;
        if (energy) {
            game::PlayerBubbles* player = Screen()->PlayerBubbles.Get();
            while (player->EnergyOrbFillLevel() < 1) player->FillEnergyOrb();
            player->CreateEnergyBubble();
            for (int f = 0; f < 30; ++f) Frame();  // it flies from the orb to the launcher
        }
        scoreBefore = Screen()->GameLogic->GameState().Score;
        ShootAt(target);
        for (int f = 0; f < 120; ++f) {
            if (Screen()->GameLogic->ActivePopResolutions() > 0) return true;
            Frame();
        }
        return false;
    }
    bool StartCascade() { return StartCascade(energy, target); }

    // Runs the frames until the board has settled; how many.
    int Settle() {
        int frames = 0;
        while (bench::ShotResolving() && frames < MaxCascadeFrames) {
            Frame();
            ++frames;
        }
        return frames;
    }

    // Plays every reachable target with both bubbles and keeps the shot that takes the most off
    // the board. False when no shot pops anything.
    bool ChooseCascade() {
        static std::optional<Choice> chosen;
        if (!chosen) {
            Choice best;
            for (const bool withEnergy : {false, true}) {
                if (!Open(1)) return false;
                for (const Vec3 at : ReachableTargets()) {
                    if (!StartCascade(withEnergy, at)) continue;
                    const int frames = Settle();
                    if (const int n = SetOff(); n > best.setOff) best = {withEnergy, at, n, frames};
                }
            }
            chosen = best;
        }
        energy = chosen->energy;
        target = chosen->target;
        setOff = chosen->setOff;
        windowFrames = chosen->frames;
        return setOff > 0;
    }

    // Bubbles the last cascade took off the board, from the score it earned.
    [[nodiscard]] int SetOff() const {
        return (Screen()->GameLogic->GameState().Score - scoreBefore) /
               std::max(1, game::GameConfiguration::Shared()->DefaultBubbleScore);
    }

    int scoreBefore = 0;
    // The chosen shot and what it takes off the board.
    bool energy = false;
    Vec3 target{};
    int setOff = 0;
    int windowFrames = 0;
    int level = 1;
    std::unique_ptr<engine::OffscreenContext> context;
    std::unique_ptr<engine::testing::Harness> harness;
};

// Times the frames of the cascade window by window; the rebuild between windows is not timed.
void RunCascade(benchmark::State& state, bool drawn) {
    GameBench bench(drawn);
    if (drawn && !bench.Drawn()) {
        state.SkipWithError("no offscreen context");
        return;
    }
    if (!bench.ChooseCascade()) {
        state.SkipWithError("no shot on the fullest level sets anything off");
        return;
    }
    if (!bench.StartCascade()) {
        state.SkipWithError("the cascade did not start again");
        return;
    }
    int window = 0;
    int windows = 1;
    for (auto _ : state) {
        if (window >= MaxCascadeFrames || !bench::ShotResolving()) {
            state.PauseTiming();
            window = 0;
            ++windows;
            const bool started = bench.StartCascade();
            state.ResumeTiming();
            if (!started) {
                state.SkipWithError("the cascade did not start again");
                break;
            }
        }
        bench.Frame();
        ++window;
    }
    state.counters["level"] = bench.level;
    state.counters["bubbles_set_off"] = bench.setOff;
    state.counters["energy_bubble"] = bench.energy;
    state.counters["window_frames"] = bench.windowFrames;
    state.counters["windows"] = windows;
}

void BM_GameFrameDuringCascade(benchmark::State& state) { RunCascade(state, false); }
BENCHMARK(BM_GameFrameDuringCascade)->Unit(benchmark::kMicrosecond);

void BM_GameFrameDrawnDuringCascade(benchmark::State& state) { RunCascade(state, true); }
BENCHMARK(BM_GameFrameDrawnDuringCascade)->Unit(benchmark::kMillisecond);

// The full board drawn at 720 x 1280 while the game waits for the player.
void BM_GameFrameDrawnWaiting(benchmark::State& state) {
    GameBench bench(true);
    if (!bench.Drawn()) {
        state.SkipWithError("no offscreen context");
        return;
    }
    if (!bench.Open(1)) {
        state.SkipWithError("the game never let the player shoot");
        return;
    }
    bench.Frame();
    for (auto _ : state) bench.Frame();
    const auto stats = engine::Renderer::Of(bench.harness->GetEngine()).LastFrame();
    state.counters["level"] = bench.level;
    state.counters["drawables"] = stats.drawablesDrawn;
    state.counters["drawCalls"] = stats.drawCalls;
}
BENCHMARK(BM_GameFrameDrawnWaiting)->Unit(benchmark::kMillisecond);

}  // namespace
