// How evenly the test drive's car crosses the screen on a display clock of
// 60 and 144 refreshes a second, gas held for 20 simulated seconds: the
// judder figure (JudderMeter) of the car as the steps leave it, which is
// what a picture made only when a step has moved something shows, and as
// drawn between the steps. Counters in per cent.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchSupport.h"
#include "platform/DrawnPoses.h"
#include "platform/FrameStats.h"
#include "platform/Rigidbody2D.h"

namespace {

void BM_DriveJudder(benchmark::State& state) {
  const double rate = static_cast<double>(state.range(0));
  bb::JudderMeter stepped, drawn;
  for (auto _ : state) {
    bb::Harness h;
    const std::unique_ptr<bb::SoundBank> sounds = bb::StartTestDrive(h);
    h.Hold("GasPedal");
    bb::GameObject* car = h.engine().FindWithTag("Car");
    auto* body = car ? car->GetComponent<bb::Rigidbody2D>() : nullptr;
    if (!body) {
      state.SkipWithError("no car in the test drive");
      return;
    }
    stepped.Clear();
    drawn.Clear();
    const int refreshes = static_cast<int>(20 * rate);
    for (int i = 0; i < refreshes; ++i) {
      double shown = 0;
      h.engine().Frame(1 / rate, [&] {
        const bb::DrawnPoses poses(h.engine());
        shown = car->position().x;
      });
      stepped.Add(car->position().x, body->velocity().x, 1 / rate);
      drawn.Add(shown, body->velocity().x, 1 / rate);
    }
  }
  state.counters["judder_steps_pct"] = 100 * stepped.Spread();
  state.counters["judder_drawn_pct"] = 100 * drawn.Spread();
  state.counters["steady_refreshes"] = static_cast<double>(drawn.samples());
}
BENCHMARK(BM_DriveJudder)->Arg(60)->Arg(144)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
