// The options messages have explicit presence and declared defaults: only assigned fields travel,
// and an absent field reads as its default on both sides of the native interface.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/recognition/proto/MessageConventions.h"
#include "app/recognition/proto/ZodoVi/CC/Pipeline/pipeline_base_options.pb.h"
#include "dynamic_slr_interface.pb.h"
#include "tests/app/recognition/proto/HexBytes.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using recognition::Parse;
using recognition::Serialize;
using recognition::testing::Bytes;
using recognition::testing::Hex;
using ZodoVi::Pipeline::OverlayOptions;
using ZodoVi::Pipeline::PipelineBaseOptions;
using ZodoVi::Pipeline::SignRecognitionOptions;

// What a field reads as, through the message's accessors.
std::string ReadAsText(const Message& message, const FieldDescriptor* field) {
    const auto* r = message.GetReflection();
    if (field->is_repeated()) {
        return "[" + std::to_string(r->FieldSize(message, field)) + " elements]";
    }
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_BOOL:
            return r->GetBool(message, field) ? "true" : "false";
        case FieldDescriptor::CPPTYPE_INT32:
            return std::to_string(r->GetInt32(message, field));
        case FieldDescriptor::CPPTYPE_FLOAT: {
            char text[32];
            std::snprintf(text, sizeof text, "%g", r->GetFloat(message, field));
            return text;
        }
        case FieldDescriptor::CPPTYPE_ENUM:
            return r->GetEnum(message, field)->name();
        case FieldDescriptor::CPPTYPE_STRING:
            return "\"" + r->GetString(message, field) + "\"";
        case FieldDescriptor::CPPTYPE_MESSAGE:
            return r->HasField(message, field) ? "present" : "absent";
        default:
            return "?";
    }
}

struct DefaultRow {
    const Descriptor* message;
    std::string field;
    bool declared;  // the schema writes a default for it
    std::string reads;
};

TEST(PipelineBaseOptions, FreshMessagesReadTheirDeclaredDefaults) {
    const Descriptor* p = PipelineBaseOptions::descriptor();
    const Descriptor* o = OverlayOptions::descriptor();
    const Descriptor* s = SignRecognitionOptions::descriptor();
    const std::vector<DefaultRow> rows = {
        {p, "delegate", true, "DELEGATE_GPU"},
        {p, "enable_profiling", true, "false"},
        {p, "enable_hdf5", true, "false"},
        {p, "enable_recording", true, "false"},
        {p, "recording_output_dir", false, "\"\""},
        {p, "recording_width", true, "0"},
        {p, "recording_height", true, "0"},
        {p, "recording_fps", true, "0"},
        {p, "enable_throttle", true, "true"},
        {p, "enable_overlay", true, "true"},
        {p, "enable_landmark_smoothing", true, "true"},
        {p, "landmarker", false, "LANDMARKER_TASKS"},
        {p, "gpu_backend", true, "GPU_BACKEND_AUTO"},
        {p, "camera_mock_frames_dir", false, "\"\""},
        {p, "enable_gl_context_split", true, "true"},
        {p, "use_lite_hand_model", true, "false"},
        {p, "enable_gl_occupancy_probe", true, "false"},
        {p, "synthetic_gpu_load_passes", true, "0"},
        {p, "xnnpack_branches", false, "[0 elements]"},
        {p, "xnnpack_threads", true, "0"},
        {p, "enable_calibration", true, "false"},
        {p, "camera_mock_fps", true, "0"},
        {p, "sign_recognition", false, "absent"},
        {p, "overlay", false, "absent"},
        {o, "draw_pose", true, "true"},
        {o, "draw_hands", true, "true"},
        {o, "draw_face", true, "false"},
        {s, "language", true, "LANGUAGE_ASL"},
        {s, "modality", true, "MODALITY_ISOLATED"},
        {s, "gallery", false, "\"\""},
        {s, "score_temperature", true, "0.05"},
        {s, "csls_neighbours", true, "10"},
        {s, "normalise_by_shot_count", true, "true"},
        {s, "top_k", true, "5"},
    };
    const PipelineBaseOptions options;
    const OverlayOptions overlay;
    const SignRecognitionOptions recognition;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message->name() + "." + row.field);
        const FieldDescriptor* field = row.message->FindFieldByName(row.field);
        ASSERT_NE(field, nullptr);
        const Message& fresh = row.message == p   ? static_cast<const Message&>(options)
                               : row.message == o ? static_cast<const Message&>(overlay)
                                                  : static_cast<const Message&>(recognition);
        EXPECT_EQ(field->has_default_value(), row.declared);
        EXPECT_EQ(ReadAsText(fresh, field), row.reads);
        if (!field->is_repeated()) {
            EXPECT_FALSE(fresh.GetReflection()->HasField(fresh, field));
        }
    }
    EXPECT_EQ(Serialize(options), "");
    EXPECT_EQ(Serialize(overlay), "");
    EXPECT_EQ(Serialize(recognition), "");
}

