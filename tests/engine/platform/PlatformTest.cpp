#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Gl.h"
#include "engine/render/Graphics.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

struct Counts {
    int updates = 0, quits = 0;
};
Counts* counts = nullptr;

class FrameCounter : public Component {
protected:
    void Update() override { counts->updates++; }
    void OnApplicationQuit() override { counts->quits++; }
};

std::string OutputPath(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(ZANTH_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

Camera* MakeCamera(Harness& h, float orthographicSize, Color background) {
    SceneObject* o = h.Create("Main Camera");
    o->SetTag("MainCamera");
    o->GetTransform()->SetPosition({0, 0, -10});
    auto* cam = o->AddComponent<Camera>();
    cam->orthographicSize = orthographicSize;
    cam->backgroundColor = background;
    return cam;
}

int Brightness(Rgba8 p) {
    return (p.r + p.g + p.b) / 3;
}

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        counts = &counts_;
        harness_.Create("counter")->AddComponent<FrameCounter>();
    }
    void TearDown() override { counts = nullptr; }
    Harness harness_;
    Counts counts_;
};

// The portrait game screen: a camera 12.8 units tall (100 pixels a unit), a sprite loaded from a
// PNG whose upper half is white and lower half red, and a label drawn as screen-space overlay.
TEST_F(PlatformTest, OffscreenRunSavesTheLastFrameWithSpriteAndLabel) {
    const std::string art = OutputPath("two_tone.png");
    Bitmap twoTone(20, 20, {255, 0, 0, 255});
    for (int y = 10; y < 20; ++y)
        for (int x = 0; x < 20; ++x) twoTone.Set(x, y, {255, 255, 255, 255});
    ASSERT_TRUE(twoTone.SavePng(art));

    bool contextAtReady = false;
    auto onReady = [&] {
        contextAtReady = Graphics::HasContext();
        MakeCamera(harness_, 6.4f, Color::FromRGBA8(20, 30, 60));
        SceneObject* o = harness_.Create("Sprite");
        o->GetTransform()->SetPosition({-1.5f, 2, 0});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::Create(Texture2D::Load(art), {0.5f, 0.5f}, 10);  // 2 x 2 units
        Renderer::Of(harness_.GetEngine()).AddOverlayPass([](QuadBatch& batch) {
            DrawText(batch, "Zanth", {.fontSize = 96, .anchor = TextAnchor::MiddleCenter}, {},
                     {0, 200, 720, 200}, {1, 1, 1, 1});
        });
    };
    const std::string shot = OutputPath("render_scene.png");
    std::filesystem::remove(shot);
    ASSERT_EQ(Platform::RunOffscreen(harness_.GetEngine(), 3, shot, {}, onReady), 0);
    EXPECT_TRUE(contextAtReady);
    EXPECT_EQ(counts_.updates, 3);
    EXPECT_EQ(counts_.quits, 1);
    EXPECT_FALSE(Graphics::HasContext());
    EXPECT_EQ(Renderer::Of(harness_.GetEngine()).ScreenTarget(), nullptr);

    auto png = Bitmap::Load(shot);
    ASSERT_TRUE(png.has_value());
    ASSERT_EQ(png->Width(), 720);
    ASSERT_EQ(png->Height(), 1280);
    const Rgba8 background{20, 30, 60, 255};
    EXPECT_EQ(png->At(5, 5), background);
    EXPECT_EQ(png->At(700, 1270), background);
    // The sprite covers x 110..310, y 740..940 (from the bottom); its white half is the upper one.
    EXPECT_EQ(png->At(210, 900), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(png->At(210, 780), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(png->At(105, 840), background);
    EXPECT_EQ(png->At(315, 840), background);
    EXPECT_EQ(png->At(210, 945), background);
    // The label's glyphs lie in its box (y 200..400) around the centre, nowhere else.
    int inLabel = 0, stray = 0;
    for (int y = 0; y < 1280; y += 2)
        for (int x = 0; x < 720; x += 2) {
            if (Brightness(png->At(x, y)) < 200 || (x >= 110 && x < 310 && y >= 740 && y < 940))
                continue;
            (y >= 200 && y < 400 && x > 160 && x < 560 ? inLabel : stray)++;
        }
    EXPECT_GT(inLabel, 300);
    EXPECT_EQ(stray, 0);
}

TEST_F(PlatformTest, OffscreenRunReportsAScreenshotItCannotWrite) {
    LogCapture log;
    EXPECT_EQ(
        Platform::RunOffscreen(harness_.GetEngine(), 1, "/nonexistent/dir/shot.png", {64, 64}), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent/dir/shot.png"));
    EXPECT_EQ(counts_.quits, 1);
}

class WindowedTest : public PlatformTest {
protected:
    // SDL's offscreen video driver gives a real window and GL context with no display.
    void SetUp() override {
        PlatformTest::SetUp();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    const WindowOptions small_{.title = "Zanth test", .logicalWidth = 72, .logicalHeight = 128};
};

TEST_F(WindowedTest, RunsFramesIntoTheWindowAndQuitsAtTheEnd) {
    harness_.GetEngine().targetFrameRate = -1;
    Camera* cam = nullptr;
    std::vector<Rgba8> seen;
    auto onReady = [&] {
        EXPECT_TRUE(Graphics::HasContext());
        cam = MakeCamera(harness_, 5, {0, 1, 0, 1});
        cam->postRender.Subscribe([&](Camera*) {
            seen.push_back(Renderer::Of(harness_.GetEngine()).ReadScreen().At(36, 64));
        });
    };
    ASSERT_EQ(Platform::RunWindowed(harness_.GetEngine(), small_, onReady, 4), 0);
    EXPECT_EQ(counts_.updates, 4);
    EXPECT_EQ(counts_.quits, 1);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.back(), (Rgba8{0, 255, 0, 255}));
    EXPECT_FALSE(Graphics::HasContext());
}

// A window wider than the logical screen's aspect: the frame goes straight into the window's
// framebuffer, centred between black bars.
TEST_F(WindowedTest, DrawsStraightIntoTheWindowBetweenBlackBars) {
    harness_.GetEngine().targetFrameRate = -1;
    std::vector<Rgba8> bar, middle;
    auto onReady = [&] {
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 128, 128);
        Camera* cam = MakeCamera(harness_, 5, {0, 1, 0, 1});
        cam->postRender.Subscribe([&](Camera*) {
            int w = 0, h = 0;
            SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &w, &h);
            if (w != 128) return;  // not resized yet
            Rgba8 p[2];
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glReadPixels(5, 64, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &p[0]);
            glReadPixels(64, 64, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &p[1]);
            bar.push_back(p[0]);
            middle.push_back(p[1]);
        });
    };
    ASSERT_EQ(Platform::RunWindowed(harness_.GetEngine(), small_, onReady, 4), 0);
    ASSERT_FALSE(bar.empty()) << "the window never took its new size";
    EXPECT_EQ(bar.back(), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(middle.back(), (Rgba8{0, 255, 0, 255}));
}

// Start-up timing (bench/startup): with ZANTH_STARTUP_CLOCK set, the first frame presented after
// the scenes settled is logged once. A scene that loads another during its first frame (as the main
// menu loads its map) is not complete in that frame; without the variable nothing is logged.
class SceneLoader : public Component {
public:
    LogCapture* log = nullptr;
    Camera* camera = nullptr;
    std::vector<bool> loggedBeforeUpdate;

protected:
    void Update() override {
        loggedBeforeUpdate.push_back(log->Contains("Startup: first frame presented"));
        if (loggedBeforeUpdate.size() == 1)
            Engine::Current().Scenes().LoadScene("Map", LoadSceneMode::Additive);
        // A new colour each frame, so every frame is drawn and presented.
        camera->backgroundColor = {0, 0, static_cast<float>(loggedBeforeUpdate.size()) / 8, 1};
    }
};

class StartupTimingTest : public WindowedTest {
protected:
    // Runs four frames of a "Menu" scene whose first frame loads a "Map" scene; returns, for each
    // frame, whether the start-up line had been logged before it, and the count of such lines.
    std::vector<bool> Run(bool timed, int* lines) {
        harness_.GetEngine().targetFrameRate = -1;
        SceneLoader* loader = nullptr;
        harness_.RegisterScene("Map", [](Scene& s) { s.CreateObject("map"); });
        harness_.RegisterScene("Menu", [&](Scene& s) {
            loader = s.CreateObject("loader")->AddComponent<SceneLoader>();
        });
        if (timed) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            setenv("ZANTH_STARTUP_CLOCK", std::to_string(now.tv_sec * 1000000000LL).c_str(), 1);
        }
        LogCapture log;
        auto onReady = [&] {
            Camera* cam = MakeCamera(harness_, 5, {0, 0, 0, 1});
            harness_.GetEngine().Scenes().LoadScene("Menu", LoadSceneMode::Additive);
            if (!loader) return;
            loader->log = &log;
            loader->camera = cam;
        };
        const int code = Platform::RunWindowed(harness_.GetEngine(), small_, onReady, 4);
        unsetenv("ZANTH_STARTUP_CLOCK");
        EXPECT_EQ(code, 0);
        *lines = log.Count("Startup: first frame presented");
        return loader ? loader->loggedBeforeUpdate : std::vector<bool>{};
    }
};

TEST_F(StartupTimingTest, LogsTheFirstCompleteFrameOnceWhenAsked) {
    int lines = 0;
    // The first frame loaded the map: only the second, drawn after it, is complete.
    EXPECT_EQ(Run(true, &lines), (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(lines, 1);
}

TEST_F(StartupTimingTest, LogsNothingWithoutTheClock) {
    int lines = -1;
    EXPECT_EQ(Run(false, &lines), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(lines, 0);
}

TEST_F(WindowedTest, ClosingTheWindowQuitsBeforeTheNextFrame) {
    auto onReady = [] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    };
    ASSERT_EQ(Platform::RunWindowed(harness_.GetEngine(), small_, onReady), 0);
    EXPECT_EQ(counts_.updates, 0);
    EXPECT_EQ(counts_.quits, 1);
}

}  // namespace
}  // namespace engine
