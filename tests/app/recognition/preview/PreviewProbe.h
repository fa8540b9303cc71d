/*
 * Lets a test script and inspect the native library behind the preview. Each helper resolves a
 * PreviewSpy function by name and calls it at once. Calls are recorded in order as integers, which
 * the request readers search and the service filter divides. Replies and failures are queued for
 * the next matching call, so they have to be set before the code under test runs.
 */
#pragma once
// The test's side of the recording library: the preview and autoconfiguration calls dispatched,
// replies to inject, destroyed contexts. Controls are looked up through the app's loader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/recognition/bindings/NativeLibrary.h"
#include "app/recognition/proto/MessageConventions.h"

namespace recognition_test::preview {

template <class Fn>
Fn* Control(const char* name) {
    // The cast checks nothing, so Fn must spell out the exact signature of the named function.
    return reinterpret_cast<Fn*>(recognition::NativeLibrary::Resolve(name));
}

enum Service { PreviewService = 0, AutoconfigureService = 1 };

// A call as service * 100 + method id.
enum Call {
    AddPreview = 0,
    StartRecording = 1,
    StopRecording = 2,
    OpenPipeline = 3,
    ClosePipeline = 4,
    Configure = 100,
    Calibrate = 101,
    ConfigureAsync = 102,
    AwaitConfigure = 103,
    IsConfigureReady = 104,
};

inline std::vector<int> Calls() {
    std::vector<int> calls;
    const int count = Control<int()>("PreviewSpy_CallCount")();
    for (int i = 0; i < count; ++i) calls.push_back(Control<int(int)>("PreviewSpy_Call")(i));
    return calls;
}

// Calls of one service only.
inline std::vector<int> CallsOf(Service service) {
    std::vector<int> calls;
    for (int call : Calls()) {
        // Integer division recovers the service: 103 / 100 is 1, while 3 / 100 is 0.
        if (call / 100 == service) calls.push_back(call);
    }
    return calls;
}

inline void ClearCalls() {
    Control<void()>("PreviewSpy_ClearCalls")();
}

inline std::string LastRequestBytes(int call) {
    const int count = Control<int()>("PreviewSpy_CallCount")();
    // Searches from the newest call back, so a repeated call yields its latest request.
    for (int i = count - 1; i >= 0; --i) {
        if (Control<int(int)>("PreviewSpy_Call")(i) == call) {
            const char* bytes = nullptr;
            const int length = Control<int(int, const char**)>("PreviewSpy_Request")(i, &bytes);
            // The explicit length keeps zero bytes inside the request.
            return std::string(bytes, static_cast<std::size_t>(length));
        }
    }
    // Marks the test as failed but lets it run on, with an empty request as the result.
    ADD_FAILURE() << "no call " << call;
    return {};
}

template <class T>
T LastRequest(int call) {
    return recognition::Parse<T>(LastRequestBytes(call));
}

inline void ReplyNext(int call, const google::protobuf::Message& reply) {
    const std::string bytes = recognition::Serialize(reply);
    Control<void(int, const char*, int)>("PreviewSpy_ReplyNext")(call, bytes.data(),
                                                                 static_cast<int>(bytes.size()));
}
inline void FailNextCreate() {
    Control<void()>("PreviewSpy_FailNextCreate")();
}
inline int Destroyed(Service service) {
    return Control<int(int)>("PreviewSpy_Destroyed")(service);
}
inline int OutstandingPayloads() {
    return Control<int()>("PreviewSpy_OutstandingPayloads")();
}

}  // namespace recognition_test::preview
