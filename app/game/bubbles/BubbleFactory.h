#pragma once
// BubbleFactory: turns a level's tiles and colours into bubble objects taken from the scene's
// pools, and keeps the two colour lists of a level: the pools random tiles draw from (entry i is
// the pool of the level's i-th colour) and the pools the player's random bubbles draw from (the
// colours still on the board). Every bubble it hands out has its GameLogic set.
//
// The level's colour list comes from the preference keys "num_available_colors" and
// "available_colors_<i>", written from the level asset only when they are absent. Main thread only.
#include <vector>

#include "app/game/common/BubbleTypes.h"
#include "app/game/level/TileInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class BubblePool;
class GameLogic;
class Level;
class ObjectPool;
struct LevelInfo;

class BubbleFactory : public engine::Component {
public:
    static constexpr const char* NumColorsKey = "num_available_colors";
    static constexpr const char* ColorKeyPrefix = "available_colors_";

    engine::Ref<game::GameLogic> GameLogic;
    engine::Ref<game::BubblePool> BubblePool;
    std::vector<engine::Ref<ObjectPool>> RandomizedColorBubblePrefabs;
    std::vector<engine::Ref<ObjectPool>> ShootingColorBubblePrefabs;

    // The level's colour list from the preference store (written from the level when absent),
    // appended as pools to RandomizedColorBubblePrefabs; the first call in a scene also fills
    // the colour pools.
    void PreLevelInitialize(const LevelInfo& levelInfo);
    // The shootable colours := the colours of the colour bubbles on the board, in the order first
    // met row by row.
    void PostLevelInitialize(const Level& level);
    // The bubble for a board cell; null for no tile, or when its pool is missing.
    [[nodiscard]] engine::SceneObject* CreateBubble(const TileInfo* tile);
    [[nodiscard]] engine::SceneObject* CreateBubble(const TileInfo& tile) {
        return CreateBubble(&tile);
    }
    // A colour bubble of that colour; null when its pool is missing.
    [[nodiscard]] engine::SceneObject* CreateColorBubble(ColorBubbleType type);
    // A colour bubble of a uniformly drawn shootable colour; null (with a logged warning) when
    // no colour is shootable.
    [[nodiscard]] engine::SceneObject* CreateRandomColorBubble();
    // Empties both colour lists.
    void Reset();
    // Every colour of the level becomes shootable again.
    void ResetAvailableShootingBubbles(const LevelInfo& levelInfo);

    // The preference key of the i-th colour: "available_colors_<i>".
    [[nodiscard]] static std::string ColorKey(int index);

private:
    // Takes a bubble from the pool and sets its GameLogic; null for a null pool.
    engine::SceneObject* TakeBubble(ObjectPool* pool);
    // Sets the colour bubble's cover type and attaches a cover of that type as its child 1.
    void AttachCover(engine::SceneObject& bubble, CoverType type);
    engine::SceneObject* CreateCoveredColorBubble(ObjectPool* pool, CoverType cover);

    bool poolsInitialized = false;
};

}  // namespace game
