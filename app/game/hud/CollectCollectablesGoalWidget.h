#pragma once
// CollectCollectablesGoalWidget: the goal row that counts down the collectables of one kind.
#include "app/game/common/BubbleTypes.h"
#include "app/game/events/CollectablesCollectedEvent.h"
#include "app/game/events/IEventListener.h"
#include "app/game/hud/LevelGoalWidget.h"

namespace game {

class CollectCollectablesGoalWidget : public LevelGoalWidget,
                                      public IEventListener<CollectablesCollectedEvent> {
public:
    CollectableBubbleType collectableType = CollectableBubbleType::Fish;
    int numBubbles = 0;
    void Initialize(CollectableBubbleType type, int amount);
    void HandleEvent(const CollectablesCollectedEvent& evt) override;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
