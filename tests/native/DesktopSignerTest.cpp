// Signing at a desktop: the held digit key chooses a sign of the vocabulary, the preview lists
// the choices, and a recognition answers the chosen sign. The pipeline code is compiled in, with
// a keyboard the test holds keys on.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/recognition/proto/MessageConventions.h"
#include "dynamic_slr_interface.pb.h"
#include "engine/platform/OffscreenContext.h"
#include "native/DesktopSigner.h"
#include "native/Pipeline.h"
#include "native/PreviewRenderer.h"

namespace {

using native::DesktopSigner;
using namespace Quor::Bindings::DynamicSLR;

// Indexes of the "1" keys. Adding 0 to 8 gives the keys "1" to "9", and the same offset is the
// index of the chosen sign.
constexpr int TopRowOne = 0x1E;
constexpr int KeypadOne = 0x59;

// Shared by the tests and TestKeyboard, a plain function that cannot capture state. A nonzero
// entry is a held key.
std::array<std::uint8_t, 512> keys{};

// Hands out the live array, so a test changes the held keys without installing the reader again.
const std::uint8_t* TestKeyboard(int* count) {
    *count = static_cast<int>(keys.size());
    return keys.data();
}

class DesktopSigning : public ::testing::Test {
protected:
    void SetUp() override {
        keys.fill(0);
        // Installed before each test, because one of them sets the reader to null.
        DesktopSigner::SetReader(&TestKeyboard);
    }
    void TearDown() override { keys.fill(0); }
};

TEST_F(DesktopSigning, TheHeldDigitChoosesWithinTheVocabulary) {
    struct Case {
        std::vector<int> held;
        std::size_t vocabulary;
        int choice;
    };
    const Case cases[] = {
        {{}, 3, -1},
        {{TopRowOne + 1}, 3, 1},                 // "2" on the top row
        {{KeypadOne + 2}, 3, 2},                 // "3" on the keypad
        {{TopRowOne + 3}, 3, -1},                // "4" names no sign of three
        {{TopRowOne + 4, TopRowOne + 1}, 5, 1},  // several: the lowest digit
        {{TopRowOne + 8}, 12, 8},                // nine choices at most
        {{TopRowOne + 9}, 12, -1},               // the "0" key chooses nothing
    };
    for (const Case& c : cases) {
        keys.fill(0);
        for (int code : c.held) keys[static_cast<std::size_t>(code)] = 1;
        EXPECT_EQ(DesktopSigner::HeldChoice(c.vocabulary), c.choice) << c.held.size();
    }
    DesktopSigner::SetReader(nullptr);  // a process without a window library
    keys[TopRowOne] = 1;
    EXPECT_EQ(DesktopSigner::HeldChoice(3), -1);
    // With a count equal to TopRowOne the last readable index is one lower, so the key set above
    // is out of reach and the answer is 0, no digit.
    EXPECT_EQ(DesktopSigner::HeldDigit(keys.data(), TopRowOne), 0)
        << "a short array is not read past";
}

TEST_F(DesktopSigning, ChoicesShowTheClassAndHighlightTheChosenLine) {
    // The part up to the colon is dropped; a label without one is shown whole.
    EXPECT_EQ(DesktopSigner::ChoiceText("zanth:thankyou"), "thankyou");
    EXPECT_EQ(DesktopSigner::ChoiceText("owl"), "owl");

    constexpr int Width = 320;
    constexpr int Height = 180;
    // Starts from opaque white, so any shading shows as a value below 255.
    auto draw = [](int chosen) {
        std::vector<std::uint8_t> pixels(Width * Height * 4, 255);
        DesktopSigner::DrawChoices({pixels.data(), Width, Height}, {"zanth:cat", "zanth:dog"},
                                   chosen, /*mirrored=*/false);
        return pixels;
    };
    // Samples the second column from the right, which the highlight has to reach. White also
    // passes the red and green tests, so the low blue limit is what singles out yellow.
    auto yellowRows = [](const std::vector<std::uint8_t>& pixels) {
        std::vector<int> rows;
        for (int y = 0; y < Height; ++y) {
            const std::uint8_t* p = pixels.data() + (y * Width + Width - 2) * 4;  // right edge
            if (p[0] > 200 && p[1] > 150 && p[2] < 120) rows.push_back(y);
        }
        return rows;
    };
    const auto none = draw(-1);
    const auto second = draw(1);
    EXPECT_TRUE(yellowRows(none).empty());
    const std::vector<int> rows = yellowRows(second);
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front(), Height / 2) << "the second of two lines is in the lower half";
    EXPECT_LT(none[0], 255) << "the frame is shaded under the choices";
}

