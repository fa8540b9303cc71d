// zanth: starts the app in a window, or offscreen with
//   zanth --offscreen --frames N --screenshot FILE [--scene NAME]
// The app opens on its intro scene; --scene opens another registered scene instead (the engine's
// demo scene is "Demo").
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/boot/AppScenes.h"
#include "app/shell/flow/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/android/Permission.h"
#include "engine/platform/android/PermissionDialog.h"

namespace {

struct Options {
    bool offscreen = false;
    int frames = 60;
    std::string screenshot;
    std::string scene;
};

void Usage() {
    std::fprintf(stderr,
                 "usage: zanth [--offscreen] [--frames N] [--screenshot FILE] [--scene NAME]\n");
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--offscreen") {
            o.offscreen = true;
        } else if (a == "--frames") {
            const char* v = next();
            if (!v) return false;
            o.frames = std::atoi(v);
            if (o.frames <= 0) return false;
        } else if (a == "--screenshot") {
            const char* v = next();
            if (!v) return false;
            o.screenshot = v;
        } else if (a == "--scene") {
            const char* v = next();
            if (!v) return false;
            o.scene = v;
        } else if (a == "--help" || a == "-h") {
            return false;
        } else {
            std::fprintf(stderr, "zanth: unknown option %s\n", a.c_str());
            return false;
        }
    }
    return true;
}

// As on a phone the app was just installed on, the camera and the notifications are not allowed
// yet, and the system's permission dialog asks the user on screen.
void SetUpDesktopPermissions() {
    engine::Permission::SetGranted(engine::Permission::Camera, false);
    engine::Permission::SetGranted(engine::Permission::PostNotifications, false);
    engine::PermissionDialog::Install();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        Usage();
        return 2;
    }
    engine::Engine engine;
    app::SetUpApp(engine);
    SetUpDesktopPermissions();

    const std::string first = options.scene.empty() ? shell::SceneNames::Intro : options.scene;
    if (!engine.Scenes().IsRegistered(first)) {
        engine::Log::Error("zanth: no scene named '" + first + "'");
        return 2;
    }
    auto onReady = [&engine, first] { engine.Scenes().LoadScene(first); };
    if (options.offscreen)
        return engine::Platform::RunOffscreen(engine, options.frames, options.screenshot, {},
                                              onReady);
    return engine::Platform::RunWindowed(engine, {}, onReady);
}
