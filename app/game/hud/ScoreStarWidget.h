#pragma once
// ScoreStarWidget: one star of the score bar, an image that shows its off sprite until the score
// passes the star's threshold and its on sprite from then until the next level set-up.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class ScoreStarWidget : public engine::Component {
public:
    engine::Ref<engine::Image> Image;
    std::shared_ptr<engine::Sprite> OnSprite;
    std::shared_ptr<engine::Sprite> OffSprite;

    void Activate();
    void Deactivate();

protected:
    void Awake() override;
};

}  // namespace game
