/*
 * Listens for bubble events from Start until OnDestroy and hands the amounts of its own colour to
 * CountDown, together with numBubbles, which Initialize sets.
 */
#include "app/game/hud/CollectBubblesGoalWidget.h"

#include "app/game/events/EventManager.h"

namespace game {

void CollectBubblesGoalWidget::Start() {
    EventManager::RegisterListener<BubblesCollectedEvent>(*this);
}

void CollectBubblesGoalWidget::OnDestroy() {
    EventManager::UnregisterListener<BubblesCollectedEvent>(*this);
}

void CollectBubblesGoalWidget::Initialize(ColorBubbleType type, int amount) {
    colorBubbleType = type;
    numBubbles = amount;
    HideTick();
}

void CollectBubblesGoalWidget::HandleEvent(const BubblesCollectedEvent& evt) {
    // Listeners are registered by event type alone, so other colours arrive here too.
    if (evt.Type != colorBubbleType) return;
    CountDown(numBubbles, evt.Amount);
}

}  // namespace game
