#pragma once
// GameScroll: moves the whole board vertically 0.5 s after each resolution so that the lowest
// occupied row keeps its height on screen: a lower row raises the board by one row step, cleared
// bottom rows bring it down. Once the top row would reach the limit line (0.7 of the main
// camera's pixel height, lowered by the height adjustment) the board is pinned there and stays put
// until Reset. The sum of all moves is kept under "scrolled_height" so that new cells are placed
// where the board now is. Every request takes the game screen's input lock; it is released when
// the moves of the latest request end. Main thread only.
#include <memory>

#include "app/game/gameplay/GameLogic.h"
#include "app/game/gameplay/IGameScreen.h"
#include "app/game/gameplay/IGameScroll.h"
#include "app/game/gameplay/InterfaceRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class Level;

class GameScroll : public engine::Component, public IGameScroll {
public:
    using TilePositions = GameLogic::TilePositions;
    using LeafList = GameLogic::LeafList;

    static constexpr const char* ScrolledHeightKey = "scrolled_height";
    // From a request to the start of its moves.
    static constexpr float ScrollDelay = 0.5f;
    // Heights above row 0, in tile heights, of the top line and of the leaves.
    static constexpr float TopLineOffset = 0.6f;
    static constexpr float LeafOffset = 1.0f;

    // Holds the input lock; set by the scene.
    InterfaceRef<IGameScreen> gameScreen;

    // The board of a new play: the grid, the tile height, the cell centres shared with the screen
    // and the game logic (kept current here), the top line and the leaves over row 0 (entries may
    // be null). Remembers the current lowest row and sets "scrolled_height" to 0.
    void SetGameInfo(std::shared_ptr<Level> lvl, float tileH,
                     std::shared_ptr<TilePositions> positions, engine::SceneObject* line,
                     std::shared_ptr<LeafList> levelLeaves);
    // Enables scrolling again (a restart).
    void Reset();
    // Locks the input at once and replaces a pending request: 0.5 s later the board follows its
    // lowest row (or, once pinned, nothing moves) and the input is released when the moves end.
    void PerformScroll() override;

    // World y of the line the top row never goes below; without a main camera it is measured from
    // world y 0.
    [[nodiscard]] static float LimitLine();
    [[nodiscard]] bool IsScrollDisabled() const { return isScrollDisabled; }
    // A request is waiting out its delay (its moves have not started yet).
    [[nodiscard]] bool IsScrollPending() const { return updateScrollCoroutine.IsRunning(); }
    [[nodiscard]] int PrevLevelGround() const { return prevLevelGround; }

private:
    engine::Routine ScrollAfterDelay();
    void UpdateScroll();
    void ScrollLevel(int rows);
    // Pins the top row, whose position would have been temptativePosY, to the limit line.
    void FixBubblePositions(float temptativePosY);
    void AddScrolledHeight(float dy);
    // Releases the input lock after the moves that start now.
    void UnlockWhenMovesEnd();
    void Unlock();

    int prevLevelGround = -1;
    bool isScrollDisabled = false;
    engine::RoutineHandle updateScrollCoroutine;
    std::shared_ptr<Level> level;
    float tileHeight = 0;
    std::shared_ptr<TilePositions> tilePositions;
    engine::Ref<engine::SceneObject> topLine;
    std::shared_ptr<LeafList> leaves;
};

}  // namespace game
