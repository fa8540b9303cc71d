#include "app/game/bubbles/TopBound.h"

#include "app/game/bubbles/Bubble.h"
#include "app/game/gameplay/GameLogic.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"

namespace game {

void TopBound::Start() {
    gameScreen = engine::SceneObject::Find(GameScreenName);
}

GameLogic* TopBound::FindGameLogic() const {
    engine::SceneObject* screen = gameScreen.Get();
    return screen ? screen->GetComponentInChildren<GameLogic>(true) : nullptr;
}

void TopBound::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    Bubble* bubble = other->GetComponent<Bubble>();
    if (!bubble || bubble->CollidingWithAnotherBubble) return;
    // The logic the bubble was handed out by; the game scene keeps it apart from "GameScreen".
    GameLogic* logic = bubble->GameLogic.Get();
    if (!logic) logic = FindGameLogic();
    if (logic) logic->HandleTopRowMatches(bubble);
}

}  // namespace game
