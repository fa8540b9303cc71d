// Physics cost of one game frame with a full board: ~150 bubble triggers on kinematic bodies,
// walls and a top line, a shot bubble flying through, and the aim's rays and a tap query.
#include <benchmark/benchmark.h>

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

struct Board {
    SceneObject* shot = nullptr;

    explicit Board(Harness& h, bool bodies) {
        const int bubble = Layers::NameToLayer("Bubble"), wall = Layers::NameToLayer("Wall");
        for (int row = 0; row < 15; ++row)
            for (int col = 0; col < 10 - row % 2; ++col) {
                SceneObject* o = h.Create("bubble");
                o->SetLayer(bubble);
                o->GetTransform()->SetPosition(
                    {-4.05f + col * 0.9f + (row % 2) * 0.45f, 8 - row * 0.78f, 0});
                auto* c = o->AddComponent<CircleCollider2D>();
                c->SetRadius(0.4f);
                c->SetIsTrigger(true);
                if (bodies) o->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
            }
        for (float x : {-4.75f, 4.75f}) {
            SceneObject* w = h.Create("Wall");
            w->SetLayer(wall);
            w->GetTransform()->SetPosition({x, 0, 0});
            w->AddComponent<BoxCollider2D>()->SetSize({0.5f, 30});
        }
        SceneObject* top = h.Create("TopLine");
        top->SetLayer(wall);
        top->AddComponent<EdgeCollider2D>()->SetPoints({{-5, 8.5f}, {5, 8.5f}});
        shot = h.Create("shot");
        shot->SetLayer(bubble);
        auto* c = shot->AddComponent<CircleCollider2D>();
        c->SetRadius(0.4f);
        c->SetIsTrigger(true);
        shot->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    }
};

void BM_FullBoardFrame(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Harness h(60);
    Board board(h, state.range(0) != 0);
    h.Step(5);
    float y = -6;
    for (auto _ : state) {
        // The shot climbs between the walls and starts again at the bottom, as shots do.
        y = y > -1 ? -6 : y + 0.23f;
        board.shot->GetTransform()->SetPosition({0.3f, y, 0});
        h.Step();
        benchmark::DoNotOptimize(Physics2D::Raycast({0, -7}, {0.3f, 1}));
        benchmark::DoNotOptimize(Physics2D::Raycast({1, -6}, {-0.3f, 1}));
        benchmark::DoNotOptimize(Physics2D::OverlapPoint({0, -7}));
    }
}
// Argument: whether the board bubbles carry kinematic rigidbodies (0: static colliders).
BENCHMARK(BM_FullBoardFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Harness h(60);
    Board board(h, true);
    h.Step(5);
    for (auto _ : state) benchmark::DoNotOptimize(Physics2D::Raycast({0, -7}, {0.3f, 1}));
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

}  // namespace
