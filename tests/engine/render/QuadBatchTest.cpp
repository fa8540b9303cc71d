/*
 * Draws through QuadBatch into the 64 x 64 offscreen target and checks the pixels read back, along
 * with draw call and texture upload counts. A test calls Begin with the view rectangle, issues
 * quads, triangles and clips, and calls End before it reads pixels or statistics. With the view
 * {0, 0, 64, 64} one unit is one pixel, and y runs up from the bottom-left corner. Small filtered
 * textures are packed into the pages of the static TextureAtlas, which batches share; the others
 * draw from a GL texture of their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureAtlas.h"
#include "tests/engine/render/Offscreen.h"

namespace engine::test {
namespace {

using QuadBatchTest = OffscreenTest;

struct Probe {
    int x, y;
    bool covered;
};
// A quad given in local units, placed by toView into a view that is stretched over the whole
// target. The probes are pixels inside and outside the expected area.
struct PlacementCase {
    const char* name;
    Rect view;
    Affine2D toView;
    Rect local;
    std::vector<Probe> probes;
};

TEST_F(QuadBatchTest, PlacesQuadsThroughTheirTransform) {
    // In the rotation case the 16 x 8 quad covers x 32..40 and y 8..24, so (36, 20) is inside and
    // (36, 26) just above. In the scale case 8 x 8 becomes x 0..16, y 40..48. In the world view
    // the origin falls on pixel 32 and the unit quad ends at 38.4, so 37 is covered and 40 is not.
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
        // The cases share one target, so the previous quad has to be wiped before the probes mean
        // anything.
        glClear(GL_COLOR_BUFFER_BIT);
        QuadBatch batch;
        ASSERT_TRUE(batch.Begin(c.view));
        // Without a texture the quad is filled with the plain tint, here red.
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
    // Grey times yellow: 0.5 x 255 gives about 128 in red and green, and 0 in blue.
    batch.DrawQuad(grey.get(), {}, {0, 0, 32, 64}, {0, 0, 1, 1}, {1, 1, 0, 1});
    // Half red over the blue background gives 128 of each. The expected alpha stays 255, so alpha
    // has to add up as 0.5 + 1 x (1 - 0.5); multiplying the source alpha by itself would leave
    // about 191.
    batch.DrawQuad(nullptr, {}, {32, 0, 32, 64}, {0, 0, 1, 1}, {1, 0, 0, 0.5f});
    batch.End();
    Bitmap pixels = Read();
    EXPECT_TRUE(Near(pixels.At(10, 10), {128, 128, 0, 255}));
    EXPECT_TRUE(Near(pixels.At(50, 10), {128, 0, 128, 255}));
}

// 8 x 8 texels in four quadrants: red bottom-left, green bottom-right, blue top-left, white
// top-right.
std::shared_ptr<Texture2D> Quadrants(FilterMode filter) {
    auto tex = std::make_shared<Texture2D>(8, 8);
    tex->filterMode = filter;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            tex->SetPixel(x, y,
                          y < 4 ? (x < 4 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1})
                                : (x < 4 ? Color{0, 0, 1, 1} : Color{1, 1, 1, 1}));
    return tex;
}

TEST_F(QuadBatchTest, UvRectSelectsAndMirrorsTheTexture) {
    // A UV rectangle with the colours expected near the four corners of the target. A negative
    // width or height runs backwards from its start: {0, 1, 1, -1} begins at the top of the
    // texture, so blue lands at the bottom left.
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
        // Beyond 0..1 the edge texels repeat (clamping), never a neighbour in an atlas page.
        {"clamped beyond the edge", {0.5f, 0, 1, 1}, kGreen, kGreen, kWhite, kWhite},
    };
    // A point-filtered texture draws from its own GL texture, a filtered one from the atlas.
    for (FilterMode filter : {FilterMode::Point, FilterMode::Bilinear}) {
        // Both filters must give the same picture, although the texels come from different GL
        // textures.
        auto tex = Quadrants(filter);
        for (const UvCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) +
                         (filter == FilterMode::Point ? " (point)" : " (atlas)"));
            QuadBatch batch;
            ASSERT_TRUE(batch.Begin({0, 0, 64, 64}));
            batch.DrawQuad(tex.get(), {}, {0, 0, 64, 64}, c.uv, Color::White());
            batch.End();
            Bitmap pixels = Read();
            // Probes keep clear of the quadrant borders. Upright, a texel is 8 pixels wide and
            // bilinear blending mixes colours between 28 and 36, so 12 and 52 show pure ones. In
            // the clamped case pixel 52 samples u at about 1.32, past the edge, and still gets the
            // last column.
            EXPECT_TRUE(Near(pixels.At(12, 12), c.bottomLeft));
            EXPECT_TRUE(Near(pixels.At(52, 12), c.bottomRight));
            EXPECT_TRUE(Near(pixels.At(12, 52), c.topLeft));
            EXPECT_TRUE(Near(pixels.At(52, 52), c.topRight));
        }
    }
}

TEST_F(QuadBatchTest, SmallTexturesShareADrawCallThroughTheAtlas) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Texture2D>(Color)> make;
        int expectedCalls;
    };
    auto solid = [](Color c) { return Texture2D::Solid(c, 4, 4); };
    auto repeating = [](Color c) {
        auto t = Texture2D::Solid(c, 4, 4);
        // Repeat wrapping works at the edges of a whole GL texture, so a texture that is a small
        // part of a page could not use it.
        t->wrapMode = WrapMode::Repeat;
        return t;
    };
    // One texel wider than the widest item a page accepts.
    auto wide = [](Color c) { return Texture2D::Solid(c, TextureAtlas::kMaxItemWidth + 1, 2); };
    const Case cases[] = {
        {"small filtered textures", solid, 1},
        {"repeating textures draw on their own", repeating, 16},
        {"too wide for a page", wide, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<Texture2D>> textures;
        // Sixteen different colours from four steps of red and four of green; i = 6 gives red 2/3
        // and green 1/3.
        auto colour = [](int i) { return Color{(i % 4) / 3.0f, (i / 4) / 3.0f, 1, 1}; };
        for (int i = 0; i < 16; ++i) textures.push_back(c.make(colour(i)));
        QuadBatch batch;
        ASSERT_TRUE(batch.Begin({0, 0, 64, 64}));
        for (int i = 0; i < 16; ++i)
            batch.DrawQuad(textures[i].get(), {}, {float(i % 4) * 16, float(i / 4) * 16, 16, 16},
                           {0, 0, 1, 1}, Color::White());
        batch.End();
        // The sixteen quads use sixteen separate textures. One call is possible if they share a
        // page; otherwise each change of texture costs a call.
        EXPECT_EQ(batch.GetStats().drawCalls, c.expectedCalls);
        Bitmap pixels = Read();
        for (int i = 0; i < 16; ++i) {  // each tile its own colour, right up to its edges
            // For i = 6 the tile starts at (32, 16), and the probes are its opposite corner pixels
            // (32, 16) and (47, 31). Colour leaking in from a neighbour on the page would show
            // there first.
            int x0 = (i % 4) * 16, y0 = (i / 4) * 16;
            EXPECT_TRUE(Near(pixels.At(x0, y0), Rgba8::FromColor(colour(i)))) << i;
            EXPECT_TRUE(Near(pixels.At(x0 + 15, y0 + 15), Rgba8::FromColor(colour(i)))) << i;
        }
    }
}

TEST_F(QuadBatchTest, AFullAtlasFallsBackThenMakesRoomAtTheFrameEnd) {
    // Pages left by earlier draws would change which textures still find room.
    TextureAtlas::Clear();
    // Each of these fills a third of a page, so the pages hold twelve.
    const int w = TextureAtlas::kMaxItemWidth, h = TextureAtlas::kMaxItemHeight;
    std::vector<std::shared_ptr<Texture2D>> textures;
    // One texture more than the pages hold: twelve fit and the thirteenth does not. Odd ones are
    // red and even ones blue.
    for (int i = 0; i < 3 * TextureAtlas::kMaxPages + 1; ++i)
        textures.push_back(
            Texture2D::Solid({i % 2 ? 1.0f : 0.0f, 0, i % 2 ? 0.0f : 1.0f, 1}, w, h));
    // Draws the remaining textures as columns 4 pixels wide and checks the middle of each, so
    // texture 12 is probed at x = 50. Released entries keep their index, and with it their column
    // and colour.
    auto drawAll = [&] {
        QuadBatch batch;
        ASSERT_TRUE(batch.Begin({0, 0, 64, 64}));
        for (size_t i = 0; i < textures.size(); ++i)
            if (textures[i])
                batch.DrawQuad(textures[i].get(), {}, {float(i) * 4, 0, 4, 64}, {0, 0, 1, 1},
                               Color::White());
        batch.End();
        Bitmap pixels = Read();
        for (size_t i = 0; i < textures.size(); ++i) {
            if (!textures[i]) continue;
            EXPECT_TRUE(Near(pixels.At(int(i) * 4 + 2, 32), i % 2 ? kRed : kBlue)) << i;
        }
    };
    drawAll();
    EXPECT_EQ(TextureAtlas::PageCount(), static_cast<size_t>(TextureAtlas::kMaxPages));
    EXPECT_EQ(textures.back()->UploadCount(), 1);     // it found no room and drew on its own
    // Packing follows the drawing order at three to a page, so indices 3 to 5 share the second
    // page.
    for (int i = 3; i < 6; ++i) textures[i].reset();  // the second page's textures go
    TextureAtlas::EndFrame();  // empties the page with the least left on it: the second
    // The last texture now finds room and is uploaded again, this time into the atlas. The first
    // page was not emptied, so texture 0 needs no second upload.
    drawAll();
    EXPECT_EQ(textures.back()->UploadCount(), 2);  // now packed
    EXPECT_EQ(textures[0]->UploadCount(), 1);      // the first page was left alone
    EXPECT_EQ(TextureAtlas::PageCount(), static_cast<size_t>(TextureAtlas::kMaxPages));
    // Leaves no packed pages behind for later users of the shared atlas.
    TextureAtlas::Clear();
}

TEST_F(QuadBatchTest, ClipsNestAndPop) {
    QuadBatch batch;
    ASSERT_TRUE(batch.Begin({0, 0, 64, 64}));
    batch.PushClip({0, 0, 32, 64});
    batch.PushClip({16, 0, 48, 32});  // intersected: x 16..32, y 0..32
    batch.DrawQuad(nullptr, {}, {0, 0, 64, 64}, {0, 0, 1, 1}, {1, 0, 0, 1});
    batch.PopClip();
    // Drawn after the inner clip is popped, so the outer one applies again: green reaches (20, 56)
    // but is cut off at x = 32.
    batch.DrawQuad(nullptr, {}, {0, 48, 64, 16}, {0, 0, 1, 1}, {0, 1, 0, 1});
    batch.End();
    Bitmap pixels = Read();
    EXPECT_TRUE(Near(pixels.At(20, 10), kRed));
    // Lies inside the outer clip but left of the inner one, so red here would mean that the clips
    // were not intersected.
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
    // The three vertices allow indices 0 to 2, so 3 is the first one out of range.
    const uint16_t bad[3] = {0, 1, 3};
    batch.DrawTriangles(nullptr, v, bad);
    batch.End();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "index out of range"));
    // The point lies inside the triangle that the three vertices would form.
    EXPECT_TRUE(Near(Read().At(5, 5), kBlack));
}

// Triangles that would change no pixel issue no draw; anything reaching a visible pixel draws.
TEST_F(QuadBatchTest, LeavesOutOnlyWhatWouldChangeNoPixel) {
    // A white quad with the number of draw calls it should cost, and the column where it must
    // leave a mark.
    struct Case {
        const char* name;
        Rect quad;
        float alpha;
        bool clipped;  // drawn inside a clip of the left half
        int expectedCalls;
        int probeX;  // a pixel column the quad reaches (row 32), or -1
    };
    // Alpha 0.02 adds about 5 to a channel, more than the 3 that Near tolerates, so it has to
    // draw. The sliver from 63.4 covers the centre of pixel 63 at 63.5, and the one from 31.4
    // covers 31.5, just inside the clip that ends at 32.
    const Case cases[] = {
        {"fully transparent", {0, 0, 64, 64}, 0, false, 0, -1},
        {"nearly transparent", {0, 0, 64, 64}, 0.02f, false, 1, 10},
        {"beyond the viewport", {70, 0, 10, 64}, 1, false, 0, -1},
        {"outside the clip", {40, 0, 20, 64}, 1, true, 0, -1},
        {"a sliver inside the viewport", {63.4f, 0, 10, 64}, 1, false, 1, 63},
        {"a sliver inside the clip", {31.4f, 0, 10, 64}, 1, true, 1, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        QuadBatch batch;
        ASSERT_TRUE(batch.Begin({0, 0, 64, 64}));
        if (c.clipped) batch.PushClip({0, 0, 32, 64});
        batch.DrawQuad(nullptr, {}, c.quad, {0, 0, 1, 1}, {1, 1, 1, c.alpha});
        batch.End();
        EXPECT_EQ(batch.GetStats().drawCalls, c.expectedCalls);
        Bitmap pixels = Read();
        // Where nothing should be drawn, several columns must still be black; 40 lies within the
        // clipped quad and would reveal a clip that was ignored.
        if (c.probeX >= 0)
            EXPECT_FALSE(Near(pixels.At(c.probeX, 32), kBlack));
        else
            for (int x : {0, 31, 40, 63}) EXPECT_TRUE(Near(pixels.At(x, 32), kBlack)) << x;
    }
}

}  // namespace
}  // namespace engine::test
