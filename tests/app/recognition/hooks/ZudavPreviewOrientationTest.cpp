// The preview's uv rectangle, and the line each decision logs.
#include <gtest/gtest.h>

#include "app/recognition/hooks/ZudavPreviewOrientation.h"
#include "engine/core/Log.h"

namespace {

using Orientation = recognition::ZUDAv::ZudavPreviewOrientation;
using Flip = Orientation::FlipOverride;

constexpr engine::Rect Upright{0, 0, 1, 1};
// Starts at y 1 with height -1, so v runs from 1 down to 0 and the same picture is read upside
// down.
constexpr engine::Rect Mirrored{0, 1, 1, -1};

TEST(ZudavPreviewOrientation, UvRectFollowsTheApiUnlessOverridden) {
    struct Case {
        Flip over;
        bool uvStartsAtTop;
        engine::Rect expected;
        const char* line;
    };
    // Auto mirrors only when uv does not start at the top; a named override gives the same
    // rectangle for both values. The value 7 matches no named override: it stays upright and is
    // logged as its number.
    const Case cases[] = {
        {Flip::Auto, true, Upright,
         "[ZUDAv] preview flip=False (graphicsUVStartsAtTop=True, deviceType=Vulkan)"},
        {Flip::Auto, false, Mirrored,
         "[ZUDAv] preview flip=True (graphicsUVStartsAtTop=False, deviceType=Vulkan)"},
        {Flip::Flipped, true, Mirrored, "[ZUDAv] preview flip overridden to Flipped"},
        {Flip::Flipped, false, Mirrored, "[ZUDAv] preview flip overridden to Flipped"},
        {Flip::NotFlipped, true, Upright, "[ZUDAv] preview flip overridden to NotFlipped"},
        {Flip::NotFlipped, false, Upright, "[ZUDAv] preview flip overridden to NotFlipped"},
        {static_cast<Flip>(7), false, Upright, "[ZUDAv] preview flip overridden to 7"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, opened before the call, so the count of one below covers
        // this decision alone.
        engine::LogCapture log;
        const engine::Rect rect = Orientation::UvRect(c.over, c.uvStartsAtTop, "Vulkan");
        SCOPED_TRACE(c.line);
        EXPECT_EQ(rect.x, c.expected.x);
        EXPECT_EQ(rect.y, c.expected.y);
        EXPECT_EQ(rect.width, c.expected.width);
        EXPECT_EQ(rect.height, c.expected.height);
        // Stops here on an empty log, because the next line indexes entry 0.
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].message, c.line);
    }
}

TEST(ZudavPreviewOrientation, AutoOnThisEngineFlipsBecauseGlStartsAtTheBottom) {
    engine::LogCapture log;
    // Without the other two arguments the orientation is read from the running engine, which the
    // logged line then names.
    const engine::Rect rect = Orientation::UvRect(Flip::Auto);
    EXPECT_EQ(rect.y, 1);
    EXPECT_EQ(rect.height, -1);
    EXPECT_TRUE(log.Contains(
        "[ZUDAv] preview flip=True (graphicsUVStartsAtTop=False, deviceType=OpenGLES3)"));
}

}  // namespace
