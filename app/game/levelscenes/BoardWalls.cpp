#include "app/game/levelscenes/BoardWalls.h"

#include "app/game/bubbles/Bubble.h"
#include "app/game/common/GameplayConstants.h"
#include "app/game/screens/GameScreen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Canvas.h"

namespace game {

void BoardWalls::Fit() {
    const GameScreen* screen = gameScreen.Get();
    if (!screen || screen->TotalWidth() <= 0) return;
    // Inner faces at the centres of the outermost cells of an even row.
    const float inner =
        screen->TotalWidth() * 0.5f - screen->TileWidth() * GameplayConstants::TileWidthMultiplier * 0.5f;
    const float centre = inner + Thickness * 0.5f;
    auto place = [](engine::SceneObject* wall, float x) {
        if (!wall) return;
        wall->GetTransform()->SetPosition({x, 0, 0});
        if (auto* box = wall->GetComponent<engine::BoxCollider2D>()) box->SetSize({Thickness, Height});
    };
    place(leftWall.Get(), -centre);
    place(rightWall.Get(), centre);
    Bubble::ForgetWallBounds();
    // The camera-space canvases follow the camera's new size at once, so the launcher is where
    // the first bubble will be placed.
    engine::Canvas::ForceUpdateCanvases();
}

}  // namespace game
