// The requests the recognition engine builds and how it picks the best classification.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/recognition/engine/SlrEngineMessages.h"
#include "app/recognition/proto/MessageConventions.h"

namespace {

using namespace Quor::Bindings::DynamicSLR;
using recognition::SlrEngineMessages;
using ZodoVi::Pipeline::SignRecognitionOptions;

// The fields have explicit presence, so a getter alone cannot tell an assigned default from an
// unset field. Each chosen value is therefore checked with its has_ function too, and fields
// nobody chose, such as draw_hands, must stay unset.
TEST(SlrEngineMessages, OpenRequestAssignsEveryChosenFieldEvenAtItsDefault) {
    // Defaults of the schema on purpose: draw_pose true, top_k 5, overlay on.
    const auto request = SlrEngineMessages::OpenRequest({false, true, true, "zanth", 5});
    const auto& options = request.options();
    EXPECT_TRUE(options.has_enable_hdf5());
    EXPECT_FALSE(options.enable_hdf5());
    EXPECT_TRUE(options.has_enable_overlay());
    EXPECT_TRUE(options.has_overlay());
    EXPECT_TRUE(options.overlay().has_draw_pose());
    EXPECT_TRUE(options.overlay().draw_pose());
    EXPECT_FALSE(options.overlay().has_draw_hands());
    const auto& recognition = options.sign_recognition();
    EXPECT_TRUE(recognition.has_modality());
    EXPECT_EQ(recognition.modality(), SignRecognitionOptions::MODALITY_ISOLATED);
    EXPECT_TRUE(recognition.has_language());
    EXPECT_EQ(recognition.language(), SignRecognitionOptions::LANGUAGE_ASL);
    EXPECT_EQ(recognition.gallery(), "zanth");
    EXPECT_TRUE(recognition.has_top_k());
    EXPECT_FALSE(recognition.has_score_temperature());
    // Nothing else travels: these six options and their two groups only.
    ZodoVi::Pipeline::PipelineBaseOptions only;
    // Rebuilds the expected options by hand and compares bytes, so a further field set outside the
    // recognition group would show up as extra output. That group is copied from the request, and
    // its own fields are covered by the checks above.
    only.set_enable_hdf5(false);
    only.set_enable_overlay(true);
    only.mutable_overlay()->set_draw_pose(true);
    only.mutable_sign_recognition()->CopyFrom(recognition);
    EXPECT_EQ(recognition::Serialize(options), recognition::Serialize(only));
}

TEST(SlrEngineMessages, OpenRequestRefusesAMissingGallery) {
    // The exception comes from building the request, before anything could be sent. The engine
    // reports the same error as a failed start.
    EXPECT_THROW((void)SlrEngineMessages::OpenRequest({false, true, false, std::nullopt, 5}),
                 recognition::ArgumentError);
}

TEST(SlrEngineMessages, AddRequestNamesTheGraphAndTheTexture) {
    // The value has its top bit set and needs all 64 bits: cut to 32 bits it would arrive as 7, so
    // the equality below shows that the handle travels whole.
    const auto request = SlrEngineMessages::AddRequest(0x8000000000000007ull, 1280, 720);
    EXPECT_EQ(request.target_graph(), "Quor/Pipelines/DynamicSLR");
    EXPECT_EQ(request.texture_ptr(), 0x8000000000000007ull);
    EXPECT_EQ(request.view_ptr(), 0u);
    EXPECT_EQ(request.texture_width(), 1280u);
    EXPECT_EQ(request.texture_height(), 720u);
}

TEST(SlrEngineMessages, StartRequestCarriesThePathOnlyWithCaptureOn) {
    struct Case {
        bool enableHdf5;
        const char* path;
        const char* expected;
    };
    // Covers the four combinations of switch and path. With capture off, "/data/capture.h5" is
    // dropped and the field stays empty, just as if no path had been given.
    for (const Case& c : {Case{true, "/data/capture.h5", "/data/capture.h5"}, Case{true, "", ""},
                          Case{false, "/data/capture.h5", ""}, Case{false, "", ""}}) {
        const auto request = SlrEngineMessages::StartRequest(c.enableHdf5, c.path);
        EXPECT_EQ(request.output_hdf5_file(), c.expected) << c.enableHdf5 << " " << c.path;
        if (std::string(c.expected).empty()) {
            // An empty path must leave the request at zero bytes, not write a field with an empty
            // value. The engine's tests rely on this to recognise a start without capture.
            EXPECT_TRUE(recognition::Serialize(request).empty());
        }
    }
}

TEST(SlrEngineMessages, VocabularyKeepsOrderAndDuplicates) {
    const auto request =
        SlrEngineMessages::VocabularyRequest({"zanth:owl", "zanth:dad", "zanth:owl"});
    // Three words go in and three come out, so the repeated owl is kept in its place. The size is
    // asserted first because the indexed reads below need it.
    ASSERT_EQ(request.vocab_size(), 3);
    EXPECT_EQ(request.vocab(0), "zanth:owl");
    EXPECT_EQ(request.vocab(1), "zanth:dad");
    EXPECT_EQ(request.vocab(2), "zanth:owl");
    // Words travel by name; the parallel list of indices stays empty.
    EXPECT_EQ(request.vocab_indices_size(), 0);
}

TEST(SlrEngineMessages, BestIsTheHighestScoreAndTheEarliestAmongEquals) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::vector<std::pair<const char*, float>> candidates;
        const char* best;  // null: none
    };
    // Equal scores keep the earlier entry: with 0.4, 0.8, 0.8 the answer is b, not c. NaN loses to
    // any number, even -1, whether it comes first or later, which a plain greater-than test would
    // miss for a leading NaN. If nothing but NaN is offered, the first entry still wins.
    const Case cases[] = {
        {{}, nullptr},
        {{{"a", 0.2f}}, "a"},
        {{{"a", 0.2f}, {"b", 0.9f}, {"c", 0.5f}}, "b"},
        {{{"a", 0.4f}, {"b", 0.8f}, {"c", 0.8f}}, "b"},
        {{{"a", 0.8f}, {"b", 0.8f}}, "a"},
        {{{"a", nan}, {"b", -1.0f}}, "b"},
        {{{"a", 0.3f}, {"b", nan}, {"c", 0.1f}}, "a"},
        {{{"a", nan}, {"b", nan}}, "a"},
    };
    for (const Case& c : cases) {
        DynamicSLRRecognitionResponse reply;
        reply.set_success(true);
        for (const auto& [label, score] : c.candidates) {
            auto* classification = reply.add_classifications();
            classification->set_label(label);
            classification->set_score(score);
        }
        // The result is a pointer, null for a reply without classifications, so it is tested
        // before the label is read.
        const auto* best = SlrEngineMessages::Best(reply);
        if (c.best == nullptr) {
            EXPECT_EQ(best, nullptr);
        } else {
            ASSERT_NE(best, nullptr);
            EXPECT_EQ(best->label(), c.best);
        }
    }
}

}  // namespace
