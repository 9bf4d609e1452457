// What one picture of each animated menu costs: the logo screen, the loading
// screen and the main page (the town scrolling behind its buttons), drawn
// whole and presented every frame as the window does while they move, with
// SDL's software renderer and with GL in a window, and offscreen. Reports
// the process's CPU per picture (the rasteriser's threads included) and what
// that comes to at 60 and at 30 pictures a second.
// Run the window cases under a display, e.g. `xvfb-run -a bench_menus`.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "content/GameContent.h"
#include "game/save/Keys.h"
#include "game/save/StartupDefaults.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/SceneRenderer.h"
#include "platform/SettingsStore.h"

namespace bb {
namespace {

enum Target { SoftwareWindow, GlWindow, Offscreen };

void BM_MenuPicture(benchmark::State& state, const char* sceneName, Target target, bool asChanged = false) {
  if (target != Offscreen) setenv("BEEPBEEP_RENDERER", target == GlWindow ? "gl" : "software", 1);
  RendererOptions options;
  options.window = target != Offscreen;
  auto renderer = RendererOrSkip(state, options);
  unsetenv("BEEPBEEP_RENDERER");
  if (!renderer) return;
  if (target == GlWindow && renderer->DrawsInSoftware()) return state.SkipWithError("no GL renderer here");
  Engine engine;
  std::unique_ptr<SoundBank> sounds = LoadSounds(engine, nullptr);
  const auto pictures = RegisterGame(engine);
  ApplyStartupDefaults(engine.prefs());
  engine.prefs().SetInt(keys::PrivacyPolicy, 1);  // the page as a child sees it after the first day
  SceneRenderer scene(*renderer, pictures);
  engine.LoadSceneNow(sceneName);
  constexpr double kFrame = 1.0 / 60;
  auto picture = [&] {
    engine.Frame(kFrame, [&] {
      if (!asChanged) return scene.Draw(engine);
      if (scene.Prepare(engine) != FrameChange::None) scene.DrawPrepared();
    });
    renderer->PollEvents();
    renderer->EndFrame();
  };
  for (int i = 0; i < 30; ++i) picture();  // pictures drawn, the first motion under way
  const double cpu0 = CpuSeconds();
  for (auto _ : state) picture();
  const double perPicture = (CpuSeconds() - cpu0) / static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = perPicture * 1e3;
  state.counters["cores_at_60"] = perPicture * 60;
  state.counters["cores_at_30"] = perPicture * 30;
}

// Four seconds of each screen's own time: the logo and the loading screen
// move on by themselves after six.
#define MENU_CASES(name, scene)                                                                     \
  BENCHMARK_CAPTURE(BM_MenuPicture, name##_Software, scene, SoftwareWindow)->Iterations(240)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(BM_MenuPicture, name##_Gl, scene, GlWindow)->Iterations(240)->Unit(benchmark::kMillisecond);             \
  BENCHMARK_CAPTURE(BM_MenuPicture, name##_Offscreen, scene, Offscreen)->Iterations(240)->Unit(benchmark::kMillisecond)

MENU_CASES(Logo, "Splash");
MENU_CASES(Loading, "Loading");
MENU_CASES(MainPage, "Main_Page");
// For comparison, the test drive: the race's own pictures (ground, town, car, pedals).
MENU_CASES(TestDrive, "GamePlayTest");
// The pre-race panel over the race, whose play button pulses: drawn as the
// window draws it, only where it changed, over the kept last picture.
BENCHMARK_CAPTURE(BM_MenuPicture, PreRacePanel_Software, "GamePlay", SoftwareWindow, true)->Iterations(240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MenuPicture, PreRacePanel_Gl, "GamePlay", GlWindow, true)->Iterations(240)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MenuPicture, PreRacePanel_Offscreen, "GamePlay", Offscreen, true)->Iterations(240)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bb

int main(int argc, char** argv) {
  bb::Renderer::PrepareProcess();  // GL's threads as the game sets them
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
