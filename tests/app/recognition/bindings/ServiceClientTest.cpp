// The five service clients through the real stand-in library.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "app/recognition/bindings/AutoconfigurePipelineService.h"
#include "app/recognition/bindings/CameraPipelineService.h"
#include "app/recognition/bindings/DynamicSLRPipelineService.h"
#include "app/recognition/bindings/ExtractionPipelineService.h"
#include "app/recognition/bindings/PreviewPipelineService.h"
#include "tests/app/recognition/bindings/NativeProbe.h"
#include "tests/native/Hdf5Probe.h"

namespace {

using namespace recognition;
using namespace Quor::Bindings;
using bindings_test::InvalidDestroys;
using bindings_test::InvalidFrees;
using bindings_test::LivePipelines;
using bindings_test::NullRequests;
using bindings_test::Outstanding;

// Only builds a path and creates nothing. The process id in front keeps test programs running at
// the same time from sharing files, and each test removes the files it has made.
std::string TempFile(const std::string& name) {
    return (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + name))
        .string();
}

// Every test ends with each payload handed back exactly once, no context destroyed that was not
// live (twice, say) and no request passed without an address.
class ServiceClients : public ::testing::Test {
protected:
    // The error counters belong to the library, not to one client, so each test compares them with
    // their value at its start instead of with zero.
    void SetUp() override {
        invalidBefore_ = InvalidFrees();
        invalidDestroysBefore_ = InvalidDestroys();
        nullRequestsBefore_ = NullRequests();
    }
    // Runs after the test body has returned and its local clients are destroyed, so whatever their
    // destructors release or destroy is counted here as well.
    void TearDown() override {
        EXPECT_EQ(Outstanding(), 0);
        EXPECT_EQ(InvalidFrees(), invalidBefore_);
        EXPECT_EQ(InvalidDestroys(), invalidDestroysBefore_);
        EXPECT_EQ(NullRequests(), nullRequestsBefore_);
    }

private:
    int invalidBefore_ = 0;
    int invalidDestroysBefore_ = 0;
    int nullRequestsBefore_ = 0;
};

DynamicSLR::DynamicSLRSetVocabRequest Vocabulary(std::initializer_list<const char*> labels) {
    DynamicSLR::DynamicSLRSetVocabRequest request;
    for (const char* label : labels) {
        request.add_vocab(label);
    }
    return request;
}

// Flattens a reply into one comparable string: "label=percent" pairs in reply order, "fail:" and
// the message for a failure, and an empty string for a success that recognised nothing.
std::string Ranked(const DynamicSLR::DynamicSLRRecognitionResponse& reply) {
    std::string text = reply.success() ? "" : "fail:" + reply.error_message();
    for (const auto& c : reply.classifications()) {
        // The cast truncates, so half is added first to round: a score of 0.8 becomes 80.5 and
        // then 80. The separator is left out while the text is empty, so there is no leading
        // space.
        text += (text.empty() ? "" : " ") + c.label() + "=" +
                std::to_string(static_cast<int>(c.score() * 100 + 0.5f));
    }
    return text;
}

