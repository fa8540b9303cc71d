#pragma once
// IGameScreen: what the game logic asks of the game screen: the input lock, the push and shake of
// bubbles around a landing shot, the level restart and continue hooks, and the end-of-level flows.
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"

namespace game {

class Bubble;

class IGameScreen {
public:
    virtual ~IGameScreen() = default;

    virtual void LockInput() = 0;
    // Releases the lock, except while the game logic runs a void chain (then nothing changes).
    virtual void UnlockInput() = 0;
    [[nodiscard]] virtual bool IsInputLocked() const = 0;

    // Nudges the bubbles of `row` whose column is within one of the shot's.
    virtual void MoveNeighbours(Bubble* shotColorBubble, int row, float strength) = 0;
    // An out-and-back move of the bubble's visual along offsetDir; the returned sequence (may be
    // null) ends when the move does.
    virtual engine::SequencePtr ShakeBubble(Bubble* bubble, engine::Vec3 offsetDir,
                                            float strength) = 0;

    // Clean-up before a restart, then the level set-up.
    virtual void OnGameRestarted() = 0;
    virtual void InitializeLevel() = 0;
    virtual void OnGameContinued() = 0;

    // The end-of-level flows; the game logic starts the routines on the screen's component.
    [[nodiscard]] virtual engine::Routine OpenWinPopupAsync() = 0;
    [[nodiscard]] virtual engine::Routine OpenLosePopupAsync() = 0;
    virtual void OpenLevelCompletedAnimation() = 0;
};

}  // namespace game
