/*
 * Checks the arithmetic that fits a fixed logical screen into a window and the schedule that
 * spaces out frames. Sizes and times are passed in as plain numbers, so no real window or clock is
 * involved. Each test walks a table of inputs and expected results; the mapping rows stand alone,
 * while the pacer rows build on one another.
 */
#include <gtest/gtest.h>

#include "engine/platform/FramePacer.h"
#include "engine/platform/ScreenMapping.h"

namespace engine {
namespace {

// Window size (the units of pointer input) and drawable size (pixels) are separate arguments
// because they differ on high-DPI displays.
ScreenMapping Map(int windowW, int windowH, int drawableW, int drawableH) {
    ScreenMapping m;
    m.logicalWidth = 720;
    m.logicalHeight = 1280;
    m.windowWidth = windowW;
    m.windowHeight = windowH;
    m.drawableWidth = drawableW;
    m.drawableHeight = drawableH;
    return m;
}

TEST(ScreenMapping, LetterboxKeepsTheAspectCentred) {
    struct Case {
        const char* name;
        int drawableW, drawableH;
        Rect expected;
    };
    // The smaller of the two scales wins and the spare space is split evenly. For 1000 x 640 the
    // scales are 1.39 and 0.5, so the picture is 360 wide and starts at (1000 - 360) / 2 = 320.
    const Case cases[] = {
        {"same aspect", 360, 640, {0, 0, 360, 640}},
        {"wider: bars at the sides", 1000, 640, {320, 0, 360, 640}},
        {"taller: bars above and below", 360, 1000, {0, 180, 360, 640}},
        {"nothing to draw on", 0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Map(c.drawableW, c.drawableH, c.drawableW, c.drawableH).Letterbox(), c.expected)
            << c.name;
}

TEST(ScreenMapping, WindowPointsBecomeLogicalPointsFromTheBottomLeft) {
    struct Case {
        const char* name;
        ScreenMapping mapping;
        Vec2 window, expected;
    };
    // Points on a bar are not clamped: on the 1000-wide window x 160 lies 160 left of the picture,
    // which at 2 logical pixels a point gives -320.
    const Case cases[] = {
        {"top-left corner", Map(360, 640, 360, 640), {0, 0}, {0, 1280}},
        {"bottom-right corner", Map(360, 640, 360, 640), {360, 640}, {720, 0}},
        {"centre", Map(360, 640, 360, 640), {180, 320}, {360, 640}},
        {"high-DPI drawable", Map(360, 640, 720, 1280), {90, 160}, {180, 960}},
        {"right of a side bar", Map(1000, 640, 1000, 640), {320, 640}, {0, 0}},
        {"on the left bar", Map(1000, 640, 1000, 640), {160, 320}, {-320, 640}},
    };
    for (const Case& c : cases) {
        Vec2 p = c.mapping.WindowToScreen(c.window);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3) << c.name;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3) << c.name;
    }
}

TEST(ScreenMapping, WindowShrinksToFitTheDesktopButNeverGrows) {
    struct Case {
        int areaW, areaH;
        float fraction;
        int w, h;
    };
    // The limit is the area times the fraction, and results are cut to whole pixels: 1080 * 0.9 =
    // 972 high gives 972 * 720 / 1280 = 546.75, so 546 wide.
    const Case cases[] = {
        {1920, 1080, 0.9f, 546, 972},  // height-bound
        {600, 2000, 1.0f, 600, 1066},  // width-bound
        {4000, 3000, 0.9f, 720, 1280},
        {0, 0, 0.9f, 720, 1280},  // no desktop size known
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        FitWindowSize(720, 1280, c.areaW, c.areaH, c.fraction, w, h);
        EXPECT_EQ(w, c.w) << c.areaW << "x" << c.areaH;
        EXPECT_EQ(h, c.h) << c.areaW << "x" << c.areaH;
    }
}

TEST(FramePacer, KeepsASteadyScheduleAndStartsAfreshWhenFarBehind) {
    struct Step {
        double now;
        int fps;
        double wait;
    };
    const double f = 1.0 / 50;
    // One pacer sees all rows, so their order matters. Slots fall at 0, 0.02, 0.04 and 0.06; time
    // 0.2 is so late that the schedule restarts there, making the next slot 0.22. The unpaced row
    // drops the schedule, so 0.211 starts at once instead of waiting for 0.24.
    const Step steps[] = {
        {0.000, 50, 0},              // the first frame starts at once
        {0.005, 50, f - 0.005},      // early: wait for the next slot
        {0.021, 50, f * 2 - 0.021},  // a little early again
        {0.0605, 50, 0},             // its slot (3f) passed a moment ago: no wait
        {0.2, 50, 0},                // far behind: a fresh schedule, no rush to catch up
        {0.205, 50, 0.2 + f - 0.205},
        {0.21, -1, 0},  // unpaced
        {0.211, 50, 0},
    };
    FramePacer pacer;
    for (const Step& s : steps)
        EXPECT_NEAR(pacer.WaitBeforeFrame(s.now, s.fps), s.wait, 1e-9) << s.now;
}

}  // namespace
}  // namespace engine
