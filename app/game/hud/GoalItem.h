#pragma once
// GoalItem: one row of the level-goals popup: the goal's icon and its amount, or a text such as
// "All" over a larger icon for the clear-the-top-row goal.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace game {

class GoalItem : public engine::Component {
public:
    engine::Ref<engine::Image> bubbleImage;
    engine::Ref<engine::Label> amountText;

    void Initialize(std::shared_ptr<engine::Sprite> sprite, int amount);
    // The icon grows to 300 x 250 at (0, 92) above the text.
    void Initialize(std::shared_ptr<engine::Sprite> sprite, const std::string& amount);
};

}  // namespace game
