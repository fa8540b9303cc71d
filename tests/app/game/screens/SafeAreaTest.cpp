/*
 * Checks that SafeArea turns the screen's safe rectangle into panel anchors, as fractions of the
 * screen size. It fits once at creation, then compares the rectangle and size with the remembered
 * ones on each frame and refits when either differs. The tests set the screen state first, then
 * create a panel or step a frame and read the anchors back.
 */
#include <gtest/gtest.h>

#include "app/game/screens/SafeArea.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

using engine::Rect;
using engine::Vec2;

class SafeAreaTest : public ::testing::Test {
protected:
    SafeArea* MakePanel() {
        auto* rect = engine::RectTransform::Create("SafePanel");
        return rect->GetSceneObject()->AddComponent<SafeArea>();
    }
    // Compares with a float tolerance, since the anchors come from divisions.
    static void ExpectAnchors(const SafeArea* area, Vec2 min, Vec2 max) {
        EXPECT_FLOAT_EQ(area->Panel()->AnchorMin().x, min.x);
        EXPECT_FLOAT_EQ(area->Panel()->AnchorMin().y, min.y);
        EXPECT_FLOAT_EQ(area->Panel()->AnchorMax().x, max.x);
        EXPECT_FLOAT_EQ(area->Panel()->AnchorMax().y, max.y);
    }
    engine::ScreenState& ScreenData() { return h.GetEngine().ScreenData(); }

    engine::Harness h;
};

TEST_F(SafeAreaTest, FitsThePanelToTheSafeAreaAtCreation) {
    struct Case {
        const char* what;
        int width, height;
        Rect safe;
        Vec2 min, max;
    };
    // The minimum is the rectangle's corner over the screen size, and the maximum is corner plus
    // extent over it. For the notch case, 64 / 1280 = 0.05 and (64 + 1152) / 1280 = 0.95. Results
    // are held to 0 to 1: in the last case -20 / 720 becomes 0 and 780 / 720 becomes 1.
    const Case cases[] = {
        {"whole screen", 720, 1280, {0, 0, 720, 1280}, {0, 0}, {1, 1}},
        {"notch and home bar", 720, 1280, {0, 64, 720, 1152}, {0, 0.05f}, {1, 0.95f}},
        {"landscape side insets", 1280, 720, {80, 0, 1120, 720}, {0.0625f, 0}, {0.9375f, 1}},
        {"reaching past the screen", 720, 1280, {-20, -40, 800, 1400}, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Screen::SetSize(c.width, c.height);
        engine::Screen::SetSafeArea(c.safe);
        // A new panel per case, made after the screen is set, so the fit at creation is tested
        // without a step.
        SafeArea* area = MakePanel();
        ExpectAnchors(area, c.min, c.max);
        EXPECT_EQ(area->LastSafeArea(), c.safe);
        EXPECT_EQ(area->LastScreenSize(), (SafeArea::ScreenSize{c.width, c.height}));
    }
}

TEST_F(SafeAreaTest, RefitsOnlyWhenTheSafeAreaOrTheScreenChanges) {
    engine::Screen::SetSize(720, 1280);
    engine::Screen::SetSafeArea({0, 0, 720, 1280});
    SafeArea* area = MakePanel();
    h.Step();
    // A hand-set anchor survives frames in which nothing changed.
    area->Panel()->SetAnchors({0.25f, 0.25f}, {0.75f, 0.75f});
    // A refit in these frames would overwrite the hand-set anchors with 0 and 1.
    h.Step(3);
    ExpectAnchors(area, {0.25f, 0.25f}, {0.75f, 0.75f});

    // The lower edge moves to 128 / 1280 = 0.1, while 128 + 1152 reaches the full height.
    engine::Screen::SetSafeArea({0, 128, 720, 1152});
    h.Step();
    ExpectAnchors(area, {0, 0.1f}, {1, 1});

    // Rotation: the same rectangle on a different screen.
    engine::Screen::SetSize(1280, 720);
    engine::Screen::SetSafeArea({0, 0, 640, 720});
    h.Step();
    ExpectAnchors(area, {0, 0}, {0.5f, 1});
}

TEST_F(SafeAreaTest, AZeroScreenIsRememberedAndLeavesTheAnchors) {
    engine::Screen::SetSafeArea({0, 64, 720, 1152});
    // A zero width allows no fraction to be computed, so the panel keeps the centred anchors it
    // was created with.
    ScreenData().width = 0;
    ScreenData().height = 1280;
    SafeArea* area = MakePanel();
    ExpectAnchors(area, {0.5f, 0.5f}, {0.5f, 0.5f});
    EXPECT_EQ(area->LastScreenSize(), (SafeArea::ScreenSize{0, 1280}));
    EXPECT_EQ(area->LastSafeArea(), (Rect{0, 64, 720, 1152}));

    h.Step();
    ExpectAnchors(area, {0.5f, 0.5f}, {0.5f, 0.5f});
    // The rectangle is unchanged here. The refit comes from the width differing from the
    // remembered 0, which is why the zero size has to be stored too.
    ScreenData().width = 720;
    h.Step();
    ExpectAnchors(area, {0, 0.05f}, {1, 0.95f});
}

}  // namespace
}  // namespace game
