// A busy frame: terrain strip, many textured quads and text labels.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "BenchSupport.h"
#include "platform/Renderer.h"

namespace bb {
namespace {

// Squares of 8 pixels alternate between an opaque tint and white at about half alpha, so the card
// has both kinds of pixel: (0, 0) is white, (8, 0) tinted.
Picture Card() {
  Picture p{64, 64, std::vector<std::uint32_t>(64 * 64)};
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      p.pixels[static_cast<std::size_t>(y * 64 + x)] = ((x / 8 + y / 8) % 2 ? 0xFFE53935u : 0x80FFFFFFu);
  return p;
}

// 1,000 columns of two triangles each along a wavy ground line.
std::vector<Vertex> Terrain() {
  std::vector<Vertex> v;
  const Color top = Color::Hex(0x4CAF50), bottom = Color::Hex(0x795548);
  for (int i = 0; i < 1000; ++i) {
    // 1,000 columns of 1.92 span x from 0 to 1920; the ground line waves between y = 720 and 880,
    // and the strip ends at 1080.
    const float x0 = static_cast<float>(i) * 1.92f, x1 = x0 + 1.92f;
    const float y0 = 800 + 80 * std::sin(x0 / 150), y1 = 800 + 80 * std::sin(x1 / 150);
    for (Vertex k : {Vertex{{x0, y0}, top, {}}, Vertex{{x1, y1}, top, {}}, Vertex{{x0, 1080}, bottom, {}},
                     Vertex{{x1, y1}, top, {}}, Vertex{{x1, 1080}, bottom, {}}, Vertex{{x0, 1080}, bottom, {}}})
      v.push_back(k);
  }
  return v;
}

// state.range(0): how many of the 20 labels change every frame, like a score.
void BusyFrame(benchmark::State& state, bool window) {
  auto r = RendererOrSkip(state, window);
  if (!r) return;
  const int card = r->AddTexture(Card());
  const std::vector<Vertex> ground = Terrain();
  int frame = 0;
  for (auto _ : state) {
    r->PollEvents();
    r->BeginFrame(Color::Hex(0x87CEEB));
    r->DrawTriangles(ground);
    for (int i = 0; i < 300; ++i) {
      // The remainders scatter the quads the same way every frame, and only their angle changes: i
      // = 20 gives 1940 % 1900 = 40 and 1060 % 700 = 360.
      const Vec2 at{static_cast<float>((i * 97) % 1900), static_cast<float>((i * 53) % 700)};
      r->DrawQuad(card, at, {80, 80}, static_cast<float>((i * 7 + frame) % 360), Color::White(), i % 2 == 0);
    }
    // With an argument of 10, labels 0 to 9 show frame + i and so change every frame, while 10 to
    // 19 keep fixed texts such as "Coins 10".
    for (int i = 0; i < 20; ++i)
      r->DrawText(i < state.range(0) ? std::to_string(frame + i) : "Coins " + std::to_string(i), 48, {100.0f + 85.0f * static_cast<float>(i), 60},
                  TextAlign::Center, Color::White(), 3);
    r->EndFrame();
    ++frame;
  }
}

void BM_BusyFrameOffscreen(benchmark::State& state) { BusyFrame(state, false); }
void BM_BusyFrameWindow(benchmark::State& state) { BusyFrame(state, true); }

// The gap between the two arguments is the price of ten changing labels.
BENCHMARK(BM_BusyFrameOffscreen)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyFrameWindow)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bb

BENCHMARK_MAIN();