// Walks one client through a whole session: open, add the graph, start, set the vocabulary,
// recognise, stop, close. The order matters, as several replies depend on the state reached so
// far.
TEST_F(ServiceClients, DynamicSlrRunsTheEnginesSequence) {
    DynamicSLRPipelineService pipeline;
    DynamicSLR::DynamicSLROpenRequest open;
    auto* options = open.mutable_options();
    options->set_enable_hdf5(false);
    options->set_enable_overlay(true);
    options->mutable_overlay()->set_draw_pose(false);
    auto* recognitionOptions = options->mutable_sign_recognition();
    recognitionOptions->set_modality(ZodoVi::Pipeline::SignRecognitionOptions::MODALITY_ISOLATED);
    recognitionOptions->set_gallery("zanth");
    // Smaller than the three labels set below, so the cut to two results can be seen.
    recognitionOptions->set_top_k(2);
    ASSERT_TRUE(pipeline.OpenPipeline(open).success());

    DynamicSLR::AddDynamicSLRRequest add;
    add.set_target_graph("Quor/Pipelines/DynamicSLR");
    add.set_texture_ptr(0x8000000000000001ull);  // no GL texture behind it: nothing is drawn
    add.set_texture_width(1280);
    add.set_texture_height(720);
    EXPECT_TRUE(pipeline.AddDynamicSLR(add).success());
    EXPECT_FALSE(pipeline.IsHandPresent().present());  // camera not running yet
    EXPECT_TRUE(pipeline.StartRecording({}).success());
    // Only success is checked here; the count is checked further down, once recording has gone on
    // for a while.
    EXPECT_TRUE(pipeline.ClearBuffer().success());
    EXPECT_EQ(
        pipeline.SetVocabulary(Vocabulary({"zanth:yellow", "zanth:red", "zanth:owl"})).count(), 3u);

    // Without a script the synthetic signer's sign leads and the vocabulary follows, cut to top_k.
    const auto recognised = pipeline.TriggerRecognition();
    // Must stop the test on a mismatch, since the following lines index both entries.
    ASSERT_EQ(recognised.classifications_size(), 2);
    EXPECT_FLOAT_EQ(recognised.classifications(0).score(), 0.9f);
    EXPECT_FLOAT_EQ(recognised.classifications(1).score(), 0.8f);
    // The leading sign must not appear a second time among the entries taken from the vocabulary.
    EXPECT_NE(recognised.classifications(0).label(), recognised.classifications(1).label());
    EXPECT_TRUE(recognised.classifications(1).label().starts_with("zanth:"));
    EXPECT_TRUE(pipeline.IsNosePresent().present());
    EXPECT_TRUE(pipeline.IsShoulderPresent().present());
    // The reply counts what was dropped, so a positive number shows that recording had filled the
    // buffer.
    EXPECT_GT(pipeline.ClearBuffer().count(), 0u);

    EXPECT_TRUE(pipeline.StopRecording().success());
    // Clearing after the stop leaves nothing behind and nothing new arriving, which the empty
    // recognition on the next line relies on.
    EXPECT_TRUE(pipeline.ClearBuffer().success());
    EXPECT_EQ(Ranked(pipeline.TriggerRecognition()), "");  // nothing buffered: nothing recognised
    EXPECT_FALSE(pipeline.StartVideoRecording({}).success());
    EXPECT_FALSE(pipeline.StopVideoRecording().success());
    EXPECT_TRUE(pipeline.ClosePipeline().success());
    // A closed pipeline still answers, with the failure inside the reply. Only a disposed client
    // raises.
    EXPECT_EQ(pipeline.TriggerRecognition().error_message(), "Pipeline is not open");
    pipeline.Dispose();
}

// Each TriggerRecognition consumes one script line, so the three expected strings below match the
// three lines in order.
TEST_F(ServiceClients, ScriptedRecognitionAnswersWithTheVocabularysLabels) {
    // The first line covers three rules: "cat" is answered under its vocabulary label "zanth:cat",
    // "owl" is dropped despite the highest score because it is not in the vocabulary, and the rest
    // is sorted by score, giving dog 80 before cat 40. "none" is a success without entries,
    // "!fail" a failure with its message.
    const std::string path = TempFile("script.txt");
    std::ofstream(path) << "cat=0.4 zanth:dog=0.8 owl=0.9\nnone\n!fail Camera lost\n";
    ::setenv("ZANTH_NATIVE_SCRIPT", path.c_str(), 1);
    // The variable is set only around this construction. The script still applies after it is
    // unset, and clients made later do not pick it up.
    DynamicSLRPipelineService pipeline;
    ::unsetenv("ZANTH_NATIVE_SCRIPT");
    ASSERT_TRUE(pipeline.OpenPipeline({}).success());
    pipeline.StartRecording({});
    pipeline.SetVocabulary(Vocabulary({"zanth:cat", "zanth:dog"}));
    for (const char* expected : {"zanth:dog=80 zanth:cat=40", "", "fail:Camera lost"}) {
        EXPECT_EQ(Ranked(pipeline.TriggerRecognition()), expected);
    }
    pipeline.Dispose();
    std::filesystem::remove(path);
}

// Both clients go through the same steps with their own message types. Recording needs the HDF5
// option in the open request and the file name in the start request.
TEST_F(ServiceClients, PreviewAndCameraRecordLandmarksWhenHdf5IsOn) {
    const std::string previewFile = TempFile("preview.h5");
    const std::string cameraFile = TempFile("camera.h5");
    {
        PreviewPipelineService preview;
        Preview::PreviewOpenRequest open;
        open.mutable_options()->set_enable_hdf5(true);
        ASSERT_TRUE(preview.OpenPipeline(open).success());
        Preview::AddPreviewRequest add;
        add.set_target_graph("Quor/Pipelines/Preview");
        EXPECT_TRUE(preview.AddPreview(add).success());
        Preview::PreviewStartRequest start;
        start.set_output_hdf5_file(previewFile);
        EXPECT_TRUE(preview.StartRecording(start).success());
        EXPECT_TRUE(preview.StopRecording().success());
        EXPECT_TRUE(preview.ClosePipeline().success());
        // Closed and disposed before the file is opened for reading at the end of the test.
        preview.Dispose();
    }
    {
        CameraPipelineService camera;
        // Before opening, the call returns a failure reply and does not throw.
        EXPECT_EQ(camera.StartRecording({}).error_message(), "Pipeline is not open");
        Camera::CameraOpenRequest open;
        open.mutable_options()->set_enable_hdf5(true);
        ASSERT_TRUE(camera.OpenPipeline(open).success());
        Camera::CameraStartRequest start;
        start.set_output_hdf5_file(cameraFile);
        EXPECT_TRUE(camera.StartRecording(start).success());
        EXPECT_TRUE(camera.StopRecording().success());
        EXPECT_TRUE(camera.ClosePipeline().success());
        camera.Dispose();
    }
    // One shape is expected for both files, so the two services have to write the same landmark
    // layout.
    for (const std::string& file : {previewFile, cameraFile}) {
        EXPECT_EQ(testing_native::DatasetShape(file, "landmarks"), (std::vector<hsize_t>{2, 75, 3}))
            << file;
        std::filesystem::remove(file);
    }
}

