#include <gtest/gtest.h>

#include "engine/core/Log.h"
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

// A text the font library is given is bounded: past 4,096 characters it shows the first 4,095
// and an ellipsis, cut between whole UTF-8 characters, logged once per text. A 9 MB label sets
// without a crash, exactly as its clipped form does, wrapped or not.
TEST(Font, LongTextsAreClippedWithAnEllipsis) {
    Font& font = *Font::Default();
    auto words = [](size_t bytes) {
        std::string s;
        while (s.size() < bytes) s += "word ";
        return s.substr(0, bytes);
    };
    auto first = [](const std::string& s, size_t characters) {
        size_t end = 0;
        for (size_t n = 0; n < characters; ++n) {
            ++end;
            while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) ++end;
        }
        return s.substr(0, end);
    };
    const std::string ellipsis = "\xE2\x80\xA6";
    std::string accented;
    for (int i = 0; i < 5000; ++i) accented += "\xC3\xA9";  // "e" with an acute accent
    const struct {
        const char* name;
        std::string text;
        int wrapWidth;
    } cases[] = {
        {"9 MB wrapped", words(9u << 20), 600},
        {"64 KB on one line", std::string(64 << 10, 'x'), 0},
        {"two-byte characters", accented, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        TextStyle style{.fontSize = 12, .wrapWidth = c.wrapWidth};
        Bitmap whole = font.Rasterize(c.text, style);
        Bitmap clipped = font.Rasterize(first(c.text, 4095) + ellipsis, style);
        ASSERT_FALSE(whole.Empty());
        EXPECT_EQ(whole.Width(), clipped.Width());
        EXPECT_EQ(whole.Height(), clipped.Height());
        EXPECT_EQ(log.Count("characters; showing the first"), 1);
        TextCache cache;
        for (int frame = 0; frame < 3; ++frame) (void)cache.Get(c.text, style);
        EXPECT_EQ(cache.Rasterizations(), 1u);
        EXPECT_EQ(log.Count("characters; showing the first"), 2);  // once more for the cache's copy
    }
    // At the limit nothing is cut: 64 lines of 63 characters and a line break, the last of 64.
    std::string limit;
    for (int line = 0; line < 64; ++line) limit += std::string(63, 'x') + (line < 63 ? "\n" : "x");
    ASSERT_EQ(limit.size(), 4096u);
    LogCapture log;
    Bitmap full = font.Rasterize(limit, {.fontSize = 12});
    EXPECT_EQ(full.Height(), 64 * font.LineHeight(12));
    EXPECT_EQ(full.Width(), font.Rasterize(std::string(64, 'x'), {.fontSize = 12}).Width());
    EXPECT_FALSE(log.Contains("showing the first"));
}

// A long text is set a line at a time, in time that follows its length; its lines break, align
// and space as a short text's do, and its picture stays within what a texture holds.
TEST(Font, LongTextsAreSetAsShortOnesAre) {
    Font& font = *Font::Default();
    const std::string paragraph = "one two three four five";
    std::string longText = paragraph;
    for (int i = 1; i < 60; ++i) longText += "\n" + paragraph;  // 1,439 bytes
    for (TextAnchor anchor :
         {TextAnchor::UpperLeft, TextAnchor::UpperCenter, TextAnchor::UpperRight}) {
        SCOPED_TRACE(static_cast<int>(anchor));
        TextStyle style{.fontSize = 16, .wrapWidth = 70, .anchor = anchor};
        Bitmap one = font.Rasterize(paragraph, style);
        Bitmap all = font.Rasterize(longText, style);
        ASSERT_FALSE(one.Empty());
        EXPECT_EQ(all.Width(), one.Width());
        EXPECT_GT(one.Height(), 2 * font.LineHeight(16));  // the paragraph breaks
        EXPECT_EQ(all.Height(), 60 * one.Height());
        // The top paragraph of the long text (rows are stored bottom-up) matches the short one.
        int differing = 0;
        for (int y = 0; y < one.Height(); ++y)
            for (int x = 0; x < one.Width(); ++x)
                differing += all.At(x, all.Height() - one.Height() + y) == one.At(x, y) ? 0 : 1;
        EXPECT_EQ(differing, 0);
    }
    // Unwrapped, each line is as wide as it sets; a line too wide for a texture ends in an
    // ellipsis.
    Bitmap lines = font.Rasterize(longText, {.fontSize = 16});
    EXPECT_EQ(lines.Width(), font.Rasterize(paragraph, {.fontSize = 16}).Width());
    EXPECT_EQ(lines.Height(), 60 * font.LineHeight(16));
    for (size_t length : {size_t{500}, size_t{3000}})
        EXPECT_LE(font.Rasterize(std::string(length, 'W'), {.fontSize = 64}).Width(), 8192);
    // A word longer than the wrap width breaks inside; nothing of it is lost.
    Bitmap word = font.Rasterize(std::string(2000, 'x'), {.fontSize = 20, .wrapWidth = 300});
    EXPECT_LE(word.Width(), 300);
    EXPECT_GE(word.Height(),
              2000 * font.Rasterize("x", {.fontSize = 20}).Width() / 300 * font.LineHeight(20));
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
