#pragma once
// TopBound: the trigger along the top line above row 0. A flying bubble that reaches it without
// having touched another bubble is handed to the game logic's top-row entry; one that already
// touched a bubble is left to that contact. The shot goes to the bubble's own game logic; for a
// bubble without one, the game logic on or below the scene object named "GameScreen" (found
// before the first frame).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class SceneObject;
}  // namespace engine

namespace game {

class GameLogic;

class TopBound : public engine::Component {
public:
    static constexpr const char* GameScreenName = "GameScreen";

    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    void Start() override;

private:
    [[nodiscard]] GameLogic* FindGameLogic() const;

    engine::Ref<engine::SceneObject> gameScreen;
};

}  // namespace game
