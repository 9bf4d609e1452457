// What the benchmarks share: the process's CPU time (the rasteriser's
// threads included), a renderer for a benchmark, or the benchmark skipped
// with the reason when none can be made, and the test drive ready to drive.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

#include "content/GameContent.h"
#include "game/driving/GameManager.h"
#include "game/save/StartupDefaults.h"
#include "platform/AudioSource.h"
#include "platform/Harness.h"
#include "platform/Renderer.h"

namespace bb {

inline double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

// Null, with the benchmark skipped, when a window is asked for without a
// display or when no renderer can be made.
inline std::unique_ptr<Renderer> RendererOrSkip(benchmark::State& state, const RendererOptions& options) {
  if (options.window && !Renderer::DisplayAvailable()) {
    state.SkipWithError("no display");
    return nullptr;
  }
  auto renderer = Renderer::Create(options);
  if (!renderer) state.SkipWithError("no renderer");
  return renderer;
}

inline std::unique_ptr<Renderer> RendererOrSkip(benchmark::State& state, bool window) {
  RendererOptions options;
  options.window = window;
  return RendererOrSkip(state, options);
}

// The test drive loaded with the game's content and defaults, the pedals
// ready under the car; the sounds returned live as long as the harness.
inline std::unique_ptr<SoundBank> StartTestDrive(Harness& h) {
  std::unique_ptr<SoundBank> sounds = LoadSounds(h.engine(), nullptr);
  RegisterGame(h.engine());
  ApplyStartupDefaults(h.engine().prefs());
  GameManager::IsEndless = false;
  h.Load("GamePlayTest");
  h.Seconds(0.5);  // the pedals find the car
  return sounds;
}

}  // namespace bb
