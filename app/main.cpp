// zanth: starts the app in a window, or offscreen with
//   zanth --offscreen --frames N --screenshot FILE [--scene NAME]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/demo/DemoScene.h"
#include "app/dictionary/views/DictionaryScene.h"
#include "app/game/levelscenes/GameScreenScene.h"
#include "app/game/menus/MenuPopupTemplates.h"
#include "app/game/practice/LevelPracticeScene.h"
#include "app/shell/levels/LevelMapScene.h"
#include "app/shell/menu/MainMenuScene.h"
#include "engine/core/Scene.h"
#include "app/stories/reader/StoryPlayerScene.h"
#include "app/stories/shelf/StoriesScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/MediaResources.h"
#include "engine/platform/Platform.h"
#include "engine/platform/android/AndroidBridge.h"
#include "app/recognition/hooks/AssetManagerHandOver.h"
#include "app/recognition/hooks/NativeHooksStartup.h"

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

// On a desktop the native library reads the asset folder itself; the asset-manager hand-over a
// phone needs has nothing to pass, so the class answers that it succeeded.
void DefineDesktopAssetUtil() {
    engine::AndroidBridge::DefineClass(recognition::AssetManagerHandOver::AssetUtilClass)
        .staticMethods[recognition::AssetManagerHandOver::AssetUtilMethod] =
        [](std::vector<engine::AndroidValue>&) -> engine::AndroidValue { return true; };
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        Usage();
        return 2;
    }
    engine::Engine engine;
    engine::RegisterMediaLoaders();
    DefineDesktopAssetUtil();
    recognition::NativeHooksStartup::Install(engine);
    demo::RegisterDemoScene(engine.Scenes());
    dictionary::DictionaryScene::Register(engine);
    stories::StoriesScene::Register(engine);
    // The game's alert popup serves the level map too; the map keeps its own only when none is there.
    game::MenuPopupTemplates::Register(engine.Templates());
    shell::LevelMapScene::Register(engine);
    shell::MainMenuScene::Register(engine);
    // The quiz tab has no content yet; an empty scene keeps the navigation bar's fourth tab sound.
    engine.Scenes().Register("Quiz", [](engine::Scene&) {});
    stories::StoryPlayerScene::Register(engine);
    game::LevelPracticeScene::Register(engine);
    game::GameScreenScene::Register(engine);

    std::string first = options.scene.empty() ? engine.Scenes().RegisteredNames().front() : options.scene;
    if (!engine.Scenes().IsRegistered(first)) {
        engine::Log::Error("zanth: no scene named '" + first + "'");
        return 2;
    }
    auto onReady = [&engine, first] { engine.Scenes().LoadScene(first); };
    if (options.offscreen)
        return engine::Platform::RunOffscreen(engine, options.frames, options.screenshot, {}, onReady);
    return engine::Platform::RunWindowed(engine, {}, onReady);
}
