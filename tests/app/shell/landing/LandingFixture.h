#pragma once
// A harness over the packaged assets on a 720 x 1280 screen with the intro and landing scenes
// registered, the onboarding and the main menu as stand-ins that count their builds, the phone's
// stand-ins reset (camera and notifications not allowed yet, as on a new install), and helpers to
// press controls by object name and to wait for scenes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/shell/flow/SceneNames.h"
#include "app/shell/landing/IntroScene.h"
#include "app/shell/landing/LandingPageController.h"
#include "app/shell/landing/LandingScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/media/AudioDevice.h"
#include "engine/media/MediaResources.h"
#include "engine/platform/android/AndroidBridge.h"
#include "engine/platform/android/Application.h"
#include "engine/platform/android/LocalNotifications.h"
#include "engine/platform/android/Permission.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"

namespace shell::test {

inline void ResetPhone() {
    engine::Permission::Reset();
    engine::AndroidBridge::Reset();
    engine::Application::Reset();
    engine::LocalNotifications::Reset();
}

class LandingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(std::filesystem::path(ZANTH_SOURCE_DIR) / "assets");
        engine::AudioDevice::OpenSilent();
        engine::RegisterMediaLoaders();
        engine::Screen::SetSize(720, 1280);
        ResetPhone();
        engine::Permission::SetGranted(engine::Permission::Camera, false);
        engine::Permission::SetGranted(engine::Permission::PostNotifications, false);
        IntroScene::Register(h.GetEngine());
        LandingScene::Register(h.GetEngine());
        for (const char* name : {SceneNames::Onboarding, SceneNames::MainMenu})
            h.RegisterScene(name, [this, name](engine::Scene& s) {
                ++builds[name];
                s.CreateObject(std::string(name) + " Root");
            });
    }
    void TearDown() override {
        h.GetEngine().Scenes().DestroyAll();
        ResetPhone();
        engine::AudioDevice::Close();
        engine::Resources::SetRoot({});
    }

    [[nodiscard]] static game::LandingPageController* Controller() {
        return engine::Engine::FindObjectOfType<game::LandingPageController>();
    }
    [[nodiscard]] bool IsLoaded(const char* name) { return h.GetEngine().Scenes().IsLoaded(name); }
    // Steps until the scene is loaded (a transition takes about a second).
    bool StepUntilLoaded(const char* name) {
        return h.StepUntil([&] { return IsLoaded(name); }, 300);
    }
    // A click on the centre of the active object of that name, then the buttons' action delay.
    void Press(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        const auto c =
            static_cast<engine::RectTransform*>(object->GetTransform())->GetWorldCorners();
        h.Click({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
        h.StepSeconds(0.2);
    }

    engine::Harness h;
    std::map<std::string, int> builds;
};

}  // namespace shell::test
