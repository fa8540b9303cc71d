/*
 * Checks the easing curves at their ends and at points worked out by hand, then checks that a
 * Catmull-Rom path meets its points and is walked at even speed. The tests share no state beyond
 * the list of eases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// Kept by hand: a new ease gets its end points checked only once it is listed here.
const Ease kAllEases[] = {Ease::Linear,  Ease::InQuad,   Ease::OutQuad,    Ease::InOutQuad,
                          Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::SmoothStep,
                          Ease::InBack,  Ease::OutBack,  Ease::OutBounce};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Ease e : kAllEases) {
        SCOPED_TRACE(static_cast<int>(e));
        // Compared exactly, not within a tolerance, so a tween that has finished rests on its end
        // value.
        EXPECT_EQ(EaseValue(e, 0), 0.0f);
        EXPECT_EQ(EaseValue(e, 1), 1.0f);
        EXPECT_EQ(EaseValue(e, -0.5f), 0.0f) << "progress is clamped";
        EXPECT_EQ(EaseValue(e, 1.5f), 1.0f);
    }
}

TEST(Ease, CurvesHaveTheirShapeInBetween) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The values follow from the formulas: SmoothStep at 0.25 is 3 * 0.0625 - 2 * 0.015625 =
    // 0.15625, and the second half of InOutQuad at 0.75 is 1 - 2 * 0.0625 = 0.875.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::SmoothStep, 0.5f, 0.5f},
        {Ease::SmoothStep, 0.25f, 0.15625f}, {Ease::OutCubic, 0.5f, 0.875f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(EaseValue(c.ease, c.t), c.expected);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f) << "OutBack overshoots before settling";
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
}

TEST(CatmullRomPath, PassesThroughEveryPointAndEndsOnTheLast) {
    std::vector<Vec3> points{{0, 0, 0}, {1, 2, 0}, {3, 1, 1}, {4, 4, 0}};
    CatmullRomPath path(points, 10);
    ASSERT_EQ(path.Points().size(), 4u);
    EXPECT_EQ(path.Evaluate(0), points.front());
    EXPECT_EQ(path.Evaluate(1), points.back());
    for (size_t i = 0; i < points.size(); ++i) {
        // PointFraction turns a point's index into the fraction at which Evaluate reaches it; with
        // unevenly spaced points that is not i / (n - 1).
        Vec3 p = path.Evaluate(path.PointFraction(i));
        EXPECT_NEAR(Vec3::Distance(p, points[i]), 0, 1e-4) << "point " << i;
    }
}

TEST(CatmullRomPath, WalksAtEvenSpeedAndSkipsRepeatedPoints) {
    // Equal steps of the fraction cover equal lengths of the curve, however the points are spaced.
    CatmullRomPath path({{0, 0, 0}, {0, 0, 0}, {0.5f, 2, 0}, {3, 1, 0}, {9, 4, 0}}, 20);
    EXPECT_EQ(path.Points().size(), 4u) << "a repeated point is dropped";
    float shortest = 1e9f, longest = 0;
    Vec3 prev = path.Evaluate(0);
    for (int k = 1; k <= 100; ++k) {
        Vec3 p = path.Evaluate(k / 100.0f);
        shortest = std::min(shortest, Vec3::Distance(prev, p));
        longest = std::max(longest, Vec3::Distance(prev, p));
        prev = p;
    }
    EXPECT_LT(longest / shortest, 1.05f);
    // The ratio alone would also pass if only part of the curve were walked. A hundred steps must
    // add up to the length, within 5% because straight steps cut the bends.
    EXPECT_NEAR(shortest * 100, path.Length(), path.Length() * 0.05);

    CatmullRomPath single({{2, 3, 0}});
    EXPECT_EQ(single.Evaluate(0.7f), Vec3(2, 3, 0)) << "a path of one point stays on it";
}

}  // namespace
