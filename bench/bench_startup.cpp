// Start-up and the headless career, as the game itself runs them: from an
// empty engine to the first frame of the first screen (offscreen, and in a
// window when a display is there), the whole start-up path to the main page
// in a window at real time, and simulated seconds per wall second of the
// autoplay driver going through the career headless. Each reports the
// process's peak resident memory so far.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <string>

#include "content/GameContent.h"
#include "game/app/Autoplay.h"
#include "game/save/StartupDefaults.h"
#include "game/shell/LoadingHandeler_CB1Custom.h"
#include "platform/AppLoop.h"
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

// Watches the start-up path on the wall clock: when the loading screen and
// the main page are first drawn (the end of their first frame, just before
// it is shown) and when the loader lets the main page in.
class PathWatch : public bb::Component {
 public:
  using Clock = std::chrono::steady_clock;
  Clock::time_point began = Clock::now();
  double loadingAt = -1, handOverAt = -1, mainPageAt = -1;
  void Start() override { StartRoutine(Watch()); }

 private:
  double Now() const { return std::chrono::duration<double>(Clock::now() - began).count(); }
  bool HandedOver() {
    auto* loader = engine().FindFirst<bb::LoadingHandeler_CB1Custom>(true);
    return loader && loader->sceneToLoad && loader->sceneToLoad->allowSceneActivation;
  }
  bb::Routine Watch() {
    for (;;) {
      co_await bb::EndOfFrame();
      const std::string& scene = engine().ActiveSceneName();
      if (scene == "Loading" && loadingAt < 0) loadingAt = Now();
      if (handOverAt < 0 && HandedOver()) handOverAt = Now();
      if (scene == "Main_Page") {
        mainPageAt = Now();
        engine().Quit();
        co_return;
      }
      co_await bb::NextFrame();
    }
  }
};

// From an empty engine to the main page's first frame in a window, untouched,
// paced as the game paces itself: the logo, the loading car, the title, the
// bar and the hand-over. handover_to_main_ms is the loader's hand-over to
// the main page's first frame drawn.
void BM_StartupPath(benchmark::State& state) {
  if (!bb::Renderer::DisplayAvailable()) {
    state.SkipWithError("no display");
    return;
  }
  double loading = 0, mainPage = 0, handOver = 0;
  for (auto _ : state) {
    bb::Engine engine;
    std::unique_ptr<bb::SoundBank> sounds = bb::LoadSounds(engine, nullptr);
    const auto pictures = bb::RegisterGame(engine);
    bb::ApplyStartupDefaults(engine.prefs());
    bb::GameObject* watchObject = engine.CreateObject("PathWatch");
    engine.DontDestroyOnLoad(watchObject);
    auto* watch = watchObject->AddComponent<PathWatch>();
    engine.LoadSceneNow(engine.SceneName(0));
    bb::RunOptions run;
    run.seconds = 40;
    if (bb::RunGame(engine, run, pictures) != 0 || watch->mainPageAt < 0) {
      state.SkipWithError("the main page did not come");
      return;
    }
    loading += watch->loadingAt;
    mainPage += watch->mainPageAt;
    handOver += watch->mainPageAt - watch->handOverAt;
    engine.SetAudio(nullptr, nullptr);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["loading_at_s"] = loading / n;
  state.counters["main_page_at_s"] = mainPage / n;
  state.counters["handover_to_main_ms"] = 1000 * handOver / n;
  state.counters["peak_rss_mib"] = PeakMiB();
}
BENCHMARK(BM_StartupPath)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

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
