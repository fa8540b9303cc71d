/*
 * Keeps the running totals of one play by adding each incoming event's amount to the matching
 * counter. The constructor subscribes to four event types and the destructor cancels the same
 * four, so the two lists must stay in step. Reset gives the totals their starting values, the
 * HandleEvent overloads change them, and the two count getters only read.
 */
#include "app/game/gameplay/GameState.h"

#include "app/game/events/EventManager.h"

namespace game {

GameState::GameState() {
    EventManager::RegisterListener<BubblesCollectedEvent>(*this);
    EventManager::RegisterListener<CollectablesCollectedEvent>(*this);
    EventManager::RegisterListener<LeavesCollectedEvent>(*this);
    EventManager::RegisterListener<TopRowChangedEvent>(*this);
    Reset();
}

GameState::~GameState() {
    EventManager::UnregisterListener<BubblesCollectedEvent>(*this);
    EventManager::UnregisterListener<CollectablesCollectedEvent>(*this);
    EventManager::UnregisterListener<LeavesCollectedEvent>(*this);
    EventManager::UnregisterListener<TopRowChangedEvent>(*this);
}

void GameState::Reset() {
    Score = 0;
    ExplodedBubbles.clear();
    CollectedCollectables.clear();
    CollectedLeaves = 0;
    RemainingTopBubbles = InitialTopBubbles;
    // The maps were just emptied; this puts an entry at 0 back for each enumerator, so code that
    // walks a map also meets the kinds not collected yet.
    for (ColorBubbleType type : EnumValues<ColorBubbleType>()) ExplodedBubbles[type] = 0;
    for (CollectableBubbleType type : EnumValues<CollectableBubbleType>())
        CollectedCollectables[type] = 0;
}

void GameState::HandleEvent(const BubblesCollectedEvent& evt) {
    ExplodedBubbles[evt.Type] += evt.Amount;
}

void GameState::HandleEvent(const CollectablesCollectedEvent& evt) {
    CollectedCollectables[evt.Type] += evt.Amount;
}

void GameState::HandleEvent(const LeavesCollectedEvent& evt) {
    CollectedLeaves += evt.Amount;
}

void GameState::HandleEvent(const TopRowChangedEvent& evt) {
    // The amount is added with its sign: a counter of 10 and an amount of -1 give 9.
    RemainingTopBubbles += evt.Amount;
}

int GameState::ExplodedCount(ColorBubbleType type) const {
    // Uses find because operator[] would insert a missing key and cannot be called on a const map.
    auto it = ExplodedBubbles.find(type);
    return it == ExplodedBubbles.end() ? 0 : it->second;
}

int GameState::CollectedCount(CollectableBubbleType type) const {
    auto it = CollectedCollectables.find(type);
    return it == CollectedCollectables.end() ? 0 : it->second;
}

}  // namespace game
