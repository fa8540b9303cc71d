#include "app/recognition/bindings/NativeLibrary.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/recognition/bindings/NativeErrors.h"

namespace recognition {
namespace {

void* handle = nullptr;
std::string loadedPath;

const std::string FileName = "lib" + std::string(NativeLibrary::DllName) + ".so";

std::vector<std::string> Candidates() {
    if (const char* dir = std::getenv("ZANTH_NATIVE_DIR"); dir != nullptr && *dir != '\0') {
        return {(std::filesystem::path(dir) / FileName).string()};
    }
    std::vector<std::string> paths;
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        paths.push_back((executable.parent_path() / FileName).string());
        // An installed app: the binary in <prefix>/bin, the library in <prefix>/lib.
        paths.push_back(
            (executable.parent_path() / ".." / "lib" / FileName).lexically_normal().string());
    }
#ifdef ZANTH_NATIVE_BUILD_DIR
    paths.push_back((std::filesystem::path(ZANTH_NATIVE_BUILD_DIR) / FileName).string());
#endif
    paths.push_back(FileName);  // the system's search path
    return paths;
}

}  // namespace

void* NativeLibrary::Handle() {
    if (handle != nullptr) {
        return handle;
    }
    std::string reasons;
    for (const std::string& path : Candidates()) {
        // A bare file name goes to the system's search; a path must name an existing file, so
        // a missing one is not retried through the search path by accident.
        if (path.find('/') != std::string::npos && !std::filesystem::exists(path)) {
            reasons += (reasons.empty() ? "" : "; ") + path + ": no such file";
            continue;
        }
        if (void* loaded = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); loaded != nullptr) {
            handle = loaded;
            loadedPath = path;
            return handle;
        }
        const char* why = dlerror();
        reasons += (reasons.empty() ? "" : "; ") + std::string(why != nullptr ? why : path);
    }
    throw LibraryNotFoundError(std::string(DllName), reasons);
}

void* NativeLibrary::Resolve(const char* name) {
    void* library = Handle();
    dlerror();
    void* address = dlsym(library, name);
    if (address == nullptr) {
        throw EntryPointNotFoundError(name);
    }
    return address;
}

std::string NativeLibrary::LoadedPath() {
    return loadedPath;
}

}  // namespace recognition
