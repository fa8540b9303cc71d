#pragma once
// TopBound: the trigger along the top line above row 0. A flying bubble that reaches it without
// having touched another bubble is handed to the game logic's top-row entry; one that already
// touched a bubble is left to that contact. Before its first frame it finds the scene object
// named "GameScreen" and takes the game logic from it (on that object or below it).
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
