#pragma once
// A harness over the packaged assets with the menu popups registered, the main menu as an empty
// stand-in scene, a 720 x 1280 overlay canvas, a plain screen and, on demand, a game screen that
// never sets up a level (it is switched off before it starts): its game logic records what the
// popups ask of it, and it carries a lives clock, an aim-button panel and a magnifier panel.
// The preference store is in memory, or the file at `storeFile`, so that two worlds made one
// after the other on the same file see what an app sees across a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game/common/BaseScreen.h"
#include "app/game/common/Popup.h"
#include "app/game/common/SpriteSwapper.h"
#include "app/game/configuration/CheckForFreeLives.h"
#include "app/game/gameplay/GameLogic.h"
#include "app/game/gameplay/IGameScreen.h"
#include "app/game/level/FileUtils.h"
#include "app/game/menus/MenuPopupTemplates.h"
#include "app/game/screens/GameScreen.h"
#include "app/shell/flow/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/media/MediaResources.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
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
    void OnGameContinued() override {}
    [[nodiscard]] engine::Routine OpenWinPopupAsync() override { co_return; }
    [[nodiscard]] engine::Routine OpenLosePopupAsync() override { co_return; }
    void OpenLevelCompletedAnimation() override {}
};

class MenuWorld {
public:
    explicit MenuWorld(const std::filesystem::path& storeFile = {}) {
        if (!storeFile.empty())
            engine::PreferenceStore::SetDefault(engine::PreferenceStore::Open(storeFile));
        engine::Resources::SetRoot(std::filesystem::path(ZANTH_SOURCE_DIR) / "assets");
        engine::RegisterMediaLoaders();
        FileUtils::RegisterLevelLoader();
        engine::Screen::SetSize(720, 1280);
        MenuPopupTemplates::Register(h.GetEngine().Templates());
        h.RegisterScene(shell::SceneNames::MainMenu,
                        [](engine::Scene& s) { s.CreateObject(shell::SceneNames::MainMenu); });

        engine::SceneObject* canvasObject = h.Create("Canvas");
        canvas = engine::UiBuilder::MakeScreenCanvas(*canvasObject, 0);
        plainScreen = h.Create("PlainScreen")->AddComponent<BaseScreen>();
        plainScreen->Canvas = canvas;
        h.Step();
    }
    ~MenuWorld() { engine::Resources::SetRoot({}); }
    MenuWorld(const MenuWorld&) = delete;
    MenuWorld& operator=(const MenuWorld&) = delete;

    GameScreen* MakeGameScreen() {
        auto* logic = h.Create("GameLogic")->AddComponent<GameLogic>();
        recorder = h.Create("RecordingScreen")->AddComponent<RecordingGameScreen>();
        logic->gameScreen = recorder;
        auto* screen = h.Create(GameScreen::ObjectName)->AddComponent<GameScreen>();
        screen->SetEnabled(false);
        screen->Canvas = canvas;
        screen->GameLogic = logic;
        screen->FreeLivesChecker = h.Create("Lives")->AddComponent<CheckForFreeLives>();
        screen->buttonControls = h.Create("ButtonControls");
        screen->zoomUI = h.Create("ZoomUI");
        gameLogic = logic;
        return screen;
    }

    // Steps until `screen` shows a popup of type T on top of its stack, then one frame more so that
    // it has started; null when none opens.
    template <class T>
    T* WaitForTop(BaseScreen* screen) {
        T* top = nullptr;
        h.StepUntil([&] {
            const auto& popups = screen->CurrentPopups();
            top = popups.empty() || !popups.back() ? nullptr : popups.back()->GetComponent<T>();
            return top != nullptr;
        });
        EXPECT_NE(top, nullptr);
        h.Step();
        return top;
    }

    // Opens the popup at `path` from `screen` (its open callback gets `onOpened`) and waits until
    // it has started.
    template <class T>
    T* Open(BaseScreen* screen, const std::string& path, std::function<void(T*)> onOpened = {}) {
        screen->OpenPopup<T>(path, std::move(onOpened));
        return WaitForTop<T>(screen);
    }

    // Lets the popup's scale-in and its backdrop's fade end.
    void Settle() { h.StepSeconds(0.3); }

    // The first object of that name below `root`, depth first.
    static engine::SceneObject* Child(const engine::Component* root, const std::string& name) {
        return Find(root->GetTransform(), name);
    }

    // Clicks the middle of the named object below `root` (an overlay canvas's world units are
    // pixels), then waits for the button's action delay.
    void Press(const engine::Component* root, const std::string& name) {
        engine::SceneObject* target = Child(root, name);
        ASSERT_NE(target, nullptr) << name;
        auto* rect = dynamic_cast<engine::RectTransform*>(target->GetTransform());
        ASSERT_NE(rect, nullptr) << name;
        const auto corners = rect->GetWorldCorners();
        h.Click({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        h.StepSeconds(0.12);
    }

    // Whether the object's SpriteSwapper shows its enabled sprite.
    static bool ShowsOn(const engine::SceneObject* object) {
        const auto* swapper = object->GetComponent<SpriteSwapper>();
        return swapper && swapper->GetImage()->sprite == swapper->enabledSprite;
    }

    [[nodiscard]] std::string ActiveScene() {
        engine::Scene* scene = h.GetEngine().Scenes().GetActiveScene();
        return scene ? scene->Name() : "";
    }

    engine::Harness h;
    engine::Canvas* canvas = nullptr;
    BaseScreen* plainScreen = nullptr;
    GameLogic* gameLogic = nullptr;
    RecordingGameScreen* recorder = nullptr;

private:
    static engine::SceneObject* Find(const engine::Transform* at, const std::string& name) {
        for (int i = 0; i < at->ChildCount(); ++i) {
            engine::Transform* child = at->GetChild(i);
            if (child->GetSceneObject()->Name() == name) return child->GetSceneObject();
            if (engine::SceneObject* found = Find(child, name)) return found;
        }
        return nullptr;
    }
};

}  // namespace game::test
