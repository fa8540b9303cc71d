// One engine frame of logic: components with a trivial Update and running tweens and sequences.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class Spinner : public Component {
public:
    float angle = 0;

protected:
    void Update() override { angle += 1; }
};

void BM_Frame(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    const int tweens = static_cast<int>(state.range(1));
    Log::SetStderrEnabled(false);
    Harness h;
    for (int i = 0; i < components; ++i) h.Create("c")->AddComponent<Spinner>();
    for (int i = 0; i < tweens; ++i) {
        Transform* t = h.Create("t")->GetTransform();
        if (i % 5 == 0) {  // a fifth are sequences of a move and a callback, as the game builds
            auto seq = Sequence::Create();
            seq->Append(Tweens::MoveLocal(t, {1, 0, 0}, 0.5f)->SetRelative())
                .AppendCallback([] {})
                .Append(Tweens::MoveLocal(t, {-1, 0, 0}, 0.5f)->SetRelative())
                .SetLoops(-1);
        } else {
            Tweens::Move(t, {float(i % 7), float(i % 3), 0}, 1)->SetLoops(-1, LoopType::Yoyo);
        }
    }
    h.Step(2);
    for (auto _ : state) h.Step();
    state.counters["tweens"] = double(Tweens::ActiveCount());
    Log::SetStderrEnabled(true);
}
BENCHMARK(BM_Frame)
    ->Args({1000, 500})
    ->Args({1000, 0})
    ->Args({0, 500})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
