// The recognition engine in a rendering scene, over the recording library in front of the
// stand-in: the exact pipeline calls of each step, recognition answers, capture and quit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/recognition/bindings/NativeLibrary.h"
#include "app/recognition/engine/SlrEngine.h"
#include "app/recognition/hooks/BiNativePipelineHooks.h"
#include "app/recognition/hooks/NativePipelineHooks.h"
#include "dynamic_slr_interface.pb.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/recognition/engine/SpyProbe.h"
#include "tests/app/recognition/hooks/RenderRig.h"

namespace {

using namespace recognition;
using namespace Quor::Bindings::DynamicSLR;
using namespace recognition_test::spy;
using Calls = std::vector<int>;

// The process id in the name keeps test processes that run side by side from sharing a file.
std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("zanth_slr_" + std::to_string(::getpid()) + "_" + name);
}

// Reads the words of the latest vocabulary call and copies them out, since the parsed request dies
// with this function.
std::vector<std::string> Vocabulary() {
    const auto request = LastRequest<DynamicSLRSetVocabRequest>(Vocab);
    return {request.vocab().begin(), request.vocab().end()};
}

// Builds a recognition answer. Candidates keep their given order, which decides ties, and leaving
// them out gives a reply in which no sign was found.
DynamicSLRRecognitionResponse Reply(bool success, const std::string& error,
                                    std::vector<std::pair<std::string, float>> candidates = {}) {
    DynamicSLRRecognitionResponse reply;
    reply.set_success(success);
    reply.set_error_message(error);
    for (const auto& [label, score] : candidates) {
        auto* classification = reply.add_classifications();
        classification->set_label(label);
        classification->set_score(score);
    }
    return reply;
}

// A rendering scene whose GPU side is ready (the built-in hook fired once in this process) and
// whose engine has no pipeline yet; each test ends with the app's quit-time close.
class SlrEngineScene : public ::testing::Test {
protected:
    void SetUp() override {
        ZANTH_REQUIRE_RENDERING(rig_);
        rig_.AddCamera("Main Camera");
        // Readiness survives from one test to the next in the same process, so the initialisers
        // and the extra frame are needed just when it is still missing.
        if (!NativePipelineHooks::IsGpuReady()) {
            BiNativePipelineHooks::Initialize();
            NativePipelineHooks::InitializeFacade();
            rig_.Harness().Step();
            ASSERT_TRUE(NativePipelineHooks::IsGpuReady());
        }
        // Drops what set-up recorded, so a test's exact call lists begin with its own actions.
        ClearCalls();
        rig_.Harness().Logs().Clear();
    }
    void TearDown() override {
        // The pipeline is static and would outlive the scene; closing it here lets the next test
        // start without one. The payload check follows, so replies still held after the close are
        // caught.
        SlrEngine::CloseForGood();
        ::unsetenv("ZANTH_NATIVE_SCRIPT");
        EXPECT_EQ(OutstandingPayloads(), 0);
    }

    // An engine on a preview image and a result label; it begins on the next frame.
    SlrEngine* MakeEngine(bool withImage = true) {
        engine::RectTransform* root = engine::RectTransform::Create("SLR Engine");
        auto* slr = root->GetSceneObject()->AddComponent<SlrEngine>();
        if (withImage) {
            // image_ and label_ point at the widgets of the latest engine made with an image. A
            // call without one leaves them on the earlier engine's widgets.
            image_ = engine::RectTransform::Create("Preview", root)
                         ->GetSceneObject()
                         ->AddComponent<engine::RawImage>();
            label_ = engine::RectTransform::Create("Result", root)
                         ->GetSceneObject()
                         ->AddComponent<engine::Label>();
            slr->previewImage = image_;
            slr->resultText = label_;
        }
        return slr;
    }
    // Gives an engine whose pipeline is open, with calls and logs emptied, so tests see what
    // happens after set-up. The check is an EXPECT because gtest's ASSERT macros cannot be used in
    // a function that returns a value.
    SlrEngine* SetUpEngine() {
        SlrEngine* slr = MakeEngine();
        Step();
        EXPECT_TRUE(SlrEngine::HasPipeline());
        ClearCalls();
        Logs().Clear();
        return slr;
    }

