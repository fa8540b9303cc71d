#pragma once
// LevelGoalsWidget: the goal counters of the head-up display, one row per level goal, created as
// this widget's children in goal order (so row i is child i). It also fixes the concrete colour of
// every random-colour goal from the level's colour pools. Reset removes the rows at a restart.
#include <memory>
#include <vector>

#include "app/game/gameplay/LevelGoal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

namespace game {

class ObjectPool;

class LevelGoalsWidget : public engine::Component {
public:
    engine::TemplateRef CollectBubblesGoalPrefab;
    engine::TemplateRef CollectCollectablesGoalPrefab;
    engine::TemplateRef CollectLeavesGoalPrefab;
    // By ColorBubbleType value.
    std::vector<std::shared_ptr<engine::Sprite>> BubbleSprites;
    // By CollectableBubbleType value.
    std::vector<std::shared_ptr<engine::Sprite>> CollectableSprites;
    std::shared_ptr<engine::Sprite> LeafSprite;
    std::vector<engine::Ref<engine::SceneObject>> goalWidgets;

    // One row per goal. randomizedBubblePrefabs are the pools of the level's shootable colours in
    // the level's order; a random-colour goal reads its slot's colour there and keeps it in the
    // goal's ConcreteType. A slot without a pool gets a row without an icon and leaves its goal
    // as it was (logged).
    void Initialize(std::vector<LevelGoal>& goals,
                    const std::vector<engine::Ref<ObjectPool>>& randomizedBubblePrefabs);
    // Destroys every row and empties the list; the rows leave this widget at once, so rows made
    // by an Initialize in the same frame are children 0, 1, ... again.
    void Reset();

private:
    engine::SceneObject* CreateRow(const engine::TemplateRef& prefab);
};

}  // namespace game
