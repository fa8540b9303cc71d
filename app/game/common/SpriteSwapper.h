#pragma once
// SpriteSwapper: a two-state icon (stars, tab icons, page dots, sound toggles) made of the image on
// its object and two sprites. It keeps no state of its own: the state is whichever sprite the image
// shows, and an image showing neither counts as off.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class SpriteSwapper : public engine::Component {
public:
    std::shared_ptr<engine::Sprite> enabledSprite;
    std::shared_ptr<engine::Sprite> disabledSprite;

    // Shows enabledSprite when true, disabledSprite when false.
    void SetEnabled(bool spriteEnabled);
    // Shows disabledSprite when the image shows enabledSprite, otherwise enabledSprite.
    void SwapSprite();

    [[nodiscard]] engine::Image* GetImage() const { return image.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> image;
};

}  // namespace game
