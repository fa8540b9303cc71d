#pragma once
// InGameBoostersWidget: the booster bar, four buttons by booster index (super aim, rainbow bubble,
// horizontal bomb, circle bomb). Initialize, once when the game scene starts, gives each button
// the player's stock and the level's availability flag of its booster.
#include <array>
#include <memory>

#include "app/game/gameplay/InterfaceRef.h"
#include "app/game/hud/IBoosterScreen.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}

namespace game {

class InGameBoosterButton;
struct LevelInfo;
struct GameConfiguration;

class InGameBoostersWidget : public engine::Component {
public:
    static constexpr int NumBoosters = 4;

    InterfaceRef<IBoosterScreen> gameScreen;
    std::array<std::shared_ptr<engine::Sprite>, NumBoosters> boosterSprites;
    std::array<engine::Ref<InGameBoosterButton>, NumBoosters> buttons;

    // The configuration is not read; it is taken so that every bar is set up alike.
    void Initialize(const GameConfiguration& gameConfig, const LevelInfo& levelInfo);

    // The level's availability flag of booster k (false outside 0..3).
    [[nodiscard]] static bool IsAvailable(const LevelInfo& levelInfo, int k);
};

}  // namespace game