TEST_F(ServiceClients, ExtractionWritesARecordingWithTheAnnotations) {
    const std::string video = TempFile("clip.mp4");
    const std::string output = TempFile("extracted.h5");
    std::ofstream(video) << "not really a video";
    ExtractionPipelineService extraction;
    ASSERT_TRUE(extraction.OpenPipeline({}).success());

    Extraction::ExtractRequest request;
    // The missing input comes first. The same request is then reused with only the input path
    // replaced, so the output path set here stays in force.
    request.set_input_video_file(TempFile("missing.mp4"));
    request.set_output_hdf5_file(output);
    EXPECT_EQ(extraction.Extract(request).error_message(),
              "Input video not found: " + request.input_video_file());

    request.set_input_video_file(video);
    (*request.mutable_annotations())["sign"] = "zanth:cat";
    // Asserted, because the checks below open the output file.
    ASSERT_TRUE(extraction.Extract(request).success());
    EXPECT_EQ(testing_native::DatasetShape(output, "landmarks"), (std::vector<hsize_t>{30, 75, 3}));
    // Annotations from the request become attributes at the root of the file, next to the input
    // path the service adds itself.
    EXPECT_EQ(testing_native::RootAttribute(output, "sign"), "zanth:cat");
    EXPECT_EQ(testing_native::RootAttribute(output, "input_video_file"), video);
    extraction.Dispose();
    std::filesystem::remove(video);
    std::filesystem::remove(output);
}

// Follows the asynchronous route twice: first without a calibration, which needs a measurement,
// then with the measured calibration handed back in, which is answered from the cache. The two
// direct calls at the end need no polling.
TEST_F(ServiceClients, AutoconfigureMeasuresOnceAndThenServesTheCachedCalibration) {
    AutoconfigurePipelineService service;
    EXPECT_FALSE(service.IsConfigureReady().success());  // nothing started
    AutoconfigurePipelineService::ConfigureRequest request;
    request.mutable_base_options()->set_enable_profiling(true);
    request.mutable_request()->set_target_fps(30);

    const auto started = service.ConfigureAsync(request);
    EXPECT_TRUE(started.success());
    EXPECT_FALSE(started.from_cache());
    EXPECT_FALSE(service.IsConfigureReady().success());  // the measurement runs
    // The same call as the line above with a different answer: the first poll after the start
    // reports not ready, the second ready.
    EXPECT_TRUE(service.IsConfigureReady().success());
    const auto measured = service.AwaitConfigure();
    ASSERT_TRUE(measured.success());
    EXPECT_NE(measured.calibration().format_version(), 0);
    // Set in the base options of the request, so the resulting options must carry it over.
    EXPECT_TRUE(measured.options().enable_profiling());
    EXPECT_TRUE(measured.result().meets_target());

    // This copy is what turns the next request into a cached one; the other fields stay as they
    // were.
    request.mutable_cached_calibration()->CopyFrom(measured.calibration());
    const auto cached = service.ConfigureAsync(request);
    EXPECT_TRUE(cached.from_cache());
    // Protobuf messages have no equality operator in C++, so the serialised bytes are compared.
    EXPECT_EQ(cached.calibration().SerializeAsString(), measured.calibration().SerializeAsString());
    // Ready on the first poll this time, as no measurement has to run.
    EXPECT_TRUE(service.IsConfigureReady().success());
    EXPECT_TRUE(service.AwaitConfigure().from_cache());
    EXPECT_TRUE(service.Calibrate().calibration().units().measured());
    EXPECT_TRUE(service.Configure(request).from_cache());
    service.Dispose();
}

// One factory and one operation per client, so dispose is checked on all five alike.
struct ClientCase {
    // Compared with the object name carried by ObjectDisposedError, so it must match the class
    // name exactly.
    const char* name;
    std::function<std::unique_ptr<PipelineClient>()> make;
    // Called twice per client: once while it is live, where it must not throw, and once after
    // Dispose, where it must.
    std::function<void(PipelineClient&)> operate;
};

