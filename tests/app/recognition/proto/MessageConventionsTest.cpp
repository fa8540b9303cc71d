// The conventions every recognition message follows on top of its generated class: the reply
// pair of the services, merging, the missing-text guard, Base64 text and diagnostic text.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "app/recognition/proto/MessageConventions.h"
#include "app/recognition/proto/MessageEquality.h"
#include "tests/app/recognition/proto/HexBytes.h"
#include "tests/app/recognition/proto/SchemaFiles.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using recognition::ArgumentError;
using recognition::Equals;
using recognition::InvalidMessageError;
using recognition::Parse;
using recognition::ParseBase64;
using recognition::ReplyFromPayload;
using recognition::RequireText;
using recognition::Serialize;
using recognition::ToBase64;
using recognition::ToText;
using recognition::testing::Bytes;
using recognition::testing::Hex;
using recognition::testing::SchemaFiles;

namespace ac = Quor::Bindings::Autoconfigure;
namespace dslr = Quor::Bindings::DynamicSLR;
namespace pipeline = ZodoVi::Pipeline;

static_assert(recognition::ServiceReply<ac::ConfigureResponse>);
static_assert(recognition::ServiceReply<dslr::DynamicSLRPresence>);
static_assert(!recognition::ServiceReply<dslr::Empty>);
static_assert(!recognition::ServiceReply<pipeline::PipelineBaseOptions>);

void ExpectReplyPair(const Descriptor* reply) {
    SCOPED_TRACE(reply->full_name());
    const FieldDescriptor* success = reply->FindFieldByNumber(1);
    const FieldDescriptor* error = reply->FindFieldByNumber(2);
    ASSERT_NE(success, nullptr);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(success->name(), "success");
    EXPECT_EQ(success->type(), FieldDescriptor::TYPE_BOOL);
    EXPECT_EQ(error->name(), "error_message");
    EXPECT_EQ(error->type(), FieldDescriptor::TYPE_STRING);
    EXPECT_FALSE(success->is_repeated() || error->is_repeated());
}

TEST(MessageConventions, EveryServiceReplyCarriesSuccessAndErrorMessage) {
    std::set<std::string> replies;
    for (const auto* file : SchemaFiles()) {
        for (int s = 0; s < file->service_count(); ++s) {
            for (int m = 0; m < file->service(s)->method_count(); ++m) {
                const Descriptor* reply = file->service(s)->method(m)->output_type();
                ExpectReplyPair(reply);
                replies.insert(reply->name());
            }
        }
    }
    EXPECT_EQ(replies,
              (std::set<std::string>{"ConfigureResponse", "AutoconfigureEmpty", "CameraEmpty",
                                     "DynamicSLREmpty", "DynamicSLRRecognitionResponse",
                                     "DynamicSLRPresence", "ExtractionEmpty", "PreviewEmpty"}));
    ExpectReplyPair(pipeline::AutoConfigureResult::descriptor());
}

TEST(MessageConventions, NoPayloadIsADefaultFailureReply) {
    const auto none = ReplyFromPayload<ac::ConfigureResponse>("");
    EXPECT_FALSE(none.success());
    EXPECT_EQ(none.error_message(), "");
    EXPECT_FALSE(none.from_cache());
    EXPECT_FALSE(none.has_calibration());

    const auto failed = ReplyFromPayload<dslr::DynamicSLREmpty>(Bytes("12 04 6F 6F 70 73"));
    EXPECT_FALSE(failed.success());
    EXPECT_EQ(failed.error_message(), "oops");

    EXPECT_THROW((void)ReplyFromPayload<dslr::DynamicSLRRecognitionResponse>(Bytes("1A 09")),
                 InvalidMessageError);

    ac::AutoconfigureEmpty notReady;
    notReady.set_success(false);
    notReady.set_error_message("");
    EXPECT_EQ(Serialize(notReady), "") << "a not-ready answer is indistinguishable from no payload";
}

TEST(MessageConventions, AMissingTextRaisesAndLeavesTheFieldAsItWas) {
    pipeline::SignRecognitionOptions options;
    options.set_gallery("signs");
    const char* missing = nullptr;
    try {
        options.set_gallery(RequireText(missing));
        FAIL() << "no error raised";
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.Parameter(), "value");
    }
    EXPECT_EQ(options.gallery(), "signs");
    EXPECT_THROW(options.set_gallery(RequireText(std::optional<std::string>{})), ArgumentError);
    EXPECT_EQ(options.gallery(), "signs");

    options.set_gallery(RequireText(""));
    EXPECT_TRUE(options.has_gallery()) << "the empty text is a text, not a missing one";
    options.set_gallery(RequireText(std::optional<std::string>{"isolated"}));
    EXPECT_EQ(options.gallery(), "isolated");
}

