// zanth: starts the app in a window, or offscreen with
//   zanth --offscreen --frames N --screenshot FILE.png [--scene NAME]
// The app opens on its intro scene; --scene opens another registered scene instead (the engine's
// demo scene is "Demo"). `zanth --help` lists the options and the scenes.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/boot/AppScenes.h"
#include "app/boot/CommandLine.h"
#include "app/shell/flow/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/android/Permission.h"
#include "engine/platform/android/PermissionDialog.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"

namespace {

// As on a phone the app was just installed on, the camera and the notifications are not allowed
// yet, and the system's permission dialog asks the user on screen.
void SetUpDesktopPermissions() {
    engine::Permission::SetGranted(engine::Permission::Camera, false);
    engine::Permission::SetGranted(engine::Permission::PostNotifications, false);
    engine::PermissionDialog::Install();
}

// Sets the app up with its log lines held back, so that --help and a refused argument print only
// their own text; a run writes the held lines out before its first frame.
std::vector<engine::LogEntry> SetUpAppQuietly(engine::Engine& engine) {
    engine::Log::SetStderrEnabled(false);
    std::vector<engine::LogEntry> held;
    {
        engine::LogCapture capture;
        app::SetUpApp(engine);
        held = capture.Entries();
    }
    engine::Log::SetStderrEnabled(true);
    return held;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Engine engine;
    const std::vector<engine::LogEntry> setUpLog = SetUpAppQuietly(engine);
    const std::vector<std::string> scenes = engine.Scenes().RegisteredNames();
    const app::CommandLineResult parsed = app::ParseCommandLine(
        std::vector<std::string>(argv + std::min(argc, 1), argv + argc), scenes);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "zanth: %s\n%s", parsed.error.c_str(),
                     app::CommandLineUsage().c_str());
        return 2;
    }
    const app::CommandLine& options = parsed.options;
    if (options.help) {
        std::fputs(app::CommandLineHelp(scenes, engine::Resources::Root().string(),
                                        engine::PreferenceStore::DefaultPath().string())
                       .c_str(),
                   stdout);
        return 0;
    }
    for (const engine::LogEntry& entry : setUpLog) engine::Log::Write(entry.level, entry.message);
    SetUpDesktopPermissions();

    const std::string first = options.scene.empty() ? shell::SceneNames::Intro : options.scene;
    auto onReady = [&engine, first] { engine.Scenes().LoadScene(first); };
    if (options.offscreen)
        return engine::Platform::RunOffscreen(engine, options.frames.value_or(60),
                                              options.screenshot, {}, onReady);
    return engine::Platform::RunWindowed(engine, {}, onReady, options.frames.value_or(0));
}
