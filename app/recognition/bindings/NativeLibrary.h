#pragma once
// The native recognition library "mediapipe_jni", loaded once per process on first need and never
// unloaded. Where it is looked for: the folder named by ZANTH_NATIVE_DIR alone when that is set;
// otherwise beside the executable, then in "../lib" from it (an installed app), then this build
// tree's native folder, then the system's library path. A failed load is not remembered, so the
// next call tries again.
#include <string>
#include <string_view>

namespace recognition {

class NativeLibrary {
public:
    static constexpr std::string_view DllName = "mediapipe_jni";

    NativeLibrary() = delete;

    // The library's handle; raises LibraryNotFoundError when it cannot be loaded.
    [[nodiscard]] static void* Handle();
    // The address of the entry point `name`; raises LibraryNotFoundError or
    // EntryPointNotFoundError. Looks the name up on every call: callers keep what they resolve.
    [[nodiscard]] static void* Resolve(const char* name);
    // The file the library was loaded from, empty while it is not loaded.
    [[nodiscard]] static std::string LoadedPath();
};

}  // namespace recognition
