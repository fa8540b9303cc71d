#include "engine/media/FfmpegApi.h"

#include <dlfcn.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

#define ZANTH_STRINGIFY_(x) #x
#define ZANTH_STRINGIFY(x) ZANTH_STRINGIFY_(x)

}  // namespace

std::vector<std::string> FfmpegApi::LibraryNames() {
    // Dependencies first, so each library finds the ones it links already loaded.
    return {"libavutil.so." ZANTH_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
            "libswscale.so." ZANTH_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
            "libavcodec.so." ZANTH_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
            "libavformat.so." ZANTH_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)};
}

std::unique_ptr<FfmpegApi> FfmpegApi::Load(const std::vector<std::string>& libraries,
                                           std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<FfmpegApi> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    std::unique_ptr<FfmpegApi> api(new FfmpegApi());
    for (const std::string& name : libraries) {
        // Local: FFmpeg's symbols stay out of the global scope every later lookup searches. Never
        // unloaded: FFmpeg and the codec libraries keep process-wide state (allocations made when
        // they load, threads of a decoder) that unloading them would cut loose.
        void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!handle) {
            const char* why = dlerror();
            return fail("cannot load " + name + ": " + (why ? why : "unknown error"));
        }
        api->handles_.push_back(handle);
    }
    auto find = [&](const char* name) -> void* {
        for (void* handle : api->handles_)
            if (void* symbol = dlsym(handle, name)) return symbol;
        return nullptr;
    };
#define ZANTH_FFMPEG_LOOKUP(name)                                                    \
    api->name = reinterpret_cast<decltype(&::name)>(find(#name));                    \
    if (!api->name) return fail("no function " #name " in the FFmpeg libraries");
    ZANTH_FFMPEG_FUNCTIONS(ZANTH_FFMPEG_LOOKUP)
#undef ZANTH_FFMPEG_LOOKUP
    return api;
}

FfmpegApi::~FfmpegApi() {
    for (auto it = handles_.rbegin(); it != handles_.rend(); ++it) dlclose(*it);  // stays loaded
}

const FfmpegApi* FfmpegApi::Get(std::string* error) {
    struct Loaded {
        std::unique_ptr<FfmpegApi> api;
        std::string error;
    };
    static const Loaded* loaded = [] {
        // Never freed: media objects may still call FFmpeg while statics are destroyed at exit.
        auto* result = new Loaded();
        result->api = Load(LibraryNames(), &result->error);
        if (!result->api) Log::Error("Media: FFmpeg is not available: " + result->error);
        return result;
    }();
    if (!loaded->api && error) *error = "FFmpeg is not available: " + loaded->error;
    return loaded->api.get();
}

}  // namespace engine
