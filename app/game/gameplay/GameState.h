#pragma once
// GameState: the tally of one play of a level (score, colour bubbles and collectables collected,
// leaves, the top-row counter) that the game events update and the level goals read. It listens to
// the four game events from its construction until its destruction; created with the game logic,
// it is the first listener of those types, so its counters are current when later listeners run.
#include <map>

#include "app/game/common/BubbleTypes.h"
#include "app/game/events/BubblesCollectedEvent.h"
#include "app/game/events/CollectablesCollectedEvent.h"
#include "app/game/events/IEventListener.h"
#include "app/game/events/LeavesCollectedEvent.h"
#include "app/game/events/TopRowChangedEvent.h"

namespace game {

class GameState : public IEventListener<BubblesCollectedEvent>,
                  public IEventListener<CollectablesCollectedEvent>,
                  public IEventListener<LeavesCollectedEvent>,
                  public IEventListener<TopRowChangedEvent> {
public:
    // The top-row counter's start, whatever the width of the top row.
    static constexpr int InitialTopBubbles = 10;

    // Registers for the four events, then resets.
    GameState();
    // Unregisters, so the registry holds nothing of a level no longer played.
    ~GameState() override;

    // Back to the start of a play: score, leaves and every counter 0 (one entry for each colour
    // and each collectable kind), the top-row counter 10.
    void Reset();

    void HandleEvent(const BubblesCollectedEvent& evt) override;
    void HandleEvent(const CollectablesCollectedEvent& evt) override;
    void HandleEvent(const LeavesCollectedEvent& evt) override;
    void HandleEvent(const TopRowChangedEvent& evt) override;

    // Counters by value; 0 for a value the maps do not hold (one outside its enumeration).
    [[nodiscard]] int ExplodedCount(ColorBubbleType type) const;
    [[nodiscard]] int CollectedCount(CollectableBubbleType type) const;

    // Points of the current play; the rules add to it directly.
    int Score = 0;
    std::map<ColorBubbleType, int> ExplodedBubbles;
    std::map<CollectableBubbleType, int> CollectedCollectables;
    int CollectedLeaves = 0;
    int RemainingTopBubbles = InitialTopBubbles;
};

}  // namespace game
