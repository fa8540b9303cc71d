#pragma once
// The game screen's view of the popups it opens: it fills each one as it opens, and the popups
// reach the screen back as their ParentScreen (a GameScreen). The popups implement these next to
// Popup, so that the screen does not depend on them.
#include <vector>

#include "app/game/gameplay/GameState.h"
#include "app/game/gameplay/LevelGoal.h"

namespace game {

class GameScreen;
class LevelGoalsWidget;
struct LevelInfo;

// The level-goals popup shown as a level starts.
class ILevelGoalsPopup {
public:
    virtual ~ILevelGoalsPopup() = default;
    // One row per goal of the level.
    virtual void SetGoals(const LevelInfo& levelInfo) = 0;
};

// The win and lose popups.
class IEndGamePopup {
public:
    virtual ~IEndGamePopup() = default;
    virtual void SetScore(int score) = 0;
    // One result row per goal: the head-up display's row i shows goal i, ticked when complete.
    virtual void SetGoals(const std::vector<LevelGoal>& goals, const GameState& gameState,
                          LevelGoalsWidget* goalsWidget) = 0;
};

class IWinPopup : public IEndGamePopup {
public:
    // 0, 1 or 2 grey out the unearned stars; any other value keeps the three.
    virtual void SetStars(int stars) = 0;
};

// The offer of extra bubbles for coins.
class IOutOfBubblesPopup {
public:
    virtual ~IOutOfBubblesPopup() = default;
    virtual void SetInfo(GameScreen* screen) = 0;
};

}  // namespace game
