#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Text.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/Offscreen.h"

namespace engine::test {
namespace {

TEST(Font, DefaultIsTheSystemDejaVuSans) {
    EXPECT_NE(Font::FindSystemFont("DejaVu Sans").find("DejaVuSans"), std::string::npos);
    ASSERT_NE(Font::Default(), nullptr);
    EXPECT_GT(Font::Default()->LineHeight(32), 32);
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr);
}

TEST(Font, RasterizesWhiteCoverageSizedByTextAndStyle) {
    Font& font = *Font::Default();
    Bitmap hi = font.Rasterize("Hi", {.fontSize = 32});
    ASSERT_FALSE(hi.Empty());
    int opaque = 0;
    for (int y = 0; y < hi.Height(); ++y)
        for (int x = 0; x < hi.Width(); ++x) {
            Rgba8 p = hi.At(x, y);
            if (p.a > 200) {
                ++opaque;
                EXPECT_EQ(p.r, 255);
            }
        }
    EXPECT_GT(opaque, 20);

    EXPECT_GT(font.Rasterize("Hi there", {.fontSize = 32}).Width(), hi.Width());
    EXPECT_GT(font.Rasterize("Hi", {.fontSize = 64}).Height(), hi.Height());
    EXPECT_GT(font.Rasterize("Hi\nthere", {.fontSize = 32}).Height(), hi.Height() * 3 / 2);
    Bitmap wrapped = font.Rasterize("one two three four five", {.fontSize = 32, .wrapWidth = 120});
    EXPECT_LE(wrapped.Width(), 120);
    EXPECT_GT(wrapped.Height(), hi.Height() * 2);
    EXPECT_TRUE(font.Rasterize("", {.fontSize = 32}).Empty());
    EXPECT_TRUE(font.Rasterize("Hi", {.fontSize = 0}).Empty());
    EXPECT_FALSE(font.Rasterize("bad \xff\xfe utf8", {.fontSize = 20}).Empty());
}

TEST(TextCache, RasterizesEachDistinctTextOnce) {
    TextCache cache;
    TextStyle style{.fontSize = 24, .anchor = TextAnchor::UpperLeft};
    TextImage a = cache.Get("Score", style);
    ASSERT_FALSE(a.Empty());
    TextStyle sameLines = style;
    sameLines.anchor = TextAnchor::LowerLeft;  // vertical placement does not change the pixels
    EXPECT_EQ(cache.Get("Score", sameLines).texture, a.texture);
    EXPECT_EQ(cache.Rasterizations(), 1u);

    EXPECT_NE(cache.Get("Score", {.fontSize = 25, .anchor = TextAnchor::UpperLeft}).texture,
              a.texture);
    EXPECT_NE(cache.Get("Score!", style).texture, a.texture);
    EXPECT_NE(cache.Get("Score", {.fontSize = 24, .fontStyle = FontStyle::Bold}).texture,
              a.texture);
    EXPECT_EQ(cache.Rasterizations(), 4u);
    EXPECT_EQ(cache.Measure("Score", style),
              Vec2(static_cast<float>(a.width), static_cast<float>(a.height)));
    EXPECT_EQ(cache.Rasterizations(), 4u);
    EXPECT_TRUE(cache.Get("", style).Empty());
}

TEST(TextCache, DropsEntriesUnusedForKeepFrames) {
    TextCache cache;
    TextStyle style{.fontSize = 20};
    TextImage kept = cache.Get("kept", style);
    TextImage dropped = cache.Get("dropped", style);
    for (uint64_t f = 0; f < TextCache::kKeepFrames + 2; ++f) {
        (void)cache.Get("kept", style);
        cache.EndFrame();
    }
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Get("kept", style).texture, kept.texture);
    EXPECT_FALSE(dropped.Empty());  // a holder keeps its image after the entry went
    (void)cache.Get("dropped", style);
    EXPECT_EQ(cache.Rasterizations(), 3u);
}

TEST(Text, PlacesByAnchorInsideTheBox) {
    TextImage image;
    image.width = 20;
    image.height = 10;
    const Rect box{100, 200, 60, 40};
    struct Case {
        TextAnchor anchor;
        Vec2 corner;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, {100, 230}},    {TextAnchor::UpperCenter, {120, 230}},
        {TextAnchor::UpperRight, {140, 230}},   {TextAnchor::MiddleLeft, {100, 215}},
        {TextAnchor::MiddleCenter, {120, 215}}, {TextAnchor::MiddleRight, {140, 215}},
        {TextAnchor::LowerLeft, {100, 200}},    {TextAnchor::LowerCenter, {120, 200}},
        {TextAnchor::LowerRight, {140, 200}},
    };
    for (const Case& c : cases) {
        Rect r = PlaceText(image, box, c.anchor);
        EXPECT_EQ(Vec2(r.x, r.y), c.corner) << static_cast<int>(c.anchor);
        EXPECT_EQ(r.size(), Vec2(20, 10));
    }
    EXPECT_EQ(PlaceText(image, box, TextAnchor::LowerLeft, 0.5f).size(), Vec2(10, 5));
}

using TextDrawTest = OffscreenTest;

TEST_F(TextDrawTest, DrawsTintedGlyphsOnlyInTheAnchoredCorner) {
    TextCache::Shared().Clear();
    const uint64_t rasterizedBefore = TextCache::Shared().Rasterizations();
    QuadBatch batch;
    ASSERT_TRUE(batch.Begin({0, 0, kSize, kSize}));
    DrawText(batch, "W", {.fontSize = 20, .anchor = TextAnchor::UpperLeft}, {},
             {0, 0, kSize, kSize}, {0, 1, 0, 1});
    batch.End();
    Bitmap pixels = Read();
    int inCorner = 0, elsewhere = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            Rgba8 p = pixels.At(x, y);
            if (p.g < 128) continue;
            EXPECT_EQ(p.r, 0);  // tinted green, never white
            (x < 32 && y >= 32 ? inCorner : elsewhere)++;
        }
    EXPECT_GT(inCorner, 20);
    EXPECT_EQ(elsewhere, 0);

    // Drawn again in later frames, the text neither rasterises nor uploads again.
    TextImage image =
        TextCache::Shared().Get("W", {.fontSize = 20, .anchor = TextAnchor::UpperLeft});
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(batch.Begin({0, 0, kSize, kSize}));
        DrawText(batch, "W", {.fontSize = 20, .anchor = TextAnchor::UpperLeft}, {},
                 {0, 0, kSize, kSize}, {1, 0, 0, 1.0f / (frame + 1)});
        batch.End();
        TextCache::Shared().EndFrame();
    }
    EXPECT_EQ(image.texture->UploadCount(), 1);
    EXPECT_EQ(TextCache::Shared().Rasterizations(), rasterizedBefore + 1);
}

}  // namespace
}  // namespace engine::test
