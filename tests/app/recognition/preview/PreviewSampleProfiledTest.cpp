// The profiled preview in a rendering scene whose GPU side is ready: the wait for the camera
// permission, autoconfiguration with the calibration measured, stored and reused from the
// preference store, the flip override, the frame-rate cap and the tear-down.
#include <gtest/gtest.h>

#include "app/recognition/preview/PreviewSampleProfiled.h"
#include "app/recognition/proto/Base64.h"
#include "autoconfigure_interface.pb.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/PreferenceStore.h"
#include "preview_interface.pb.h"
#include "tests/app/recognition/preview/PreviewScene.h"

namespace {

using namespace recognition;
using namespace recognition_test::preview;
using namespace Quor::Bindings::Autoconfigure;
using namespace Quor::Bindings::Preview;
using Profiled = PreviewSampleProfiled;
using engine::LogLevel;

// The full set-up in order. Comparing all calls with it also shows that no autoconfiguration call
// was made.
const std::vector<int> PreviewOpened{OpenPipeline, AddPreview, StartRecording};

class ProfiledScene : public PreviewScene {
protected:
    void SetUp() override {
        PreviewScene::SetUp();
        // A skip in the base set-up returns only from that function, so without this check the GPU
        // start-up would still run on a machine that cannot render.
        if (IsSkipped()) return;
        MakeGpuReady();
        // Raising the GPU event can run a frame and write log lines, so both records are emptied
        // to leave only what the test itself causes.
        ClearCalls();
        Logs().Clear();
    }
    void TearDown() override {
        // The samples go before the base tear-down, which checks that no reply payload is
        // outstanding and deletes the data folder. After a skip the list is empty and nothing
        // happens here.
        for (Profiled* sample : made_) {
            engine::Engine::DestroyImmediate(sample->GetSceneObject());
        }
        PreviewScene::TearDown();
    }

    Profiled* MakeProfiled(const std::function<void(Profiled&)>& configure = {}) {
        // The fields set by configure are in place before the component's creation step, and the
        // sample is remembered so that TearDown destroys it.
        made_.push_back(Make<Profiled>(true, configure));
        return made_.back();
    }
    void Drop(Profiled* sample) {
        // Forgotten before it is destroyed, otherwise TearDown would destroy the same sample a
        // second time.
        std::erase(made_, sample);
        engine::Engine::DestroyImmediate(sample->GetSceneObject());
    }
    static void Autoconfigured(Profiled& sample) { sample.autoconfigure = true; }
    engine::PreferenceStore& Prefs() { return rig_.Harness().Prefs(); }
    // A missing key reads as an empty string, which the tests use as the sign that nothing has
    // been stored yet.
    std::string Stored() { return Prefs().GetString(Profiled::CalibrationKey, ""); }

