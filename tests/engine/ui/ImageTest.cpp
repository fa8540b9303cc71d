/*
 * Checks the meshes and rectangles that images produce, without drawing anything. Each test
 * creates a rectangle with an image component, sets its public fields and asks for the mesh or
 * drawing rectangle directly, then compares areas, bounds and texture coordinates. Positions are
 * relative to the pivot, so a centred 100 x 100 image runs from -50 to 50. The final test feeds
 * hand-made video frames through the player's event and follows them into the raw image's texture.
 */
#include <gtest/gtest.h>

#include "engine/media/VideoPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {
namespace {

// A 100 x 100 image centred on its pivot: its rectangle spans -50..50 on both axes.
Image* MakeImage() {
    RectTransform* rt = RectTransform::Create("Image");
    rt->SetSizeDelta({100, 100});
    return rt->GetSceneObject()->AddComponent<Image>();
}

TEST(Image, FilledGeometryCoversTheFilledPart) {
    Harness h;
    struct Case {
        const char* name;
        FillMethod method;
        // The number's meaning depends on the method: 0 and 1 are left and right for horizontal
        // fills, bottom and top for vertical ones, while for the full radial fill 0 is the bottom
        // and 2 the top.
        int origin;
        bool clockwise;
        float amount;
        // Area and bounds are both needed. Half of the quarter pie is a triangle of area 5000
        // whose bounds are still the whole 100 x 100 square, so bounds alone could not tell it
        // from a full image.
        float area;
        Rect bounds;
    };
    const Case cases[] = {
        {"horizontal from the left",
         FillMethod::Horizontal,
         0,
         true,
         0.5f,
         5000,
         {-50, -50, 50, 100}},
        {"horizontal from the right",
         FillMethod::Horizontal,
         1,
         true,
         0.5f,
         5000,
         {0, -50, 50, 100}},
        {"vertical from the bottom",
         FillMethod::Vertical,
         0,
         true,
         0.5f,
         5000,
         {-50, -50, 100, 50}},
        {"vertical from the top", FillMethod::Vertical, 1, true, 0.25f, 2500, {-50, 25, 100, 25}},
        {"radial from the bottom, clockwise: left half",
         FillMethod::Radial360,
         0,
         true,
         0.5f,
         5000,
         {-50, -50, 50, 100}},
        {"radial from the bottom, counter-clockwise: right half",
         FillMethod::Radial360,
         0,
         false,
         0.5f,
         5000,
         {0, -50, 50, 100}},
        {"radial from the top, clockwise: right half",
         FillMethod::Radial360,
         2,
         true,
         0.5f,
         5000,
         {0, -50, 50, 100}},
        {"radial quarter: bottom-left quadrant",
         FillMethod::Radial360,
         0,
         true,
         0.25f,
         2500,
         {-50, -50, 50, 50}},
        {"radial full", FillMethod::Radial360, 1, true, 1, 10000, {-50, -50, 100, 100}},
        {"half pie about the bottom edge",
         FillMethod::Radial180,
         0,
         true,
         0.5f,
         5000,
         {-50, -50, 50, 100}},
        {"quarter pie about a corner",
         FillMethod::Radial90,
         0,
         true,
         0.5f,
         5000,
         {-50, -50, 100, 100}},
    };
    // One image serves all cases. That works because the loop sets all four fill fields each time,
    // so no setting carries over.
    Image* image = MakeImage();
    image->type = ImageType::Filled;
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->SetFillAmount(c.amount);
        // A new mesh per case keeps the area and bounds limited to the fill being tested.
        UiMesh mesh;
        image->PopulateMesh(mesh);
        EXPECT_NEAR(mesh.Area(), c.area, 0.5f) << c.name;
        Rect b = mesh.Bounds();
        EXPECT_NEAR(b.x, c.bounds.x, 1e-3f) << c.name;
        EXPECT_NEAR(b.y, c.bounds.y, 1e-3f) << c.name;
        EXPECT_NEAR(b.width, c.bounds.width, 1e-3f) << c.name;
        EXPECT_NEAR(b.height, c.bounds.height, 1e-3f) << c.name;
        // Texture coordinates follow positions, so the fill shows that part of the sprite.
        for (const UiVertex& v : mesh.vertices) {
            // Positions from -50 to 50 map to 0..1, so a fill edge at x = 0 must carry u = 0.5. A
            // fill that squeezed the whole sprite into its part would fail here.
            EXPECT_NEAR(v.uv.x, (v.position.x + 50) / 100, 1e-4f) << c.name;
            EXPECT_NEAR(v.uv.y, (v.position.y + 50) / 100, 1e-4f) << c.name;
        }
    }
}

