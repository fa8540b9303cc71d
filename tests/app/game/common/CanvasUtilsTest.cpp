#include <gtest/gtest.h>

#include "app/game/common/CanvasUtils.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// The centre must come out the same wherever the pivot sits and however the parent is scaled.
TEST(CanvasUtils, CanvasToWorldPointIsTheRectanglesWorldCentre) {
    engine::Harness h;
    auto* root = engine::RectTransform::Create("Root");
    root->SetSizeDelta({400, 400});
    root->SetPosition({10, 20, 0});
    root->SetLocalScale({0.5f, 0.5f, 1});

    struct Case {
        engine::Vec2 pivot;
        engine::Vec2 anchoredPosition;
        engine::Vec2 centre;
    };
    // A 200 x 100 rectangle anchored at the root's centre.
    for (const Case& c : {Case{{0.5f, 0.5f}, {0, 0}, {10, 20}}, Case{{0, 0}, {0, 0}, {60, 45}},
                          Case{{1, 1}, {40, -20}, {-20, -15}}}) {
        auto* rect = engine::RectTransform::Create("Marker", root);
        rect->SetSizeDelta({200, 100});
        rect->SetPivot(c.pivot);
        rect->SetAnchoredPosition(c.anchoredPosition);
        const engine::Vec2 centre = CanvasUtils::CanvasToWorldPoint(rect);
        EXPECT_NEAR(centre.x, c.centre.x, 1e-4);
        EXPECT_NEAR(centre.y, c.centre.y, 1e-4);
    }
    EXPECT_EQ(CanvasUtils::CanvasToWorldPoint(nullptr), engine::Vec2());
}

}  // namespace
}  // namespace game
