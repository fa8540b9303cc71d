#include "app/recognition/bindings/PipelineBridge.h"

namespace recognition {

// The slots hold pointers into the names, which live as long as the bridge.
PipelineBridge::PipelineBridge(const std::string& service)
    : dispatchName_("Quor_Dispatch_" + service),
      destroyName_("Quor_DestroyPipeline_" + service),
      dispatch_(dispatchName_.c_str()),
      destroy_(destroyName_.c_str()) {}

void* PipelineBridge::CreatePipeline(const std::string& name) {
    const std::string copy = name;  // a NUL-terminated copy that lives just for the call
    return create_.Get()(copy.c_str());
}

void PipelineBridge::Dispatch(void* context, std::int32_t methodId, const std::uint8_t* request,
                              std::int32_t requestLength, std::uint8_t*& response,
                              std::int32_t& responseLength) {
    dispatch_.Get()(context, methodId, request, requestLength, &response, &responseLength);
}

void PipelineBridge::FreePayload(void* payload) {
    free_.Get()(payload);
}

void PipelineBridge::DestroyPipeline(void* context) {
    destroy_.Get()(context);
}

}  // namespace recognition
