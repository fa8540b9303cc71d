#pragma once
// A harness over the packaged assets with the level map registered and the practice and story
// scenes as empty stand-ins, a recording scroll component on "ScrollView", and helpers to find and
// press buttons and popups by screen position (the map's overlay canvas works in pixels).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/catalogue/PatcherUtility.h"
#include "app/shell/flow/SceneNames.h"
#include "app/shell/levels/IScrollToLevel.h"
#include "app/shell/levels/LevelButton.h"
#include "app/shell/levels/LevelMapScene.h"
#include "app/shell/levels/LevelSelectPopup.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"

namespace shell::test {

// Stands in for the map scrolling: records each level it was asked to scroll to.
class RecordingScroll : public engine::Component, public IScrollToLevel {
public:
    void ScrollToLevelNumber(int levelNumber) override { asked.push_back(levelNumber); }
    std::vector<int> asked;
};

class MapFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(std::filesystem::path(ZANTH_SOURCE_DIR) / "assets");
        catalogue::PatcherUtility::Unload();
        engine::Screen::SetSize(720, 1280);
        LevelMapScene::Register(h.GetEngine());
        for (const char* name : {SceneNames::LevelPractice, SceneNames::StoryPlayer})
            h.RegisterScene(name, [name](engine::Scene& s) { s.CreateObject(name); });
    }
    void TearDown() override {
        catalogue::PatcherUtility::Unload();
        engine::Resources::SetRoot({});
    }

    // Loads the map with the given frontier (none: the key stays missing) and lets it start.
    void LoadMap() {
        h.LoadScene(SceneNames::LevelSelect);
        scroll = engine::SceneObject::Find("ScrollView")->AddComponent<RecordingScroll>();
        h.Step(2);
    }

    static LevelButton* Button(int level) {
        engine::SceneObject* object =
            engine::SceneObject::Find("LevelButton" + std::to_string(level));
        return object ? object->GetComponent<LevelButton>() : nullptr;
    }

    // The screen centre of a rectangle.
    static engine::Vec2 Centre(engine::Transform* transform) {
        const auto c = static_cast<engine::RectTransform*>(transform)->GetWorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }

    void Press(engine::Component* component) { h.Click(Centre(component->GetTransform())); }

    engine::testing::Harness h;
    RecordingScroll* scroll = nullptr;
};

}  // namespace shell::test