struct AssignmentRow {
    std::string what;
    std::function<void(PipelineBaseOptions&)> assign;
    std::string bytes;
};

TEST(PipelineBaseOptions, AssignedFieldsTravelEvenWhenEqualToTheirDefaults) {
    const std::vector<AssignmentRow> rows = {
        {"nothing", [](PipelineBaseOptions&) {}, ""},
        {"enable_profiling false", [](PipelineBaseOptions& o) { o.set_enable_profiling(false); },
         "10 00"},
        {"delegate at its default",
         [](PipelineBaseOptions& o) { o.set_delegate(PipelineBaseOptions::DELEGATE_GPU); },
         "08 02"},
        {"enable_overlay false then cleared",
         [](PipelineBaseOptions& o) {
             o.set_enable_overlay(false);
             o.clear_enable_overlay();
         },
         ""},
        {"recording (21) and throttle (4) go by number",
         [](PipelineBaseOptions& o) {
             o.set_enable_recording(true);
             o.set_enable_throttle(true);
         },
         "20 01 A8 01 01"},
        {"an empty text is present",
         [](PipelineBaseOptions& o) { o.set_camera_mock_frames_dir(""); }, "5A 00"},
        {"an overlay with nothing assigned", [](PipelineBaseOptions& o) { o.mutable_overlay(); },
         "A2 01 00"},
        {"modality at its default",
         [](PipelineBaseOptions& o) {
             o.mutable_sign_recognition()->set_modality(SignRecognitionOptions::MODALITY_ISOLATED);
         },
         "32 02 10 01"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        PipelineBaseOptions options;
        row.assign(options);
        EXPECT_EQ(Hex(Serialize(options)), row.bytes);
        const auto parsed = Parse<PipelineBaseOptions>(Bytes(row.bytes));
        EXPECT_EQ(Hex(Serialize(parsed)), row.bytes) << "presence survives the wire";
    }
}

TEST(PipelineBaseOptions, PresenceIsIndependentOfTheValue) {
    PipelineBaseOptions options;
    options.set_enable_overlay(false);
    EXPECT_TRUE(options.has_enable_overlay());
    EXPECT_FALSE(options.enable_overlay());
    options.clear_enable_overlay();
    EXPECT_FALSE(options.has_enable_overlay());
    EXPECT_TRUE(options.enable_overlay()) << "a cleared field reads its default again";

    options.set_enable_profiling(false);
    EXPECT_EQ(options.delegate(), PipelineBaseOptions::DELEGATE_GPU);
    EXPECT_FALSE(options.has_delegate());

    options.mutable_sign_recognition()->set_top_k(3);
    const PipelineBaseOptions copy(options);
    EXPECT_TRUE(copy.has_enable_profiling()) << "copies keep the presence flags";
    EXPECT_TRUE(copy.sign_recognition().has_top_k());
    EXPECT_FALSE(copy.sign_recognition().has_language());
    options.mutable_sign_recognition()->set_top_k(9);
    EXPECT_EQ(copy.sign_recognition().top_k(), 3) << "copies do not share nested messages";
}

TEST(PipelineBaseOptions, EnumerationNumbersOutsideTheSchemaRoundTripByteForByte) {
    // The runtime keeps a number that a closed enumeration does not list among the fields outside
    // the schema (the field itself reads as absent, its default); it is written back in its own
    // field's place, not behind the known fields.
    const auto options = Parse<PipelineBaseOptions>(Bytes("08 07 10 01"));
    EXPECT_FALSE(options.has_delegate());
    EXPECT_EQ(options.delegate(), PipelineBaseOptions::DELEGATE_GPU);

    struct Row {
        const char* what;
        std::function<std::string(const std::string&)> roundTrip;
        std::string in, out;
    };
    auto through = [](auto message) {
        return [message](const std::string& hex) mutable {
            message = Parse<decltype(message)>(Bytes(hex));
            return Hex(Serialize(message));
        };
    };
    const std::vector<Row> rows = {
        {"delegate 7 before a known field", through(PipelineBaseOptions{}), "08 07 10 01",
         "08 07 10 01"},
        {"between known fields", through(PipelineBaseOptions{}), "10 01 40 05 50 02",
         "10 01 40 05 50 02"},
        {"nested options", through(SignRecognitionOptions{}), "08 09 10 01 38 03",
         "08 09 10 01 38 03"},
        {"inside the open request, inside the options",
         through(Quor::Bindings::DynamicSLR::DynamicSLROpenRequest{}),
         "0A 0A 08 07 32 04 08 09 10 02 28 00", "0A 0A 08 07 28 00 32 04 08 09 10 02"},
        {"with a field the schema lacks, which stays behind", through(PipelineBaseOptions{}),
         "08 07 F8 06 01 10 01", "08 07 10 01 F8 06 01"},
        {"out of order in, ascending out", through(PipelineBaseOptions{}), "10 01 08 07",
         "08 07 10 01"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.roundTrip(row.in), row.out);
    }
}

}  // namespace
