#pragma once
// LevelGoalWidget: the base of the goal counter rows: an icon, a tick shown once the goal is
// reached and the remaining amount. Each row listens to its game event from its first activation
// until it is destroyed, counts the remaining amount down to 0 and plays "ReachedGoal" the first
// time it gets there.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class LevelGoalWidget : public engine::Component {
public:
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::Image> TickImage;
    engine::Ref<engine::Label> Text;

protected:
    // Takes `amount` off `remaining`; at 0 or below shows the tick (with the sound the first
    // time) and holds 0. Then the text shows the remaining amount.
    void CountDown(int& remaining, int amount);
    void HideTick();
};

}  // namespace game
