#pragma once
// The test's side of the recording library: what was dispatched, and replies to inject. The
// library is the one the app loaded, so the controls are looked up through the app's loader.
#include <string>
#include <vector>

#include "app/recognition/bindings/NativeLibrary.h"
#include "app/recognition/proto/MessageConventions.h"

namespace recognition_test::spy {

template <class Fn>
Fn* Control(const char* name) {
    return reinterpret_cast<Fn*>(recognition::NativeLibrary::Resolve(name));
}

// Method ids of the dynamic sign-recognition service.
enum Method {
    Add = 0,
    Start = 1,
    Stop = 2,
    Trigger = 3,
    Clear = 4,
    Vocab = 5,
    Open = 6,
    Close = 7,
    Hand = 8,
    Nose = 9,
    Shoulder = 10
};

inline std::vector<int> Methods() {
    std::vector<int> methods;
    const int count = Control<int()>("ZanthSpy_CallCount")();
    for (int i = 0; i < count; ++i) methods.push_back(Control<int(int)>("ZanthSpy_Method")(i));
    return methods;
}

// The contexts the calls went to, in order.
inline std::vector<void*> Contexts() {
    std::vector<void*> contexts;
    const int count = Control<int()>("ZanthSpy_CallCount")();
    for (int i = 0; i < count; ++i) contexts.push_back(Control<void*(int)>("ZanthSpy_Context")(i));
    return contexts;
}

inline void ClearCalls() {
    Control<void()>("ZanthSpy_ClearCalls")();
}

// The request of the last call of `method`, parsed as T; fails the test when there is none.
template <class T>
T LastRequest(int method) {
    const int count = Control<int()>("ZanthSpy_CallCount")();
    for (int i = count - 1; i >= 0; --i) {
        if (Control<int(int)>("ZanthSpy_Method")(i) == method) {
            const char* bytes = nullptr;
            const int length = Control<int(int, const char**)>("ZanthSpy_Request")(i, &bytes);
            return recognition::Parse<T>(std::string(bytes, static_cast<std::size_t>(length)));
        }
    }
    ADD_FAILURE() << "no call of method " << method;
    return T{};
}

inline std::string LastRequestBytes(int method) {
    const int count = Control<int()>("ZanthSpy_CallCount")();
    for (int i = count - 1; i >= 0; --i) {
        if (Control<int(int)>("ZanthSpy_Method")(i) == method) {
            const char* bytes = nullptr;
            const int length = Control<int(int, const char**)>("ZanthSpy_Request")(i, &bytes);
            return std::string(bytes, static_cast<std::size_t>(length));
        }
    }
    ADD_FAILURE() << "no call of method " << method;
    return {};
}

inline void ReplyNext(int method, const google::protobuf::Message& reply) {
    const std::string bytes = recognition::Serialize(reply);
    Control<void(int, const char*, int)>("ZanthSpy_ReplyNext")(method, bytes.data(),
                                                               static_cast<int>(bytes.size()));
}
inline void ReplyNextRaw(int method, const std::string& bytes) {
    Control<void(int, const char*, int)>("ZanthSpy_ReplyNext")(method, bytes.data(),
                                                               static_cast<int>(bytes.size()));
}
inline void ReplyNextWithoutPayload(int method) {
    Control<void(int, const char*, int)>("ZanthSpy_ReplyNext")(method, nullptr, -1);
}
inline void FailNextCreate() {
    Control<void()>("ZanthSpy_FailNextCreate")();
}
inline int Destroyed() {
    return Control<int()>("ZanthSpy_Destroyed")();
}
inline int RenderEvents() {
    return Control<int()>("ZanthSpy_RenderEvents")();
}
inline int OutstandingPayloads() {
    return Control<int()>("ZanthSpy_OutstandingPayloads")();
}

}  // namespace recognition_test::spy
