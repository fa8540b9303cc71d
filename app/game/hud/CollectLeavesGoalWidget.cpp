/*
 * Listens for leaf events from Start until OnDestroy and hands every amount to CountDown with
 * numLeaves; leaves have no kinds, so no filter is needed.
 */
#include "app/game/hud/CollectLeavesGoalWidget.h"

#include "app/game/events/EventManager.h"

namespace game {

void CollectLeavesGoalWidget::Start() {
    EventManager::RegisterListener<LeavesCollectedEvent>(*this);
}

void CollectLeavesGoalWidget::OnDestroy() {
    EventManager::UnregisterListener<LeavesCollectedEvent>(*this);
}

void CollectLeavesGoalWidget::Initialize(int amount) {
    numLeaves = amount;
    HideTick();
}

void CollectLeavesGoalWidget::HandleEvent(const LeavesCollectedEvent& evt) {
    CountDown(numLeaves, evt.Amount);
}

}  // namespace game
