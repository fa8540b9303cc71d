#pragma once
// GameLogic: the component that owns the rules of the board. A flying bubble hands itself over
// here when its flight ends: on its first contact with a board bubble (HandleMatches) or with the
// top line (HandleTopRowMatches). The shot snaps into the nearest free cell, the post-shot logic
// decides what it sets off (touched boosters, clouds, a same-colour match, the energy bubble, the
// player's booster bubbles), and the resolutions it starts pop bubbles one ring at a time around
// the shot, let cut-off groups fall, chain voids, score, and finally decide win or loss.
//
// All timing comes from tween sequences and routines of this component; overlapping resolutions
// co-ordinate only through activePopResolutions, voidCounter and IsChainingVoids. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "app/game/gameplay/GameConfiguration.h"
#include "app/game/gameplay/GameState.h"
#include "app/game/gameplay/IComboPopup.h"
#include "app/game/gameplay/IGameScreen.h"
#include "app/game/gameplay/IGameScroll.h"
#include "app/game/gameplay/IGameUi.h"
#include "app/game/gameplay/IPlayerBubbles.h"
#include "app/game/gameplay/InterfaceRef.h"
#include "app/game/level/ScreenLayoutInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class Bubble;
class BubbleFactory;
class FxPool;
class Level;
class ObjectPool;
struct LevelInfo;

class GameLogic : public engine::Component {
public:
    using TilePositions = std::vector<std::vector<engine::Vec2>>;
    using LeafList = std::vector<engine::Ref<engine::SceneObject>>;

    static constexpr const char* RemainingTopBubblesLog = "Remaining top bubbles: ";
    static constexpr const char* RingsExhaustedLog = "This should never happen. Aborting loop.";
    // Rings searched around the shot before the remaining bubbles are given up.
    static constexpr int MaxRings = 20;
    // Between the starts of two pops of one resolution, and from a bubble's pop to its removal.
    static constexpr float PopInterval = 0.1f;
    static constexpr float PopToDestroyDelay = 0.03f;
    static constexpr float SnapDuration = 0.05f;
    static constexpr float CoverRemovalDelay = 0.1f;
    // Preference keys of the progression frontier and the popped-bubbles total.
    static constexpr const char* NextLevelKey = "next_level";
    static constexpr const char* UnlockedNextLevelKey = "unlocked_next_level";
    static constexpr const char* BubblesPoppedKey = "BubblesPopped";

    GameLogic();
    ~GameLogic() override;

    // Collaborators, set by the scene and fixed for the life of the scene.
    std::shared_ptr<const GameConfiguration> gameConfig;
    InterfaceRef<IGameScreen> gameScreen;
    InterfaceRef<IGameScroll> gameScroll;
    InterfaceRef<IPlayerBubbles> playerBubbles;
    engine::Ref<BubbleFactory> bubbleFactory;
    InterfaceRef<IGameUi> gameUi;
    engine::Ref<FxPool> fxPool;
    engine::Ref<ObjectPool> scoreTextPool;
    // The combo banner's object, holding an IComboPopup.
    engine::Ref<engine::SceneObject> comboPopup;

    // The level played: the board, its asset, the layout, the cell centres (shared with the screen
    // and the scroll, which keeps them current) and the leaves over row 0 (one per column, null
    // where none hangs; empty when the level has no leaves).
    void SetGameInfo(std::shared_ptr<Level> lvl, std::shared_ptr<LevelInfo> lvlInfo, float tileW,
                     float tileH, float totalW, float totalH,
                     std::shared_ptr<TilePositions> positions,
                     std::shared_ptr<LeafList> levelLeaves);

    // Lifecycle of a play. Reset and RestartGame end what the previous play left running (its
    // routines and sequences, void chains, pop resolutions); a restarted play starts unlocked.
    void Reset();
    void StartGame() { GameStarted = true; }
    void EndGame();
    void RestartGame();
    void ContinueGame();

