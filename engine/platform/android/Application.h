#pragma once
// Application: what the app knows about its own build (version name, application id) and the
// open-URL operation. On the desktop a URL is logged and recorded, never handed to a program.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Application {
public:
    static constexpr const char* DefaultVersion = "0.1.0";
    static constexpr const char* DefaultIdentifier = "com.zanth.app";

    // The build's version name and application id (the phone's package name).
    [[nodiscard]] static std::string Version();
    [[nodiscard]] static std::string Identifier();
    // Settings of the build; an empty text restores the default.
    static void SetVersion(std::string version);
    static void SetIdentifier(std::string identifier);

    // Asks the system to open the URL in the browser or the app registered for it.
    static void OpenURL(std::string_view url);
    // Every URL opened, oldest first.
    [[nodiscard]] static std::vector<std::string> OpenedUrls();

    // Defaults back, no URLs recorded.
    static void Reset();
};

}  // namespace engine
