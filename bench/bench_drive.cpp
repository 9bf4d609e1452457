// One simulated minute of the test drive headless, gas held from the start:
// the car drives the hilly track, brakes and finishes, and the scene runs on.
// Reports wall time per simulated minute.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "BenchSupport.h"
#include "game/driving/GameManager.h"

namespace {

void BM_TestDriveMinute(benchmark::State& state) {
  double finishedAt = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bb::Harness h;
    const std::unique_ptr<bb::SoundBank> sounds = bb::StartTestDrive(h);
    state.ResumeTiming();

    h.Hold("GasPedal");
    bb::GameManager* manager = h.engine().FindWithTag("GameManager")->GetComponent<bb::GameManager>();
    const int frames = static_cast<int>(60 / bb::Harness::kFrame + 0.5);
    finishedAt = 0;
    for (int i = 0; i < frames; ++i) {
      h.Frames(1);
      if (finishedAt == 0 && manager->IsFinish) finishedAt = (i + 1) * bb::Harness::kFrame;
    }
    benchmark::DoNotOptimize(manager->DistanceTemp);
  }
  state.counters["finished_at_s"] = finishedAt;  // simulated seconds to the finish
}
BENCHMARK(BM_TestDriveMinute)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
