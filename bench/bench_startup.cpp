// Start-up and the headless career, as the game itself runs them: from an
// empty engine to the first frame of the first screen (offscreen, and in a
// window when a display is there), and simulated seconds per wall second of
// the autoplay driver going through the career headless. Each reports the
// process's peak resident memory so far.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>

#include "content/GameContent.h"
#include "game/app/Autoplay.h"
#include "game/app/StartupDefaults.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/SceneRenderer.h"

namespace {

double PeakMiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_FirstFrame(benchmark::State& state, bool window) {
  if (window && !bb::Renderer::DisplayAvailable()) {
    state.SkipWithError("no display");
    return;
  }
  for (auto _ : state) {
    bb::Engine engine;
    std::unique_ptr<bb::SoundBank> sounds = bb::LoadSounds(engine, nullptr);
    const auto pictures = bb::RegisterGame(engine);
    bb::ApplyStartupDefaults(engine.prefs());
    engine.LoadSceneNow(engine.SceneName(0));
    bb::RendererOptions o;
    o.window = window;
    auto renderer = bb::Renderer::Create(o);
    if (!renderer) {
      state.SkipWithError("no renderer");
      return;
    }
    bb::SceneRenderer scene(*renderer, pictures);
    engine.Frame(1.0 / 60, [&] { scene.Draw(engine); });
    renderer->EndFrame();
    engine.SetAudio(nullptr, nullptr);
  }
  state.counters["peak_rss_mib"] = PeakMiB();
}
BENCHMARK_CAPTURE(BM_FirstFrame, Offscreen, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_FirstFrame, Window, true)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Ten simulated minutes of the career from a fresh save, the driver tapping
// and holding the pedals as it does with --headless --autoplay.
void BM_HeadlessCareer(benchmark::State& state) {
  double simulated = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bb::EngineOptions options;
    options.seed = 1;
    bb::Engine engine(options);
    std::unique_ptr<bb::SoundBank> sounds = bb::LoadSounds(engine, nullptr);
    bb::RegisterGame(engine);
    bb::ApplyStartupDefaults(engine.prefs());
    engine.LoadSceneNow(engine.SceneName(0));
    bb::Autoplay autoplay(engine);
    state.ResumeTiming();
    while (engine.time().realtimeSinceStartup() < 600) engine.Frame(1.0 / 60);
    simulated += engine.time().realtimeSinceStartup();
    engine.SetAudio(nullptr, nullptr);
  }
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["peak_rss_mib"] = PeakMiB();
}
BENCHMARK(BM_HeadlessCareer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