TEST(MessageConventions, MergingFollowsPresence) {
    dslr::DynamicSLRRecognitionResponse target;
    target.set_error_message("kept");
    target.add_classifications()->set_label("a");
    dslr::DynamicSLRRecognitionResponse source;
    source.set_success(true);
    source.add_classifications()->set_label("b");
    recognition::MergeFromBytes(source, Bytes("B8 06 01"));
    target.MergeFrom(source);
    EXPECT_TRUE(target.success());
    EXPECT_EQ(target.error_message(), "kept") << "an empty text never clears the target";
    ASSERT_EQ(target.classifications_size(), 2);
    EXPECT_EQ(target.classifications(1).label(), "b");
    EXPECT_EQ(Hex(Serialize(target)),
              "08 01 12 04 6B 65 70 74 1A 03 0A 01 61 1A 03 0A 01 62 B8 06 01");

    pipeline::PipelineBaseOptions options;
    options.set_enable_hdf5(true);
    pipeline::PipelineBaseOptions assigned;
    assigned.set_enable_hdf5(false);
    assigned.mutable_overlay()->set_draw_face(true);
    options.MergeFrom(assigned);
    EXPECT_FALSE(options.enable_hdf5()) << "a present value is copied even when it is a default";
    EXPECT_TRUE(options.overlay().draw_face());
    EXPECT_FALSE(options.overlay().has_draw_pose());

    Quor::Bindings::Extraction::ExtractRequest annotated;
    (*annotated.mutable_annotations())["lang"] = "asl";
    (*annotated.mutable_annotations())["kind"] = "clip";
    Quor::Bindings::Extraction::ExtractRequest update;
    (*update.mutable_annotations())["lang"] = "dgs";
    annotated.MergeFrom(update);
    EXPECT_EQ(annotated.annotations().at("lang"), "dgs");
    EXPECT_EQ(annotated.annotations().at("kind"), "clip");
}

ac::DeviceCalibration SampleCalibration() {
    ac::DeviceCalibration calibration;
    calibration.set_format_version(2);
    calibration.mutable_units()->set_gpu_renderer("Mali-G78");
    calibration.mutable_units()->set_measured_at_unix_s(1700000000);
    auto* rate = calibration.mutable_units()->add_xnnpack_rates();
    rate->set_model("hand");
    rate->set_threads(4);
    rate->set_ms(3.25f);
    calibration.mutable_costs()->add_branches()->set_name("pose");
    calibration.mutable_solved_for()->add_allowed_concessions(
        pipeline::AutoConfigureRequest::ALLOW_CPU_INFERENCE);
    calibration.mutable_solved_options()->set_delegate(pipeline::PipelineBaseOptions::DELEGATE_CPU);
    calibration.mutable_solved_options()->add_xnnpack_branches("hands");
    calibration.mutable_previous_options()->set_enable_throttle(true);
    calibration.set_predicted_frame_ms(28.5f);
    return calibration;
}

TEST(MessageConventions, ACalibrationSurvivesBase64Text) {
    ac::DeviceCalibration calibration = SampleCalibration();
    // Fields from a newer library, at the top and inside the nested options.
    recognition::MergeFromBytes(calibration, Bytes("F8 06 05"));
    recognition::MergeFromBytes(*calibration.mutable_solved_options(), Bytes("F8 06 01"));

    const std::string text = ToBase64(calibration);
    EXPECT_EQ(
        text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
        std::string::npos);
    const auto restored = ParseBase64<ac::DeviceCalibration>(text);
    EXPECT_TRUE(Equals(restored, calibration));
    EXPECT_EQ(Serialize(restored), Serialize(calibration));
    EXPECT_FALSE(restored.previous_options().has_delegate());
    EXPECT_TRUE(restored.previous_options().has_enable_throttle());
}

TEST(MessageConventions, UnreadableBase64TextRaisesInvalidMessage) {
    EXPECT_THROW((void)ParseBase64<ac::DeviceCalibration>("not base64!"), InvalidMessageError);
    EXPECT_THROW((void)ParseBase64<ac::DeviceCalibration>("CgU="), InvalidMessageError)
        << "valid Base64 of bytes that do not parse";
    EXPECT_TRUE(Equals(ParseBase64<ac::DeviceCalibration>(""), ac::DeviceCalibration{}));
}

TEST(MessageConventions, TextIsOneLineOfJson) {
    pipeline::DeviceUnits units;
    units.set_gpu_renderer("Mali");
    units.set_measured_at_unix_s(1700000000);
    units.set_measured(true);
    units.set_cpu_cores(0);
    EXPECT_EQ(ToText(units),
              R"({"gpuRenderer":"Mali","measuredAtUnixS":"1700000000","measured":true})");

    pipeline::PipelineBaseOptions options;
    options.set_enable_profiling(false);
    options.mutable_sign_recognition()->set_language(
        pipeline::SignRecognitionOptions::LANGUAGE_DGS);
    EXPECT_EQ(ToText(options),
              R"({"enableProfiling":false,"signRecognition":{"language":"LANGUAGE_DGS"}})");
    EXPECT_EQ(ToText(dslr::Empty{}), "{}");
}

}  // namespace
