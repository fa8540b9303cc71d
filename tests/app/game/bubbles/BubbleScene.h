#pragma once
// A headless game board for bubble tests: side walls with inner faces at x = -3 and 3, the bubble
// and effect pool registries built from the real templates, and a game logic that records every
// handover instead of resolving it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/game/bubbles/Bubble.h"
#include "app/game/gameplay/GameLogic.h"
#include "app/game/scenes/ScenePools.h"
#include "app/game/systems/BubblePool.h"
#include "app/game/systems/FxPool.h"
#include "app/game/systems/ObjectPool.h"
#include "app/game/systems/PooledObject.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/Harness.h"

namespace game::testing {

class RecordingGameLogic : public GameLogic {
public:
    std::vector<std::pair<Bubble*, Bubble*>> matches;
    std::vector<Bubble*> topRow;

    void HandleMatches(Bubble* shot, Bubble* touched) override {
        matches.emplace_back(shot, touched);
    }
    void HandleTopRowMatches(Bubble* bubble) override { topRow.push_back(bubble); }
};

class BubbleScene : public ::testing::Test {
protected:
    static constexpr float WallInnerX = 3;

    void SetUp() override {
        Bubble::ForgetWallBounds();
        if (withWalls) {
            MakeWall("Wall", -WallInnerX - 0.5f);
            MakeWall("Wall (1)", WallInnerX + 0.5f);
        }
        engine::SceneObject* screen = harness.Create("GameScreen");
        logic = screen->AddComponent<RecordingGameLogic>();
        bubblePool = ScenePools::CreateBubblePool();
        fxPool = ScenePools::CreateFxPool();
    }
    void TearDown() override { Bubble::ForgetWallBounds(); }

    // A one-unit-wide wall, two hundred units tall, centred at x.
    engine::SceneObject* MakeWall(const std::string& name, float x) {
        engine::SceneObject* wall = harness.Create(name);
        wall->SetLayer(engine::Layers::NameToLayer("Wall"));
        wall->GetTransform()->SetPosition({x, 0, 0});
        wall->AddComponent<engine::BoxCollider2D>()->SetSize({1, 200});
        return wall;
    }

    // A bubble of the kind T taken from pool, at position, handing over to the recording logic.
    template <class T = Bubble>
    T* Take(ObjectPool* pool, engine::Vec2 position) {
        engine::SceneObject* o = pool->GetObject();
        o->GetTransform()->SetPosition({position.x, position.y, 0});
        auto* bubble = o->GetComponent<T>();
        bubble->GameLogic = logic;
        return bubble;
    }
    ColorBubble* TakeColor(ColorBubbleType type, engine::Vec2 position) {
        return Take<ColorBubble>(bubblePool->GetColorBubblePool(type), position);
    }
    static engine::Vec3 PositionOf(const engine::Component* c) {
        return c->GetTransform()->Position();
    }
    static bool IsQueuedIn(const ObjectPool* pool, const engine::Component* c) {
        const engine::SceneObject* o = c->GetSceneObject();
        return !o->ActiveSelf() && o->GetTransform()->Parent() == pool->GetTransform();
    }

    bool withWalls = true;
    engine::testing::Harness harness;
    RecordingGameLogic* logic = nullptr;
    BubblePool* bubblePool = nullptr;
    FxPool* fxPool = nullptr;
};

}  // namespace game::testing
