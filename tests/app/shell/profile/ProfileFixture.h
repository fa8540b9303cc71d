#pragma once
// A harness with the profile's part of the map built alone in a scene "Profile", on a 720 x 1280
// screen, over an asset folder of its own: the packaged sign manifest and word list, and word
// lists made for the tests under "Words/". The dictionary's templates are registered, so the sign
// of the day opens the real sign card. Helpers click controls at their screen centres.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/catalogue/PatcherUtility.h"
#include "app/dictionary/views/DictionaryTemplates.h"
#include "app/shell/profile/ProfileController.h"
#include "app/shell/profile/ProfileTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"

namespace shell::test {

class ProfileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path assets = fs::path(ZANTH_SOURCE_DIR) / "assets";
        // One folder a process: the test runner may run several of these tests at once.
        root_ = fs::path(ZANTH_BINARY_DIR) /
                ("profile_test_assets_" + std::to_string(static_cast<long>(getpid())));
        fs::remove_all(root_);
        fs::create_directories(root_ / "Words");
        fs::create_directory_symlink(assets / "Reference", root_ / "Reference");
        fs::create_symlink(assets / "SignWords.txt", root_ / "SignWords.txt");
        Write("Words/Padded.txt", "  Hello \r\n\r\n\tWorld\n");
        Write("Words/Blank.txt", "  \r\n \n\t");
        engine::Resources::SetRoot(root_);
        catalogue::PatcherUtility::Unload();
        engine::Screen::SetSize(720, 1280);
        dictionary::DictionaryTemplates::Register(h.GetEngine().Templates());
        h.RegisterScene("Profile", [](engine::Scene& scene) {
            ProfileTemplates::Build(*scene.CreateObject("Profile"));
        });
    }
    void TearDown() override {
        catalogue::PatcherUtility::Unload();
        engine::Resources::SetRoot({});
        std::filesystem::remove_all(root_);
    }

    void Write(const std::string& path, const std::string& text) {
        std::ofstream(root_ / path, std::ios::binary) << text;
    }

    // Builds the profile afresh with the word list at `words` and lets it start.
    ProfileController* Open(const std::string& words = "SignWords") {
        h.LoadScene("Profile");
        profile = engine::Engine::FindObjectOfType<ProfileController>(true);
        EXPECT_NE(profile, nullptr);
        if (!profile) return nullptr;
        profile->signWordsResourcePath = words;
        h.Step();
        return profile;
    }

    [[nodiscard]] std::string Stored(const char* key) { return h.Prefs().GetString(key, "<none>"); }

    static engine::SceneObject* Named(const std::string& name) {
        return engine::SceneObject::Find(name);
    }
    static engine::Vec2 Centre(const engine::SceneObject* object) {
        const auto c =
            static_cast<engine::RectTransform*>(object->GetTransform())->GetWorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    void Click(const std::string& name) {
        engine::SceneObject* object = Named(name);
        ASSERT_NE(object, nullptr) << name;
        h.Click(Centre(object));
    }

    engine::testing::Harness h;
    ProfileController* profile = nullptr;

private:
    std::filesystem::path root_;
};

}  // namespace shell::test
