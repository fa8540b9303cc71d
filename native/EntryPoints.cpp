// The C interface of the library. Every entry point is a plain C function with an undecorated
// name; nothing thrown inside crosses it. Built with ZANTH_NATIVE_FAULTY, the library injects the
// faults the clients must survive (see FaultPlan below).
#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "autoconfigure_interface.pb.h"
#include "camera_interface.pb.h"
#include "native/PayloadStore.h"
#include "native/Pipeline.h"
#include "native/PreviewRenderer.h"
#include "native/Replies.h"

#define ZANTH_NATIVE_EXPORT extern "C" __attribute__((visibility("default")))

namespace native {
namespace {

#ifdef ZANTH_NATIVE_FAULTY
// The faulty build: no context for the camera service, no dispatch entry point for extraction,
// no IsGpuInitialized, bytes that do not parse for every preview reply, and per autoconfigure
// method: 0 an address with length 0, 1 a length without an address, 2 an in-band failure.
constexpr bool Faulty = true;
#else
constexpr bool Faulty = false;
#endif

// Misuse of the interface that the library survives but counts, so tests can tell a client that
// breaks the rules from one that keeps them: a destroy of a context that is not live (null, never
// made, already destroyed, or another service's), and a request passed without an address.
std::atomic<int> invalidDestroys{0};
std::atomic<int> nullRequests{0};

bool ParseService(const char* name, ServiceKind& kind) {
    static constexpr std::pair<std::string_view, ServiceKind> Services[] = {
        {"AutoconfigurePipelineService", ServiceKind::Autoconfigure},
        {"CameraPipelineService", ServiceKind::Camera},
        {"DynamicSLRPipelineService", ServiceKind::DynamicSlr},
        {"ExtractionPipelineService", ServiceKind::Extraction},
        {"PreviewPipelineService", ServiceKind::Preview},
    };
    for (const auto& [text, value] : Services) {
        if (text == name) {
            kind = value;
            return true;
        }
    }
    return false;
}

// Injected faults of the faulty build; false when the dispatch should run normally.
bool InjectFault(ServiceKind kind, int method, std::uint8_t** response, std::int32_t* length) {
    if (!Faulty) {
        return false;
    }
    static std::uint8_t emptyAnswer = 0;
    if (kind == ServiceKind::Preview) {
        static constexpr char Garbage[] = "\xff\xff\xff\xff\x0f";
        PayloadStore::Hand(std::string_view(Garbage, sizeof Garbage - 1), response, length);
        return true;
    }
    if (kind == ServiceKind::Autoconfigure && method == 0) {
        *response = &emptyAnswer;
        *length = 0;
        return true;
    }
    if (kind == ServiceKind::Autoconfigure && method == 1) {
        *response = nullptr;
        *length = 7;
        return true;
    }
    if (kind == ServiceKind::Autoconfigure && method == 2) {
        PayloadStore::Hand(
            Failure<Quor::Bindings::Autoconfigure::ConfigureResponse>("Injected failure"), response,
            length);
        return true;
    }
    return false;
}

void Dispatch(ServiceKind kind, void* context, std::int32_t method, const std::uint8_t* request,
              std::int32_t requestLength, std::uint8_t** response, std::int32_t* length) {
    if (response == nullptr || length == nullptr) {
        return;
    }
    if (request == nullptr) {
        ++nullRequests;  // even a request of zero bytes comes at a valid address
        return;
    }
    auto* pipeline = static_cast<Pipeline*>(context);
    if (pipeline == nullptr || !PipelineRegistry::Contains(pipeline) || pipeline->kind != kind ||
        requestLength < 0) {
        return;  // no answer: the client reads the default reply as a failure
    }
    if (InjectFault(kind, method, response, length)) {
        return;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(request),
                                 static_cast<std::size_t>(requestLength));
    std::string reply;
    try {
        std::lock_guard lock(pipeline->mutex);
        switch (kind) {
            case ServiceKind::Autoconfigure:
                reply = HandleAutoconfigure(*pipeline, method, bytes);
                break;
            case ServiceKind::Camera:
                reply = HandleCamera(*pipeline, method, bytes);
                break;
            case ServiceKind::DynamicSlr:
                reply = HandleDynamicSlr(*pipeline, method, bytes);
                break;
            case ServiceKind::Extraction:
                reply = HandleExtraction(*pipeline, method, bytes);
                break;
            case ServiceKind::Preview:
                reply = HandlePreview(*pipeline, method, bytes);
                break;
        }
    } catch (const std::exception& error) {
        // Every reply type starts with success and error_message, so any of them reads this.
        reply = Failure<Quor::Bindings::Camera::CameraEmpty>(error.what());
    }
    PayloadStore::Hand(reply, response, length);
}

void Destroy(ServiceKind kind, void* context) {
    auto* pipeline = static_cast<Pipeline*>(context);
    if (pipeline == nullptr || !PipelineRegistry::Contains(pipeline) || pipeline->kind != kind) {
        ++invalidDestroys;
        return;
    }
    PipelineRegistry::Remove(pipeline);
    delete pipeline;
}

}  // namespace
}  // namespace native

