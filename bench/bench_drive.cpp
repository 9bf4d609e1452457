// One simulated minute of the test drive headless, gas held from the start:
// the car drives the hilly track, brakes and finishes, and the scene runs on.
// Reports wall time per simulated minute.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "content/GameContent.h"
#include "game/app/StartupDefaults.h"
#include "game/driving/GameManager.h"
#include "platform/AudioSource.h"
#include "platform/Harness.h"

namespace {

void BM_TestDriveMinute(benchmark::State& state) {
  double finishedAt = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bb::Harness h;
    std::unique_ptr<bb::SoundBank> sounds = bb::LoadSounds(h.engine(), nullptr);
    bb::RegisterGame(h.engine());
    bb::ApplyStartupDefaults(h.engine().prefs());
    bb::GameManager::IsEndless = false;
    h.Load("GamePlayTest");
    h.Seconds(0.5);  // the pedals find the car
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
