#pragma once
// Lays a level's cells out on a board the way the game screen does at level start: each tile made
// by the factory, placed at its cell's position and entered in the grid. Returns how many bubbles
// were placed. Shared by the tests that draw or play a whole board.
#include "app/game/bubbles/Bubble.h"
#include "app/game/bubbles/BubbleFactory.h"
#include "app/game/level/Level.h"
#include "app/game/level/LevelInfo.h"
#include "app/game/level/LevelUtils.h"
#include "app/game/level/ScreenLayoutInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game::test_support {

inline int LayOutBoard(BubbleFactory& factory, const LevelInfo& info, Level& level,
                       const ScreenLayoutInfo& layout) {
    int placed = 0;
    for (int r = 0; r < level.Rows; ++r) {
        for (int c = 0; c < level.RowWidth(r); ++c) {
            engine::SceneObject* o = factory.CreateBubble(info.TileAt(r, c));
            if (!o) continue;
            const engine::Vec2 p = LevelUtils::CalculatePosition(layout, r, c);
            o->GetTransform()->SetPosition({p.x, p.y, 0});
            auto* bubble = o->GetComponent<Bubble>();
            bubble->Row = r;
            bubble->Column = c;
            level.Tiles[static_cast<size_t>(r)][static_cast<size_t>(c)] = bubble;
            ++placed;
        }
    }
    return placed;
}

}  // namespace game::test_support
