#pragma once
// The level goals' behaviour. A level's goals are the records its asset holds (LevelInfo::Goals);
// the names below are the game's words for them. Each goal can say, from the play's GameState,
// whether it has been reached, and has a description text. A random-colour goal counts the colour
// written into its ConcreteType at level set-up.
#include <string>
#include <vector>

#include "app/game/gameplay/GameState.h"
#include "app/game/level/GoalInfo.h"

namespace game {

using LevelGoal = GoalInfo;
using ClearTopRowGoal = ClearTopRowGoalInfo;
using CollectBubblesGoal = CollectBubblesGoalInfo;
using CollectCollectablesGoal = CollectCollectablesGoalInfo;
using CollectLeavesGoal = CollectLeavesGoalInfo;
using CollectRandomBubblesGoal = CollectRandomBubblesGoalInfo;

// True once the goal is reached in this play.
[[nodiscard]] bool IsComplete(const ClearTopRowGoal& goal, const GameState& state);
[[nodiscard]] bool IsComplete(const CollectBubblesGoal& goal, const GameState& state);
[[nodiscard]] bool IsComplete(const CollectCollectablesGoal& goal, const GameState& state);
[[nodiscard]] bool IsComplete(const CollectLeavesGoal& goal, const GameState& state);
[[nodiscard]] bool IsComplete(const CollectRandomBubblesGoal& goal, const GameState& state);
[[nodiscard]] bool IsComplete(const LevelGoal& goal, const GameState& state);

// The win test: every goal complete, asked in list order up to the first incomplete one. A level
// without goals is complete at once.
[[nodiscard]] bool AreComplete(const std::vector<LevelGoal>& goals, const GameState& state);

// The goal's description ("Collect 5 zanthblue bubbles"). Colour and slot names are lower-cased;
// a value outside its enumeration reads as its number.
[[nodiscard]] std::string ToString(const ClearTopRowGoal& goal);
[[nodiscard]] std::string ToString(const CollectBubblesGoal& goal);
[[nodiscard]] std::string ToString(const CollectCollectablesGoal& goal);
[[nodiscard]] std::string ToString(const CollectLeavesGoal& goal);
[[nodiscard]] std::string ToString(const CollectRandomBubblesGoal& goal);
[[nodiscard]] std::string ToString(const LevelGoal& goal);

}  // namespace game
