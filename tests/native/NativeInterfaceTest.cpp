/*
 * Exercises the native library through its C interface: buffer ownership, context checks, error
 * replies and the HDF5 recording. Each test creates its own pipeline contexts, sends requests by
 * numeric method id and compares the library's counters with values read earlier in the same test.
 * Two kinds of failure are kept apart: a bad context or a null request address gets no reply,
 * while a bad message, method or state gets a reply that carries an error text. A context has to
 * be opened with method 6 before the recording tests can start a capture with method 1.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "dynamic_slr_interface.pb.h"
#include "preview_interface.pb.h"
#include "tests/native/Hdf5Probe.h"
#include "tests/native/NativeApi.h"

namespace {

using namespace Quor::Bindings::DynamicSLR;
using testing_native::NativeApi;

const std::string Slr = "DynamicSLRPipelineService";

std::string TempPath(const std::string& name) {
    // The process id keeps test processes that run at the same time from writing the same file.
    return (std::filesystem::temp_directory_path() /
            (name + "_" + std::to_string(::getpid()) + ".h5"))
        .string();
}

DynamicSLROpenRequest OpenWith(bool hdf5) {
    DynamicSLROpenRequest request;
    request.mutable_options()->set_enable_hdf5(hdf5);
    return request;
}

TEST(NativeInterface, EveryReplyIsAPayloadThatComesBackExactlyOnce) {
    const NativeApi& api = NativeApi::Get();
    void* context = api.CreatePipeline(Slr.c_str());
    ASSERT_NE(context, nullptr);
    // The raw entry points are used here because Call frees the reply itself, which would hide the
    // count of buffers still out.
    auto dispatch = api.Symbol<NativeApi::Dispatch>("Quor_Dispatch_DynamicSLRPipelineService");
    auto release = api.Symbol<NativeApi::Free>("Quor_FreePayload");

    // The counters are process-wide, so the expectations are differences from these values, not
    // absolute numbers.
    const int before = api.Outstanding();
    const int invalidBefore = api.InvalidFrees();
    std::uint8_t* response = nullptr;
    std::int32_t length = 0;
    const std::uint8_t none = 0;
    dispatch(context, 3, &none, 0, &response, &length);  // trigger before open: a failure reply
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(api.Outstanding(), before + 1);
    // The reply is parsed while the buffer is still held; after release its bytes must not be
    // read.
    const auto reply = recognition::Parse<DynamicSLRRecognitionResponse>(std::string_view(
        reinterpret_cast<const char*>(response), static_cast<std::size_t>(length)));
    EXPECT_FALSE(reply.success());
    EXPECT_EQ(reply.error_message(), "Pipeline is not open");

    release(response);
    EXPECT_EQ(api.Outstanding(), before);
    release(response);  // a second return is noticed, not obeyed
    EXPECT_EQ(api.InvalidFrees(), invalidBefore + 1);
    api.DestroyPipeline(Slr, context);
}

TEST(NativeInterface, CreateGivesNoContextForNamesOutsideTheFiveServices) {
    const NativeApi& api = NativeApi::Get();
    // The names must match exactly: another letter case or one trailing space is already a
    // different name.
    for (const char* name :
         {"", "Unknown", "dynamicslrpipelineservice", "DynamicSLRPipelineService "}) {
        EXPECT_EQ(api.CreatePipeline(name), nullptr) << '"' << name << '"';
    }
    EXPECT_EQ(api.CreatePipeline(nullptr), nullptr);
}

TEST(NativeInterface, ForeignOrDestroyedContextsGetNoAnswer) {
    const NativeApi& api = NativeApi::Get();
    void* preview = api.CreatePipeline("PreviewPipelineService");
    void* gone = api.CreatePipeline(Slr.c_str());
    // Read after both creates, so that destroying one context must give exactly live - 1.
    const int live = api.LivePipelines();
    const int invalid = api.InvalidDestroys();
    api.DestroyPipeline(Slr, gone);
    EXPECT_EQ(api.InvalidDestroys(), invalid);
    // Twice, a null context (as after a failed create) and another service's context: nothing
    // is destroyed, and each is counted.
    api.DestroyPipeline(Slr, gone);
    api.DestroyPipeline(Slr, nullptr);
    api.DestroyPipeline(Slr, preview);
    EXPECT_EQ(api.LivePipelines(), live - 1);
    EXPECT_EQ(api.InvalidDestroys(), invalid + 3);

    int dummy = 0;
    // Four contexts this service must refuse: another service's, one already destroyed, null, and
    // the address of an ordinary int.
    for (void* context : {preview, gone, static_cast<void*>(nullptr), static_cast<void*>(&dummy)}) {
        // Starts as true so that the check below proves that Call set it to false.
        bool answered = true;
        EXPECT_TRUE(api.Call(Slr, context, 6, "", &answered).empty());
        EXPECT_FALSE(answered);
    }
    api.DestroyPipeline("PreviewPipelineService", preview);
}

TEST(NativeInterface, ARequestWithoutAnAddressIsCountedAndGetsNoAnswer) {
    const NativeApi& api = NativeApi::Get();
    void* context = api.CreatePipeline(Slr.c_str());
    auto dispatch = api.Symbol<NativeApi::Dispatch>("Quor_Dispatch_DynamicSLRPipelineService");
    const int before = api.NullRequests();
    // Both lengths are refused, so it is the missing address that counts and not the size: 0 and 4
    // add two to the counter.
    for (std::int32_t length : {0, 4}) {
        std::uint8_t* response = nullptr;
        std::int32_t responseLength = 0;
        dispatch(context, 8, nullptr, length, &response, &responseLength);
        EXPECT_EQ(response, nullptr) << length;
    }
    EXPECT_EQ(api.NullRequests(), before + 2);
    bool answered = false;
    (void)api.Call(Slr, context, 8, "", &answered);  // zero bytes at a real address: fine
    EXPECT_TRUE(answered);
    EXPECT_EQ(api.NullRequests(), before + 2);
    api.DestroyPipeline(Slr, context);
}

TEST(NativeInterface, MalformedRequestsAndUnknownMethodsFailInBand) {
    const NativeApi& api = NativeApi::Get();
    void* context = api.CreatePipeline(Slr.c_str());
    // Method 6 opens the pipeline. The same request sent again is answered with an error text, and
    // the context stays usable for the calls that follow.
    const auto open = api.Send<DynamicSLREmpty>(Slr, context, 6, OpenWith(false));
    ASSERT_TRUE(open.success());
    EXPECT_EQ(api.Send<DynamicSLREmpty>(Slr, context, 6, OpenWith(false)).error_message(),
              "Pipeline is already open");

    // The raw bytes go through Call because Send can only produce a properly serialised message.
    const auto malformed =
        recognition::Parse<DynamicSLREmpty>(api.Call(Slr, context, 5, "\x0a\x05"));
    EXPECT_FALSE(malformed.success());
    EXPECT_EQ(malformed.error_message(), "Malformed request");
    // The id that was not recognised comes back in the error text, which tells this failure from a
    // malformed request.
    const auto unknown = api.Send<DynamicSLREmpty>(Slr, context, 99, DynamicSLREmpty());
    EXPECT_FALSE(unknown.success());
    EXPECT_EQ(unknown.error_message(), "Unknown method id 99");
    api.DestroyPipeline(Slr, context);
}

// Capture with HDF5 on writes one landmark frame per camera frame: the first at the start and
// one before each further operation until capture stops.
TEST(NativeRecording, CaptureWritesOneLandmarkFramePerCameraFrame) {
    const NativeApi& api = NativeApi::Get();
    const std::string path = TempPath("zanth_capture");
    // A file left by an earlier run must not be mistaken for this run's output.
    std::filesystem::remove(path);
    void* context = api.CreatePipeline(Slr.c_str());
    ASSERT_TRUE(api.Send<DynamicSLREmpty>(Slr, context, 6, OpenWith(true)).success());
    DynamicSLRStartRequest start;
    start.set_output_hdf5_file(path);
    ASSERT_TRUE(api.Send<DynamicSLREmpty>(Slr, context, 1, start).success());
    // Method 8 asks for presence. While the capture runs each query also accounts for one recorded
    // frame, so the number of turns here fixes the expected shape below.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(api.Send<DynamicSLRPresence>(Slr, context, 8, Empty()).present());
    }
    // Method 2 stops the capture; the same presence query then has to answer false.
    ASSERT_TRUE(api.Send<DynamicSLREmpty>(Slr, context, 2, DynamicSLREmpty()).success());
    EXPECT_FALSE(api.Send<DynamicSLRPresence>(Slr, context, 8, Empty()).present());
    api.DestroyPipeline(Slr, context);

    // Start, four queries and the stop each saw a frame; the query after the stop did not.
    EXPECT_EQ(testing_native::DatasetShape(path, "landmarks"), (std::vector<hsize_t>{6, 75, 3}));
    EXPECT_EQ(testing_native::ReadIndices(path, "frame_index"),
              (std::vector<long long>{1, 2, 3, 4, 5, 6}));
    std::filesystem::remove(path);
}

TEST(NativeRecording, NoFileWithoutHdf5AtOpenAndAFailureForAnUnwritablePath) {
    const NativeApi& api = NativeApi::Get();
    // One start request and what must come of it. In both cases no file may exist afterwards: in
    // the first HDF5 was off at open although a path is given, in the second the folder is
    // missing.
    struct Case {
        bool hdf5;
        std::string path;
        bool success;
        std::string error;
    };
    const std::string unwritable = "/nonexistent-folder/out.h5";
    const Case cases[] = {
        {false, TempPath("zanth_no_hdf5"), true, ""},
        {true, unwritable, false, "Cannot create recording file: " + unwritable},
    };
    for (const Case& c : cases) {
        // Removing a path that does not exist is not an error, so this also works for the
        // unwritable case.
        std::filesystem::remove(c.path);
        void* context = api.CreatePipeline(Slr.c_str());
        ASSERT_TRUE(api.Send<DynamicSLREmpty>(Slr, context, 6, OpenWith(c.hdf5)).success());
        DynamicSLRStartRequest start;
        start.set_output_hdf5_file(c.path);
        const auto reply = api.Send<DynamicSLREmpty>(Slr, context, 1, start);
        EXPECT_EQ(reply.success(), c.success) << c.path;
        EXPECT_EQ(reply.error_message(), c.error);
        EXPECT_FALSE(std::filesystem::exists(c.path));
        api.DestroyPipeline(Slr, context);
    }
}

}  // namespace
