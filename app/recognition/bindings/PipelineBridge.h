#pragma once
// The four native calls of one pipeline service, each resolved into a slot of its own: one
// bridge per service, so the shared entry points (create, free payload) are looked up once for
// every service that uses them.
#include <cstdint>
#include <string>

#include "app/recognition/bindings/NativeEntryPoint.h"

namespace recognition {

class PipelineBridge {
public:
    using CreateFn = void*(const char* serviceName);
    using DispatchFn = void(void* context, std::int32_t methodId, const std::uint8_t* request,
                            std::int32_t requestLength, std::uint8_t** response,
                            std::int32_t* responseLength);
    using FreeFn = void(void* payload);
    using DestroyFn = void(void* context);

    // `service` is the client's class name: it names the dispatch and destroy entry points.
    explicit PipelineBridge(const std::string& service);
    PipelineBridge(const PipelineBridge&) = delete;
    PipelineBridge& operator=(const PipelineBridge&) = delete;

    // The service name is copied by the library; the call keeps no pointer to it.
    [[nodiscard]] void* CreatePipeline(const std::string& name);
    void Dispatch(void* context, std::int32_t methodId, const std::uint8_t* request,
                  std::int32_t requestLength, std::uint8_t*& response,
                  std::int32_t& responseLength);
    void FreePayload(void* payload);
    void DestroyPipeline(void* context);

private:
    std::string dispatchName_;
    std::string destroyName_;
    NativeEntryPoint<CreateFn> create_{"Quor_CreatePipeline"};
    NativeEntryPoint<DispatchFn> dispatch_;
    NativeEntryPoint<FreeFn> free_{"Quor_FreePayload"};
    NativeEntryPoint<DestroyFn> destroy_;
};

}  // namespace recognition
