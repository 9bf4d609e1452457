// Shortcuts for SDL's software renderer, which fills a plain rectangle with
// a loop as fast as memory but shades a triangle pixel by pixel: a full-window
// sky as two shaded triangles took 40 % of a main-page picture.
#include <algorithm>
#include <cmath>

#include "platform/RendererInternal.h"

namespace bb {

namespace {

Uint8 Mix(Uint8 a, Uint8 b, float t) {
  return static_cast<Uint8>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
}

}  // namespace

void FillGradientRows(Renderer::Impl& m, SDL_FRect rect, SDL_Color top, SDL_Color bottom) {
  if (m.clipEmpty || !(rect.w > 0) || !(rect.h > 0) || !std::isfinite(rect.x + rect.y + rect.w + rect.h)) return;
  // The pixels whose centres lie inside, as the triangles would cover them;
  // rows outside the window are never drawn.
  const float x0 = std::clamp(std::ceil(rect.x - 0.5f), 0.0f, static_cast<float>(m.outputW));
  const float x1 = std::clamp(std::ceil(rect.x + rect.w - 0.5f), 0.0f, static_cast<float>(m.outputW));
  const int y0 = static_cast<int>(std::clamp(std::ceil(rect.y - 0.5f), 0.0f, static_cast<float>(m.outputH)));
  const int y1 = static_cast<int>(std::clamp(std::ceil(rect.y + rect.h - 0.5f), 0.0f, static_cast<float>(m.outputH)));
  if (!(x1 > x0) || y1 <= y0) return;
  if (m.drawBlend != SDL_BLENDMODE_NONE && SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_NONE) == 0)
    m.drawBlend = SDL_BLENDMODE_NONE;
  auto colourAt = [&](int y) {
    const float t = std::clamp((static_cast<float>(y) + 0.5f - rect.y) / rect.h, 0.0f, 1.0f);
    return SDL_Color{Mix(top.r, bottom.r, t), Mix(top.g, bottom.g, t), Mix(top.b, bottom.b, t), 255};
  };
  // Rows of one colour go as one rectangle.
  int from = y0;
  SDL_Color run = colourAt(y0);
  for (int y = y0 + 1; y <= y1; ++y) {
    const SDL_Color c = y < y1 ? colourAt(y) : SDL_Color{};
    if (y < y1 && c.r == run.r && c.g == run.g && c.b == run.b) continue;
    const SDL_FRect band{x0, static_cast<float>(from), x1 - x0, static_cast<float>(y - from)};
    SDL_SetRenderDrawColor(m.renderer, run.r, run.g, run.b, 255);
    SDL_RenderFillRectF(m.renderer, &band);
    from = y;
    run = c;
  }
}

}  // namespace bb
