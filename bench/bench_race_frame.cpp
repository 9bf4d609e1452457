// The race's frame on each map: its backdrop (sky, far and near strips) and
// the road of its first level, through SceneRenderer::Draw, drawn whole every
// time. Offscreen with the software renderer, or in a window (Mesa's GL under
// a display, e.g. `xvfb-run -a bench_race_frame`), where `cpu_ms` counts the
// rasteriser's threads too.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "content/TrackResources.h"
#include "content/art/ArtLibrary.h"
#include "content/levels/LevelTable.h"
#include "game/tracks/MapResources.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/SceneRenderer.h"
#include "platform/Sprite.h"

namespace bb {
namespace {

void BuildRaceView(Engine& e, int map) {
  RegisterTrackResources(e);
  GameObject* cam = e.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->localPosition = {40, 3, -15};  // as the race's camera, a little way along the road
  cam->AddComponent<Camera>()->fieldOfView = 50;
  e.Instantiate(e.LoadResource(kMapResources[static_cast<std::size_t>(map - 1)].background), {});
  TrackGround(e, nullptr, Level(map, 0), map, true);
}

void BM_RaceFrame(benchmark::State& state, bool window) {
  const int map = static_cast<int>(state.range(0));
  auto renderer = RendererOrSkip(state, window);
  if (!renderer) return;
  Engine engine;
  BuildRaceView(engine, map);
  SceneRenderer scene(*renderer, [](const std::string& name) { return DrawArt(name); });
  scene.Draw(engine);  // pictures drawn and uploaded before timing
  renderer->EndFrame();
  const double cpu0 = CpuSeconds();
  for (auto _ : state) {
    renderer->PollEvents();
    scene.Draw(engine);
    renderer->EndFrame();
  }
  state.counters["cpu_ms"] = 1000 * (CpuSeconds() - cpu0) / static_cast<double>(state.iterations());
  state.SetLabel(MapKey(map));
}

BENCHMARK_CAPTURE(BM_RaceFrame, Offscreen, false)->DenseRange(1, kMapCount)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RaceFrame, Window, true)->DenseRange(1, kMapCount)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bb

BENCHMARK_MAIN();
