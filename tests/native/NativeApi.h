/*
 * Loads the native library at run time and gives tests typed calls into it. Get opens the library
 * on first use, Symbol looks an entry point up by name, and the remaining methods are built on
 * Symbol. Call sends serialised request bytes, copies the reply and hands the buffer back; Send
 * adds the protobuf conversion on both sides. A library or entry point that cannot be found
 * throws.
 */
#pragma once
// The stand-in's C interface as a test sees it: loaded from ZANTH_NATIVE_DIR like the app does,
// with one call that dispatches and takes the reply back.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "app/recognition/proto/MessageConventions.h"

namespace testing_native {

struct NativeApi {
    using Create = void*(const char*);
    using Dispatch = void(void*, std::int32_t, const std::uint8_t*, std::int32_t, std::uint8_t**,
                          std::int32_t*);
    using Free = void(void*);
    using Destroy = void(void*);
    using Count = std::int32_t();

    // Nothing here closes the library, so its counters run on from one test to the next; tests
    // compare against a value taken beforehand.
    void* handle = nullptr;

    static NativeApi& Get() {
        static NativeApi api;
        // After a failed load the handle is still null, so the next call tries again.
        if (api.handle == nullptr) {
            const char* dir = std::getenv("ZANTH_NATIVE_DIR");
            const std::string path =
                std::string(dir ? dir : ZANTH_BINARY_DIR "/native") + "/libmediapipe_jni.so";
            api.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (api.handle == nullptr) {
                throw std::runtime_error("cannot load " + path);
            }
        }
        return api;
    }

    template <class Fn>
    Fn* Symbol(const char* name) const {
        // The cast checks nothing: Fn must match the entry point's real signature.
        auto* address = reinterpret_cast<Fn*>(dlsym(handle, name));
        if (address == nullptr) {
            throw std::runtime_error(std::string("no entry point ") + name);
        }
        return address;
    }

    void* CreatePipeline(const char* service) const {
        return Symbol<Create>("Quor_CreatePipeline")(service);
    }
    void DestroyPipeline(const std::string& service, void* context) const {
        // The service is part of the symbol name, so a service without such an entry point throws
        // in Symbol.
        Symbol<Destroy>(("Quor_DestroyPipeline_" + service).c_str())(context);
    }
    int Outstanding() const { return Symbol<Count>("ZanthNative_OutstandingPayloads")(); }
    int InvalidFrees() const { return Symbol<Count>("ZanthNative_InvalidFrees")(); }
    int LivePipelines() const { return Symbol<Count>("ZanthNative_LivePipelines")(); }
    int InvalidDestroys() const { return Symbol<Count>("ZanthNative_InvalidDestroys")(); }
    int NullRequests() const { return Symbol<Count>("ZanthNative_NullRequests")(); }

    // The raw reply bytes (after handing the buffer back); `answered` tells whether any came.
    std::string Call(const std::string& service, void* context, int method,
                     const std::string& request, bool* answered = nullptr) const {
        std::uint8_t* response = nullptr;
        std::int32_t length = 0;
        Symbol<Dispatch>(("Quor_Dispatch_" + service).c_str())(
            context, method, reinterpret_cast<const std::uint8_t*>(request.data()),
            static_cast<std::int32_t>(request.size()), &response, &length);
        // A reply of zero bytes and no reply both return an empty string; only this flag tells
        // them apart.
        if (answered != nullptr) {
            *answered = response != nullptr;
        }
        if (response == nullptr) {
            return {};
        }
        // The bytes must be copied before the buffer is given back on the next line.
        std::string bytes(reinterpret_cast<const char*>(response),
                          static_cast<std::size_t>(length));
        Symbol<Free>("Quor_FreePayload")(response);
        return bytes;
    }

    template <class Reply>
    Reply Send(const std::string& service, void* context, int method,
               const google::protobuf::Message& request) const {
        return recognition::Parse<Reply>(
            Call(service, context, method, recognition::Serialize(request)));
    }
};

}  // namespace testing_native
