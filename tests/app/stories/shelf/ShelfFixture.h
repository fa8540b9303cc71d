#pragma once
// A stories tab on a 720 x 1280 screen over the books a test writes, with an in-memory preference
// store, loaded beside a "MainMenu" scene that stays the active one, as the navigation bar loads
// it. Open() loads the tab and runs its first frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/stories/shelf/BookButton.h"
#include "app/stories/shelf/BookObject.h"
#include "app/stories/shelf/StoriesController.h"
#include "app/stories/shelf/StoriesScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/Harness.h"
#include "tests/app/stories/shelf/StoryFolder.h"

namespace stories::test {

using Titles = std::vector<std::string>;

class ShelfFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(720, 1280);
        StoriesScene::Register(harness.GetEngine());
        harness.RegisterScene("MainMenu", [](engine::Scene& s) { s.CreateObject("NavBar"); });
        harness.LoadScene("MainMenu");
    }

    static void SetNextLevel(int level) {
        engine::PreferenceStore::Default().SetInt("next_level", level);
    }

    StoriesController* Open() {
        harness.GetEngine().Scenes().LoadScene("Stories", engine::LoadSceneMode::Additive);
        harness.Step();
        return engine::Engine::FindObjectOfType<StoriesController>();
    }

    // The titles of the shown book buttons, in shelf order.
    static Titles Shown(const StoriesController& c) {
        Titles titles;
        for (const auto& button : c.bookButtons)
            if (button && button->GetSceneObject()->ActiveSelf())
                titles.push_back(button->bookObject ? button->bookObject->title : "<none>");
        return titles;
    }
    static BookButton* ButtonOf(const StoriesController& c, const std::string& title) {
        for (const auto& button : c.bookButtons)
            if (button && button->bookObject && button->bookObject->title == title)
                return button.Get();
        return nullptr;
    }

    StoryFolder folder;
    engine::testing::Harness harness;
};

}  // namespace stories::test
