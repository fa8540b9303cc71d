#pragma once
// StartGamePopup: a level-start card — the level's number, its bubbles, the stars already earned
// and its goals — whose play button stores the level as the one to play and fades to the scene of
// the popup's ScreenTransition. Loading a level's data also writes its colour list to the
// preference store (in the level's order), where the level-goals popup reads it. No screen of the
// present flow opens it.
#include <memory>
#include <vector>

#include "app/game/common/Popup.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class Image;
class Label;
class SceneObject;
class Sprite;
}  // namespace engine

namespace game {

class StartGamePopup : public Popup {
public:
    static constexpr const char* LevelTextPrefix = "Level ";

    std::vector<std::shared_ptr<engine::Sprite>> ColorBubbleSprites;
    std::vector<std::shared_ptr<engine::Sprite>> CollectableBubbleSprites;
    std::shared_ptr<engine::Sprite> LeafSprite;
    engine::Ref<engine::Label> levelText;
    engine::Ref<engine::Label> numBubblesText;
    std::shared_ptr<engine::Sprite> enabledStarSprite;
    engine::Ref<engine::Image> star1Image;
    engine::Ref<engine::Image> star2Image;
    engine::Ref<engine::Image> star3Image;
    engine::TemplateRef goalPrefab;
    engine::Ref<engine::SceneObject> goalGroup;
    engine::Ref<engine::SceneObject> playButton;
    int numLevel = 0;

    // Shows level `levelNum` (nothing but the number is kept when it has no asset, logged).
    void LoadLevelData(int levelNum);
    // "last_selected_level" := the level shown, then the fade to the next scene.
    void OnPlayButtonPressed();
};

}  // namespace game
