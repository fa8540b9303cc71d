/*
 * Checks how pixels travel from a bitmap or PNG through textures, sprites and render targets to
 * the screen and back. The fixture tests draw one quad over an offscreen target with DrawFull and
 * read the result back, because a draw is what makes a texture upload. The plain tests look at
 * CPU-side pixels, rectangles and logged errors, and create a context only where they need one.
 * Rows count from the bottom in bitmaps, textures and read-back pixels alike, so y 0 is the lowest
 * row.
 */
#include <GLES3/gl31.h>  // texture level queries, to check what GL really holds
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/RenderResources.h"
#include "engine/storage/Resources.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/Offscreen.h"

namespace engine::test {
namespace {

// The view and the quad are the same unit square, so the quad fills the target whatever its size
// in pixels. ASSERT_TRUE returns from this helper only: if Begin fails, the calling test goes on
// and its pixel checks run without the draw.
void DrawFull(Texture* texture, Rect uv = {0, 0, 1, 1}) {
    QuadBatch batch;
    ASSERT_TRUE(batch.Begin({0, 0, 1, 1}));
    batch.DrawQuad(texture, {}, {0, 0, 1, 1}, uv, Color::White());
    batch.End();
}

// The name has no random part, so each caller picks its own and removes the file itself.
std::string TempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string("zanth_render_") + name))
        .string();
}

using Texture2DTest = OffscreenTest;

TEST_F(Texture2DTest, UploadsOnceAndAgainOnlyAfterAChange) {
    auto tex = Texture2D::Solid({1, 0, 0, 1}, 4, 4);
    for (int frame = 0; frame < 3; ++frame) DrawFull(tex.get());
    EXPECT_EQ(tex->UploadCount(), 1);
    EXPECT_TRUE(Near(Read().At(32, 32), kRed));

    // Sixteen pixel changes before the next draw cost one upload, not sixteen, and the second draw
    // adds none: 1 + 1 = 2.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, {0, 0, 1, 1});
    DrawFull(tex.get());
    DrawFull(tex.get());
    EXPECT_EQ(tex->UploadCount(), 2);
    EXPECT_TRUE(Near(Read().At(32, 32), kBlue));
}

TEST_F(Texture2DTest, OutlivesItsContextAndUploadsIntoTheNextOne) {
    auto tex = Texture2D::Solid({0, 1, 0, 1});
    DrawFull(tex.get());
    // The texture object outlives the context that held its GL copy, so from here it must report
    // no GL name, while its own pixels stay ready for another upload.
    context_.reset();
    EXPECT_FALSE(Graphics::HasContext());
    EXPECT_EQ(tex->GlName(), 0u);
    EXPECT_EQ(tex->GetNativeTexturePtr(), nullptr);

    context_ = OffscreenContext::Create(kSize, kSize);
    ASSERT_NE(context_, nullptr);
    DrawFull(tex.get());
    // The count runs on across contexts: one upload in the first and one in the second.
    EXPECT_EQ(tex->UploadCount(), 2);
    EXPECT_TRUE(Near(Read().At(10, 10), kGreen));
}

TEST(Texture2D, SetPixelsTakesEitherRowOrderAndRefusesShortBuffers) {
    // Two rows: the first given is red, the second blue.
    const uint8_t rows[] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    Texture2D tex(1, 1);
    // With the top row first, the leading eight bytes (two red pixels) land in y 1 and the blue
    // ones in y 0. The texture also grows from 1x1 to the size given.
    ASSERT_TRUE(tex.SetPixels(2, 2, rows, /*topRowFirst=*/true));
    EXPECT_EQ(tex.Width(), 2);
    EXPECT_EQ(tex.GetPixel(0, 1), Color(1, 0, 0, 1));  // the top row
    EXPECT_EQ(tex.GetPixel(1, 0), Color(0, 0, 1, 1));
    // The same bytes read bottom row first put red in y 0.
    ASSERT_TRUE(tex.SetPixels(2, 2, rows, /*topRowFirst=*/false));
    EXPECT_EQ(tex.GetPixel(0, 0), Color(1, 0, 0, 1));

    LogCapture log;
    // A 3x2 image needs 3 * 2 * 4 = 24 bytes and the array has 16. The refusal must leave the
    // earlier 2x2 image in place.
    EXPECT_FALSE(tex.SetPixels(3, 2, rows, true));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "do not hold a 3x2 image"));
    EXPECT_EQ(tex.Width(), 2);
}

