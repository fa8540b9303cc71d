// A recording stand-in for the native library: it exports the entry points the recognition engine
// and the render hooks use, notes every dynamic sign-recognition dispatch (context, method id and
// request bytes), render event and destroyed context, and passes each call on to the real stand-in,
// loaded from its build folder. A test may replace the next reply of a method, answer it with no
// payload at all, or make the next context creation fail. Controls are exported as ZanthSpy_*.
#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#define ZANTH_SPY_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct Call {
    void* context;
    int method;
    std::string request;
};

struct State {
    std::vector<Call> calls;
    std::map<int, std::deque<std::optional<std::string>>> replies;  // nullopt: no payload
    std::set<void*> ownPayloads;
    int failCreates = 0;
    int destroyed = 0;
    int renderEvents = 0;
};

State& Spy() {
    static State state;
    return state;
}

void* Real() {
    static void* handle = [] {
        void* h = dlopen(ZANTH_SPY_TARGET, RTLD_NOW | RTLD_LOCAL);
        if (h == nullptr) std::abort();  // the build puts the stand-in there
        return h;
    }();
    return handle;
}

template <class Fn>
Fn* Forward(const char* name) {
    return reinterpret_cast<Fn*>(dlsym(Real(), name));
}

using RenderEventFn = void(int);

void SpyRenderEvent(int eventId) {
    ++Spy().renderEvents;
    reinterpret_cast<RenderEventFn*>(Forward<void*()>("GetRenderEventFunc")())(eventId);
}

}  // namespace

ZANTH_SPY_EXPORT void* Quor_CreatePipeline(const char* serviceName) {
    if (Spy().failCreates > 0) {
        --Spy().failCreates;
        return nullptr;
    }
    return Forward<void*(const char*)>("Quor_CreatePipeline")(serviceName);
}

ZANTH_SPY_EXPORT void Quor_FreePayload(void* payload) {
    if (Spy().ownPayloads.erase(payload) > 0) {
        std::free(payload);
        return;
    }
    Forward<void(void*)>("Quor_FreePayload")(payload);
}

ZANTH_SPY_EXPORT void Quor_Dispatch_DynamicSLRPipelineService(void* context, std::int32_t method,
                                                              const std::uint8_t* request,
                                                              std::int32_t requestLength,
                                                              std::uint8_t** response,
                                                              std::int32_t* responseLength) {
    State& spy = Spy();
    spy.calls.push_back(
        {context, method,
         std::string(reinterpret_cast<const char*>(request),
                     static_cast<std::size_t>(requestLength > 0 ? requestLength : 0))});
    auto queued = spy.replies.find(method);
    if (queued != spy.replies.end() && !queued->second.empty()) {
        const std::optional<std::string> reply = queued->second.front();
        queued->second.pop_front();
        if (reply && reply->empty()) {
            static std::uint8_t nothing = 0;  // an address with length 0: no payload either
            *response = &nothing;
        } else if (reply) {
            void* copy = std::malloc(reply->size());
            std::memcpy(copy, reply->data(), reply->size());
            spy.ownPayloads.insert(copy);
            *response = static_cast<std::uint8_t*>(copy);
            *responseLength = static_cast<std::int32_t>(reply->size());
        }
        return;
    }
    Forward<void(void*, std::int32_t, const std::uint8_t*, std::int32_t, std::uint8_t**,
                 std::int32_t*)>("Quor_Dispatch_DynamicSLRPipelineService")(
        context, method, request, requestLength, response, responseLength);
}

ZANTH_SPY_EXPORT void Quor_DestroyPipeline_DynamicSLRPipelineService(void* context) {
    ++Spy().destroyed;
    Forward<void(void*)>("Quor_DestroyPipeline_DynamicSLRPipelineService")(context);
}

ZANTH_SPY_EXPORT void* GetRenderEventFunc() {
    return reinterpret_cast<void*>(&SpyRenderEvent);
}

ZANTH_SPY_EXPORT std::int32_t IsGpuInitialized() {
    return Forward<std::int32_t()>("IsGpuInitialized")();
}

ZANTH_SPY_EXPORT int ZanthSpy_CallCount() {
    return static_cast<int>(Spy().calls.size());
}

ZANTH_SPY_EXPORT int ZanthSpy_Method(int index) {
    return Spy().calls.at(static_cast<std::size_t>(index)).method;
}

// The context that call `index` was dispatched to.
ZANTH_SPY_EXPORT void* ZanthSpy_Context(int index) {
    return Spy().calls.at(static_cast<std::size_t>(index)).context;
}

// The request bytes of call `index`: their address goes to *bytes, their length is returned.
ZANTH_SPY_EXPORT int ZanthSpy_Request(int index, const char** bytes) {
    const std::string& request = Spy().calls.at(static_cast<std::size_t>(index)).request;
    *bytes = request.data();
    return static_cast<int>(request.size());
}

ZANTH_SPY_EXPORT void ZanthSpy_ClearCalls() {
    Spy().calls.clear();
}

// The next dispatch of `method` answers these bytes; a negative length answers no payload.
ZANTH_SPY_EXPORT void ZanthSpy_ReplyNext(int method, const char* bytes, int length) {
    Spy().replies[method].push_back(length < 0 ? std::nullopt
                                               : std::optional<std::string>(std::string(
                                                     bytes, static_cast<std::size_t>(length))));
}

ZANTH_SPY_EXPORT void ZanthSpy_FailNextCreate() {
    ++Spy().failCreates;
}

ZANTH_SPY_EXPORT int ZanthSpy_Destroyed() {
    return Spy().destroyed;
}

ZANTH_SPY_EXPORT int ZanthSpy_RenderEvents() {
    return Spy().renderEvents;
}

ZANTH_SPY_EXPORT int ZanthSpy_OutstandingPayloads() {
    return static_cast<int>(Spy().ownPayloads.size()) +
           Forward<std::int32_t()>("ZanthNative_OutstandingPayloads")();
}
