/*
 * Checks which picture a combo count selects and that the banner hides itself again. The first
 * suite builds a popup and calls ShowComboPopup() once per count; the second shows the banner
 * twice and steps time across its duration.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "PopupFixture.h"
#include "app/game/popups/ComboPopup.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game::test {
namespace {

struct ComboCase {
    int count;
    const char* shown;  // the sprite field's name, or "previous"
};

class ComboSprites : public PopupFixture, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(ComboSprites, PicksThePictureForTheCount) {
    ComboPopup* combo = ComboPopup::Build(*h.Create("Combo", canvas->GetTransform()));
    const auto previous = engine::Sprite::Solid(engine::Color::Black());
    // A sprite of its own marks "unchanged": counts below 5 must leave it in place, which a null
    // picture could not tell from a cleared one.
    combo->comboImage->sprite = previous;
    const std::map<std::string, std::shared_ptr<engine::Sprite>> sprites = {
        {"previous", previous},
        {"nice", combo->niceSprite},
        {"good", combo->goodSprite},
        {"veryGood", combo->veryGoodSprite},
        {"wonderful", combo->wonderfulSprite},
        {"fantastic", combo->fantasticSprite}};
    combo->ShowComboPopup(GetParam().count);
    EXPECT_EQ(combo->comboImage->sprite, sprites.at(GetParam().shown));
}

// Both ends of each two-count step are covered, for example 7 and 8 for "good". From 13 on the
// picture stays the same, which 40 confirms.
INSTANTIATE_TEST_SUITE_P(Counts, ComboSprites,
                         ::testing::Values(ComboCase{4, "previous"}, ComboCase{0, "previous"},
                                           ComboCase{5, "nice"}, ComboCase{6, "nice"},
                                           ComboCase{7, "good"}, ComboCase{8, "good"},
                                           ComboCase{9, "veryGood"}, ComboCase{10, "veryGood"},
                                           ComboCase{11, "wonderful"}, ComboCase{12, "wonderful"},
                                           ComboCase{13, "fantastic"}, ComboCase{40, "fantastic"}),
                         [](const auto& info) { return std::to_string(info.param.count); });

using ComboBanner = PopupFixture;

TEST_F(ComboBanner, HidesItselfAShortWhileAfterEachShow) {
    h.GetEngine().BeginConstruction();
    engine::SceneObject* banner = ComboPopup::BuildBanner(canvas->GetTransform());
    h.GetEngine().EndConstruction();
    ASSERT_EQ(banner->GetTransform()->Parent(), canvas->GetTransform());
    EXPECT_FALSE(banner->ActiveSelf());
    auto* combo = dynamic_cast<IComboPopup*>(banner->GetComponent<ComboPopup>());
    ASSERT_NE(combo, nullptr);

    // The second round proves that the timer starts afresh. The banner is activated each time
    // because it starts inactive and the previous round hid it.
    for (int show = 0; show < 2; ++show) {
        combo->ShowComboPopup(9);
        banner->SetActive(true);
        // Samples 0.1 s before and 0.1 s after the duration ends.
        h.StepSeconds(ComboPopupTimer::DefaultDuration - 0.1);
        EXPECT_TRUE(banner->ActiveSelf()) << "show " << show;
        h.StepSeconds(0.2);
        EXPECT_FALSE(banner->ActiveSelf()) << "show " << show;
    }
}

}  // namespace
}  // namespace game::test
