#pragma once
// CollectLeavesGoalWidget: the goal row that counts down the leaves freed from the top row.
#include "app/game/events/IEventListener.h"
#include "app/game/events/LeavesCollectedEvent.h"
#include "app/game/hud/LevelGoalWidget.h"

namespace game {

class CollectLeavesGoalWidget : public LevelGoalWidget,
                                public IEventListener<LeavesCollectedEvent> {
public:
    int numLeaves = 0;
    void Initialize(int amount);
    void HandleEvent(const LeavesCollectedEvent& evt) override;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
