// The bytes of the service messages, exactly as the native library reads and writes them.

#include <google/protobuf/dynamic_message.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/recognition/proto/MessageConventions.h"
#include "app/recognition/proto/MessageEquality.h"
#include "tests/app/recognition/proto/HexBytes.h"
#include "tests/app/recognition/proto/SchemaFiles.h"

namespace {

using google::protobuf::Message;
using google::protobuf::MessageFactory;
using recognition::Equals;
using recognition::InvalidMessageError;
using recognition::MergeFromBytes;
using recognition::Parse;
using recognition::Serialize;
using recognition::testing::AllMessages;
using recognition::testing::Bytes;
using recognition::testing::Hex;

namespace dslr = Quor::Bindings::DynamicSLR;
namespace pipeline = ZodoVi::Pipeline;
using Quor::Bindings::Autoconfigure::ConfigureRequest;
using Quor::Bindings::Autoconfigure::DeviceCalibration;
using Quor::Bindings::Camera::CameraOpenRequest;
using Quor::Bindings::Extraction::ExtractRequest;
using Quor::Bindings::Preview::AddPreviewRequest;
using Quor::Bindings::Preview::PreviewOpenRequest;

// Creates a message whose type is known only at run time. The prototype stays with the factory;
// New returns a separate heap object that the unique_ptr takes over. The factory covers types
// compiled into the program, which holds for descriptors from AllMessages.
std::unique_ptr<Message> NewMessage(const google::protobuf::Descriptor* descriptor) {
    return std::unique_ptr<Message>(
        MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
}

// Runs over both syntaxes: a fresh proto2 message has no field set, and a fresh proto3 message
// holds only defaults, so neither writes anything.
TEST(WireFormat, FreshMessagesAreZeroBytesAndZeroBytesParseToFreshMessages) {
    for (const auto* descriptor : AllMessages()) {
        SCOPED_TRACE(descriptor->full_name());
        const auto fresh = NewMessage(descriptor);
        EXPECT_EQ(Serialize(*fresh), "");
        auto parsed = NewMessage(descriptor);
        MergeFromBytes(*parsed, "");
        EXPECT_TRUE(Equals(*parsed, *fresh));
    }
}

// A message and its expected bytes. The builder is a function, so a message is made when its row
// runs and a failure appears under that row's trace.
struct WireRow {
    std::string what;
    std::function<std::unique_ptr<Message>()> build;
    std::string bytes;
};

// Turns a function that fills a T into one that returns a filled message as its base type. T has
// to be named at the call, because it can't be deduced from a generic lambda.
template <class T>
std::function<std::unique_ptr<Message>()> Build(std::function<void(T&)> fill) {
    // Captured by copy, since the returned function outlives this call and a reference to the
    // parameter would dangle.
    return [fill] {
        auto message = std::make_unique<T>();
        fill(*message);
        return message;
    };
}

// A record starts with its field number times 8 plus its wire type: 0 for a varint, 2 for a length
// and bytes, 5 for four bytes. So field 1 as text starts with 0A and field 2 as a float with 15.
TEST(WireFormat, MessagesSerialiseToExactBytes) {
    const std::vector<WireRow> rows = {
        {"the recognition engine's AddDynamicSLR", Build<dslr::AddDynamicSLRRequest>([](auto& m) {
             m.set_target_graph("Quor/Pipelines/DynamicSLR");
             // Varints carry seven bits per byte, lowest first. 0x1234 has low bits 0x34, written
             // as B4 with the continuation bit, and 0x24 is left over.
             m.set_texture_ptr(0x1234);
             // Assigning zero to a plain proto3 field leaves no trace, so the expected bytes go
             // from field 2 to field 4.
             m.set_view_ptr(0);
             m.set_texture_width(1280);
             // 720 is 5 * 128 + 80, which gives D0 05 after the tag 28.
             m.set_texture_height(720);
         }),
         "0A 19 " + Hex("Quor/Pipelines/DynamicSLR") + " 10 B4 24 20 80 0A 28 D0 05"},
        {"a texture handle with its top bit set stays unsigned",
         Build<dslr::AddDynamicSLRRequest>(
             [](auto& m) { m.set_texture_ptr(0x8000000000000001ull); }),
         "10 81 80 80 80 80 80 80 80 80 01"},
        {"a vocabulary keeps duplicates and order",
         Build<dslr::DynamicSLRSetVocabRequest>([](auto& m) {
             m.add_vocab("a");
             m.add_vocab("b");
             m.add_vocab("a");
         }),
         "0A 01 61 0A 01 62 0A 01 61"},
        {"vocabulary indices are packed", Build<dslr::DynamicSLRSetVocabRequest>([](auto& m) {
             m.add_vocab_indices(5);
             // 300 is 2 * 128 + 44, so it takes the two bytes AC 02. With the 5 before it, the
             // packed record is three bytes long.
             m.add_vocab_indices(300);
         }),
         "12 03 05 AC 02"},
        {"a successful recognition of nothing",
         Build<dslr::DynamicSLRRecognitionResponse>([](auto& m) { m.set_success(true); }), "08 01"},
        {"classifications are one record each, in order",
         Build<dslr::DynamicSLRRecognitionResponse>([](auto& m) {
             auto* first = m.add_classifications();
             first->set_label("x");
             // 0.5 is 0x3F000000 and is sent lowest byte first. Label and score take 3 and 5
             // bytes, which makes the first record's length 08.
             first->set_score(0.5f);
             m.add_classifications()->set_label("y");
         }),
         "1A 08 0A 01 78 15 00 00 00 3F 1A 03 0A 01 79"},
        {"an empty recording path",
         Build<dslr::DynamicSLRStartRequest>([](auto& m) { m.set_output_hdf5_file(""); }), ""},
        {"a float of negative zero is not written",
         Build<dslr::DynamicSLRClassification>([](auto& m) { m.set_score(-0.0f); }), ""},
        {"a present but empty options message",
         Build<dslr::DynamicSLROpenRequest>([](auto& m) { m.mutable_options(); }), "0A 00"},
        {"the preview sample's open request",
         Build<PreviewOpenRequest>([](auto& m) { m.mutable_options(); }), "0A 00"},
        {"the preview sample's AddPreview", Build<AddPreviewRequest>([](auto& m) {
             m.set_target_graph("Quor/Pipelines/Preview");
             m.set_texture_ptr(7);
             m.set_view_ptr(0);
         }),
         "0A 16 " + Hex("Quor/Pipelines/Preview") + " 10 07"},
        {"a camera open request with empty options",
         Build<CameraOpenRequest>([](auto& m) { m.mutable_options(); }), "0A 00"},
        {"an autoconfigure goal", Build<pipeline::AutoConfigureRequest>([](auto& m) {
             m.set_target_fps(30);
             m.set_gpu_budget(0.5f);
             m.set_cpu_budget(0.5f);
         }),
         "08 1E 15 00 00 00 3F 1D 00 00 00 3F"},
        {"allowed concessions are one packed record",
         Build<pipeline::AutoConfigureRequest>([](auto& m) {
             m.add_allowed_concessions(pipeline::AutoConfigureRequest::ALLOW_LITE_HAND_MODEL);
             m.add_allowed_concessions(pipeline::AutoConfigureRequest::ALLOW_CPU_INFERENCE);
         }),
         "22 02 01 03"},
        {"a configure request without a stored calibration has no field 3",
         Build<ConfigureRequest>([](auto& m) {
             // Touching a submessage makes it present even with nothing in it, which gives 0A 00.
             m.mutable_request();
             // The options are proto2, so an assigned false is still written as 10 00, unlike a
             // false in a proto3 message.
             m.mutable_base_options()->set_enable_profiling(false);
         }),
         "0A 00 12 02 10 00"},
        {"a calibration of format 0 has no field 3", Build<DeviceCalibration>([](auto& m) {
             m.set_format_version(0);
             m.set_pending_verification(true);
         }),
         "30 01"},
        {"a measurement time is a plain varint",
         Build<pipeline::DeviceUnits>([](auto& m) { m.set_measured_at_unix_s(-1); }),
         "A0 01 FF FF FF FF FF FF FF FF FF 01"},
        {"an extraction of one file", Build<ExtractRequest>([](auto& m) {
             m.set_input_video_file("a.mp4");
             m.set_output_hdf5_file("");
         }),
         "0A 05 61 2E 6D 70 34"},
        {"an annotation is one entry after fields 1 and 2", Build<ExtractRequest>([](auto& m) {
             m.set_input_video_file("a");
             m.set_output_hdf5_file("b");
             (*m.mutable_annotations())["lang"] = "asl";
         }),
         "0A 01 61 12 01 62 1A 0B 0A 04 6C 61 6E 67 12 03 61 73 6C"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto message = row.build();
        EXPECT_EQ(Hex(Serialize(*message)), row.bytes);
    }
}

TEST(WireFormat, LargeUnsignedHandlesRoundTrip) {
    dslr::AddDynamicSLRRequest request;
    // The largest value needs the full ten varint bytes, so a step that narrowed or sign-converted
    // the handle would change it.
    request.set_texture_ptr(std::numeric_limits<std::uint64_t>::max());
    const auto parsed = Parse<dslr::AddDynamicSLRRequest>(Serialize(request));
    EXPECT_EQ(parsed.texture_ptr(), std::numeric_limits<std::uint64_t>::max());
}

TEST(WireFormat, RepeatedNumbersParseFromPackedAndUnpackedRecords) {
    const auto packed = Parse<pipeline::AutoConfigureRequest>(Bytes("22 02 01 03"));
    // Tag 20 is field 4 as a single varint, while 22 is the same field as a packed block; a parser
    // has to accept both, whichever the schema declares.
    const auto unpacked = Parse<pipeline::AutoConfigureRequest>(Bytes("20 01 20 03"));
    EXPECT_TRUE(Equals(packed, unpacked));
    ASSERT_EQ(unpacked.allowed_concessions_size(), 2);
    EXPECT_EQ(unpacked.allowed_concessions(1), pipeline::AutoConfigureRequest::ALLOW_CPU_INFERENCE);

    // Mixes the forms: 5 alone, 6 in a packed block, 7 alone. The elements are appended in arrival
    // order.
    const auto indices = Parse<dslr::DynamicSLRSetVocabRequest>(Bytes("10 05 12 01 06 10 07"));
    EXPECT_EQ(std::vector<int>(indices.vocab_indices().begin(), indices.vocab_indices().end()),
              (std::vector<int>{5, 6, 7}));
}

TEST(WireFormat, UnlistedEnumerationNumbersStayNumbers) {
    // The enumeration ends at 3. Being proto3 it is open, so the 9 stays in the list at its place
    // instead of moving to the unknown fields.
    const auto request = Parse<pipeline::AutoConfigureRequest>(Bytes("22 02 09 01"));
    ASSERT_EQ(request.allowed_concessions_size(), 2);
    EXPECT_EQ(request.allowed_concessions(0), 9);
    EXPECT_EQ(Hex(Serialize(request)), "22 02 09 01");
}

TEST(WireFormat, FieldsOutsideTheSchemaSurviveAfterTheKnownFields) {
    struct Row {
        std::string what;
        std::function<std::string(std::string_view)> roundTrip;
        std::string in, out;
    };
    // Holds its own message and merges into it, so the function is good for one call: a second
    // would add to what the first left behind. The rows below are each run once.
    auto through = [](auto message) {
        return [message](std::string_view bytes) mutable {
            MergeFromBytes(message, bytes);
            return Hex(Serialize(message));
        };
    };
    // Tag B8 06 is 824, field 103 as a varint, and F8 06 is field 111; neither is in these
    // schemas. Known fields are written first by number, then the unknown ones as they arrived. In
    // the nested row the unknown field stays within its own submessage, so the length remains 05.
    const std::vector<Row> rows = {
        {"a reply with a later field", through(dslr::DynamicSLRPresence{}), "08 01 18 01 B8 06 2A",
         "08 01 18 01 B8 06 2A"},
        {"unknown fields move behind known ones", through(dslr::DynamicSLRPresence{}),
         "B8 06 2A 12 02 6F 6B 08 01", "08 01 12 02 6F 6B B8 06 2A"},
        {"every wire type, in arrival order", through(dslr::Empty{}),
         "C5 3E 01 02 03 04 B9 06 01 02 03 04 05 06 07 08 BA 06 01 41 C0 06 05",
         "C5 3E 01 02 03 04 B9 06 01 02 03 04 05 06 07 08 BA 06 01 41 C0 06 05"},
        {"inside the options", through(pipeline::PipelineBaseOptions{}), "F8 06 01 10 01",
         "10 01 F8 06 01"},
        {"inside nested options", through(dslr::DynamicSLROpenRequest{}), "0A 05 F8 06 01 10 01",
         "0A 05 10 01 F8 06 01"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.roundTrip(Bytes(row.in)), row.out);
    }
}

TEST(WireFormat, ALaterMapEntryWithTheSameKeyWins) {
    const std::string first = "1A 0B 0A 04 6C 61 6E 67 12 03 61 73 6C";   // lang = asl
    const std::string second = "1A 0B 0A 04 6C 61 6E 67 12 03 64 67 73";  // lang = dgs
    // Joining two serialised requests gives one valid message with two annotation records.
    const auto request = Parse<ExtractRequest>(Bytes(first + second));
    ASSERT_EQ(request.annotations().size(), 1u);
    EXPECT_EQ(request.annotations().at("lang"), "dgs");
}

TEST(WireFormat, ANestedMessageSentTwiceIsMerged) {
    // options { enable_hdf5 true } then options { enable_profiling true }
    const auto request = Parse<dslr::DynamicSLROpenRequest>(Bytes("0A 02 18 01 0A 02 10 01"));
    // The first record's field survives the second, which shows merging and not replacement.
    EXPECT_TRUE(request.options().enable_hdf5());
    EXPECT_TRUE(request.options().enable_profiling());
}

TEST(WireFormat, MalformedBytesRaiseInvalidMessage) {
    struct Row {
        std::string what;
        std::function<void()> parse;
    };
    // The pointer argument serves to deduce T and is never dereferenced, so null will do. Parsing
    // waits until the returned function runs, inside EXPECT_THROW.
    auto as = []<class T>(std::string hex, T*) { return [hex] { (void)Parse<T>(Bytes(hex)); }; };
    auto* reply = static_cast<dslr::DynamicSLRRecognitionResponse*>(nullptr);
    auto* options = static_cast<pipeline::PipelineBaseOptions*>(nullptr);
    // The proto2 rows matter because protobuf's own C++ parser does not reject bad UTF-8 in proto2
    // strings. They reach a plain, a nested and a repeated field: tags 5A, 32 then 1A, and 82 01
    // stand for fields 11, 6 then 3, and 16.
    const std::vector<Row> rows = {
        {"a truncated varint", as("08 80", reply)},
        {"a length past the end", as("12 05 61", reply)},
        {"a truncated float", as("25 00 00", reply)},
        {"field number 0", as("00 01", reply)},
        {"an unknown wire type", as("0F 01", reply)},
        {"an end of group at top level", as("0C", reply)},
        {"a nested message cut short", as("1A 05 0A 01 78", reply)},
        {"proto3 text that is not UTF-8", as("12 01 FF", reply)},
        {"proto2 text that is not UTF-8", as("5A 02 C0 80", options)},
        {"nested proto2 text that is not UTF-8", as("32 03 1A 01 FF", options)},
        {"repeated proto2 text that is a lone surrogate", as("82 01 03 ED A0 80", options)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_THROW(row.parse(), InvalidMessageError);
    }
    // The counterpart to the rejected text, so that a check which refuses too much fails as well.
    EXPECT_NO_THROW((void)Parse<pipeline::PipelineBaseOptions>(Bytes("5A 04 F0 9F 98 80")))
        << "four-byte UTF-8 is text";
}

TEST(WireFormat, NegativeZeroIsDroppedOnlyFromTheWire) {
    dslr::DynamicSLRRecognitionResponse response;
    response.set_success(true);
    response.add_classifications()->set_score(-0.0f);
    response.set_best_cosine(-0.0f);
    // The element is still sent as 1A 00 although its score is dropped, so the number of
    // classifications survives.
    EXPECT_EQ(Hex(Serialize(response)), "08 01 1A 00");
    // Negative zero compares equal to zero, so the sign bit has to be read to see that serialising
    // did not change the message.
    EXPECT_TRUE(std::signbit(response.best_cosine())) << "the message itself is left as it was";
    EXPECT_TRUE(std::signbit(response.classifications(0).score()));

    pipeline::SignRecognitionOptions options;
    // Proto2 tracks assignment, so the value is written whatever it is; the last byte, 80, carries
    // the sign.
    options.set_score_temperature(-0.0f);
    EXPECT_EQ(Hex(Serialize(options)), "25 00 00 00 80")
        << "an assigned proto2 value always travels";
}

}  // namespace
