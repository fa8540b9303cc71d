/*
 * Checks that the swapper toggles an image between its enabled and disabled sprites, and that it
 * can also be set to either one directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/game/common/SpriteSwapper.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

TEST(SpriteSwapper, SwapsBetweenItsTwoSpritesAndTreatsAnyOtherAsOff) {
    engine::Harness h;
    auto* object = engine::RectTransform::Create("Icon")->GetSceneObject();
    auto* image = object->AddComponent<engine::Image>();
    auto* swapper = object->AddComponent<SpriteSwapper>();
    auto on = engine::Sprite::Solid(engine::Color::White());
    auto off = engine::Sprite::Solid(engine::Color::Black());
    auto other = engine::Sprite::Solid(engine::Color(1, 0, 0));
    swapper->enabledSprite = on;
    swapper->disabledSprite = off;

    struct Case {
        std::shared_ptr<engine::Sprite> shown;
        std::shared_ptr<engine::Sprite> afterSwap;
    };
    // Only the enabled sprite swaps to the disabled one. A foreign sprite or none at all counts as
    // off, so the first swap shows the enabled sprite.
    for (const Case& c : {Case{on, off}, Case{off, on}, Case{other, on}, Case{nullptr, on}}) {
        image->sprite = c.shown;
        swapper->SwapSprite();
        EXPECT_EQ(image->sprite, c.afterSwap);
    }

    // Unlike a swap, this names the state it wants, and the image changes at once without a step.
    swapper->SetEnabled(false);
    EXPECT_EQ(image->sprite, off);
    swapper->SetEnabled(true);
    EXPECT_EQ(image->sprite, on);
}

}  // namespace
}  // namespace game
