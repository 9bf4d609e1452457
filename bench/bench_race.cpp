// One whole career race, headless through the gameplay scene: three cars and
// every component, the player holding the gas from the end of the countdown
// to the results. Reports simulated seconds per wall second.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/GameContent.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/save/StartupDefaults.h"
#include "platform/AudioSource.h"
#include "platform/Harness.h"

namespace {

void BM_WholeRace(benchmark::State& state) {
  double simulated = 0;
  for (auto _ : state) {
    state.PauseTiming();  // building the game is not part of the race
    bb::EngineOptions options;
    options.seed = 7;
    bb::Harness h(options);
    std::unique_ptr<bb::SoundBank> sounds = bb::LoadSounds(h.engine(), nullptr);
    bb::RegisterGame(h.engine());
    bb::ApplyStartupDefaults(h.engine().prefs());
    state.ResumeTiming();

    h.Load("GamePlay");
    const double start = h.engine().time().time();
    h.Frames(2);
    bool ok = h.Tap("PlayButton") &&
              h.RunUntil([] { return bb::MultiPlayer_Controller::instance && bb::MultiPlayer_Controller::instance->isRace; }, 15) &&
              h.Hold("GasPedal") && h.RunUntil([&] { return h.IsShown("NextButton"); }, 120);
    if (!ok) {
      state.SkipWithError("the race did not reach its results");
      return;
    }
    simulated += h.engine().time().time() - start;
  }
  state.counters["sim_s"] = benchmark::Counter(simulated / static_cast<double>(state.iterations()));
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeRace)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