// PNG stores its top row first while Bitmap counts from the bottom, so a flip on only one side of
// the round trip would move the red pixel from y 0 to y 1.
TEST(Bitmap, PngRoundTripKeepsTheBottomRowAtTheBottom) {
    Bitmap image(3, 2, {0, 0, 0, 255});
    image.Set(0, 0, {255, 0, 0, 255});  // bottom-left
    image.Set(2, 1, {0, 0, 255, 128});  // top-right, half transparent
    const std::string path = TempPath("roundtrip.png");
    ASSERT_TRUE(image.SavePng(path));
    auto loaded = Bitmap::Load(path);
    // Removed before the assertion, so that a failed load leaves no file behind.
    std::remove(path.c_str());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Width(), 3);
    EXPECT_EQ(loaded->Height(), 2);
    EXPECT_EQ(loaded->At(0, 0), (Rgba8{255, 0, 0, 255}));
    // Blue stays 255 beside alpha 128, so colours are not multiplied by alpha on the way.
    EXPECT_EQ(loaded->At(2, 1), (Rgba8{0, 0, 255, 128}));
    EXPECT_EQ(loaded->At(1, 1), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(loaded->At(5, 5), Rgba8{});  // outside reads as transparent black
}

// The bytes of a PNG whose header claims width x height pixels, with a little image data after
// it: a decoder that trusts the header allocates the whole picture before it finds the data short.
std::string PngClaiming(uint32_t width, uint32_t height) {
    // The CRC-32 that PNG puts on each chunk, worked out bit by bit. 0u - (c & 1u) is all ones
    // when the low bit is set and zero otherwise, so the polynomial is applied only for set bits.
    // The sum has to be right, or a decoder could refuse the file for its checksum instead of its
    // size.
    auto crc = [](const std::string& bytes) {
        uint32_t c = 0xFFFFFFFFu;
        for (unsigned char b : bytes) {
            c ^= b;
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return c ^ 0xFFFFFFFFu;
    };
    // PNG numbers are big-endian: 30000 is 0x7530 and becomes the bytes 00 00 75 30.
    auto be32 = [](uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    // The length counts the data alone, while the checksum covers the type and the data.
    auto chunk = [&](const std::string& type, const std::string& data) {
        return be32(static_cast<uint32_t>(data.size())) + type + data + be32(crc(type + data));
    };
    // Eight bits a channel, RGBA, with the default compression and filter methods and no
    // interlacing.
    std::string header = be32(width) + be32(height) + std::string{8, 6, 0, 0, 0};
    // The explicit lengths keep the NUL bytes inside the image data, where a plain literal would
    // end early.
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
           chunk("IDAT", std::string("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9)) +
           chunk("IEND", "");
}

// An image whose header claims more than 8192 pixels a side is refused from its header, before
// any pixel memory is taken; an image at the limit is read.
TEST(Bitmap, ImagesClaimingMoreThanTheSizeLimitAreRefusedBeforeDecoding) {
    // At four bytes a pixel, 30000 x 30000 would take 3.6 GB. The other two hold only 8193 pixels
    // but pass the limit by one on a single side, so they show that each side is checked and not
    // just the area.
    const struct {
        const char* name;
        std::string bytes;
    } bombs[] = {
        {"bomb.png", PngClaiming(30000, 30000)},
        {"wide.png", PngClaiming(8193, 1)},
        {"tall.png", PngClaiming(1, 8193)},
    };
    for (const auto& bomb : bombs) {
        SCOPED_TRACE(bomb.name);
        const std::string path = TempPath(bomb.name);
        {
            // The inner scope closes the stream, so the bytes are on disk before the load.
            std::ofstream out(path, std::ios::binary);
            out << bomb.bytes;
        }
        LogCapture log;
        EXPECT_FALSE(Bitmap::Load(path).has_value());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "larger than 8192 x 8192"));
        std::remove(path.c_str());
    }
    Bitmap edge(8192, 1, {1, 2, 3, 255});
    const std::string path = TempPath("edge.png");
    ASSERT_TRUE(edge.SavePng(path));
    auto loaded = Bitmap::Load(path);
    std::remove(path.c_str());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Width(), 8192);
}

// Only PNG is decoded: a GIF whose frame is far larger than its screen, or any JPEG or BMP, is
// refused from its first bytes.
TEST(Bitmap, PicturesOtherThanPngAreRefusedUndecoded) {
    // Lengths are given because these headers contain NUL bytes.
    const struct {
        const char* name;
        std::string bytes;
    } others[] = {
        {"small.gif", std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00", 13) +
                          std::string("\x2C\x00\x00\x00\x00\x48\x2B\x52\x00\x00", 10)},
        {"photo.jpg", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 20)},
        {"picture.bmp", std::string("BM") + std::string(52, '\0')},
    };
    for (const auto& other : others) {
        SCOPED_TRACE(other.name);
        const std::string path = TempPath(other.name);
        {
            std::ofstream out(path, std::ios::binary);
            out << other.bytes;
        }
        LogCapture log;
        EXPECT_FALSE(Bitmap::Load(path).has_value());
        // The message must name the format, not the size, which shows that the signature is
        // checked first.
        EXPECT_TRUE(log.Contains(LogLevel::Error, "not a PNG image"));
        std::remove(path.c_str());
    }
}

