// The words on the colour bubbles: which word a bubble gets, the size rule with its fit to the
// bubble, the word coming back with a pooled bubble and fading with a falling one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/catalogue/PatcherUtility.h"
#include "app/game/bubbles/ColorBubble.h"
#include "app/game/level/LevelInfo.h"
#include "app/game/scenes/BubbleTemplates.h"
#include "app/game/teaching/AssignWordsToBubble.h"
#include "app/game/teaching/BubbleWords.h"
#include "app/game/teaching/StoredLevel.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiText.h"

namespace game::testing {
namespace {

// Makes colour bubbles that carry a word and reads the word back from their AssignWordsToBubble
// component.
class BubbleWordsTest : public ::testing::Test {
protected:
    // WithWord adds the word part to the plain colour template, and the bubble is then made from
    // the combined one. WordOn relies on this, because it follows the component and its label
    // without a check.
    engine::SceneObject* MakeBubble(ColorBubbleType type) {
        engine::TemplateRef tmpl = BubbleWords::WithWord(BubbleTemplates::Color(type));
        return engine::Engine::Instantiate(*tmpl);
    }
    static AssignWordsToBubble* Words(engine::SceneObject* bubble) {
        return bubble->GetComponent<AssignWordsToBubble>();
    }
    static std::string WordOn(engine::SceneObject* bubble) { return Words(bubble)->wordText->text; }

