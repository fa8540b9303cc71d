#pragma once
// GoalInfo: the record of one level goal as a level asset stores it (its kind and fields). The
// goals' behaviour (whether one is complete, its description text) lives with the game rules;
// this is only the data. GoalKindName gives the kind's name as stored in level assets.
#include <string_view>
#include <variant>

#include "app/game/common/BubbleTypes.h"

namespace game {

// Clear the top row of bubbles.
struct ClearTopRowGoalInfo {
    bool operator==(const ClearTopRowGoalInfo&) const = default;
};

// Collect Amount bubbles of colour Type.
struct CollectBubblesGoalInfo {
    ColorBubbleType Type = ColorBubbleType::Black;
    int Amount = 0;
    bool operator==(const CollectBubblesGoalInfo&) const = default;
};

// Collect Amount collectables of kind Type.
struct CollectCollectablesGoalInfo {
    CollectableBubbleType Type = CollectableBubbleType::Fish;
    int Amount = 0;
    bool operator==(const CollectCollectablesGoalInfo&) const = default;
};

// Collect Amount leaves from the top row.
struct CollectLeavesGoalInfo {
    int Amount = 0;
    bool operator==(const CollectLeavesGoalInfo&) const = default;
};

// Collect Amount bubbles of the colour at slot Type of the level's colour list. ConcreteType is
// written at level set-up once the slot's colour is known; its stored value is never used.
struct CollectRandomBubblesGoalInfo {
    RandomBubbleType Type = RandomBubbleType::Random1;
    ColorBubbleType ConcreteType = ColorBubbleType::Black;
    int Amount = 0;
    bool operator==(const CollectRandomBubblesGoalInfo&) const = default;
};

using GoalInfo =
    std::variant<ClearTopRowGoalInfo, CollectBubblesGoalInfo, CollectCollectablesGoalInfo,
                 CollectLeavesGoalInfo, CollectRandomBubblesGoalInfo>;

// "ClearTopRowGoal", "CollectBubblesGoal", ...: the kind's name in level assets.
[[nodiscard]] constexpr std::string_view GoalKindName(const GoalInfo& goal) {
    struct Namer {
        constexpr std::string_view operator()(const ClearTopRowGoalInfo&) const {
            return "ClearTopRowGoal";
        }
        constexpr std::string_view operator()(const CollectBubblesGoalInfo&) const {
            return "CollectBubblesGoal";
        }
        constexpr std::string_view operator()(const CollectCollectablesGoalInfo&) const {
            return "CollectCollectablesGoal";
        }
        constexpr std::string_view operator()(const CollectLeavesGoalInfo&) const {
            return "CollectLeavesGoal";
        }
        constexpr std::string_view operator()(const CollectRandomBubblesGoalInfo&) const {
            return "CollectRandomBubblesGoal";
        }
    };
    return std::visit(Namer{}, goal);
}

}  // namespace game
