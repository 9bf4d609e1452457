// The frame loop with 5,000 objects, each with a component that updates
// every frame and a third of them running a timed routine.
#include <benchmark/benchmark.h>

#include "platform/Engine.h"

namespace {

class Spinner : public bb::Component {
 public:
  void Update() override { gameObject()->localEulerAngles.z += 1.0f; }
  void FixedUpdate() override { gameObject()->localPosition.x += 0.001f; }
  bb::Routine Blink() {
    for (;;) {
      co_await bb::WaitSeconds(0.25);
      gameObject()->localScale.x = -gameObject()->localScale.x;
    }
  }
};

void BM_Frame5000Objects(benchmark::State& state) {
  bb::Engine engine;
  for (int i = 0; i < 5000; ++i) {
    bb::GameObject* parent = i % 10 == 0 ? nullptr : engine.roots().back().get();
    auto* s = engine.CreateObject("o" + std::to_string(i), parent)->AddComponent<Spinner>();
    if (i % 3 == 0) s->StartRoutine(s->Blink());
  }
  engine.Frame(1.0 / 60);
  for (auto _ : state) engine.Frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_Frame5000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