    engine::testing::Harness harness;
};

TEST_F(BubbleWordsTest, EachColourShowsTheDisplayNameOfItsSignInTheStoredLevel) {
    harness.Prefs().SetInt(StoredLevel::LastSelectedLevelKey, 1);
    // The level comes from the stored key, so the key has to be set before this call and before
    // the bubbles look for their words.
    const std::shared_ptr<const LevelInfo> info = StoredLevel::Info();
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->LevelSigns, (std::vector<std::string>{"cat", "dog", "fish"}));
    std::vector<engine::SceneObject*> bubbles;
    for (ColorBubbleType colour : info->AvailableColors) bubbles.push_back(MakeBubble(colour));
    harness.Step();
    // Colours and signs are paired by position: the first available colour takes the first sign,
    // "cat", and shows its display name "Cat" instead of the sign's own key.
    EXPECT_EQ(WordOn(bubbles[0]), "Cat");
    EXPECT_EQ(WordOn(bubbles[1]), "Dog");
    EXPECT_EQ(WordOn(bubbles[2]), "Fish");
    // The outline is made of separate labels, so each has to carry the same text as the word it
    // surrounds.
    for (engine::SceneObject* b : bubbles)
        for (const auto& copy : Words(b)->outline) EXPECT_EQ(copy->text, WordOn(b));
}

TEST_F(BubbleWordsTest, NoWordWithoutALevelAColourOfItOrASignRecord) {
    LevelInfo info;
    // Two colours but one sign: Red pairs with a sign that has no record, Blue at index 1 has no
    // sign to pair with, and Green is not in the level at all.
    info.AvailableColors = {ColorBubbleType::Red, ColorBubbleType::Blue};
    info.LevelSigns = {"nosuchsign"};
    EXPECT_EQ(AssignWordsToBubble::WordFor(nullptr, ColorBubbleType::Red), "");
    EXPECT_EQ(AssignWordsToBubble::WordFor(&info, ColorBubbleType::Green), "");
    EXPECT_EQ(AssignWordsToBubble::WordFor(&info, ColorBubbleType::Blue), "") << "no sign paired";
    EXPECT_EQ(AssignWordsToBubble::WordFor(&info, ColorBubbleType::Red), "") << "no record";

    // The game screen plays level 1 when none is stored, but the words read the level as stored.
    engine::SceneObject* bubble = MakeBubble(ColorBubbleType::Red);
    harness.Step();
    EXPECT_EQ(WordOn(bubble), "");
}

struct SizeCase {
    const char* word;
    int size;  // expected size; 0: shrunk below the long-word size to fit
};

class WordSizeTest : public BubbleWordsTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(WordSizeTest, LongWordsGetTheSmallerSizeAndEveryWordFitsItsBubble) {
    const SizeCase c = GetParam();
    AssignWordsToBubble* words = Words(MakeBubble(ColorBubbleType::Red));
    // The constant is scaled by CanvasUnits to the unit the labels use, and the cast drops any
    // fraction, before sizes are compared.
    const int longSize =
        static_cast<int>(AssignWordsToBubble::LongWordFontSize * BubbleWords::CanvasUnits);
    const int size = words->FontSizeFor(c.word, BubbleWords::WordFontSize);
    if (c.size > 0) {
        EXPECT_EQ(size, c.size);
    } else {
        EXPECT_LT(size, longSize);
        // Shrinking to fit has a floor, so a word is never made smaller than minFontSize.
        EXPECT_GE(size, words->minFontSize);
    }
    // Each part between spaces on a line of its own, and the whole in the bubble's box.
    const std::string text = c.word;
    // For "Thank You" the first part is [0, 5), "Thank"; the next search starts at 6, finds no
    // space, and min turns npos into 9, which gives "You". Then start is 10, past the size of 9,
    // and the loop ends.
    for (size_t start = 0, end; start <= text.size(); start = end + 1) {
        end = std::min(text.find(' ', start), text.size());
        EXPECT_LE(engine::UiText::Measure(text.substr(start, end - start), size, true).x,
                  words->fitWidth)
            << c.word << " at " << size;
    }
    // With a wrapping width given, y is the height of the whole wrapped block, so a word on two
    // lines is checked for both.
    EXPECT_LE(engine::UiText::Measure(c.word, size, true, words->fitWidth).y, words->fitHeight)
        << c.word << " at " << size;
}

// "Friend" and "Balloon" stand on the two sides of the limit between 6 and 7 characters.
// "Airplane" and "Thankyou" both have 8, so it is the measured width, not the count, that shrinks
// the last one further.
INSTANTIATE_TEST_SUITE_P(
    Words, WordSizeTest,
    ::testing::Values(SizeCase{"Cat", BubbleWords::WordFontSize},
                      SizeCase{"Friend", BubbleWords::WordFontSize},  // 6 characters
                      SizeCase{"Balloon", 18},                        // exactly 7
                      SizeCase{"Thank You", 18},                      // wraps at its space
                      SizeCase{"Airplane", 18},
                      SizeCase{"Thankyou", 0}));  // too wide at the long-word size

TEST_F(BubbleWordsTest, AWordTooWideForAnySizeStopsAtTheSmallestSize) {
    AssignWordsToBubble* words = Words(MakeBubble(ColorBubbleType::Red));
    // With no space to wrap at, the word can only shrink, and the search has to end at the floor
    // even if the word is still too wide there.
    EXPECT_EQ(words->FontSizeFor("Pneumonoultramicroscopic", BubbleWords::WordFontSize),
              words->minFontSize);
    // In UTF-8 the accented letter takes two bytes, so "Crème" is 6 bytes long. Counting bytes
    // would give a six-letter word with one accent the long-word size meant for 7 and up.
    EXPECT_EQ(AssignWordsToBubble::CharacterCount("Crème"), 5) << "characters, not bytes";
}

TEST_F(BubbleWordsTest, ABubbleTakenAgainFromItsPoolShowsItsWord) {
    engine::SceneObject* bubble = MakeBubble(ColorBubbleType::Red);
    auto* colour = bubble->GetComponent<ColorBubble>();
    // As the launcher leaves it when the bubble goes back to its pool unshot.
    colour->wordCanvas->SetActive(false);
    colour->sprite->SetEnabled(false);
    // Going inactive and active again stands for the round through the pool; that alone has to
    // bring back both the canvas and the sprite.
    bubble->SetActive(false);
    bubble->SetActive(true);
    EXPECT_TRUE(colour->wordCanvas->ActiveSelf());
    EXPECT_TRUE(colour->sprite->Enabled());
}

TEST_F(BubbleWordsTest, TheWordFadesWithItsBubble) {
    engine::SceneObject* bubble = MakeBubble(ColorBubbleType::Red);
    // The bubble's picture is expected as child 0 of the template; another child in front of it
    // would break this lookup.
    auto* visual = bubble->GetTransform()
                       ->GetChild(0)
                       ->GetSceneObject()
                       ->GetComponent<engine::SpriteRenderer>();
    auto* group =
        bubble->GetComponent<ColorBubble>()->wordCanvas->GetComponent<engine::CanvasGroup>();
    harness.Step();
    EXPECT_EQ(group->Alpha(), 1);
    visual->color.a = 0.25f;
    // The alpha is carried over while a frame runs, so it is read only after a step.
    harness.Step();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
}

}  // namespace
}  // namespace game::testing