    // The flying bubble `shot` touched the board bubble `touched`.
    virtual void HandleMatches(Bubble* shot, Bubble* touched);
    // The flying bubble reached the top line without touching another bubble.
    virtual void HandleTopRowMatches(Bubble* bubble);
    // Snaps the shot into the free cell nearest to it at or around (touchedRow, touchedColumn).
    void HandleMatches(Bubble* shot, int touchedRow, int touchedColumn);

    // Starts a resolution: a pop (timed, in rings around the last shot) or a fall of the tiles.
    void DestroyTiles(const std::vector<Bubble*>& tiles, bool fall, bool transformVoids);
    // Destroys one bubble with every side effect; nothing for a bubble gone or already going.
    void DestroyBubble(Bubble* bubble, bool transformVoids);
    // The win/lose decision after a resolution.
    void CheckGoals();
    // Ends once no input lock, void chain or pop resolution is left, after refreshing the
    // shootable colours from the board.
    [[nodiscard]] engine::Routine WaitForBoardSettledAndRefreshAvailableColors();

    // The pop order around the last shot; takes the ordered bubbles out of `bubbles`.
    [[nodiscard]] std::vector<Bubble*> SimulatedRingExplodeBubbles(std::vector<Bubble*>& bubbles);

    [[nodiscard]] const game::GameState& GameState() const { return *gameState; }
    [[nodiscard]] game::GameState& GameState() { return *gameState; }
    bool GameStarted = false;
    bool GameWon = false;
    bool GameLost = false;
    bool IsChainingVoids = false;

    // Co-ordination state, read by tests and the player's side.
    [[nodiscard]] int ActivePopResolutions() const { return activePopResolutions; }
    [[nodiscard]] int VoidCounter() const { return voidCounter; }
    [[nodiscard]] bool ShouldChainVoids() const { return shouldChainVoids; }
    [[nodiscard]] std::vector<Bubble*> NewBubbles() const;
    [[nodiscard]] Level* GetLevel() const { return level.get(); }

private:
    using BubbleRefs = std::vector<engine::Ref<Bubble>>;

    [[nodiscard]] ScreenLayoutInfo Layout() const;
    void StopPlay();
    void RunPostShootingLogic(Bubble* shot);
    bool ResolveTouchedBoosterBubbles(Bubble* shot);
    void ResolveTouchedClouds(Bubble* shot);
    // Places an effect of `pool` where the special shot took effect.
    void PlaceSpecialShotEffect(ObjectPool* pool, Bubble* shot);
    void DropUnplaceableShot(Bubble* shot);

    void RingExplodeBubbles(const std::vector<Bubble*>& bubbles, bool transformVoids);
    void DestroyBubbleFalling(Bubble* bubble);
    void OnBubbleExploded(Bubble* bubble);
    void RemoveCover(engine::SceneObject* bubbleObject);
    void DestroyStones(Bubble* bubble);
    [[nodiscard]] std::vector<Bubble*> TransformVoidBubbles(Bubble* bubble);
    void DestroyLeaf(int column);
    void StartVoidChainWhenDue();
    engine::Routine ChainVoids();
    void RemoveFloatingBubbles();
    engine::Routine RemoveFloatingBubblesCoroutine();
    void StoreProgression();

    [[nodiscard]] bool IsExploding(const Bubble* bubble) const;
    // Empties the bubble's cell when it still holds that bubble.
    void ClearCell(const Bubble* bubble);
    void LogRemainingTopBubbles() const;

    std::unique_ptr<game::GameState> gameState;
    BubbleRefs newBubbles;
    bool shouldChainVoids = false;
    int voidCounter = 0;
    int activePopResolutions = 0;
    BubbleRefs currentExplodingBubbles;

    std::shared_ptr<Level> level;
    std::shared_ptr<LevelInfo> levelInfo;
    float tileWidth = 0;
    float tileHeight = 0;
    float totalWidth = 0;
    float totalHeight = 0;
    std::shared_ptr<TilePositions> tilePositions;
    std::shared_ptr<LeafList> leaves;

    engine::Ref<Bubble> lastShotBubble;
    engine::Ref<Bubble> lastTouchedBubble;
    bool didBubbleCollideWithTop = false;
};

}  // namespace game
