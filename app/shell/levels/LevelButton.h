#pragma once
// LevelButton: one button of the level map, standing for the level NumLevel. When it starts it
// shows, from the progression frontier "next_level" and the level's stored stars
// "level_stars_<NumLevel>", whether the level is played (0 to 3 stars), the current one, or
// locked. The state is computed once, at start. A press scrolls the map to the button; it then
// opens the level popup beside it, or, when the level has no asset, the alert "This level does
// not exist." on the map's LevelScreen. A locked button instead opens the alert that says which
// level to finish to unlock it.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class Image;
class Label;
class SceneObject;
class Sprite;
}  // namespace engine

namespace shell {

class LevelButton : public engine::Component {
public:
    static constexpr const char* MissingLevelText = "This level does not exist.";
    static constexpr const char* AlertPopupPath = "Popups/AlertPopup";
    // "Finish level <n> to unlock this one." A win of the frontier level moves the frontier two
    // levels on, so <n> is the frontier level, or a later one of the same parity, whose win
    // unlocks `level`. Nothing to finish (empty) when `level` is not above the frontier.
    [[nodiscard]] static std::string LockedLevelText(int level, int frontier);
    // The popup stands this far below the button, in the parent's units.
    static constexpr float PopupOffsetY = 450;

    int NumLevel = 0;
    std::shared_ptr<engine::Sprite> currentButtonSprite;
    std::shared_ptr<engine::Sprite> playedButtonSprite;
    // A press recognises a locked button by this face.
    std::shared_ptr<engine::Sprite> lockedButtonSprite;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Label> numLevelTextBlue;
    engine::Ref<engine::Label> numLevelTextPink;
    engine::Ref<engine::Label> numLevelTextGray;
    engine::Ref<engine::SceneObject> star1;
    engine::Ref<engine::SceneObject> star2;
    engine::Ref<engine::SceneObject> star3;
    engine::TemplateRef levelPopupPrefab;

    // Set by the scene; nothing here reads them.
    std::shared_ptr<engine::Sprite> yellowStarSprite;
    int startingPage = 0;
    int lastUnlockedPage = 0;
    bool unlockBook = false;

    // Bound to the button's click.
    void OnButtonPressed();

protected:
    void Start() override;

private:
    void ShowStars(int stars);
};

}  // namespace shell
