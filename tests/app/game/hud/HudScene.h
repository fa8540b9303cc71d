#pragma once
// The head-up display built from its real templates inside a harness, with a sound system of
// silent clips so that the effects the widgets play can be counted.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game/common/SoundCollection.h"
#include "app/game/common/SoundFx.h"
#include "app/game/common/SoundPlayer.h"
#include "app/game/common/SoundSystem.h"
#include "app/game/hud/HudTemplates.h"
#include "app/game/scenes/SoundTemplates.h"
#include "engine/core/SceneObject.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/AudioSource.h"
#include "engine/testing/Harness.h"

namespace game::testing {

class HudScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioDevice::OpenSilent();
        auto sounds = std::make_shared<SoundCollection>();
        sounds->Sounds = {engine::AudioClip::CreateSilent("StarProgressBar", 10),
                          engine::AudioClip::CreateSilent("ReachedGoal", 10)};
        h.GetEngine().BeginConstruction();
        sound = SoundTemplates::BuildSoundSystem(*h.Create("SoundSystem"), {sounds}, 8);
        hud = HudTemplates::BuildHud(*h.Create("Hud"));
        h.GetEngine().EndConstruction();
        h.Step();
        SoundPlayer::Initialize();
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

    engine::Harness h;
    SoundSystem* sound = nullptr;
    HudTemplates::Hud hud;
};

}  // namespace game::testing