using native::ServiceKind;

ZANTH_NATIVE_EXPORT void* Quor_CreatePipeline(const char* serviceName) {
    ServiceKind kind{};
    if (serviceName == nullptr || !native::ParseService(serviceName, kind)) {
        return nullptr;
    }
    if (native::Faulty && kind == ServiceKind::Camera) {
        return nullptr;
    }
    try {
        auto* pipeline = new native::Pipeline(kind);
        native::PipelineRegistry::Add(pipeline);
        return pipeline;
    } catch (...) {
        return nullptr;
    }
}

ZANTH_NATIVE_EXPORT void Quor_FreePayload(void* payload) {
    native::PayloadStore::Release(payload);
}

#define ZANTH_NATIVE_SERVICE(Service, Kind)                                                \
    ZANTH_NATIVE_EXPORT void Quor_Dispatch_##Service(                                      \
        void* context, std::int32_t method, const std::uint8_t* request,                   \
        std::int32_t requestLength, std::uint8_t** response, std::int32_t* length) {       \
        native::Dispatch(Kind, context, method, request, requestLength, response, length); \
    }                                                                                      \
    ZANTH_NATIVE_EXPORT void Quor_DestroyPipeline_##Service(void* context) {               \
        native::Destroy(Kind, context);                                                    \
    }

ZANTH_NATIVE_SERVICE(AutoconfigurePipelineService, ServiceKind::Autoconfigure)
ZANTH_NATIVE_SERVICE(CameraPipelineService, ServiceKind::Camera)
ZANTH_NATIVE_SERVICE(DynamicSLRPipelineService, ServiceKind::DynamicSlr)
ZANTH_NATIVE_SERVICE(PreviewPipelineService, ServiceKind::Preview)

#ifdef ZANTH_NATIVE_FAULTY
ZANTH_NATIVE_EXPORT void Quor_DestroyPipeline_ExtractionPipelineService(void* context) {
    native::Destroy(ServiceKind::Extraction, context);
}
#else
ZANTH_NATIVE_SERVICE(ExtractionPipelineService, ServiceKind::Extraction)
#endif

namespace {
void RenderEvent(int eventId) {
    native::PreviewRenderer::OnRenderEvent(eventId);
}
}  // namespace

ZANTH_NATIVE_EXPORT void* GetRenderEventFunc() {
    return reinterpret_cast<void*>(&RenderEvent);
}

#ifndef ZANTH_NATIVE_FAULTY
ZANTH_NATIVE_EXPORT std::int32_t IsGpuInitialized() {
    return native::PreviewRenderer::GpuInitialized() ? 1 : 0;
}
#endif

// Test-only: what the library still holds and what misuse it saw, for tests that check every
// payload comes back once and every client keeps the rules.
ZANTH_NATIVE_EXPORT std::int32_t ZanthNative_OutstandingPayloads() {
    return native::PayloadStore::Outstanding();
}
ZANTH_NATIVE_EXPORT std::int32_t ZanthNative_InvalidFrees() {
    return native::PayloadStore::InvalidReleases();
}
ZANTH_NATIVE_EXPORT std::int32_t ZanthNative_LivePipelines() {
    return native::PipelineRegistry::Count();
}
ZANTH_NATIVE_EXPORT std::int32_t ZanthNative_InvalidDestroys() {
    return native::invalidDestroys;
}
ZANTH_NATIVE_EXPORT std::int32_t ZanthNative_NullRequests() {
    return native::nullRequests;
}
