#pragma once
// A game scene cut down to what the economy touches, inside a harness: the head-up display with
// its booster bar, a game screen over a popup canvas with its top canvas, the lives clock, the
// economy's popup templates, and a sound system of silent clips so that purchases can be heard.
// The game screen finds no level (LevelNum 0), so it only opens popups.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game/common/SoundCollection.h"
#include "app/game/common/SoundFx.h"
#include "app/game/common/SoundSystem.h"
#include "app/game/configuration/CheckForFreeLives.h"
#include "app/game/economy/EconomyTemplates.h"
#include "app/game/hud/GameUi.h"
#include "app/game/hud/HudTemplates.h"
#include "app/game/scenes/SoundTemplates.h"
#include "app/game/screens/GameScreen.h"
#include "engine/core/SceneObject.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/AudioSource.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace game::testing {

class EconomyScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioDevice::OpenSilent();
        auto sounds = std::make_shared<SoundCollection>();
        sounds->Sounds = {engine::AudioClip::CreateSilent("CoinsPopButton", 10)};
        EconomyTemplates::Register(h.GetEngine().Templates(), config);

        h.GetEngine().BeginConstruction();
        sound = SoundTemplates::BuildSoundSystem(*h.Create("SoundSystem"), {sounds}, 8);
        hud = HudTemplates::BuildHud(*h.Create("Hud"));
        engine::SceneObject* canvasObject = h.Create("Canvas");
        engine::RectTransform::Ensure(canvasObject);
        engine::Canvas* canvas = engine::UiBuilder::MakeScreenCanvas(*canvasObject, 10);
        topCanvas = h.Create("TopCanvas");
        topCanvas->SetActive(false);
        screen = h.Create(GameScreen::ObjectName)->AddComponent<GameScreen>();
        screen->LevelNum = 0;
        screen->GameConfig = config;
        screen->Canvas = canvas;
        screen->TopCanvas = topCanvas;
        lives = h.Create("FreeLives")->AddComponent<CheckForFreeLives>();
        lives->GameConfig = config;
        screen->FreeLivesChecker = lives;
        h.GetEngine().EndConstruction();
        h.Step();
    }
    void TearDown() override { engine::AudioDevice::Close(); }

    // How many effects of that name are playing.
    [[nodiscard]] int Played(const std::string& name) const {
        int n = 0;
        for (SoundFx* fx : sound->GetComponentsInChildren<SoundFx>(false)) {
            auto* source = fx->GetComponent<engine::AudioSource>();
            if (source && source->clip && source->clip->Name() == name) ++n;
        }
        return n;
    }
    // Clicks the middle of a rectangle of an overlay canvas (whose world units are pixels).
    void ClickOn(const engine::Component* onRect) {
        auto* rect = dynamic_cast<engine::RectTransform*>(onRect->GetTransform());
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->GetWorldCorners();
        h.Click({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    }
    [[nodiscard]] int Pref(const char* key, int missing = -1) {
        return h.Prefs().GetInt(key, missing);
    }

    engine::Harness h;
    std::shared_ptr<GameConfiguration> config = std::make_shared<GameConfiguration>();
    SoundSystem* sound = nullptr;
    HudTemplates::Hud hud;
    engine::SceneObject* topCanvas = nullptr;
    GameScreen* screen = nullptr;
    CheckForFreeLives* lives = nullptr;
};

}  // namespace game::testing
