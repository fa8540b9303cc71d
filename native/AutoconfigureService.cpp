// The autoconfiguration service. The stand-in "measures" a synthetic device: a started
// configuration answers one readiness query with not-ready and is finished from the next one
// on, so callers that poll see both states; a usable cached calibration skips the measurement.
#include <chrono>
#include <thread>

#include "autoconfigure_interface.pb.h"
#include "native/Pipeline.h"
#include "native/Replies.h"

namespace native {
namespace {

using namespace Quor::Bindings::Autoconfigure;

constexpr int CalibrationFormat = 1;
constexpr float SyntheticFrameMs = 16.0f;

// Builds the whole reply from constants and the request, without touching any pipeline. The chosen
// options go out in three places, the result, the calibration and the reply itself, so a client
// may read whichever it likes and see the same values.
ConfigureResponse Measure(const ConfigureRequest& request) {
    ConfigureResponse reply;
    reply.set_success(true);
    ZodoVi::Pipeline::PipelineBaseOptions options = request.base_options();
    // Only an absent delegate is filled in with the GPU; one the client set explicitly is kept,
    // whatever its value.
    if (!options.has_delegate()) {
        options.set_delegate(ZodoVi::Pipeline::PipelineBaseOptions::DELEGATE_GPU);
    }
    // A target of zero, which is also what an unset field reads as, or a negative one counts as 30
    // frames per second.
    const int target = request.request().target_fps() > 0 ? request.request().target_fps() : 30;
    // 1000 / 16 gives 62.5 frames per second, so a target of 60 is met and one of 63 is not.
    const float fps = 1000.0f / SyntheticFrameMs;

    ZodoVi::Pipeline::AutoConfigureResult* result = reply.mutable_result();
    result->set_success(true);
    *result->mutable_options() = options;
    result->set_predicted_fps(fps);
    result->set_measured_fps(fps);
    result->set_verified_on_device(true);
    result->set_meets_target(fps >= static_cast<float>(target));

    DeviceCalibration* calibration = reply.mutable_calibration();
    ZodoVi::Pipeline::DeviceUnits* units = calibration->mutable_units();
    units->set_gpu_renderer("Synthetic GPU");
    units->set_soc_model("synthetic");
    // The standard library may return 0 here when the core count is unknown.
    units->set_cpu_cores(static_cast<int>(std::thread::hardware_concurrency()));
    units->set_measured(true);
    units->set_measured_at_unix_s(std::chrono::duration_cast<std::chrono::seconds>(
                                      std::chrono::system_clock::now().time_since_epoch())
                                      .count());
    calibration->mutable_costs()->set_measured_frame_ms(SyntheticFrameMs);
    calibration->set_format_version(CalibrationFormat);
    *calibration->mutable_solved_for() = request.request();
    *calibration->mutable_solved_options() = options;
    calibration->set_predicted_frame_ms(SyntheticFrameMs);
    calibration->set_verified_frame_ms(SyntheticFrameMs);
    *reply.mutable_options() = options;
    return reply;
}

// A format version of 0 is what an unset field reads as, so an empty calibration is not taken as a
// cached one. A forced recalibration overrides even a usable cache.
bool CacheUsable(const ConfigureRequest& request) {
    return request.has_cached_calibration() && request.cached_calibration().format_version() != 0 &&
           !request.request().force_recalibrate();
}

// The options come from the cached calibration and not from the request's base options, which are
// ignored on this path. Frame rates and the target check stay unset because nothing is measured.
ConfigureResponse FromCache(const ConfigureRequest& request) {
    ConfigureResponse reply;
    reply.set_success(true);
    reply.set_from_cache(true);
    *reply.mutable_options() = request.cached_calibration().solved_options();
    reply.mutable_result()->set_success(true);
    *reply.mutable_result()->mutable_options() = reply.options();
    *reply.mutable_calibration() = request.cached_calibration();
    return reply;
}

// Serves both Configure, with wait set, and ConfigureAsync. The full result is computed here in
// either case; without waiting it is only held back, so no thread or later step has to finish it.
std::string Start(Pipeline& pipeline, std::string_view bytes, bool wait) {
    ConfigureRequest request;
    // A malformed request returns before the pipeline is changed, so an earlier configuration can
    // still be awaited.
    if (!ReadRequest(bytes, request)) {
        return Failure<ConfigureResponse>(MalformedRequest);
    }
    const bool cached = CacheUsable(request);
    const ConfigureResponse final = cached ? FromCache(request) : Measure(request);
    pipeline.configureStarted = true;
    pipeline.finalResponse = recognition::Serialize(final);
    // The condition reads as (cached or wait): those results are ready at once. Otherwise one
    // readiness query has to be refused first, which makes the sequence not ready, ready, ready.
    pipeline.measurementQueriesLeft = cached || wait ? 0 : 1;
    if (wait || cached) {
        return pipeline.finalResponse;
    }
    ConfigureResponse started;  // answered at once; the result follows through AwaitConfigure
    started.set_success(true);
    return recognition::Serialize(started);
}

}  // namespace

std::string HandleAutoconfigure(Pipeline& pipeline, int method, std::string_view bytes) {
    // The enumerators are the method numbers the client sends, counted from 0, so reordering them
    // or inserting one in the middle changes what existing calls do.
    enum { Configure, Calibrate, ConfigureAsync, AwaitConfigure, IsConfigureReady };
    switch (method) {
        case Configure:
            return Start(pipeline, bytes, true);
        case Calibrate: {
            ConfigureRequest request;
            // The incoming bytes are not read and the pipeline's stored configuration stays as it
            // was. With nothing else set, Measure falls back to the GPU delegate and a target of
            // 30. The flag itself shows up only in the request copied into the calibration.
            request.mutable_request()->set_force_recalibrate(true);
            return recognition::Serialize(Measure(request));
        }
        case ConfigureAsync:
            return Start(pipeline, bytes, false);
        case AwaitConfigure:
            if (!pipeline.configureStarted) {
                return Failure<ConfigureResponse>("No configuration was started");
            }
            // Clearing the count also makes a later IsConfigureReady succeed at once. The stored
            // reply is kept, so awaiting again returns the same bytes.
            pipeline.measurementQueriesLeft = 0;  // waiting lets the measurement finish
            return pipeline.finalResponse;
        case IsConfigureReady: {
            if (!pipeline.configureStarted) {
                return Failure<AutoconfigureEmpty>("No configuration was started");
            }
            if (pipeline.measurementQueriesLeft > 0) {
                --pipeline.measurementQueriesLeft;
                return Failure<AutoconfigureEmpty>("Measurement running");
            }
            return Success<AutoconfigureEmpty>();
        }
        default:
            return Failure<AutoconfigureEmpty>(UnknownMethod(method));
    }
}

}  // namespace native
