#pragma once
// EndGameGoalWidget: one row of the end-of-level popups: a goal's icon as its head-up display row
// shows it, with a tick when the goal was reached or a cross when it was not.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class LevelGoalWidget;

class EndGameGoalWidget : public engine::Component {
public:
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::Image> TickImage;
    engine::Ref<engine::Image> CrossImage;

    void Initialize(bool completed, const LevelGoalWidget* widget);
};

}  // namespace game
