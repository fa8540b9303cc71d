// The clients against the fault-injecting build of the stand-in: no context for the camera
// service, no dispatch entry point for extraction, unparsable preview replies, and
// autoconfigure replies with no payload or an in-band failure.
#include <gtest/gtest.h>

#include "app/recognition/bindings/AutoconfigurePipelineService.h"
#include "app/recognition/bindings/CameraPipelineService.h"
#include "app/recognition/bindings/DynamicSLRPipelineService.h"
#include "app/recognition/bindings/ExtractionPipelineService.h"
#include "app/recognition/bindings/PreviewPipelineService.h"
#include "tests/app/recognition/bindings/NativeProbe.h"

namespace {

using namespace recognition;
using bindings_test::InvalidDestroys;
using bindings_test::InvalidFrees;
using bindings_test::LivePipelines;
using bindings_test::Outstanding;

TEST(FaultyLibrary, NoContextMeansTheConstructorRaisesAndNothingIsDestroyed) {
    const int live = LivePipelines();
    const int invalidDestroys = InvalidDestroys();
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            CameraPipelineService camera;
            ADD_FAILURE() << "constructed without a context";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Failed to create C++ pipeline context");
        }
    }
    EXPECT_EQ(LivePipelines(), live);
    // No destroy of the null context either (the stand-in counts any it is handed).
    EXPECT_EQ(InvalidDestroys(), invalidDestroys);
}

TEST(FaultyLibrary, AMissingEntryPointRaisesOnEveryCallThatNeedsIt) {
    ExtractionPipelineService extraction;  // create and destroy are there, dispatch is not
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            (void)extraction.OpenPipeline({});
            ADD_FAILURE() << "dispatched without an entry point";
        } catch (const EntryPointNotFoundError& error) {
            EXPECT_EQ(error.EntryPoint(), "Quor_Dispatch_ExtractionPipelineService");
        }
    }
    const int live = LivePipelines();
    extraction.Dispose();
    EXPECT_EQ(LivePipelines(), live - 1);
    EXPECT_THROW((void)NativeLibrary::Resolve("IsGpuInitialized"), EntryPointNotFoundError);
}

TEST(FaultyLibrary, AnUnparsableReplyRaisesAfterItsPayloadWasHandedBack) {
    PreviewPipelineService preview;
    EXPECT_THROW((void)preview.OpenPipeline({}), InvalidMessageError);
    EXPECT_THROW((void)preview.StopRecording(), InvalidMessageError);
    EXPECT_EQ(Outstanding(), 0);
    preview.Dispose();
}

TEST(FaultyLibrary, NoPayloadGivesTheDefaultReplyAndFreesNothing) {
    AutoconfigurePipelineService service;
    const int invalid = InvalidFrees();
    // Configure: an address with length 0; Calibrate: a length without an address.
    for (const auto& reply : {service.Configure({}), service.Calibrate()}) {
        EXPECT_FALSE(reply.success());
        EXPECT_TRUE(reply.error_message().empty());
        EXPECT_FALSE(reply.from_cache());
        EXPECT_FALSE(reply.has_calibration());
    }
    EXPECT_EQ(InvalidFrees(), invalid);

    const auto failed = service.ConfigureAsync({});
    EXPECT_FALSE(failed.success());
    EXPECT_EQ(failed.error_message(), "Injected failure");
    EXPECT_EQ(service.IsConfigureReady().error_message(), "No configuration was started");
    EXPECT_EQ(Outstanding(), 0);
    service.Dispose();
}

TEST(FaultyLibrary, UnaffectedServicesStillAnswer) {
    DynamicSLRPipelineService pipeline;
    EXPECT_TRUE(pipeline.OpenPipeline({}).success());
    EXPECT_EQ(Outstanding(), 0);
    pipeline.Dispose();
}

}  // namespace