    void Step(int frames = 1) { rig_.Harness().Step(frames); }
    engine::LogCapture& Logs() { return rig_.Harness().Logs(); }
    // Level and full text must both match, so a right message logged at the wrong level fails.
    // Entries since the last clear are searched, in any position.
    void ExpectLine(engine::LogLevel level, const std::string& line) {
        bool found = false;
        for (const engine::LogEntry& entry : Logs().Entries()) {
            found = found || (entry.level == level && entry.message == line);
        }
        EXPECT_TRUE(found) << "no line: " << line;
    }

    recognition_test::RenderRig rig_;
    engine::RawImage* image_ = nullptr;
    engine::Label* label_ = nullptr;
};

TEST_F(SlrEngineScene, FirstEngineOpensThePipelineWithTheTextureAndTheDefaultWords) {
    SlrEngine* slr = MakeEngine();
    // Adding the component calls nothing; the pipeline work waits for the first frame, which
    // leaves time to change fields.
    EXPECT_TRUE(Methods().empty());
    Step();

    EXPECT_EQ(Methods(), (Calls{Open, Add, Start, Clear, Vocab}));
    const auto open = LastRequest<DynamicSLROpenRequest>(Open);
    EXPECT_EQ(open.options().sign_recognition().gallery(), "zanth");
    EXPECT_EQ(open.options().sign_recognition().top_k(), 5);
    EXPECT_TRUE(open.options().has_enable_hdf5());
    EXPECT_TRUE(open.options().overlay().has_draw_pose());
    // The engine sends pose drawing as an explicit false, because leaving the field out would mean
    // the schema's default of true.
    EXPECT_FALSE(open.options().overlay().draw_pose());

    const std::shared_ptr<engine::RenderTexture> texture = SlrEngine::PreviewTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 1280);
    EXPECT_EQ(texture->Height(), 720);
    EXPECT_EQ(texture->DepthBits(), 0);
    EXPECT_EQ(texture->Format(), engine::RenderTextureFormat::BGRA32);
    EXPECT_TRUE(texture->enableRandomWrite);
    EXPECT_TRUE(texture->dontUnloadUnusedAsset);
    EXPECT_TRUE(texture->IsCreated());
    const auto add = LastRequest<AddDynamicSLRRequest>(Add);
    EXPECT_EQ(add.target_graph(), "Quor/Pipelines/DynamicSLR");
    // The texture handle in the request is the GL name, so the library draws straight into the
    // texture that the image shows.
    EXPECT_EQ(add.texture_ptr(), texture->GlName());
    EXPECT_EQ(add.texture_width(), 1280u);
    EXPECT_EQ(add.texture_height(), 720u);
    EXPECT_TRUE(LastRequestBytes(Start).empty());  // no capture file
    // With no signs written beforehand, the engine's default words are sent, in this order.
    EXPECT_EQ(Vocabulary(), (std::vector<std::string>{"yellow", "red", "owl", "dad", "elephant"}));

    // Shown flipped (GL's uv origin is the bottom row) and mirrored.
    EXPECT_EQ(image_->texture, texture);
    // The rectangle is x, y, width, height. Mirroring starts at x 1 with width -1 and flipping
    // starts at y 1 with height -1, so both together give 1, 1, -1, -1.
    EXPECT_EQ(image_->uvRect, (engine::Rect{1, 1, -1, -1}));
    EXPECT_TRUE(SlrEngine::IsRecording());
    EXPECT_TRUE(SlrEngine::QuitHooked());
    // Set-up did clear the buffer, as the call list shows, but this time records the clear after a
    // recognition, so it still holds its initial -1.
    EXPECT_EQ(slr->LastClearTime(), -1);
    ExpectLine(engine::LogLevel::Info, "[SlrEngine] Initializing Dynamic SLR Pipeline...");
    ExpectLine(engine::LogLevel::Info,
               "[SlrEngine] Pipeline successfully started and vocabulary subset applied.");

    // Frames without taps or presence logging call nothing; the library draws every frame.
    ClearCalls();
    // The event count runs on across frames, so the three frames are measured as a difference.
    const int eventsBefore = RenderEvents();
    Step(3);
    EXPECT_TRUE(Methods().empty());
    EXPECT_EQ(RenderEvents() - eventsBefore, 3);
}

