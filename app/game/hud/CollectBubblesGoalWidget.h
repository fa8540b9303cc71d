#pragma once
// CollectBubblesGoalWidget: the goal row that counts down the bubbles of one colour.
#include "app/game/common/BubbleTypes.h"
#include "app/game/events/BubblesCollectedEvent.h"
#include "app/game/events/IEventListener.h"
#include "app/game/hud/LevelGoalWidget.h"

namespace game {

class CollectBubblesGoalWidget : public LevelGoalWidget,
                                 public IEventListener<BubblesCollectedEvent> {
public:
    ColorBubbleType colorBubbleType = ColorBubbleType::Black;
    int numBubbles = 0;
    void Initialize(ColorBubbleType type, int amount);
    void HandleEvent(const BubblesCollectedEvent& evt) override;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