    std::vector<Profiled*> made_;
};

TEST_F(ProfiledScene, WithoutAutoconfigureOpensOneFrameAfterCreationAndLeavesTheStoreAlone) {
    // A marker value, so that either a write or a removal by the sample would show up below.
    Prefs().SetString(Profiled::CalibrationKey, "untouched");
    Profiled* sample = MakeProfiled();
    EXPECT_TRUE(Calls().empty());
    Step();

    EXPECT_EQ(Calls(), PreviewOpened);
    EXPECT_FALSE(sample->HasAutoconfigureClient());
    EXPECT_EQ(Stored(), "untouched");
    const auto open = LastRequest<PreviewOpenRequest>(OpenPipeline);
    // The profiling flag is sent even when it is false, so its presence and its value are checked
    // separately. The mock folder, in contrast, is left out when it is not set.
    EXPECT_TRUE(open.options().has_enable_profiling());
    EXPECT_FALSE(open.options().enable_profiling());
    EXPECT_FALSE(open.options().has_camera_mock_frames_dir());
    const std::shared_ptr<engine::RenderTexture> texture = sample->PreviewTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(image_->texture, texture);
    EXPECT_EQ(image_->uvRect, (engine::Rect{0, 0, 1, 1}));  // no render-pipeline asset: upright
    const auto add = LastRequest<AddPreviewRequest>(AddPreview);
    EXPECT_EQ(add.target_graph(), "Quor/Pipelines/Preview");
    EXPECT_EQ(add.texture_ptr(), texture->GlName());
    EXPECT_EQ(add.texture_width(), 0u);
    EXPECT_EQ(LastRequest<PreviewStartRequest>(StartRecording).output_hdf5_file(), OutputPath());
    EXPECT_EQ(CountLines(LogLevel::Info, "[ZUDAv] preview started (profiling=False)"), 1);

    // One set-up only, however long it runs.
    ClearCalls();
    Step(3);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ProfiledScene, ProfilingAndFixedFramesAreSentAndLogged) {
    // Both options are set through configure because the open request is built from them one frame
    // later.
    MakeProfiled([](Profiled& s) {
        s.enableProfiling = true;
        s.mockFramesDir = "/frames/bench";
    });
    Step();
    const auto open = LastRequest<PreviewOpenRequest>(OpenPipeline);
    EXPECT_TRUE(open.options().enable_profiling());
    EXPECT_EQ(open.options().camera_mock_frames_dir(), "/frames/bench");
    EXPECT_EQ(CountLines(LogLevel::Warning,
                         "[ZUDAv] camera replaced by fixed frames from '/frames/bench' -- "
                         "benchmark mode, not live capture."),
              1);
    EXPECT_EQ(CountLines(LogLevel::Info, "[ZUDAv] preview started (profiling=True)"), 1);
}

// Two sessions share one preference store. The first sends no calibration and has to measure; the
// second sends the stored one and must get by without AwaitConfigure.
TEST_F(ProfiledScene, MeasuresOnceStoresTheCalibrationAndReusesItNextTime) {
    Profiled* first = MakeProfiled([](Profiled& s) {
        Autoconfigured(s);
        s.targetFps = 24;
        s.gpuBudget = 0.25f;
        s.cpuBudget = 0.75f;
    });
    // No frame has run yet: the configure request already goes out while the sample is being
    // created.
    const auto request = LastRequest<ConfigureRequest>(ConfigureAsync);
    EXPECT_EQ(request.request().target_fps(), 24);
    EXPECT_FLOAT_EQ(request.request().gpu_budget(), 0.25f);
    EXPECT_FLOAT_EQ(request.request().cpu_budget(), 0.75f);
    EXPECT_FALSE(request.request().force_recalibrate());
    EXPECT_TRUE(request.base_options().has_enable_profiling());
    EXPECT_FALSE(request.has_cached_calibration());
    EXPECT_EQ(CountLines(LogLevel::Info, "[ZUDAv] autoconfigure: measuring this session"), 1);

    // The preview waits for the measurement; the stored calibration follows it.
    ASSERT_TRUE(rig_.Harness().StepUntil([&] { return first->HasPreviewPipeline(); }, 120));
    // Checked after the pipeline has opened, with a limit of its own, because storing the
    // calibration does not hold the preview back.
    EXPECT_TRUE(rig_.Harness().StepUntil([&] { return !Stored().empty(); }, 180));
    // Kept decoded for the comparison with what the second session sends.
    const auto stored = ParseBase64<DeviceCalibration>(Stored());
    EXPECT_NE(stored.format_version(), 0);
    EXPECT_EQ(CountLines(LogLevel::Info,
                         "[ZUDAv] calibration stored; this device will not measure again"),
              1);
    EXPECT_EQ(
        CountLines(LogLevel::Info, "[ZUDAv] preview started (profiling=False, autoconfigured)"), 1);
    // The first session ends before the next one starts, so the preference store is what carries
    // the calibration over.
    Drop(first);

    // Another session reads it back; the library answers from it without measuring.
    Logs().Clear();
    // Without this the search for AwaitConfigure at the end would also look through the first
    // session's calls.
    ClearCalls();
    Profiled* second = MakeProfiled(Autoconfigured);
    const auto again = LastRequest<ConfigureRequest>(ConfigureAsync);
    ASSERT_TRUE(again.has_cached_calibration());
    // Protobuf messages have no equality operator, so their serialized bytes are compared.
    EXPECT_EQ(Serialize(again.cached_calibration()), Serialize(stored));
    const std::vector<engine::LogEntry> lines = Logs().Entries();
    // Guards the two indexed reads that follow.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].message, "[ZUDAv] autoconfigure: stored calibration used, no measurement");
    // The line about storing also appears when a calibration is reused, directly after the one
    // that reports the reuse and before any frame has run.
    EXPECT_EQ(lines[1].message, "[ZUDAv] calibration stored; this device will not measure again");
    ASSERT_TRUE(rig_.Harness().StepUntil([&] { return second->HasPreviewPipeline(); }, 10));
    // Gives a late AwaitConfigure time to appear. The same 65 frames are enough for it to be made
    // in the test of rejected calibrations.
    Step(65);
    for (int call : CallsOf(AutoconfigureService)) {
        EXPECT_NE(call, AwaitConfigure);
    }
}

TEST_F(ProfiledScene, AnUnreadableStoredCalibrationIsMeasuredAgain) {
    // Valid base64 whose content is no message: each 0xFF byte announces another byte, so the
    // first field tag never ends. The other value already fails at the base64 step.
    const std::string notParsing = EncodeBase64("\xff\xff\xff");
    for (const std::string& value : {std::string("not base64 !"), notParsing}) {
        SCOPED_TRACE(value);
        // Written before the sample exists, since the store is read during creation. It also
        // replaces whatever the previous round's measurement stored.
        Prefs().SetString(Profiled::CalibrationKey, value);
        Logs().Clear();
        ClearCalls();
        Profiled* sample = MakeProfiled(Autoconfigured);
        EXPECT_EQ(
            CountLines(LogLevel::Warning, "[ZUDAv] stored calibration unreadable; re-measuring"),
            1);
        // An unreadable value is left out of the request altogether, which makes the library
        // measure as on a first run.
        EXPECT_FALSE(LastRequest<ConfigureRequest>(ConfigureAsync).has_cached_calibration());
        EXPECT_EQ(CountLines(LogLevel::Info, "[ZUDAv] autoconfigure: measuring this session"), 1);
        ASSERT_TRUE(rig_.Harness().StepUntil([&] { return sample->HasPreviewPipeline(); }, 120));
        Drop(sample);
    }
}

TEST_F(ProfiledScene, OnlyASuccessfulCalibrationWithAFormatVersionIsStored) {
    struct Case {
        const char* what;
        bool success;
        int formatVersion;
    };
    // Each case breaks just one of the two conditions: success with version 0, then failure with
    // version 3. Storing on either condition alone would therefore be caught.
    for (const Case& c : {Case{"format version 0", true, 0}, Case{"failed", false, 3}}) {
        SCOPED_TRACE(c.what);
        // Starts from an absent key, so HasKey below speaks for this case only.
        Prefs().DeleteKey(Profiled::CalibrationKey);
        ConfigureResponse reply;
        reply.set_success(c.success);
        reply.mutable_calibration()->set_format_version(c.formatVersion);
        // Queued before the sample is made, so it is waiting when AwaitConfigure is called.
        ReplyNext(AwaitConfigure, reply);
        Logs().Clear();
        ClearCalls();
        Profiled* sample = MakeProfiled(Autoconfigured);
        Step(65);
        // A calibration that is not stored still leaves the preview running.
        EXPECT_TRUE(sample->HasPreviewPipeline());
        const std::vector<int> calls = CallsOf(AutoconfigureService);
        // Shows that the prepared reply was really asked for; without that call, an empty store
        // would prove nothing about the two conditions.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), AwaitConfigure), 1);
        EXPECT_FALSE(Prefs().HasKey(Profiled::CalibrationKey));
        EXPECT_FALSE(HasLineStartingWith("[ZUDAv] calibration stored"));
        Drop(sample);
    }
}

TEST_F(ProfiledScene, AServiceThatCannotStartDoesNotHoldThePreviewBack) {
    // Hits the autoconfigure client, which is created together with the sample; the preview's own
    // client follows a frame later and is created normally.
    FailNextCreate();
    Profiled* sample = MakeProfiled(Autoconfigured);
    EXPECT_TRUE(HasLineStartingWith("[ZUDAv] autoconfigure unavailable: "));
    EXPECT_FALSE(sample->HasAutoconfigureClient());
    EXPECT_FALSE(sample->IsAutoconfigureReady());
    // One frame is enough, the same as with autoconfiguration switched off.
    Step();
    EXPECT_EQ(Calls(), PreviewOpened);
}

TEST_F(ProfiledScene, ALongConfigurationReportsItsWaitAndAShortOneDoesNot) {
    // A tenth of a second or so of not-ready answers: within half a second.
    AutoconfigureEmpty running;
    running.set_error_message("Measurement running");
    // Each queued reply answers one readiness poll, so eight of them delay the result by eight
    // polls.
    for (int i = 0; i < 8; ++i) ReplyNext(IsConfigureReady, running);
    std::vector<float> progress;
    Profiled* quick = MakeProfiled([&](Profiled& s) {
        Autoconfigured(s);
        s.onAutoconfigureProgress = [&](float waited) { progress.push_back(waited); };
    });
    ASSERT_TRUE(rig_.Harness().StepUntil([&] { return quick->HasPreviewPipeline(); }, 60));
    // The callback reports even a short wait; only the log line is held back.
    ASSERT_FALSE(progress.empty());
    EXPECT_FALSE(HasLineStartingWith("[ZUDAv] autoconfigure profile ready after"));
    Drop(quick);

    // About 2.3 seconds of them.
    for (int i = 0; i < 142; ++i) ReplyNext(IsConfigureReady, running);
    // Emptied so that the growth check below does not compare the slow session with the quick one.
    progress.clear();
    Profiled* slow = MakeProfiled([&](Profiled& s) {
        Autoconfigured(s);
        s.onAutoconfigureProgress = [&](float waited) { progress.push_back(waited); };
    });
    ASSERT_TRUE(rig_.Harness().StepUntil([&] { return slow->HasPreviewPipeline(); }, 400));
    ASSERT_FALSE(progress.empty());
    // Starts at 1 because each value is compared with the one before it; the reported wait must
    // grow every time, not merely never shrink.
    for (std::size_t i = 1; i < progress.size(); ++i) {
        EXPECT_GT(progress[i], progress[i - 1]);
    }
    // The callback's last value has to agree with the logged duration: it may lie between 2.25 and
    // 2.35 seconds.
    EXPECT_NEAR(progress.back(), 2.3f, 0.05f);
    EXPECT_EQ(CountLines(LogLevel::Info, "[ZUDAv] autoconfigure profile ready after 2.3s"), 1);
}

TEST_F(ProfiledScene, WaitsUpToAMinuteForTheCameraPermission) {
    engine::Permission::SetGranted(engine::Permission::Camera, false);
    // Requests are answered with a refusal, so the permission can only arrive through the later
    // SetGranted.
    engine::Permission::SetDefaultAnswer(engine::PermissionAnswer::Deny);
    Profiled* late = MakeProfiled();
    Step();
    // One request after the first frame; the sample then waits without opening anything.
    EXPECT_EQ(engine::Permission::Requests(),
              (std::vector<std::string>{engine::Permission::Camera}));
    rig_.Harness().StepSeconds(10);
    EXPECT_TRUE(Calls().empty());
    engine::Permission::SetGranted(engine::Permission::Camera, true);
    // The later grant is noticed without a new sample, and two frames suffice for the whole
    // set-up.
    Step(2);
    EXPECT_EQ(Calls(), PreviewOpened);
    Drop(late);

    // Second half: the permission never comes, and the wait has to end by itself.
    engine::Permission::SetGranted(engine::Permission::Camera, false);
    ClearCalls();
    Logs().Clear();
    (void)MakeProfiled();
    // Stops just short of the minute; the three seconds that follow bring the total to 62 and
    // cross the limit.
    rig_.Harness().StepSeconds(59);
    EXPECT_FALSE(HasLineStartingWith("[ZUDAv] CAMERA permission denied"));
    rig_.Harness().StepSeconds(3);
    EXPECT_EQ(
        CountLines(LogLevel::Error, "[ZUDAv] CAMERA permission denied; preview will not start"), 1);
    // Giving up is final for this sample: one error and no call to the library.
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ProfiledScene, TheFlipOverrideDecidesTheUvRectangleAndIsLogged) {
    struct Case {
        Profiled::FlipOverride over;
        engine::Rect uv;
        const char* line;  // empty: none
    };
    // Auto stays upright here although UvRect with Auto mirrors on this engine, because the scene
    // has no render-pipeline asset. The two overrides apply regardless of that.
    const Case cases[] = {
        {Profiled::FlipOverride::Auto, {0, 0, 1, 1}, ""},
        {Profiled::FlipOverride::Flipped,
         {0, 1, 1, -1},
         "[ZUDAv] preview flip overridden to Flipped"},
        {Profiled::FlipOverride::NotFlipped,
         {0, 0, 1, 1},
         "[ZUDAv] preview flip overridden to NotFlipped"},
    };
    for (const Case& c : cases) {
        Logs().Clear();
        Profiled* sample = MakeProfiled([&](Profiled& s) { s.forceFlipPreview = c.over; });
        // The rectangle is set together with the pipeline, one frame after creation.
        Step();
        EXPECT_EQ(image_->uvRect, c.uv);
        EXPECT_EQ(HasLineStartingWith("[ZUDAv] preview flip overridden"), *c.line != '\0');
        if (*c.line != '\0') {
            EXPECT_EQ(CountLines(LogLevel::Info, c.line), 1);
        }
        Drop(sample);
    }
}

TEST_F(ProfiledScene, DestroyingStopsThePreviewAndTheFrameRateCapStays) {
    engine::Engine& engine = rig_.Harness().GetEngine();
    // Saved because the cap outlives the sample and the test has to undo it itself.
    const int rateBefore = engine.targetFrameRate;
    Profiled* sample = MakeProfiled([](Profiled& s) {
        s.matchPipelineFrameRate = true;
        s.pipelineFrameRate = 24;
    });
    EXPECT_EQ(engine.targetFrameRate, 24);
    EXPECT_TRUE(HasLineStartingWith("[ZUDAv] capped the engine's render loop to 24"));
    Step();
    // This shared pointer keeps the texture object alive past the sample, so its released state
    // can still be queried.
    const std::shared_ptr<engine::RenderTexture> texture = sample->PreviewTexture();
    ASSERT_NE(texture, nullptr);
    // Compared as a difference, so contexts destroyed earlier do not count.
    const int destroyedBefore = Destroyed(PreviewService);
    ClearCalls();
    Drop(sample);
    // Only the stop is sent: the list holds no ClosePipeline, and the context's end shows in the
    // destroyed count instead.
    EXPECT_EQ(Calls(), (std::vector<int>{StopRecording}));
    EXPECT_EQ(Destroyed(PreviewService) - destroyedBefore, 1);
    EXPECT_FALSE(texture->IsCreated());
    EXPECT_EQ(engine.targetFrameRate, 24);
    engine.targetFrameRate = rateBefore;
}

// Uses Make directly, because MakeProfiled always adds an image. The sample is therefore not in
// made_, and TearDown does not destroy it.
TEST_F(ProfiledScene, NoImageAnywhereLogsTheErrorAndOpensNothing) {
    (void)Make<Profiled>(false);
    Step();
    EXPECT_EQ(CountLines(LogLevel::Error, "[ZUDAv] no RawImage found"), 1);
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