TEST_F(SlrEngineScene, SignsWrittenBeforeSetUpAreSentAtSetUpAndLaterOnesAtOnce) {
    SlrEngine* slr = MakeEngine();
    // Before set-up the words are just stored; they then replace the defaults in the single
    // vocabulary call.
    slr->SetSigns({"zanth:owl", "zanth:dad"});
    EXPECT_TRUE(Methods().empty());
    Step();
    EXPECT_EQ(Vocabulary(), (std::vector<std::string>{"zanth:owl", "zanth:dad"}));

    ClearCalls();
    // Once the pipeline runs, the change costs one call and no restart. The repeated cat is
    // neither dropped from the request nor from the stored list.
    slr->SetSigns({"zanth:cat", "zanth:dog", "zanth:cat"});
    EXPECT_EQ(Methods(), (Calls{Vocab}));
    EXPECT_EQ(Vocabulary(), (std::vector<std::string>{"zanth:cat", "zanth:dog", "zanth:cat"}));
    EXPECT_EQ(slr->Signs().size(), 3u);
}

TEST_F(SlrEngineScene, RecognitionReturnsTheBestLabelOrNothingAndAlwaysClearsTheBuffer) {
    SlrEngine* slr = SetUpEngine();
    struct Case {
        const char* what;
        std::optional<DynamicSLRRecognitionResponse> reply;  // none: no payload at all
        std::optional<std::string> result;
        std::string shown;
        std::string errorLine;  // empty: none
    };
    // In the first case dad and red tie at 0.875, which a float holds exactly, and dad wins by
    // coming earlier; two decimals show it as 0.88. A reply without a payload counts as a failure
    // with an empty message, so the last two cases look the same to the caller.
    const Case cases[] = {
        {"best of several, first of equals",
         Reply(true, "", {{"zanth:owl", 0.4f}, {"zanth:dad", 0.875f}, {"zanth:red", 0.875f}}),
         "zanth:dad", "Sign: zanth:dad (Score: 0.88)", ""},
        {"nothing recognised", Reply(true, ""), std::nullopt, "No sign detected", ""},
        {"failure", Reply(false, "Camera lost"), std::nullopt, "Error recognizing",
         "[SlrEngine] recognition FAILED: Camera lost"},
        {"failure without a message", Reply(false, ""), std::nullopt, "Error recognizing",
         "[SlrEngine] recognition FAILED: "},
        {"no payload", std::nullopt, std::nullopt, "Error recognizing",
         "[SlrEngine] recognition FAILED: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearCalls();
        Logs().Clear();
        // Emptied so that a text left by the case before cannot pass for this one's.
        label_->text.clear();
        if (c.reply) {
            ReplyNext(Trigger, *c.reply);
        } else {
            ReplyNextWithoutPayload(Trigger);
        }
        EXPECT_EQ(slr->TriggerRecognizer(), c.result);
        EXPECT_EQ(label_->text, c.shown);
        // The clear follows failures as well as successes, so frames from one attempt do not weigh
        // on the next.
        EXPECT_EQ(Methods(), (Calls{Trigger, Clear}));
        EXPECT_TRUE(LastRequestBytes(Trigger).empty());
        if (!c.errorLine.empty()) ExpectLine(engine::LogLevel::Error, c.errorLine);
        EXPECT_GE(slr->LastClearTime(), 0);
    }
}

TEST_F(SlrEngineScene, RecognitionAgainstTheScriptedStandIn) {
    const auto script = TempPath("script.txt");
    // Each line scripts one recognition: first two scored signs, then a failure with its message.
    // The variable is set before the frame that opens the pipeline.
    std::ofstream(script) << "zanth:owl=0.4 zanth:dad=0.8\n!fail Hands out of view\n";
    ::setenv("ZANTH_NATIVE_SCRIPT", script.c_str(), 1);
    SlrEngine* slr = MakeEngine();
    slr->SetSigns({"zanth:owl", "zanth:dad"});
    Step();

    EXPECT_EQ(slr->TriggerRecognizer(), "zanth:dad");
    EXPECT_EQ(label_->text, "Sign: zanth:dad (Score: 0.80)");
    EXPECT_EQ(slr->TriggerRecognizer(), std::nullopt);
    ExpectLine(engine::LogLevel::Error, "[SlrEngine] recognition FAILED: Hands out of view");

    // While capture is suspended nothing is buffered, so nothing is recognised.
    slr->SetEnabled(false);
    // The trigger still reaches the library while suspended and gets a successful but empty
    // answer, hence "No sign detected" and not the error text.
    EXPECT_EQ(slr->TriggerRecognizer(), std::nullopt);
    EXPECT_EQ(label_->text, "No sign detected");
    std::filesystem::remove(script);
}

TEST_F(SlrEngineScene, AReplyThatDoesNotParseReachesTheCallerWithoutAClear) {
    SlrEngine* slr = SetUpEngine();
    // These bytes are not a valid message. The parse error is thrown to the caller instead of
    // becoming "Error recognizing", and since parsing comes before the clear, no clear is sent and
    // its time stays at -1.
    ReplyNextRaw(Trigger, "\xff\xff\xff");
    EXPECT_THROW((void)slr->TriggerRecognizer(), recognition::InvalidMessageError);
    EXPECT_EQ(Methods(), (Calls{Trigger}));
    EXPECT_EQ(slr->LastClearTime(), -1);
}

TEST_F(SlrEngineScene, WithoutAPipelineTheTriggerIsIgnoredAndNothingIsSent) {
    // Without an image, set-up stops before it creates a pipeline, so the trigger has nothing to
    // call: it warns and returns no value.
    SlrEngine* slr = MakeEngine(/*withImage=*/false);
    Step();
    ExpectLine(engine::LogLevel::Error,
               "[SlrEngine] Please assign a RawImage to display the camera preview.");
    EXPECT_FALSE(SlrEngine::HasPipeline());
    EXPECT_EQ(slr->TriggerRecognizer(), std::nullopt);
    ExpectLine(engine::LogLevel::Warning, "[SlrEngine] trigger ignored: pipeline=null ready=False");
    EXPECT_TRUE(Methods().empty());
}

TEST_F(SlrEngineScene, AFailedSetUpKeepsWhatItMadeAndALaterEngineTriesAgain) {
    // Makes the next context creation fail. The texture and the quit hook come before that step
    // and are kept, so the image already shows the texture although there is no pipeline.
    FailNextCreate();
    SlrEngine* first = MakeEngine();
    Step();
    ExpectLine(engine::LogLevel::Error,
               "[SlrEngine] Failed to start pipeline: Failed to create C++ pipeline context\n"
               "std::runtime_error");
    EXPECT_FALSE(SlrEngine::HasPipeline());
    EXPECT_TRUE(SlrEngine::QuitHooked());
    ASSERT_NE(SlrEngine::PreviewTexture(), nullptr);
    EXPECT_EQ(image_->texture, SlrEngine::PreviewTexture());
    EXPECT_EQ(first->TriggerRecognizer(), std::nullopt);
    EXPECT_TRUE(Methods().empty());

    // Since no pipeline was stored, the second engine goes through the full opening sequence
    // again.
    MakeEngine();
    Step();
    EXPECT_EQ(Methods(), (Calls{Open, Add, Start, Clear, Vocab}));
}

TEST_F(SlrEngineScene, AMissingGalleryLeavesAStoredPipelineThatTheNextEngineUsesAsItIs) {
    SlrEngine* first = MakeEngine();
    // The context is created and stored before the open request is built. Building it throws for
    // the missing gallery, so a pipeline exists although the library has received no call.
    first->gallery.reset();
    Step();
    ExpectLine(engine::LogLevel::Error,
               "[SlrEngine] Failed to start pipeline: value must not be missing\n"
               "recognition::ArgumentError");
    EXPECT_TRUE(SlrEngine::HasPipeline());
    EXPECT_TRUE(Methods().empty());  // never opened

    MakeEngine();
    Step();
    // Activation resumes capture on it; the first frame's set-up joins it.
    EXPECT_EQ(Methods(), (Calls{Start, Clear, Vocab, Vocab}));
}

TEST_F(SlrEngineScene, AFailedOpeningIsReportedAndNeverRetried) {
    SlrEngine* slr = MakeEngine();
    slr->topK = -1;  // the stand-in refuses to open with it
    Step();
    ExpectLine(engine::LogLevel::Error,
               "[SlrEngine] OpenPipeline failed: top_k must not be negative");
    // A refused opening ends set-up there: no texture is added and capture does not start. The
    // pipeline stays stored all the same, which is why the next engine below skips the opening.
    EXPECT_EQ(Methods(), (Calls{Open}));
    EXPECT_TRUE(SlrEngine::HasPipeline());
    EXPECT_FALSE(SlrEngine::IsRecording());

    ClearCalls();
    MakeEngine();
    Step();
    EXPECT_EQ(Methods(), (Calls{Start, Clear, Vocab, Vocab}));
    // A pipeline exists, so this trigger is not ignored: it is sent, and the failure appears on
    // the label.
    EXPECT_EQ(slr->TriggerRecognizer(), std::nullopt);
    EXPECT_EQ(slr->resultText->text, "Error recognizing");
}

TEST_F(SlrEngineScene, ActivationPauseAndResumeDriveCaptureOnce) {
    SlrEngine* slr = SetUpEngine();
    // Has no image of its own, but activation, pause and signs act on the one shared pipeline.
    SlrEngine* other = MakeEngine(/*withImage=*/false);  // shares the pipeline
    Step();
    Logs().Clear();
    struct StepCase {
        const char* what;
        std::function<void()> act;
        Calls expected;
        bool recording;
    };
    engine::Engine& engine = rig_.Harness().GetEngine();
    // The steps build on each other, each starting from the state the one before left. Capture is
    // one shared switch: Stop is sent just when recording and Start just when suspended, each
    // followed by a clear. So after slr is switched off, switching other off sends nothing.
    // Activation also sends the engine's words, even while recording, whereas resuming from a
    // pause does not.
    const StepCase steps[] = {
        {"the other engine switched off and on",
         [&] {
             // One engine going off suspends capture for both, although slr is still enabled;
             // coming back on restarts it.
             other->SetEnabled(false);
             other->SetEnabled(true);
         },
         Calls{Stop, Clear, Start, Clear, Vocab}, true},
        {"deactivation", [&] { slr->SetEnabled(false); }, Calls{Stop, Clear}, false},
        {"a second suspension", [&] { other->SetEnabled(false); }, Calls{}, false},
        {"activation while suspended", [&] { slr->SetEnabled(true); }, Calls{Start, Clear, Vocab},
         true},
        {"activation while recording", [&] { other->SetEnabled(true); }, Calls{Vocab}, true},
        {"pause", [&] { engine.NotifyPause(true); }, Calls{Stop, Clear}, false},
        {"resume, without the vocabulary", [&] { engine.NotifyPause(false); }, Calls{Start, Clear},
         true},
        {"object switched off", [&] { slr->GetSceneObject()->SetActive(false); },
         Calls{Stop, Clear}, false},
        {"object switched on", [&] { slr->GetSceneObject()->SetActive(true); },
         Calls{Start, Clear, Vocab}, true},
    };
    for (const StepCase& s : steps) {
        SCOPED_TRACE(s.what);
        // Cleared before the action, so the list holds this step's calls and not those of earlier
        // steps.
        ClearCalls();
        s.act();
        EXPECT_EQ(Methods(), s.expected);
        EXPECT_EQ(SlrEngine::IsRecording(), s.recording);
    }
}

TEST_F(SlrEngineScene, PreviewOrientationFollowsEachEnginesSettings) {
    SetUpEngine();
    using Flip = SlrEngine::FlipOverride;
    struct Case {
        Flip flip;
        bool mirror;
        engine::Rect uv;
    };
    // Mirroring sets x to 1 and width to -1, flipping sets y to 1 and height to -1. Auto gives the
    // flipped form here, because this scene renders with GL.
    for (const Case& c :
         {Case{Flip::Auto, false, {0, 1, 1, -1}}, Case{Flip::NotFlipped, true, {1, 0, -1, 1}},
          Case{Flip::NotFlipped, false, {0, 0, 1, 1}}, Case{Flip::Flipped, true, {1, 1, -1, -1}}}) {
        // Each case adds another engine, and image_ moves to that engine's image, so the rectangle
        // read below belongs to the settings just written.
        SlrEngine* slr = MakeEngine();
        slr->forceFlipPreview = c.flip;
        slr->mirrorPreview = c.mirror;
        slr->SetEnabled(false);
        slr->SetEnabled(true);  // activation re-attaches with these settings
        EXPECT_EQ(image_->uvRect, c.uv) << static_cast<int>(c.flip) << " " << c.mirror;
        EXPECT_EQ(image_->texture, SlrEngine::PreviewTexture());
    }
}

TEST_F(SlrEngineScene, TapsRecogniseOnlyWhenSwitchedOn) {
    SlrEngine* slr = SetUpEngine();
    // The same engine is used for both values, so the switch has to be read when the tap comes and
    // not just at set-up.
    for (bool tapToTrigger : {false, true}) {
        SCOPED_TRACE(tapToTrigger);
        slr->tapToTrigger = tapToTrigger;
        ClearCalls();
        Logs().Clear();
        rig_.Harness().Click({10, 10});
        EXPECT_EQ(Methods(), (tapToTrigger ? Calls{Trigger, Clear} : Calls{}));
        EXPECT_EQ(Logs().Count("[SlrEngine] Screen tapped! Triggering recognition..."),
                  tapToTrigger ? 1 : 0);
    }
}

TEST_F(SlrEngineScene, PresenceIsLoggedEveryHalfSecondOfGameTime) {
    SlrEngine* slr = SetUpEngine();
    slr->logPresence = true;
    // In 1.2 seconds the half-second interval passes twice, at 0.5 and 1.0, and the next would be
    // at 1.5. That gives two rounds of three queries and two log lines, with some margin for frame
    // length.
    rig_.Harness().StepSeconds(1.2);
    EXPECT_EQ(Methods(), (Calls{Hand, Nose, Shoulder, Hand, Nose, Shoulder}));
    EXPECT_EQ(Logs().Count("[Presence] hand=True nose=True shoulder=True"), 2);
}

TEST_F(SlrEngineScene, CaptureWritesTheLandmarkFileOnlyWithHdf5On) {
    const auto file = TempPath("capture.h5");
    // A file left by an earlier run would satisfy the existence check below, so it is removed
    // first.
    std::filesystem::remove(file);
    SlrEngine* slr = MakeEngine();
    // Both fields must be set before the first frame: the switch travels in the open request and
    // the path in the start request.
    slr->enableHdf5 = true;
    slr->captureFilePath = file.string();
    Step(3);
    EXPECT_EQ(LastRequest<DynamicSLRStartRequest>(Start).output_hdf5_file(), file.string());
    EXPECT_TRUE(LastRequest<DynamicSLROpenRequest>(Open).options().enable_hdf5());
    // Closes the pipeline before looking for the file. TearDown closes again, which must be
    // harmless without a pipeline.
    SlrEngine::CloseForGood();
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);
}

