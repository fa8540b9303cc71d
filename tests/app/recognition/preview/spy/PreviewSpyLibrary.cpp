// A recording stand-in for the native library in front of the real one: it notes every dispatch
// of the preview and autoconfiguration services (service, method id, request bytes) and every
// destroyed context of them, lets a test replace the next reply of a method or make the next
// context creation fail, and passes everything else on. Controls are exported as PreviewSpy_*.
#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#define PREVIEW_SPY_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

enum Service { Preview = 0, Autoconfigure = 1 };

struct Call {
    int service;
    int method;
    std::string request;
};

struct State {
    std::vector<Call> calls;
    std::map<std::pair<int, int>, std::deque<std::string>> replies;
    std::set<void*> ownPayloads;
    int failCreates = 0;
    int destroyed[2] = {0, 0};
};

State& Spy() {
    static State state;
    return state;
}

void* Real() {
    static void* handle = [] {
        void* h = dlopen(PREVIEW_SPY_TARGET, RTLD_NOW | RTLD_LOCAL);
        if (h == nullptr) std::abort();  // the build puts the stand-in there
        return h;
    }();
    return handle;
}

template <class Fn>
Fn* Forward(const char* name) {
    return reinterpret_cast<Fn*>(dlsym(Real(), name));
}

using DispatchFn = void(void*, std::int32_t, const std::uint8_t*, std::int32_t, std::uint8_t**,
                        std::int32_t*);

void Dispatch(int service, const char* realName, void* context, std::int32_t method,
              const std::uint8_t* request, std::int32_t requestLength, std::uint8_t** response,
              std::int32_t* responseLength) {
    State& spy = Spy();
    spy.calls.push_back(
        {service, method,
         std::string(reinterpret_cast<const char*>(request),
                     static_cast<std::size_t>(requestLength > 0 ? requestLength : 0))});
    auto queued = spy.replies.find({service, method});
    if (queued != spy.replies.end() && !queued->second.empty()) {
        const std::string reply = queued->second.front();
        queued->second.pop_front();
        void* copy = std::malloc(reply.size() + 1);
        std::memcpy(copy, reply.data(), reply.size());
        spy.ownPayloads.insert(copy);
        *response = static_cast<std::uint8_t*>(copy);
        *responseLength = static_cast<std::int32_t>(reply.size());
        return;
    }
    Forward<DispatchFn>(realName)(context, method, request, requestLength, response,
                                  responseLength);
}

}  // namespace

PREVIEW_SPY_EXPORT void* Quor_CreatePipeline(const char* serviceName) {
    if (Spy().failCreates > 0) {
        --Spy().failCreates;
        return nullptr;
    }
    return Forward<void*(const char*)>("Quor_CreatePipeline")(serviceName);
}

PREVIEW_SPY_EXPORT void Quor_FreePayload(void* payload) {
    if (Spy().ownPayloads.erase(payload) > 0) {
        std::free(payload);
        return;
    }
    Forward<void(void*)>("Quor_FreePayload")(payload);
}

PREVIEW_SPY_EXPORT void Quor_Dispatch_PreviewPipelineService(void* context, std::int32_t method,
                                                             const std::uint8_t* request,
                                                             std::int32_t requestLength,
                                                             std::uint8_t** response,
                                                             std::int32_t* responseLength) {
    Dispatch(Preview, "Quor_Dispatch_PreviewPipelineService", context, method, request,
             requestLength, response, responseLength);
}

PREVIEW_SPY_EXPORT void Quor_Dispatch_AutoconfigurePipelineService(
    void* context, std::int32_t method, const std::uint8_t* request, std::int32_t requestLength,
    std::uint8_t** response, std::int32_t* responseLength) {
    Dispatch(Autoconfigure, "Quor_Dispatch_AutoconfigurePipelineService", context, method, request,
             requestLength, response, responseLength);
}

PREVIEW_SPY_EXPORT void Quor_DestroyPipeline_PreviewPipelineService(void* context) {
    ++Spy().destroyed[Preview];
    Forward<void(void*)>("Quor_DestroyPipeline_PreviewPipelineService")(context);
}

PREVIEW_SPY_EXPORT void Quor_DestroyPipeline_AutoconfigurePipelineService(void* context) {
    ++Spy().destroyed[Autoconfigure];
    Forward<void(void*)>("Quor_DestroyPipeline_AutoconfigurePipelineService")(context);
}

PREVIEW_SPY_EXPORT void* GetRenderEventFunc() {
    return Forward<void*()>("GetRenderEventFunc")();
}

PREVIEW_SPY_EXPORT std::int32_t IsGpuInitialized() {
    return Forward<std::int32_t()>("IsGpuInitialized")();
}

PREVIEW_SPY_EXPORT int PreviewSpy_CallCount() {
    return static_cast<int>(Spy().calls.size());
}

// Service and method of call `index`, as service * 100 + method.
PREVIEW_SPY_EXPORT int PreviewSpy_Call(int index) {
    const Call& call = Spy().calls.at(static_cast<std::size_t>(index));
    return call.service * 100 + call.method;
}

// The request bytes of call `index`: their address goes to *bytes, their length is returned.
PREVIEW_SPY_EXPORT int PreviewSpy_Request(int index, const char** bytes) {
    const std::string& request = Spy().calls.at(static_cast<std::size_t>(index)).request;
    *bytes = request.data();
    return static_cast<int>(request.size());
}

PREVIEW_SPY_EXPORT void PreviewSpy_ClearCalls() {
    Spy().calls.clear();
}

// The next dispatch of `call` (service * 100 + method) answers these bytes.
PREVIEW_SPY_EXPORT void PreviewSpy_ReplyNext(int call, const char* bytes, int length) {
    Spy().replies[{call / 100, call % 100}].push_back(
        std::string(bytes, static_cast<std::size_t>(length)));
}

PREVIEW_SPY_EXPORT void PreviewSpy_FailNextCreate() {
    ++Spy().failCreates;
}

PREVIEW_SPY_EXPORT int PreviewSpy_Destroyed(int service) {
    return Spy().destroyed[service];
}

PREVIEW_SPY_EXPORT int PreviewSpy_OutstandingPayloads() {
    return static_cast<int>(Spy().ownPayloads.size()) +
           Forward<std::int32_t()>("ZanthNative_OutstandingPayloads")();
}
