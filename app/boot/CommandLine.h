#pragma once
// CommandLine: the options of the app's entry point, read strictly. Every flag must be known and
// given once, every value is checked, and whatever is refused comes back as one line telling the
// user what was wrong (the entry point prints it and exits with 2).
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    bool help = false;
    bool offscreen = false;
    // Frames to run: a window closes after them, an offscreen run renders 60 when none are given.
    std::optional<int> frames;
    // The ".png" file an offscreen run writes its last frame to; empty writes none.
    std::string screenshot;
    // The registered scene to open first; empty opens the app's first scene.
    std::string scene;
};

struct CommandLineResult {
    CommandLine options;
    std::string error;  // empty when the arguments were accepted
    [[nodiscard]] bool Ok() const { return error.empty(); }
};

// Reads the arguments that follow the program's name. A --scene value must be one of `scenes`.
// "--help" (or "-h") anywhere asks for the help and nothing else is checked.
[[nodiscard]] CommandLineResult ParseCommandLine(const std::vector<std::string>& args,
                                                 const std::vector<std::string>& scenes);

// The text --help prints: the usage, each flag, the scenes, where the app reads its content and
// keeps its preferences, and the environment variables it reads.
[[nodiscard]] std::string CommandLineHelp(const std::vector<std::string>& scenes,
                                          const std::string& assetsFolder,
                                          const std::string& preferencesFile);

// The one-line usage printed under an error.
[[nodiscard]] std::string CommandLineUsage();

}  // namespace app