TEST_F(SlrEngineScene, QuittingStopsCaptureAndDisposesWithoutClosing) {
    SlrEngine* slr = SetUpEngine();
    const int destroyedBefore = Destroyed();
    // This extra reference keeps the texture object alive after the engine lets go of it, so the
    // test can see that its GPU side was released.
    std::shared_ptr<engine::RenderTexture> texture = SlrEngine::PreviewTexture();
    rig_.Harness().GetEngine().Quit();

    // Quitting sends the stop without the clear that follows a suspension, and destroys the
    // context without a close call first.
    EXPECT_EQ(Methods(), (Calls{Stop}));
    EXPECT_EQ(Destroyed() - destroyedBefore, 1);
    EXPECT_FALSE(SlrEngine::HasPipeline());
    EXPECT_FALSE(SlrEngine::IsRecording());
    EXPECT_EQ(SlrEngine::PreviewTexture(), nullptr);
    EXPECT_FALSE(texture->IsCreated());
    EXPECT_TRUE(SlrEngine::QuitHooked());
    // The component outlives the pipeline here, so a late trigger has to find none and return no
    // value.
    EXPECT_EQ(slr->TriggerRecognizer(), std::nullopt);
}

TEST_F(SlrEngineScene, ANewSceneReattachesTheSharedTextureAndResumesCapture) {
    engine::Harness& harness = rig_.Harness();
    // Runs on each load, so both scenes get their own camera, engine and image, and image_ ends up
    // on the newest one.
    auto build = [this](engine::Scene&) {
        rig_.AddCamera("Main Camera");
        MakeEngine();
    };
    harness.RegisterScene("Game A", build);
    harness.RegisterScene("Game B", build);
    harness.LoadScene("Game A");
    Step();
    ASSERT_TRUE(SlrEngine::HasPipeline());
    const std::shared_ptr<engine::RenderTexture> texture = SlrEngine::PreviewTexture();

    ClearCalls();
    harness.LoadScene("Game B");
    Step();
    // Leaving the first scene suspends capture with Stop and Clear. The new engine's activation
    // sends Start, Clear and the words, and its set-up on the first frame sends the words again.
    // There is no second open or add, as pipeline and texture carry over.
    EXPECT_EQ(Methods(), (Calls{Stop, Clear, Start, Clear, Vocab, Vocab}));
    EXPECT_EQ(SlrEngine::PreviewTexture(), texture);
    // By now image_ is the second scene's image, so this shows the old texture on a new widget.
    EXPECT_EQ(image_->texture, texture);
    EXPECT_TRUE(SlrEngine::IsRecording());
}

}  // namespace
