#include "app/boot/AppScenes.h"

#include <vector>

#include "app/demo/DemoScene.h"
#include "app/dictionary/views/DictionaryScene.h"
#include "app/dictionary/views/QuizTabScene.h"
#include "app/game/levelscenes/GameScreenScene.h"
#include "app/game/menus/MenuPopupTemplates.h"
#include "app/game/practice/LevelPracticeScene.h"
#include "app/recognition/hooks/AssetManagerHandOver.h"
#include "app/recognition/hooks/NativeHooksStartup.h"
#include "app/recognition/sample/InteractiveSLRSampleScene.h"
#include "app/shell/landing/IntroScene.h"
#include "app/shell/landing/LandingScene.h"
#include "app/shell/levels/LevelMapScene.h"
#include "app/shell/mapscroll/MapScrollTemplates.h"
#include "app/shell/menu/MainMenuScene.h"
#include "app/shell/onboarding/LevelSelectTutorial.h"
#include "app/shell/onboarding/OnboardingScene.h"
#include "app/shell/profile/ProfileTemplates.h"
#include "app/shell/sequencer/QuickStartScene.h"
#include "app/shell/settings/SettingsTemplates.h"
#include "app/stories/reader/StoryPlayerScene.h"
#include "app/stories/shelf/StoriesScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/media/MediaResources.h"
#include "engine/platform/android/AndroidBridge.h"

namespace app {
namespace {

// On a desktop the native library reads the asset folder itself; the asset-manager hand-over a
// phone needs has nothing to pass, so the class answers that it succeeded.
void DefineDesktopAssetUtil() {
    engine::AndroidBridge::DefineClass(recognition::AssetManagerHandOver::AssetUtilClass)
        .staticMethods[recognition::AssetManagerHandOver::AssetUtilMethod] =
        [](std::vector<engine::AndroidValue>&) -> engine::AndroidValue { return true; };
}

}  // namespace

void SetUpApp(engine::Engine& engine) {
    engine::RegisterMediaLoaders();
    DefineDesktopAssetUtil();
    recognition::NativeHooksStartup::Install(engine);
    // The first start: the intro, the landing screen and the onboarding.
    shell::IntroScene::Register(engine);
    shell::LandingScene::Register(engine);
    shell::OnboardingScene::Register(engine);
    demo::RegisterDemoScene(engine.Scenes());
    dictionary::DictionaryScene::Register(engine);
    stories::StoriesScene::Register(engine);
    // The game's alert popup serves the level map too; the map keeps its own only when none is
    // there.
    game::MenuPopupTemplates::Register(engine.Templates());
    shell::LevelMapScene::Register(engine);
    // The map's scrolling, profile and settings join the map when it is built.
    shell::MapScrollTemplates::Register(engine.Templates());
    shell::ProfileTemplates::Register(engine.Templates());
    shell::SettingsTemplates::Register(engine.Templates());
    // The map's first-run tour, built after the parts above so that it draws over them.
    shell::LevelSelectTutorial::Register(engine.Templates());
    shell::MainMenuScene::Register(engine);
    shell::QuickStartScene::Register(engine);
    // The quiz tab has no quizzes yet; its scene says so.
    dictionary::QuizTabScene::Register(engine);
    stories::StoryPlayerScene::Register(engine);
    game::LevelPracticeScene::Register(engine);
    game::GameScreenScene::Register(engine);
    recognition::InteractiveSLRSampleScene::Register(engine);
}

}  // namespace app
