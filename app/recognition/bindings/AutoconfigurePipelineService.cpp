/*
 * Turns each typed operation into a numbered call through PipelineClient, over one bridge that all
 * clients of this service share.
 */
#include "app/recognition/bindings/AutoconfigurePipelineService.h"

namespace recognition {
namespace {

// Built when the first client is constructed and kept afterwards, because clients hold a reference
// to it and its resolved entry points serve later clients too.
PipelineBridge& Bridge() {
    static PipelineBridge bridge(AutoconfigurePipelineService::ClassName);
    return bridge;
}

}  // namespace

using Service = AutoconfigurePipelineService;

Service::AutoconfigurePipelineService() : PipelineClient(Bridge(), ClassName) {}

Service::ConfigureResponse Service::Configure(const ConfigureRequest& request) {
    // The number selects the operation in the native dispatch, so it must stay paired with its
    // request and reply types.
    return Call<ConfigureResponse>(0, request);
}
Service::ConfigureResponse Service::Calibrate(const AutoconfigureEmpty& request) {
    return Call<ConfigureResponse>(1, request);
}
Service::ConfigureResponse Service::ConfigureAsync(const ConfigureRequest& request) {
    return Call<ConfigureResponse>(2, request);
}
Service::ConfigureResponse Service::AwaitConfigure(const AutoconfigureEmpty& request) {
    return Call<ConfigureResponse>(3, request);
}
Service::AutoconfigureEmpty Service::IsConfigureReady(const AutoconfigureEmpty& request) {
    return Call<AutoconfigureEmpty>(4, request);
}

}  // namespace recognition