TEST(Bitmap, MissingOrEmptyImagesFailWithALoggedError) {
    LogCapture log;
    EXPECT_FALSE(Bitmap::Load("/nonexistent/zanth.png").has_value());
    EXPECT_EQ(Texture2D::Load("/nonexistent/zanth.png"), nullptr);
    EXPECT_FALSE(Bitmap().SavePng(TempPath("empty.png")));
    // One line comes from each of the two loads, and both must name the path.
    EXPECT_GE(log.Count("/nonexistent/zanth.png"), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "empty image"));
}

TEST(Sprite, GeometryFollowsRectPivotAndPixelsPerUnit) {
    auto tex = std::make_shared<Texture2D>(200, 100);
    // Bounds are in units: the size is the clamped rect divided by ppu, and the corner is minus
    // the pivot times that size. The uv rect is the clamped rect divided by the texture size of
    // 200 x 100.
    struct Case {
        const char* name;
        Rect rect;
        Vec2 pivot;
        float ppu;
        Rect expectRect, expectUv, expectBounds;
    };
    // In the clamped case x 150..250 is cut at 200 and y -20..50 at 0, leaving 50 x 50 pixels. At
    // 10 pixels per unit that is 5 x 5 units, and pivot (1, 1) puts the corner at (-5, -5), so the
    // pivot applies after clamping. A ppu of 0 is taken as 100: 200 / 100 gives the width of 2.
    const Case cases[] = {
        {"whole, centred",
         {0, 0, 200, 100},
         {0.5f, 0.5f},
         100,
         {0, 0, 200, 100},
         {0, 0, 1, 1},
         {-1, -0.5f, 2, 1}},
        {"region, bottom-left pivot",
         {100, 50, 50, 50},
         {0, 0},
         50,
         {100, 50, 50, 50},
         {0.5f, 0.5f, 0.25f, 0.5f},
         {0, 0, 1, 1}},
        {"clamped to the texture",
         {150, -20, 100, 70},
         {1, 1},
         10,
         {150, 0, 50, 50},
         {0.75f, 0, 0.25f, 0.5f},
         {-5, -5, 5, 5}},
        {"non-positive pixels per unit",
         {0, 0, 200, 100},
         {0.5f, 0},
         0,
         {0, 0, 200, 100},
         {0, 0, 1, 1},
         {-1, 0, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = Sprite::Create(tex, c.rect, c.pivot, c.ppu);
        EXPECT_EQ(s->PixelRect(), c.expectRect);
        EXPECT_EQ(s->UvRect(), c.expectUv);
        EXPECT_EQ(s->LocalBounds(), c.expectBounds);
    }
}

TEST(Sprite, OnePixelTextureBecomesAUnitSprite) {
    auto s = Sprite::Solid({0.2f, 0.4f, 0.6f, 1}, 1, 1, {0.5f, 0.5f}, 1);
    EXPECT_EQ(s->Size(), Vec2(1, 1));
    auto* tex = dynamic_cast<Texture2D*>(s->GetTexture().get());
    ASSERT_NE(tex, nullptr);
    // The expected colour goes through the same eight-bit conversion, so the check does not depend
    // on how it rounds.
    EXPECT_EQ(tex->Pixels().At(0, 0), Rgba8::FromColor({0.2f, 0.4f, 0.6f, 1}));
}

TEST(RenderTexture, CreateNeedsAContext) {
    LogCapture log;
    // Construction works without a context; only Create needs one, and its failure leaves the
    // requested format readable.
    RenderTexture rt(1280, 720, 0, RenderTextureFormat::BGRA32);
    EXPECT_FALSE(rt.Create());
    EXPECT_FALSE(rt.IsCreated());
    EXPECT_EQ(rt.GetNativeTexturePtr(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no graphics context"));
    EXPECT_EQ(rt.Format(), RenderTextureFormat::BGRA32);
}

using RenderTextureTest = OffscreenTest;

TEST_F(RenderTextureTest, NativeHandleIsTheGlTextureName) {
    RenderTexture rt(1280, 720, 0, RenderTextureFormat::BGRA32);
    ASSERT_TRUE(rt.Create());
    EXPECT_TRUE(rt.IsCreated());
    void* handle = rt.GetNativeTexturePtr();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(handle), rt.GlName());
    EXPECT_TRUE(glIsTexture(static_cast<GLuint>(reinterpret_cast<uintptr_t>(handle))));
    GLint w = 0, h = 0;
    glBindTexture(GL_TEXTURE_2D, rt.GlName());
    // Asks GL itself for the size of level 0, not the object's own record of it.
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);

    rt.Release();
    EXPECT_FALSE(rt.IsCreated());
    // The handle is a saved number, so it can still be tested after Release to show that the GL
    // texture was deleted.
    EXPECT_FALSE(glIsTexture(static_cast<GLuint>(reinterpret_cast<uintptr_t>(handle))));
}

TEST_F(RenderTextureTest, WhatIsDrawnIntoItShowsUprightWhenDrawn) {
    RenderTexture rt(8, 8);
    // No Create call comes first: binding has to create the texture.
    ASSERT_TRUE(rt.BindFramebuffer());
    // GL keeps one viewport for the context, not one per framebuffer, so it is set after each
    // change of target.
    glViewport(0, 0, 8, 8);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    {
        QuadBatch batch;
        ASSERT_TRUE(batch.Begin({0, 0, 8, 8}));
        batch.DrawQuad(nullptr, {}, {0, 0, 8, 4}, {0, 0, 1, 1}, {1, 0, 0, 1});  // bottom half red
        batch.End();
    }
    EXPECT_TRUE(Near(rt.ReadPixels().At(2, 1), kRed));
    EXPECT_TRUE(Near(rt.ReadPixels().At(2, 6), kBlack));

    // The render texture must stop being the target before it is sampled, as GL leaves reading
    // from the texture being drawn to undefined.
    context_->Target()->BindFramebuffer();
    glViewport(0, 0, kSize, kSize);
    DrawFull(&rt);
    Bitmap screen = Read();
    // Red filled rows 0 to 3 of 8, so it must show low on the screen and black high, with no flip
    // of the uv rect.
    EXPECT_TRUE(Near(screen.At(32, 10), kRed));
    EXPECT_TRUE(Near(screen.At(32, 54), kBlack));
}

TEST(Graphics, ReportsGlFactsAndContextLife) {
    EXPECT_FALSE(Graphics::UvStartsAtTop());
    EXPECT_STREQ(Graphics::DeviceTypeName(), "OpenGLES3");
    EXPECT_FALSE(Graphics::HasRenderPipelineAsset());
    // Holds only if earlier tests in the process have let go of their contexts.
    EXPECT_FALSE(Graphics::HasContext());
    uint64_t before = Graphics::ContextGeneration();
    {
        auto ctx = OffscreenContext::Create(4, 4);
        ASSERT_NE(ctx, nullptr);
        EXPECT_TRUE(Graphics::HasContext());
        EXPECT_FALSE(Graphics::RendererName().empty());
    }
    EXPECT_FALSE(Graphics::HasContext());
    EXPECT_GT(Graphics::ContextGeneration(), before);

    // A context made while another lives stays current when the older one goes.
    auto older = OffscreenContext::Create(4, 4);
    auto newer = OffscreenContext::Create(4, 4);
    ASSERT_NE(newer, nullptr);
    // Closing the older context must not clear the current one. The clear and read-back below
    // prove that the newer one still works, beyond HasContext saying so.
    older.reset();
    EXPECT_TRUE(Graphics::HasContext());
    newer->Target()->BindFramebuffer();
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_TRUE(Near(newer->ReadPixels().At(1, 1), kRed));
}

}  // namespace
}  // namespace engine::test

namespace {

TEST(RenderResources, PackagedPngsLoadAsSpritesAndTexturesByResourcePath) {
    // The loaders must be registered before the first load by resource path.
    engine::RegisterRenderLoaders();
    auto sprite = engine::Resources::Load<engine::Sprite>("Sprites/Bubbles/Red");
    ASSERT_TRUE(sprite) << "the packaged bubble art loads by its resource path";
    EXPECT_EQ(sprite->PixelRect().width, 128);
    EXPECT_EQ(sprite->Pivot(), engine::Vec2(0.5f, 0.5f));
    // Compares pointers, so a cached, shared sprite would fail here.
    EXPECT_NE(engine::Resources::Load<engine::Sprite>("Sprites/Bubbles/Red"), sprite)
        << "every load gives a fresh object";
    EXPECT_TRUE(engine::Resources::Load<engine::Texture2D>("Sprites/Bubbles/Blue"));
    EXPECT_FALSE(engine::Resources::Load<engine::Sprite>("Sprites/Nowhere"));
}

}  // namespace
