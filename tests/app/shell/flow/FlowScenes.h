#pragma once
// A harness with every scene of the app registered as an empty stand-in that counts its builds,
// and helpers to read which scenes are loaded.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/shell/flow/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"

namespace shell::test {

class FlowScenes : public ::testing::Test {
protected:
    void SetUp() override {
        namespace N = SceneNames;
        for (const char* name :
             {N::Intro, N::LandingScreen, N::Onboarding, N::MainMenu, N::LevelSelect, N::Dictionary,
              N::Stories, N::Quiz, N::LevelPractice, N::GameScreen, N::StoryPlayer})
            h.RegisterScene(name, [this, name](engine::Scene& scene) {
                ++builds[name];
                scene.CreateObject(std::string(name) + " Root");
            });
    }

    // Names of the loaded scenes in load order (the persistent scene left out).
    [[nodiscard]] std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (engine::Scene* scene : h.GetEngine().Scenes().LoadedScenes())
            names.push_back(scene->Name());
        return names;
    }

    engine::Harness h;
    std::map<std::string, int> builds;
};

}  // namespace shell::test
