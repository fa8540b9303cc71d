/*
 * Listens for collectable events from Start until OnDestroy and hands the amounts of its own kind
 * to CountDown, together with numBubbles, which here holds the number of collectables still
 * wanted.
 */
#include "app/game/hud/CollectCollectablesGoalWidget.h"

#include "app/game/events/EventManager.h"

namespace game {

void CollectCollectablesGoalWidget::Start() {
    EventManager::RegisterListener<CollectablesCollectedEvent>(*this);
}

void CollectCollectablesGoalWidget::OnDestroy() {
    EventManager::UnregisterListener<CollectablesCollectedEvent>(*this);
}

void CollectCollectablesGoalWidget::Initialize(CollectableBubbleType type, int amount) {
    collectableType = type;
    numBubbles = amount;
    HideTick();
}

void CollectCollectablesGoalWidget::HandleEvent(const CollectablesCollectedEvent& evt) {
    // Registration does not select a kind, so the others are dropped here.
    if (evt.Type != collectableType) return;
    CountDown(numBubbles, evt.Amount);
}

}  // namespace game