// Hides the concrete client type behind two std::function members, so that one loop can treat all
// the services alike. The downcast is valid because the factory and the operation of a case are
// built from the same Client argument; an operation must not be given a client from another case.
template <class Client, class Op>
ClientCase Case(const char* name, Op op) {
    return {name, [] { return std::make_unique<Client>(); },
            [op](PipelineClient& client) { op(static_cast<Client&>(client)); }};
}

TEST_F(ServiceClients, DisposeIsIdempotentAndLaterOperationsRaiseWithTheClassName) {
    // The chosen operations take no arguments, and their replies are discarded: with no pipeline
    // open they may well report failure, and only throwing or not throwing counts here.
    const ClientCase cases[] = {
        Case<DynamicSLRPipelineService>("DynamicSLRPipelineService",
                                        [](auto& c) { (void)c.IsHandPresent(); }),
        Case<PreviewPipelineService>("PreviewPipelineService",
                                     [](auto& c) { (void)c.StopRecording(); }),
        Case<CameraPipelineService>("CameraPipelineService",
                                    [](auto& c) { (void)c.StopRecording(); }),
        Case<ExtractionPipelineService>("ExtractionPipelineService",
                                        [](auto& c) { (void)c.ClosePipeline(); }),
        Case<AutoconfigurePipelineService>("AutoconfigurePipelineService",
                                           [](auto& c) { (void)c.IsConfigureReady(); }),
    };
    for (const ClientCase& c : cases) {
        // Taken anew for each case, so the checks for one client do not depend on the ones before
        // it.
        const int live = LivePipelines();
        auto client = c.make();
        EXPECT_EQ(LivePipelines(), live + 1) << c.name;
        c.operate(*client);
        client->Dispose();
        // The second call must do nothing: the live count drops by one only, and TearDown would
        // notice a repeated destroy.
        client->Dispose();
        EXPECT_TRUE(client->IsDisposed());
        EXPECT_EQ(LivePipelines(), live) << c.name;
        try {
            c.operate(*client);
            ADD_FAILURE() << c.name << ": no error after dispose";
        } catch (const ObjectDisposedError& error) {
            EXPECT_EQ(error.ObjectName(), c.name);
        }
        // Checked inside the loop as well as in TearDown, so a payload left over is reported with
        // the name of its client.
        EXPECT_EQ(Outstanding(), 0) << c.name;
    }
}

// Covers both ways out: a client that was never disposed, whose destructor has to release the
// context, and one disposed beforehand, whose destructor has to leave it alone. Either mistake
// would show, the first in the live count and the second in the invalid destroys.
TEST_F(ServiceClients, AClientThatGoesAwayReleasesItsContextOnce) {
    const int live = LivePipelines();
    { DynamicSLRPipelineService dropped; }
    {
        DynamicSLRPipelineService disposed;
        disposed.Dispose();  // and then goes away: no second destroy
    }
    EXPECT_EQ(LivePipelines(), live);
    EXPECT_EQ(InvalidDestroys(), 0);
}

TEST_F(ServiceClients, ZeroByteRequestsTravelFromARealAddressAndAreAnswered) {
    DynamicSLRPipelineService pipeline;
    ASSERT_TRUE(pipeline.OpenPipeline({}).success());
    // Read after opening, so the comparison at the end covers just the calls in between.
    const int before = NullRequests();
    // Methods without an argument and requests holding only defaults serialise to zero bytes;
    // the stand-in answers a request without an address with nothing, and counts it.
    EXPECT_TRUE(pipeline.IsHandPresent().success());
    EXPECT_TRUE(pipeline.IsNosePresent().success());
    EXPECT_TRUE(pipeline.IsShoulderPresent().success());
    // A specific refusal shows that the empty request arrived and was handled, though the
    // operation itself fails.
    EXPECT_EQ(pipeline.StopVideoRecording().error_message(), "Video recording is not supported");
    // From here on the empty message is passed explicitly, so these overloads are held to the same
    // rule as the calls without an argument.
    EXPECT_TRUE(pipeline.StopRecording(DynamicSLR::DynamicSLREmpty()).success());
    EXPECT_TRUE(pipeline.ClearBuffer(DynamicSLR::DynamicSLREmpty()).success());
    EXPECT_TRUE(pipeline.StartRecording(DynamicSLR::DynamicSLRStartRequest()).success());
    EXPECT_TRUE(pipeline.TriggerRecognition(DynamicSLR::DynamicSLREmpty()).success());
    EXPECT_EQ(NullRequests(), before);
    pipeline.Dispose();
}

}  // namespace
