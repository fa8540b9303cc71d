#pragma once
// A dictionary tab on a 720 x 1280 screen: a small sign manifest in a temporary asset folder
// (with a reference clip for "cat"), an in-memory preference store, the dictionary's templates,
// and the scene "Dictionary" loaded beside a "MainMenu" scene that stays the active one, as the
// navigation bar loads it. Open() loads the tab and runs its first frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/dictionary/views/DictionaryController.h"
#include "app/dictionary/views/DictionaryScene.h"
#include "app/dictionary/views/DictionaryTemplates.h"
#include "app/dictionary/views/SignButton.h"
#include "app/dictionary/views/SignGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Label.h"
#include "tests/app/catalogue/CatalogueFolder.h"

namespace dictionary::test {

using Texts = std::vector<std::string>;

// Initials A, C, D, T; categories Actions, Animals, Food, Manners (each ordered ignoring case).
inline constexpr const char* Manifest =
    "sign,class,ref_score,test_score,ref_path,test_path,category\n"
    "cat,cat,0.9,0.9,Videos/Reference/cat.mp4,Videos/Test/cat.mp4,Animals\n"
    "catch,catch,0.9,0.9,Videos/Reference/catch.mp4,Videos/Test/catch.mp4,Actions\n"
    "dog,dog,0.9,0.9,Videos/Reference/dog.mp4,Videos/Test/dog.mp4,Animals\n"
    "Apple,apple,0.9,0.9,Videos/Reference/apple.mp4,Videos/Test/apple.mp4,Food\n"
    "thank you,thank_you,0.9,0.9,Videos/Reference/thank you.mp4,Videos/Test/ty.mp4,Manners\n";

class DictionaryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(720, 1280);
        folder.WriteManifest(Manifest);
        folder.AddClip("cat");
        DictionaryScene::Register(harness.GetEngine());
        harness.RegisterScene("MainMenu", [](engine::Scene& s) { s.CreateObject("NavBar"); });
        harness.LoadScene("MainMenu");
    }

    engine::Engine& Engine() { return harness.GetEngine(); }
    engine::Scene* DictionaryScene() { return Engine().Scenes().GetSceneByName("Dictionary"); }

    // Loads the tab beside the main menu and runs the frame in which it starts.
    DictionaryController* Open() {
        Engine().Scenes().LoadScene("Dictionary", engine::LoadSceneMode::Additive);
        harness.Step();
        return engine::Engine::FindObjectOfType<DictionaryController>();
    }

    // The sign of each button under the panel whose object is active, in sibling order.
    static std::vector<std::string> ShownSigns(engine::Transform* panel) {
        std::vector<std::string> signs;
        for (int i = 0; i < panel->ChildCount(); ++i) {
            engine::SceneObject* child = panel->GetChild(i)->GetSceneObject();
            if (auto* button = child->GetComponent<SignButton>();
                button && child->ActiveSelf() && child->IsAlive())
                signs.push_back(button->sign);
        }
        return signs;
    }
    // The titles of the alphabetical groups that are shown.
    static std::vector<std::string> ShownGroups(const DictionaryController& c) {
        std::vector<std::string> titles;
        for (const auto& group : c.activeSignGroups)
            if (group && group->GetSceneObject()->ActiveSelf())
                titles.push_back(group->categoryText->text);
        return titles;
    }
    // The signs shown in every shown group, group by group.
    static std::vector<std::string> ShownInGroups(const DictionaryController& c) {
        std::vector<std::string> signs;
        for (const auto& group : c.activeSignGroups)
            if (group && group->GetSceneObject()->ActiveSelf())
                for (const std::string& s : ShownSigns(group->GetTransform())) signs.push_back(s);
        return signs;
    }

    CatalogueFolder folder;
    engine::testing::Harness harness;
};

}  // namespace dictionary::test
