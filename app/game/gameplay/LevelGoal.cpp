/*
 * Decides whether level goals are met and words their descriptions. Each goal type has its own
 * IsComplete and ToString overload; the LevelGoal versions use std::visit to pick the overload for
 * the type the variant holds, and AreComplete combines the results for a whole list. Nothing here
 * changes the GameState, so the checks can be repeated at any moment.
 */
#include "app/game/gameplay/LevelGoal.h"

#include <algorithm>
#include <cctype>
#include <variant>

namespace game {

namespace {

template <class E>
std::string LowerName(E value) {
    std::string name(EnumName(value));
    // An empty name marks a value without an enumerator, so its number stands in for it.
    if (name.empty()) return std::to_string(ToInt(value));
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

bool IsComplete(const ClearTopRowGoal&, const GameState& state) {
    return state.RemainingTopBubbles < 1;
}

bool IsComplete(const CollectBubblesGoal& goal, const GameState& state) {
    // Uses >= because one event can carry the count past the target: 4 plus 3 passes a goal of 5.
    return state.ExplodedCount(goal.Type) >= goal.Amount;
}

bool IsComplete(const CollectCollectablesGoal& goal, const GameState& state) {
    return state.CollectedCount(goal.Type) >= goal.Amount;
}

bool IsComplete(const CollectLeavesGoal& goal, const GameState& state) {
    return state.CollectedLeaves >= goal.Amount;
}

bool IsComplete(const CollectRandomBubblesGoal& goal, const GameState& state) {
    return state.ExplodedCount(goal.ConcreteType) >= goal.Amount;
}

bool IsComplete(const LevelGoal& goal, const GameState& state) {
    // A new goal type needs its own IsComplete and ToString overloads, or these visits will not
    // work for it.
    return std::visit([&state](const auto& g) { return IsComplete(g, state); }, goal);
}

bool AreComplete(const std::vector<LevelGoal>& goals, const GameState& state) {
    return std::all_of(goals.begin(), goals.end(),
                       [&state](const LevelGoal& goal) { return IsComplete(goal, state); });
}

std::string ToString(const ClearTopRowGoal&) {
    return "Clear the top row of bubbles";
}

std::string ToString(const CollectBubblesGoal& goal) {
    return "Collect " + std::to_string(goal.Amount) + " " + LowerName(goal.Type) + " bubbles";
}

std::string ToString(const CollectCollectablesGoal& goal) {
    return "Collect " + std::to_string(goal.Amount) + " collectables";
}

std::string ToString(const CollectLeavesGoal& goal) {
    return "Collect " + std::to_string(goal.Amount) + " leaves";
}

std::string ToString(const CollectRandomBubblesGoal& goal) {
    // The text names Type, while IsComplete counts ConcreteType.
    return "Collect " + std::to_string(goal.Amount) + " " + LowerName(goal.Type) + " bubbles";
}

std::string ToString(const LevelGoal& goal) {
    return std::visit([](const auto& g) { return ToString(g); }, goal);
}

}  // namespace game
