#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/Offscreen.h"

namespace engine::test {
namespace {

using QuadBatchTest = OffscreenTest;

struct Probe {
    int x, y;
    bool covered;
};
struct PlacementCase {
    const char* name;
    Rect view;
    Affine2D toView;
    Rect local;
    std::vector<Probe> probes;
};

TEST_F(QuadBatchTest, PlacesQuadsThroughTheirTransform) {
    const PlacementCase cases[] = {
        {"translation",
         {0, 0, 64, 64},
         Affine2D::Translation({8, 8}),
         {0, 0, 16, 16},
         {{10, 10, true}, {22, 22, true}, {30, 30, false}, {4, 10, false}}},
        // 90 degrees: local x runs up, local y runs left.
        {"rotation",
         {0, 0, 64, 64},
         Affine2D::TRS({40, 8}, 90, {1, 1}),
         {0, 0, 16, 8},
         {{36, 20, true}, {33, 9, true}, {44, 10, false}, {36, 26, false}}},
        {"non-uniform scale",
         {0, 0, 64, 64},
         Affine2D::TRS({0, 40}, 0, {2, 1}),
         {0, 0, 8, 8},
         {{14, 44, true}, {20, 44, false}, {14, 50, false}}},
        // A world view of 10 x 10 units centred on the origin: one unit is 6.4 pixels.
        {"world view",
         {-5, -5, 10, 10},
         Affine2D::Identity(),
         {0, 0, 1, 1},
         {{33, 33, true}, {37, 37, true}, {30, 33, false}, {40, 33, false}}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        glClear(GL_COLOR_BUFFER_BIT);
        QuadBatch batch;
        ASSERT_TRUE(batch.Begin(c.view));
        batch.DrawQuad(nullptr, c.toView, c.local, {0, 0, 1, 1}, {1, 0, 0, 1});
        batch.End();
        Bitmap pixels = Read();
        for (const Probe& p : c.probes)
            EXPECT_TRUE(Near(pixels.At(p.x, p.y), p.covered ? kRed : kBlack)) << p.x << "," << p.y;
    }
}

TEST_F(QuadBatchTest, TintMultipliesAndAlphaBlendsOverWhatIsThere) {
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    QuadBatch batch;
    ASSERT_TRUE(batch.Begin({0, 0, 64, 64}));
    auto grey = Texture2D::Solid({0.5f, 0.5f, 0.5f, 1});
    batch.DrawQuad(grey.get(), {}, {0, 0, 32, 64}, {0, 0, 1, 1}, {1, 1, 0, 1});
    batch.DrawQuad(nullptr, {}, {32, 0, 32, 64}, {0, 0, 1, 1}, {1, 0, 0, 0.5f});
    batch.End();
    Bitmap pixels = Read();
    EXPECT_TRUE(Near(pixels.At(10, 10), {128, 128, 0, 255}));
    EXPECT_TRUE(Near(pixels.At(50, 10), {128, 0, 128, 255}));
}

TEST_F(QuadBatchTest, UvRectSelectsAndMirrorsTheTexture) {
    // 2 x 2 texels: red bottom-left, green bottom-right, blue top-left, white top-right.
    auto tex = std::make_shared<Texture2D>(2, 2);
    tex->filterMode = FilterMode::Point;
    tex->SetPixel(0, 0, {1, 0, 0, 1});
    tex->SetPixel(1, 0, {0, 1, 0, 1});
    tex->SetPixel(0, 1, {0, 0, 1, 1});
    tex->SetPixel(1, 1, {1, 1, 1, 1});
    struct UvCase {
        const char* name;
        Rect uv;
        Rgba8 bottomLeft, bottomRight, topLeft, topRight;
    };
    const UvCase cases[] = {
        {"upright", {0, 0, 1, 1}, kRed, kGreen, kBlue, kWhite},
        {"vertical flip", {0, 1, 1, -1}, kBlue, kWhite, kRed, kGreen},
        {"horizontal mirror", {1, 0, -1, 1}, kGreen, kRed, kWhite, kBlue},
        {"both", {1, 1, -1, -1}, kWhite, kBlue, kGreen, kRed},
        {"right column only", {0.5f, 0, 0.5f, 1}, kGreen, kGreen, kWhite, kWhite},
    };
    for (const UvCase& c : cases) {
        SCOPED_TRACE(c.name);
        QuadBatch batch;
        ASSERT_TRUE(batch.Begin({0, 0, 64, 64}));
        batch.DrawQuad(tex.get(), {}, {0, 0, 64, 64}, c.uv, Color::White());
        batch.End();
        Bitmap pixels = Read();
        EXPECT_TRUE(Near(pixels.At(16, 16), c.bottomLeft));
        EXPECT_TRUE(Near(pixels.At(48, 16), c.bottomRight));
        EXPECT_TRUE(Near(pixels.At(16, 48), c.topLeft));
        EXPECT_TRUE(Near(pixels.At(48, 48), c.topRight));
    }
}

TEST_F(QuadBatchTest, ConsecutiveDrawsWithOneTextureShareADrawCall) {
    auto a = Texture2D::Solid({1, 0, 0, 1});
    auto b = Texture2D::Solid({0, 1, 0, 1});
    QuadBatch batch;
    ASSERT_TRUE(batch.Begin({0, 0, 64, 64}));
    for (int i = 0; i < 10; ++i)
        batch.DrawQuad(a.get(), {}, {float(i), 0, 1, 1}, {0, 0, 1, 1}, Color::White());
    batch.Flush();
    EXPECT_EQ(batch.GetStats().drawCalls, 1);
    EXPECT_EQ(batch.GetStats().triangles, 20);
    batch.ResetStats();
    for (int i = 0; i < 10; ++i)
        batch.DrawQuad((i % 2 ? a : b).get(), {}, {float(i), 0, 1, 1}, {0, 0, 1, 1},
                       Color::White());
    batch.End();
    EXPECT_EQ(batch.GetStats().drawCalls, 10);
}

TEST_F(QuadBatchTest, ClipsNestAndPop) {
    QuadBatch batch;
    ASSERT_TRUE(batch.Begin({0, 0, 64, 64}));
    batch.PushClip({0, 0, 32, 64});
    batch.PushClip({16, 0, 48, 32});  // intersected: x 16..32, y 0..32
    batch.DrawQuad(nullptr, {}, {0, 0, 64, 64}, {0, 0, 1, 1}, {1, 0, 0, 1});
    batch.PopClip();
    batch.DrawQuad(nullptr, {}, {0, 48, 64, 16}, {0, 0, 1, 1}, {0, 1, 0, 1});
    batch.End();
    Bitmap pixels = Read();
    EXPECT_TRUE(Near(pixels.At(20, 10), kRed));
    EXPECT_TRUE(Near(pixels.At(10, 10), kBlack));
    EXPECT_TRUE(Near(pixels.At(40, 10), kBlack));
    EXPECT_TRUE(Near(pixels.At(20, 40), kBlack));
    EXPECT_TRUE(Near(pixels.At(20, 56), kGreen));
    EXPECT_TRUE(Near(pixels.At(40, 56), kBlack));
}

TEST_F(QuadBatchTest, TrianglesWithAnOutOfRangeIndexAreSkipped) {
    LogCapture log;
    QuadBatch batch;
    ASSERT_TRUE(batch.Begin({0, 0, 64, 64}));
    const Vertex2D v[3] = {
        {{0, 0}, {0, 0}, kRed}, {{64, 0}, {1, 0}, kRed}, {{0, 64}, {0, 1}, kRed}};
    const uint16_t bad[3] = {0, 1, 3};
    batch.DrawTriangles(nullptr, v, bad);
    batch.End();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "index out of range"));
    EXPECT_TRUE(Near(Read().At(5, 5), kBlack));
}

}  // namespace
}  // namespace engine::test
