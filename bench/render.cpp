// Frame time of the game screen drawn offscreen at 720 x 1280: 500 sprites from a few bubble
// textures under one camera and 100 screen-space labels. GL work is finished inside each frame
// (glFinish), so the time is what the software rasteriser really spends.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/render/Gl.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

// A soft-edged disc, like a bubble.
std::shared_ptr<Texture2D> Bubble(Color c) {
    const int n = 96;
    Bitmap b(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // The half-pixel offset measures from pixel centres, which keeps the disc symmetric in
            // the bitmap. d is 0 at the centre, 1 where the circle touches the sides and about 1.4
            // in the corners.
            float dx = (x + 0.5f) / n - 0.5f, dy = (y + 0.5f) / n - 0.5f;
            float d = std::sqrt(dx * dx + dy * dy) * 2;
            // Alpha stays 1 up to d = 0.95 and reaches 0 at d = 1. With a radius of 48 pixels the
            // soft edge is 0.05 * 48 = 2.4 pixels wide.
            float a = mathf::Clamp01((1 - d) * 20);
            b.Set(x, y,
                  Rgba8::FromColor({c.r * (1.2f - d * 0.4f), c.g * (1.2f - d * 0.4f), c.b, a}));
        }
    return std::make_shared<Texture2D>(std::move(b));
}

struct GameScreen {
    Engine engine;
    std::unique_ptr<OffscreenContext> context;
    std::vector<std::string> words;
    int changingLabels = 0;
    int frame = 0;

    explicit GameScreen(int changing) : changingLabels(changing) {
        context = OffscreenContext::Create(720, 1280);
        Screen::SetSize(720, 1280);
        Renderer& renderer = Renderer::Of(engine);
        renderer.SetScreenTarget(context->Target());

        SceneObject* camObject = SceneObject::Create("Main Camera");
        camObject->GetTransform()->SetPosition({0, 0, -10});
        camObject->AddComponent<Camera>()->orthographicSize = 6.4f;

        const Color colors[] = {{0.9f, 0.2f, 0.2f},
                                {0.2f, 0.8f, 0.3f},
                                {0.2f, 0.4f, 0.9f},
                                {0.9f, 0.8f, 0.2f},
                                {0.7f, 0.3f, 0.8f}};
        std::vector<std::shared_ptr<Sprite>> sprites;
        // One texture and one sprite per colour, shared by all 500 bubbles through the shared
        // pointers, so the scene uses five bubble textures however many objects it has.
        for (const Color& c : colors)
            sprites.push_back(Sprite::Create(Bubble(c), {0.5f, 0.5f}, 160));
        for (int i = 0; i < 500; ++i) {  // a board of 25 rows of 20, overlapping a little
            SceneObject* o = SceneObject::Create("Bubble");
            int row = i / 20, col = i % 20;
            // Odd rows shift by half a column. Bubble 47 is row 2, column 7 and lands at x = -3.4
            // + 2.52 = -0.88, y = 5.8 - 0.84 = 4.96; the last row is at y = -4.28.
            o->GetTransform()->SetPosition(
                {-3.4f + col * 0.36f + (row % 2) * 0.18f, 5.8f - row * 0.42f, 0});
            auto* r = o->AddComponent<SpriteRenderer>();
            // Steps of 3 along a row and 7 down a column, modulo 5, give direct neighbours in
            // either direction different sprites. Bubbles made one after the other within a row
            // therefore differ in texture, which keeps the batching from being trivially easy.
            r->sprite = sprites[static_cast<size_t>((row * 7 + col * 3) % 5)];
        }
        for (int i = 0; i < 100; ++i) words.push_back("word " + std::to_string(i));
        // The pass captures this and reads frame and changingLabels when it is drawn, so the
        // screen must stay at one address for as long as the renderer may call it.
        renderer.AddOverlayPass([this](QuadBatch& batch) {
            for (int i = 0; i < 100; ++i) {
                // Since i is below 100, frame * 100 + i gives a text not used by another label or
                // an earlier frame: label 7 in frame 3 shows 307. A cache keyed on the text cannot
                // answer for these labels, while the fixed words can be reused.
                std::string text = i < changingLabels ? std::to_string(frame * 100 + i)
                                                      : words[static_cast<size_t>(i)];
                // Five columns of 144 fill the 720 width, and 20 rows of 60 end at y = 1220,
                // inside the 1280 height. Label 37 is column 2, row 7, at (288, 440).
                float x = static_cast<float>((i % 5) * 144),
                      y = static_cast<float>((i / 5) * 60 + 20);
                DrawText(batch, text, {.fontSize = 28}, {}, {x, y, 144, 60}, {1, 1, 1, 1});
            }
        });
    }
    void Frame() {
        // Raised before the tick, so the labels drawn in that tick already carry the new number.
        ++frame;
        engine.Tick(1.0 / 60);
        glFinish();
    }
};

void BM_GameScreenFrame(benchmark::State& state) {
    GameScreen screen(static_cast<int>(state.range(0)));
    if (!screen.context) {
        state.SkipWithError("no offscreen context");
        return;
    }
    screen.Frame();  // first frame uploads textures and rasterises the labels
    for (auto _ : state) screen.Frame();
    // These are the figures of the last frame alone, not totals over the run. The number of
    // sprites and labels is the same in all frames, so one frame can stand for the rest.
    auto stats = Renderer::Of(screen.engine).LastFrame();
    state.counters["drawables"] = stats.drawablesDrawn;
    state.counters["drawCalls"] = stats.drawCalls;
}
// Argument: how many of the 100 labels change their text every frame.
BENCHMARK(BM_GameScreenFrame)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
