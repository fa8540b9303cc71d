#pragma once
// A harness over the packaged assets (or a temporary asset folder that borrows their sprites,
// sounds and reference videos and holds its own levels) with the popup templates registered, the
// other scenes as empty stand-ins, a 720 x 1280 overlay canvas, and two kinds of opener: a plain
// screen and a real game screen. The game screen is switched off before it starts, so it sets up
// no level; its game logic reports what the popups asked of it through a recording screen.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/catalogue/PatcherUtility.h"
#include "app/game/common/BaseScreen.h"
#include "app/game/common/Popup.h"
#include "app/game/gameplay/GameLogic.h"
#include "app/game/gameplay/IGameScreen.h"
#include "app/game/level/FileUtils.h"
#include "app/game/popups/GamePopupTemplates.h"
#include "app/game/screens/GameScreen.h"
#include "app/shell/flow/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/media/MediaResources.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace game::test {

// The game screen's side that the game logic calls back: records the calls.
class RecordingGameScreen : public engine::Component, public IGameScreen {
public:
    std::vector<std::string> calls;

    void LockInput() override { calls.push_back("LockInput"); }
    void UnlockInput() override { calls.push_back("UnlockInput"); }
    [[nodiscard]] bool IsInputLocked() const override { return false; }
    void MoveNeighbours(Bubble*, int, float) override {}
    engine::SequencePtr ShakeBubble(Bubble*, engine::Vec3, float) override { return nullptr; }
    void OnGameRestarted() override { calls.push_back("OnGameRestarted"); }
    void InitializeLevel() override { calls.push_back("InitializeLevel"); }
    void OnGameContinued() override { calls.push_back("OnGameContinued"); }
    [[nodiscard]] engine::Routine OpenWinPopupAsync() override { co_return; }
    [[nodiscard]] engine::Routine OpenLosePopupAsync() override { co_return; }
    void OpenLevelCompletedAnimation() override {}
};

// A folder standing in for the packaged assets: the real sprites, sounds, configuration and
// reference videos, and levels written by the test.
class TempAssets {
public:
    TempAssets() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zanth-popups-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        root_ = pattern;
        const std::filesystem::path assets = std::filesystem::path(ZANTH_SOURCE_DIR) / "assets";
        for (const char* folder : {"Sprites", "Sounds", "Configuration", "Reference"})
            std::filesystem::create_directory_symlink(assets / folder, root_ / folder);
        std::filesystem::create_directories(root_ / "Levels");
    }
    ~TempAssets() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // An empty board with these signs (one colour each) and goals.
    void WriteLevel(int number, const std::vector<std::string>& signs,
                    const nlohmann::json& goals = nlohmann::json::array()) const {
        nlohmann::json colours = nlohmann::json::array();
        for (size_t i = 0; i < signs.size(); ++i) colours.push_back(static_cast<int>(i));
        const nlohmann::json level = {{"Number", number},
                                      {"Rows", 0},
                                      {"Columns", 10},
                                      {"NumBubbles", 30},
                                      {"Star1Score", 100},
                                      {"Star2Score", 200},
                                      {"Star3Score", 300},
                                      {"BackgroundSprite", "Sprites/Backgrounds/Meadow"},
                                      {"Tiles", nlohmann::json::array()},
                                      {"AvailableColors", colours},
                                      {"LevelSigns", signs},
                                      {"Goals", goals},
                                      {"IsSuperAimAvailable", false},
                                      {"IsRainbowBombAvailable", false},
                                      {"IsHorizontalBombAvailable", false},
                                      {"IsCircleBombAvailable", false},
                                      {"IsZanth", false},
                                      {"IsZanthAI", false}};
        std::ofstream(root_ / "Levels" / (std::to_string(number) + ".json")) << level.dump();
    }
    [[nodiscard]] const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

class PopupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(std::filesystem::path(ZANTH_SOURCE_DIR) / "assets");
        engine::RegisterMediaLoaders();
        FileUtils::RegisterLevelLoader();
        catalogue::PatcherUtility::Unload();
        engine::Screen::SetSize(720, 1280);
        GamePopupTemplates::Register(h.GetEngine().Templates());
        namespace N = shell::SceneNames;
        for (const char* name : {N::MainMenu, N::LevelPractice, N::GameScreen})
            h.RegisterScene(name, [name](engine::Scene& s) { s.CreateObject(name); });

        engine::SceneObject* canvasObject = h.Create("Canvas");
        canvas = engine::UiBuilder::MakeScreenCanvas(*canvasObject, 0);
        plainScreen = h.Create("PlainScreen")->AddComponent<BaseScreen>();
        plainScreen->Canvas = canvas;
        h.Step();
    }
    void TearDown() override {
        catalogue::PatcherUtility::Unload();
        engine::Resources::SetRoot({});
    }

    // Uses the temporary folder as the asset root from now on.
    void UseTempAssets() { engine::Resources::SetRoot(temp.Root()); }

    // A game screen that never sets up a level, with a game logic whose screen records its calls.
    GameScreen* MakeGameScreen() {
        auto* logic = h.Create("GameLogic")->AddComponent<GameLogic>();
        recorder = h.Create("RecordingScreen")->AddComponent<RecordingGameScreen>();
        logic->gameScreen = recorder;
        auto* screen = h.Create(GameScreen::ObjectName)->AddComponent<GameScreen>();
        screen->SetEnabled(false);
        screen->Canvas = canvas;
        screen->GameLogic = logic;
        gameLogic = logic;
        return screen;
    }

    // Opens the popup at `path` from `screen` and steps until it is open (its load completes on
    // the next frame); `onOpened` runs as the screen's open callback does.
    template <class T>
    T* Open(BaseScreen* screen, const std::string& path, std::function<void(T*)> onOpened = {}) {
        T* opened = nullptr;
        screen->OpenPopup<T>(path, [&opened, onOpened](T* popup) {
            opened = popup;
            if (onOpened) onOpened(popup);
        });
        h.Step();
        EXPECT_NE(opened, nullptr) << path;
        return opened;
    }

    // The component of the popup's template, made outside any screen.
    template <class T>
    T* Make(const std::string& path) {
        engine::SceneObject* copy = engine::Engine::Instantiate(
            *h.GetEngine().Templates().Find(path), canvas->GetTransform());
        return copy->GetComponent<T>();
    }

    [[nodiscard]] std::string ActiveScene() {
        engine::Scene* scene = h.GetEngine().Scenes().GetActiveScene();
        return scene ? scene->Name() : "";
    }

    engine::Harness h;
    TempAssets temp;
    engine::Canvas* canvas = nullptr;
    BaseScreen* plainScreen = nullptr;
    GameLogic* gameLogic = nullptr;
    RecordingGameScreen* recorder = nullptr;
};

}  // namespace game::test
