// A busy scene through SceneRenderer::Draw (terrain, 300 sprites, particles,
// a full user interface), what an unchanged (skipped) frame of it costs, the
// CPU a still or a pulsing menu screen costs in a window (a pulse over a
// full-screen picture is drawn over the kept frame), a small change drawn
// over the kept frame against the whole frame, and the texture memory of the
// game's own pictures at two window sizes. The busy frame reports its 99th
// percentile too.
// Run the window cases under a display, e.g. `xvfb-run -a bench_scene_draw`.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "content/GameContent.h"
#include "game/save/StartupDefaults.h"
#include "platform/AppLoop.h"
#include "platform/Engine.h"
#include "platform/FrameStats.h"
#include "platform/Particles.h"
#include "platform/Renderer.h"
#include "platform/SceneRenderer.h"
#include "platform/Sprite.h"
#include "platform/Terrain.h"
#include "platform/Ui.h"

namespace bb {
namespace {

Picture Card(const std::string& name) {
  if (name == "sky") {  // opaque, the whole screen behind a menu
    Picture p{256, 144, std::vector<std::uint32_t>(256 * 144)};
    for (int y = 0; y < 144; ++y)
      for (int x = 0; x < 256; ++x)
        p.pixels[static_cast<std::size_t>(y * 256 + x)] = 0xFF000000u | static_cast<std::uint32_t>(0x60 + y) << 8 | 0xFFu;
    return p;
  }
  const std::uint32_t tint = name == "coin" ? 0xFFFFC107u : name == "cloud" ? 0xC0FFFFFFu : 0xFFE53935u;
  Picture p{64, 64, std::vector<std::uint32_t>(64 * 64)};
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      p.pixels[static_cast<std::size_t>(y * 64 + x)] = ((x / 8 + y / 8) % 2 ? tint : 0x80FFFFFFu);
  return p;
}

GameObject* Element(Engine& e, GameObject* parent, Vec2 canvasPos, Vec2 size, const std::string& name) {
  GameObject* o = e.CreateObject(name, parent);
  auto* rt = o->AddComponent<RectTransform>();
  rt->SetAnchors({0, 0}, {0, 0});
  rt->anchoredPosition = canvasPos;
  rt->sizeDelta = size;
  return o;
}

void BuildBusyScene(Engine& e) {
  GameObject* cam = e.CreateObject("Main Camera");
  cam->localPosition = {0, 3, -15};
  cam->AddComponent<Camera>();

  // About 2,000 triangles of ground in view: 2,000 points 0.1 apart, six triangles a segment.
  GameObject* ground = e.CreateObject("Ground");
  auto* t = ground->AddComponent<TerrainRenderer>();
  for (int i = 0; i < 2000; ++i) {
    const float x = -100 + 0.1f * static_cast<float>(i);
    t->points.push_back({x, -2 + 1.5f * std::sin(x * 0.4f)});
  }

  for (int i = 0; i < 300; ++i) {
    GameObject* o = e.CreateObject("Sprite" + std::to_string(i));
    o->localPosition = {-14 + static_cast<float>((i * 37) % 280) * 0.1f, static_cast<float>((i * 53) % 120) * 0.1f - 1,
                        i % 3 == 0 ? 10.0f : 0.0f};
    o->localEulerAngles.z = static_cast<float>((i * 7) % 360);
    auto* s = o->AddComponent<SpriteRenderer>();
    s->sprite = i % 3 == 0 ? "cloud" : i % 2 ? "coin" : "car";
    s->sortingLayer = i % 3 == 0 ? "Background" : "Default";
    s->sortingOrder = i % 5;
    s->flipX = i % 2 == 0;
  }

  GameObject* dust = e.CreateObject("Dust");
  dust->localPosition = {2, 0, 0};
  auto* p = dust->AddComponent<ParticleSystem>();
  p->playOnAwake = false;
  p->startLifetime = 1e6f;
  p->spread = 360;
  p->startSpeed = 0;
  p->randomColors = true;
  p->maxParticles = 250;
  p->Emit(250);

  GameObject* canvas = e.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  for (int i = 0; i < 12; ++i) {
    GameObject* o = Element(e, canvas, {100.0f + 150.0f * static_cast<float>(i), 980}, {110, 110}, "Icon");
    auto* image = o->AddComponent<Image>();
    image->sprite = i % 2 ? "coin" : "";
    image->preserveAspect = true;
  }
  for (int i = 0; i < 6; ++i) {
    GameObject* o = Element(e, canvas, {200.0f + 300.0f * static_cast<float>(i), 860}, {280, 60}, "Label");
    auto* text = o->AddComponent<Text>();
    text->text = i == 0 ? "Coins 128" : "Level " + std::to_string(i);
    text->outline = 3;
  }
  for (int i = 0; i < 3; ++i) {
    GameObject* o = Element(e, canvas, {300.0f + 400.0f * static_cast<float>(i), 120}, {260, 160}, "Button");
    o->AddComponent<Image>()->color = Color::Hex(0x4caf50);
    auto* b = o->AddComponent<Button>();
    b->interactable = i != 2;
    if (i == 1) b->OnPointerDown(PointerEvent{});
    GameObject* label = Element(e, o, {130, 80}, {240, 100}, "Caption");
    label->AddComponent<Text>()->text = "Go!";
  }
  GameObject* bar = Element(e, canvas, {1500, 120}, {500, 60}, "Fuel");
  bar->AddComponent<Image>()->color = Color::Hex(0x333333);
  auto* slider = bar->AddComponent<Slider>();
  GameObject* fill = e.CreateObject("Fill", bar);
  fill->AddComponent<RectTransform>()->Stretch();
  auto* fillImage = fill->AddComponent<Image>();
  fillImage->type = ImageType::Filled;
  fillImage->color = Color::Hex(0xffc107);
  slider->fill = Ref<Image>(fillImage);
  slider->SetValue(0.6f);
  slider->LateUpdate();
}

void BM_BusyScene(benchmark::State& state, bool window) {
  auto renderer = RendererOrSkip(state, window);
  if (!renderer) return;
  Engine engine;
  BuildBusyScene(engine);
  SceneRenderer scene(*renderer, Card);
  std::vector<double> seconds;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    renderer->PollEvents();
    scene.Draw(engine);
    renderer->EndFrame();
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  // The slow frames matter as much as the mean: the 99th percentile of the frames drawn.
  state.counters["p99_ms"] = Summarise(seconds, 0, 0, 0).p99Ms;
}

// Building and hashing an unchanged frame, which the window then skips.
void BM_UnchangedBusyFrame(benchmark::State& state) {
  auto renderer = RendererOrSkip(state, false);
  if (!renderer) return;
  Engine engine;
  BuildBusyScene(engine);
  SceneRenderer scene(*renderer, Card);
  scene.DrawIfChanged(engine);
  for (auto _ : state) benchmark::DoNotOptimize(scene.DrawIfChanged(engine));
}

// Makes its element breathe, like a play button asking to be pressed.
struct Pulse : Component {
  void Update() override {
    const auto s = 1 + 0.05f * static_cast<float>(std::sin(time().realtimeSinceStartup() * 6));
    gameObject()->localScale = {s, s, 1};
  }
};

// A menu screen in a window for 5 s of the run loop, still or with a pulsing
// button, over a plain background or a full-screen picture; reports CPU
// percent of one core over the wall time.
void BM_IdleWindowCpu(benchmark::State& state, bool pulsing, bool picture) {
  if (!Renderer::DisplayAvailable()) {
    state.SkipWithError("no display");
    return;
  }
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    Engine engine;
    GameObject* cam = engine.CreateObject("Main Camera");
    cam->localPosition = {0, 0, -15};
    cam->AddComponent<Camera>();
    GameObject* canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    if (picture) Element(engine, canvas, {960, 540}, {1920, 1080}, "Back")->AddComponent<Image>()->sprite = "sky";
    GameObject* play = Element(engine, canvas, {960, 540}, {600, 300}, "Play");
    play->AddComponent<Image>()->color = Color::Hex(0x4caf50);
    if (pulsing) play->AddComponent<Pulse>();
    Element(engine, canvas, {960, 800}, {900, 120}, "Title")->AddComponent<Text>()->text = "Beep Beep Road";
    RunOptions options;
    options.seconds = 5;
    const double cpu0 = CpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    RunGame(engine, options, Card);
    cpu += CpuSeconds() - cpu0;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
  }
  state.counters["cpu_percent"] = wall > 0 ? 100 * cpu / wall : 0;
}

BENCHMARK_CAPTURE(BM_BusyScene, Offscreen, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusyScene, Window, true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnchangedBusyFrame)->Unit(benchmark::kMicrosecond);
// One frame of a pulsing button over a full-screen picture, offscreen: drawn
// whole, or (Prepare found it small) over the kept last frame.
void BM_PulseFrame(benchmark::State& state, bool partial) {
  auto renderer = RendererOrSkip(state, false);
  if (!renderer) return;
  Engine engine;
  GameObject* canvas = engine.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  Element(engine, canvas, {960, 540}, {1920, 1080}, "Back")->AddComponent<Image>()->sprite = "sky";
  GameObject* play = Element(engine, canvas, {960, 540}, {300, 300}, "Play");
  play->AddComponent<Image>()->sprite = "coin";
  SceneRenderer scene(*renderer, Card);
  scene.Draw(engine);
  int step = 0;
  for (auto _ : state) {
    const float s = 1 + 0.05f * std::sin(static_cast<float>(++step) * 0.3f);
    play->localScale = {s, s, 1};
    if (partial) {
      scene.Prepare(engine);
      scene.DrawPrepared();
    } else {
      scene.Draw(engine);
    }
  }
}

// The game's pictures of the main screens (menu, garage, race, mini-games)
// drawn for a window of the given size: texture memory and the time to draw them.
void BM_GamePictureTextures(benchmark::State& state) {
  double mib = 0;
  int count = 0;
  for (auto _ : state) {
    Engine engine;
    const auto pictures = RegisterGame(engine);
    ApplyStartupDefaults(engine.prefs());
    RendererOptions o;
    o.window = false;
    o.width = static_cast<int>(state.range(0));
    o.height = static_cast<int>(state.range(1));
    auto renderer = RendererOrSkip(state, o);
    if (!renderer) return;
    SceneRenderer scene(*renderer, pictures);
    for (const char* name : {"Main_Page", "Car_Selection", "Map_Selection", "Level_Selection", "GamePlay", "MiniGames"}) {
      engine.LoadSceneNow(name);
      for (int frame = 0; frame < 30; ++frame) engine.Frame(1.0 / 60, [&] { scene.Draw(engine); });
    }
    mib = static_cast<double>(renderer->TextureBytes()) / (1024.0 * 1024.0);
    count = renderer->TextureCount();
  }
  state.counters["texture_mib"] = mib;
  state.counters["textures"] = count;
}

BENCHMARK_CAPTURE(BM_IdleWindowCpu, Still, false, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IdleWindowCpu, Pulsing, true, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IdleWindowCpu, PulsingOverPicture, true, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PulseFrame, Whole, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PulseFrame, OverKeptFrame, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GamePictureTextures)->Args({1280, 720})->Args({1920, 1080})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bb

BENCHMARK_MAIN();
