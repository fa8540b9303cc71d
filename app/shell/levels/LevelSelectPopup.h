#pragma once
// LevelSelectPopup: the small popup a level button opens beside itself. It shows the level's
// earned stars, the display names of its signs, a play button (stores "last_selected_level" and
// moves to the practice scene) and a story button (enabled on played levels), with a pointer
// aligned to the pressed button. At most one is open: showing one closes the other, and a press
// of the primary pointer outside it closes it (not on the frame it was shown). Closing plays
// "LevelPopupClose" and destroys the object 0.35 s (scaled) later, or at once without an
// animator. It is not on any screen's popup stack and has no backdrop.
#include <memory>

#include "app/game/level/LevelInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Button;
class Label;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {
class SpriteSwapper;
}

namespace shell {

class LevelSelectPopup : public engine::Component {
public:
    static constexpr const char* CloseState = "LevelPopupClose";
    static constexpr float CloseDelay = 0.35f;

    // The one open popup, or null.
    static LevelSelectPopup* ActivePopup() { return activePopup.Get(); }

    engine::Ref<engine::RectTransform> popupRect;
    uint64_t openedFrame = 0;
    engine::Ref<engine::Animator> animator;
    bool isClosing = false;
    engine::Ref<engine::RectTransform> carrot;
    engine::Ref<game::SpriteSwapper> star1;
    engine::Ref<game::SpriteSwapper> star2;
    engine::Ref<game::SpriteSwapper> star3;
    engine::Ref<engine::Label> signs;
    int NumLevel = 0;
    engine::Ref<engine::Button> storyButton;
    std::shared_ptr<game::LevelInfo> levelData;

    // Fills and places the popup for `level`, pressed on `pressedButton` (may be null).
    void Show(engine::Transform* pressedButton, int level);
    void ClosePopup();
    void OnPlayButtonPressed();
    void OnStoryButtonPressed();

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void AlignCarrot(engine::Transform* pressedButton);
    void LightStars(int stars);
    void Forget();

    static engine::Ref<LevelSelectPopup> activePopup;
};

}  // namespace shell
