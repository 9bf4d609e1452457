// What the benchmarks share: the process's CPU time (the rasteriser's
// threads included), and a renderer for a benchmark, or the benchmark
// skipped with the reason when none can be made.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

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

}  // namespace bb
