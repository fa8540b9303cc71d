#pragma once
// Hands the app's Android asset manager to the native library, so its graphs can read packaged
// models: the current activity goes to the library's asset utility class. A failure is logged and
// swallowed; the caller's initialisation goes on.
namespace recognition {

class AssetManagerHandOver {
public:
    // The phone-side class whose static method takes the activity.
    static constexpr const char* AssetUtilClass = "com.google.mediapipe.framework.AndroidAssetUtil";
    static constexpr const char* AssetUtilMethod = "initializeNativeAssetManager";

    AssetManagerHandOver() = delete;

    // Logs "[Quor] Manual Load Success: True|False" with the library's answer, or the error line
    // "[Quor] Initialization failed: <type: message>". Every phone-side reference it takes is
    // released before it returns, also when it fails.
    static void Run();
};

}  // namespace recognition
