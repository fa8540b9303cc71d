/*
 * Taps the shelf's filter buttons and checks by their colours that the tapped one alone is drawn
 * selected. The helper looks the buttons up by name in the running scene, so the shelf has to be
 * opened before it is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/stories/shelf/StoryParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/stories/shelf/ShelfFixture.h"

namespace stories::test {
namespace {

using FilterButtons = ShelfFixture;

// The filter buttons drawn selected (accent fill, white caption); the others must be drawn as
// not selected (white fill, accent caption).
Titles Selected() {
    Titles names;
    for (const char* name : {"AllButton", "UnlockedButton", "ReadingButton"}) {
        engine::SceneObject* button = engine::SceneObject::Find(name);
        const engine::Color fill = button->GetComponent<engine::Image>()->color;
        const engine::Color ink = button->GetComponentInChildren<engine::Label>()->color;
        // A button with only one of its two colours changed fits neither style and fails here,
        // instead of passing as not selected.
        if (fill == StoryParts::Accent && ink == StoryParts::Card)
            names.push_back(name);
        else
            EXPECT_TRUE(fill == StoryParts::Card && ink == StoryParts::Accent) << name;
    }
    return names;
}

TEST_F(FilterButtons, TheChosenFilterIsDrawnSelected) {
    Open();
    EXPECT_EQ(Selected(), Titles{"AllButton"});
    // The button already selected on opening comes last, so every tap has to move the selection.
    for (const char* name : {"ReadingButton", "UnlockedButton", "AllButton"}) {
        auto* rect =
            static_cast<engine::RectTransform*>(engine::SceneObject::Find(name)->GetTransform());
        const auto corners = rect->GetWorldCorners();
        harness.Click({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        EXPECT_EQ(Selected(), Titles{name});
    }
}

}  // namespace
}  // namespace stories::test
