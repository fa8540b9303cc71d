#pragma once
// BoardWalls: fits the side walls ("Wall" on the left, "Wall (1)" on the right) to the board the
// game screen laid out, so that a flying bubble's centre turns back over the outermost cells and
// the aim line bounces where the bubble will. Runs once the screen has set up its level (it is
// attached after the screen), and again whenever Fit is called.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class GameScreen;

class BoardWalls : public engine::Component {
public:
    // Wall thickness in world units; the walls reach far above and below the board.
    static constexpr float Thickness = 1;
    static constexpr float Height = 200;

    engine::Ref<GameScreen> gameScreen;
    engine::Ref<engine::SceneObject> leftWall;
    engine::Ref<engine::SceneObject> rightWall;

    void Fit();

protected:
    void Start() override { Fit(); }
};

}  // namespace game