TEST(Image, FillAmountIsClampedAndAnEmptyFillDrawsNothing) {
    Harness h;
    Image* image = MakeImage();
    image->type = ImageType::Filled;
    image->SetFillAmount(1.33f);
    // Out-of-range amounts end exactly on the limits: 1.33 becomes 1 and -2 becomes 0. The zero
    // left here is what the empty mesh below is built from.
    EXPECT_EQ(image->FillAmount(), 1);
    image->SetFillAmount(-2);
    EXPECT_EQ(image->FillAmount(), 0);
    UiMesh mesh;
    image->PopulateMesh(mesh);
    EXPECT_EQ(mesh.TriangleCount(), 0u);
}

TEST(Image, PreserveAspectFitsTheSpriteAtThePivot) {
    Harness h;
    Image* image = MakeImage();
    image->sprite = Sprite::Solid(Color::White(), 40, 20);  // 2:1
    image->preserveAspect = true;
    // A 2:1 sprite in a 100 x 100 square is limited by the width and becomes 100 x 50. The centred
    // pivot splits the 50 spare units evenly, giving y from -25 to 25.
    EXPECT_EQ(image->DrawingRect(), (Rect{-50, -25, 100, 50}));
    // With the pivot on the bottom edge the rectangle runs from 0 to 100 in y. All spare height
    // now goes above the picture, so it starts at 0.
    image->GetRectTransform()->SetPivot({0.5f, 0});
    EXPECT_EQ(image->DrawingRect(), (Rect{-50, 0, 100, 50}));
    // The rectangle itself takes the sprite's 40 x 20, not the fitted 100 x 50.
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform()->Size(), (Vec2{40, 20}));
}

TEST(RawImage, NegativeUvSizesMirrorThePicture) {
    Harness h;
    RectTransform* rt = RectTransform::Create("Raw");
    rt->SetSizeDelta({100, 50});
    auto* raw = rt->GetSceneObject()->AddComponent<RawImage>();
    // Starting at u = 1 with a width of -1 makes u run from 1 at the left to 0 at the right. The
    // height stays positive, so v is not mirrored.
    raw->uvRect = {1, 0, -1, 1};
    UiMesh mesh;
    raw->PopulateMesh(mesh);
    // This stops the test on a wrong count, since the loop below would pass without checking
    // anything on an empty mesh.
    ASSERT_EQ(mesh.vertices.size(), 4u);
    for (const UiVertex& v : mesh.vertices) {
        // The left edge shows the texture's right edge.
        EXPECT_EQ(v.uv.x, v.position.x < 0 ? 1.0f : 0.0f);
        EXPECT_EQ(v.uv.y, v.position.y < 0 ? 0.0f : 1.0f);
    }
}

TEST(RawImage, ShowsTheFramesOfAVideoPlayerWhileBothLive) {
    Harness h;
    auto* player = h.Create("Player")->AddComponent<VideoPlayer>();
    RectTransform* rt = RectTransform::Create("Screen");
    auto* raw = rt->GetSceneObject()->AddComponent<RawImage>();
    raw->ShowVideo(player);

    const uint8_t top[] = {255, 0, 0, 255, 0, 255, 0, 255};  // one red-green row
    VideoFrame frame{top, 2, 1, 0, 1};
    // Frames are sent by invoking the player's event by hand, so no video has to be opened or
    // decoded.
    player->frameReady.Invoke(frame);
    auto* texture = dynamic_cast<Texture2D*>(raw->texture.get());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 2);
    // The second pixel of the row is green, and its byte values of 255 come back as 1.0 in the
    // colour.
    EXPECT_EQ(texture->GetPixel(1, 0), (Color{0, 1, 0, 1}));
    // The same texture pointer is read again afterwards, so an empty frame has to make the
    // existing texture transparent rather than swap in another.
    player->frameReady.Invoke(VideoFrame{});  // the player cleared its picture
    EXPECT_EQ(texture->GetPixel(0, 0).a, 0);

    // The player outlives the image here. Destroying the image must remove its subscription, or
    // the next frame would call into a destroyed component.
    Engine::DestroyImmediate(rt->GetSceneObject());
    EXPECT_TRUE(player->frameReady.Empty());
    player->frameReady.Invoke(frame);  // no image is listening any more
}

}  // namespace
}  // namespace engine::test