TEST_F(DesktopSigning, TheRenderEventTakesTheChoiceAndTheNextRecognitionAnswersIt) {
    // The context has to stay alive for the whole test, since the texture and the render event
    // need it.
    auto context = engine::OffscreenContext::Create(16, 16);
    if (!context) GTEST_SKIP() << "no GL ES context on this machine";
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 36, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

    native::Pipeline pipeline(native::ServiceKind::DynamicSlr);
    // OnRenderEvent gets no pipeline, only a number, so it finds this one through the registry.
    native::PipelineRegistry::Add(&pipeline);
    // The method number has to match the request type: 6 opens, 0 adds the texture, 1 starts, 5
    // sets the vocabulary, 3 recognises and 4 clears the buffer.
    auto send = [&pipeline](int method, const google::protobuf::Message& request) {
        return native::HandleDynamicSlr(pipeline, method, request.SerializeAsString());
    };
    auto recognise = [&] {
        return recognition::Parse<DynamicSLRRecognitionResponse>(send(3, DynamicSLREmpty()));
    };
    ASSERT_TRUE(recognition::Parse<DynamicSLREmpty>(send(6, DynamicSLROpenRequest())).success());
    AddDynamicSLRRequest add;
    add.set_target_graph("Quor/Pipelines/DynamicSLR");
    add.set_texture_ptr(texture);
    add.set_texture_width(64);
    add.set_texture_height(36);
    (void)send(0, add);
    (void)send(1, DynamicSLRStartRequest());
    DynamicSLRSetVocabRequest vocabulary;
    for (const char* label : {"zanth:cat", "zanth:dog", "zanth:fish"}) vocabulary.add_vocab(label);
    (void)send(5, vocabulary);

    keys[KeypadOne + 2] = 1;  // "3" held while a frame renders
    native::PreviewRenderer::OnRenderEvent(1);
    // The key is released before the recognition, so the answer must come from the choice stored
    // during the render event.
    keys.fill(0);
    const auto chosen = recognise();
    // Stops here on an empty answer, as classifications(0) below needs an entry.
    ASSERT_GE(chosen.classifications_size(), 1);
    EXPECT_EQ(chosen.classifications(0).label(), "zanth:fish");
    EXPECT_EQ(recognise().classifications(0).label(), "zanth:fish")
        << "kept until the buffer clears";

    (void)send(4, DynamicSLREmpty());  // the buffer clear after a recognition forgets it
    // -1 stands for no choice.
    EXPECT_EQ(pipeline.chosenSign, -1);
    keys[TopRowOne] = 1;
    native::PreviewRenderer::OnRenderEvent(1);
    keys.fill(0);
    (void)send(5, vocabulary);  // the same list again keeps the choice
    EXPECT_EQ(recognise().classifications(0).label(), "zanth:cat");
    // "zanth:cat" is in this list too, but at index 1. Keeping the stored index 0 would turn the
    // choice into "zanth:owl".
    DynamicSLRSetVocabRequest other;
    other.add_vocab("zanth:owl");
    other.add_vocab("zanth:cat");
    (void)send(5, other);  // a new list: the number named a sign of the old one
    EXPECT_EQ(pipeline.chosenSign, -1);

    // The registry was given the address of a local, so it must be taken out before the pipeline
    // goes out of scope.
    native::PipelineRegistry::Remove(&pipeline);
    glDeleteTextures(1, &texture);
}

TEST(SyntheticSigner, WithoutAChoiceOrAScriptTheSignVariesWithTheFrames) {
    native::Pipeline pipeline(native::ServiceKind::DynamicSlr);
    pipeline.vocabulary = {"zanth:cat", "zanth:dog", "zanth:fish"};
    std::vector<int> seen(3);
    // The loop counts with the pipeline's own frameIndex, as PerformedSign varies with it. An even
    // spread of 60 frames would be 20 for each of the three signs; more than 5 leaves room for an
    // uneven one.
    for (pipeline.frameIndex = 1; pipeline.frameIndex <= 60; ++pipeline.frameIndex) {
        ++seen[pipeline.PerformedSign()];
    }
    for (int count : seen) EXPECT_GT(count, 5);
    pipeline.chosenSign = 1;
    // A choice overrides the variation by frame.
    EXPECT_EQ(pipeline.PerformedSign(), 1u);
    // The choice still says 1 while the list is empty. The result is then 0 instead of the stale
    // index, and a caller must not look up a label with it.
    pipeline.vocabulary.clear();
    EXPECT_EQ(pipeline.PerformedSign(), 0u);
}

}  // namespace
