#pragma once
// Client of the autoconfiguration service: a configuration started by ConfigureAsync, watched
// through IsConfigureReady (success means finished) and collected by AwaitConfigure.
// Operations as PipelineClient says.
#include "app/recognition/bindings/PipelineClient.h"
#include "autoconfigure_interface.pb.h"

namespace recognition {

class AutoconfigurePipelineService : public PipelineClient {
public:
    using AutoconfigureEmpty = Quor::Bindings::Autoconfigure::AutoconfigureEmpty;
    using ConfigureRequest = Quor::Bindings::Autoconfigure::ConfigureRequest;
    using ConfigureResponse = Quor::Bindings::Autoconfigure::ConfigureResponse;

    static constexpr const char* ClassName = "AutoconfigurePipelineService";

    AutoconfigurePipelineService();

    ConfigureResponse Configure(const ConfigureRequest& request);
    ConfigureResponse Calibrate(const AutoconfigureEmpty& request = {});
    ConfigureResponse ConfigureAsync(const ConfigureRequest& request);
    ConfigureResponse AwaitConfigure(const AutoconfigureEmpty& request = {});
    AutoconfigureEmpty IsConfigureReady(const AutoconfigureEmpty& request = {});
};

}  // namespace recognition
