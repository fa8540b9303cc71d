#pragma once
// ComboPopup: the banner shown when many bubbles pop in one resolution. The game logic picks its
// picture for the number of bubbles (5-6 nice, 7-8 good, 9-10 very good, 11-12 wonderful, 13 or
// more fantastic; fewer keeps the picture it had) and then switches the banner's object on;
// DisableComboPopup switches it off again (the banner's ComboPopupTimer calls it).
#include <memory>

#include "app/game/gameplay/IComboPopup.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class ComboPopup : public engine::Component, public IComboPopup {
public:
    engine::Ref<engine::Image> comboImage;
    std::shared_ptr<engine::Sprite> niceSprite;
    std::shared_ptr<engine::Sprite> goodSprite;
    std::shared_ptr<engine::Sprite> veryGoodSprite;
    std::shared_ptr<engine::Sprite> wonderfulSprite;
    std::shared_ptr<engine::Sprite> fantasticSprite;

    void ShowComboPopup(int comboCount) override;
    void DisableComboPopup();

    // Makes the object the banner: a 560 x 200 picture centred a little above the middle of its
    // parent rectangle that pops in each time it is switched on and switches itself off after
    // ComboPopupTimer::DefaultDuration. The template "Popups/ComboPopup" is this.
    static ComboPopup* Build(engine::SceneObject& object);
    // The banner's object as the game scene holds it: built under `parent` (a canvas rectangle)
    // and switched off until the game logic shows it. Call it inside a scene or template builder.
    static engine::SceneObject* BuildBanner(engine::Transform* parent);
};

// Switches the banner off a short while after each time it is switched on.
class ComboPopupTimer : public engine::Component {
public:
    static constexpr float DefaultDuration = 1.2f;

    float Duration = DefaultDuration;  // seconds of scaled time

protected:
    void OnEnable() override;

private:
    engine::Routine HideLater();
};

}  // namespace game
