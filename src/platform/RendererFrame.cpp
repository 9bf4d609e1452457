// The frame: started whole or over the kept last frame (a window draws into
// a texture it keeps), clipped, presented, and paced between frames.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "platform/RendererInternal.h"

namespace bb {

bool Renderer::Impl::TargetKept() {
  if (keptUnsupported) return false;
  if (keptFrame && (keptW != outputW || keptH != outputH)) DropKept();
  if (!keptFrame) {
    if (SDL_RenderTargetSupported(renderer))
      keptFrame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outputW, outputH);
    if (!keptFrame) {
      std::fprintf(stderr, "[render] no render target (%s): every frame is drawn whole\n", SDL_GetError());
      keptUnsupported = true;
      return false;
    }
    keptW = outputW;
    keptH = outputH;
    keptValid = false;
    SDL_SetTextureBlendMode(keptFrame, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(keptFrame, SDL_ScaleModeNearest);
  }
  if (SDL_SetRenderTarget(renderer, keptFrame) != 0) {
    std::fprintf(stderr, "[render] cannot draw into the keptFrame frame (%s): every frame is drawn whole\n", SDL_GetError());
    DropKept();
    keptUnsupported = true;
    return false;
  }
  return true;
}

void Renderer::Impl::DropKept() {
  if (keptFrame) SDL_DestroyTexture(keptFrame);
  keptFrame = nullptr;
  keptW = keptH = 0;
  keptValid = false;
}

void Renderer::BeginFrame(Color clear, bool keep) {
  Impl& m = *impl_;
  m.UpdateLayout();
  // A window draws into the kept frame when asked and able; offscreen, the surface keeps it.
  // The kept frame's texture stays made while it goes unused: making and
  // freeing a window-sized texture over and over grows the heap for good.
  m.drawingKept = keep && m.window && m.TargetKept();
  SDL_RenderSetClipRect(m.renderer, nullptr);
  m.clipEmpty = false;
  // One clear of the whole window in the layout's colour (cheap: renderers
  // clear without drawing), then black bars only where the proportions leave
  // them, unless the bars keep that colour.
  const SDL_Color c = ToSdlColor(clear);
  SDL_SetRenderDrawColor(m.renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(m.renderer);
  const SDL_Rect area = m.LayoutPixels();
  const SDL_Rect bars[2] = {area.w < m.outputW ? SDL_Rect{0, 0, area.x, m.outputH} : SDL_Rect{0, 0, m.outputW, area.y},
                            area.w < m.outputW ? SDL_Rect{area.x + area.w, 0, m.outputW - area.x - area.w, m.outputH}
                                               : SDL_Rect{0, area.y + area.h, m.outputW, m.outputH - area.y - area.h}};
  SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_NONE);
  if (!m.options.barsInClearColour) {
    SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
    for (const SDL_Rect& bar : bars)
      if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(m.renderer, &bar);
  }
  m.drawBlend = SDL_BLENDMODE_NONE;
  SDL_RenderSetClipRect(m.renderer, &area);
  m.frameClip = area;
  m.keptValid = m.drawingKept || !m.window;
}

bool Renderer::BeginPartialFrame(Color clear, ScreenRect r) {
  Impl& m = *impl_;
  m.UpdateLayout();  // a new size drops what was kept
  if (!m.keptValid || !Finite({r.x, r.y}) || !Finite({r.w, r.h})) return false;
  if (m.window && !(m.drawingKept = m.TargetKept())) return false;
  // Whole window pixels around the rectangle, and one more: smoothed edges
  // and pixel-snapped corners may reach just past it.
  const Vec2 a = LayoutToWindow({r.x, r.y}), b = LayoutToWindow({r.x + r.w, r.y + r.h});
  const SDL_Rect area = m.LayoutPixels();
  const float x0 = std::max(std::floor(std::min(a.x, b.x)) - 1, static_cast<float>(area.x));
  const float y0 = std::max(std::floor(std::min(a.y, b.y)) - 1, static_cast<float>(area.y));
  const float x1 = std::min(std::ceil(std::max(a.x, b.x)) + 1, static_cast<float>(area.x + area.w));
  const float y1 = std::min(std::ceil(std::max(a.y, b.y)) + 1, static_cast<float>(area.y + area.h));
  m.clipEmpty = !(x1 > x0 && y1 > y0);
  if (m.clipEmpty) {
    m.frameClip = {};
    return true;
  }
  m.frameClip = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
  SDL_RenderSetClipRect(m.renderer, &m.frameClip);
  const SDL_Color c = ToSdlColor(clear);
  SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(m.renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(m.renderer, &m.frameClip);
  m.drawBlend = SDL_BLENDMODE_NONE;
  return true;
}

void Renderer::EndFrame() {
  Impl& m = *impl_;
  if (!m.window) return;
  if (m.drawingKept) {
    // The kept frame to the window, whole: after a present the window's own
    // buffer holds nothing we can count on.
    m.drawingKept = false;
    SDL_SetRenderTarget(m.renderer, nullptr);
    SDL_RenderSetClipRect(m.renderer, nullptr);
    SDL_RenderCopy(m.renderer, m.keptFrame, nullptr, nullptr);
  }
  SDL_RenderPresent(m.renderer);
  m.presented = true;
  if (!m.vsync || !m.vsyncHolds) return;
  // Presents that wait for the display never come faster than it refreshes.
  // A driver may grant vsync and not wait (a virtual display): then the
  // loop's own pacing takes over for good.
  constexpr int kRun = 30;
  const Uint64 now = SDL_GetPerformanceCounter();
  if (m.unpacedPresents == 0) m.unpacedSince = now;
  if (++m.unpacedPresents <= kRun) return;
  const double seconds = static_cast<double>(now - m.unpacedSince) / static_cast<double>(SDL_GetPerformanceFrequency());
  m.unpacedPresents = 0;
  if (seconds * m.pacedRate * 1.15 < kRun) {
    m.vsyncHolds = false;
    std::fprintf(stderr, "[render] presents do not wait for the display: frames paced at %.0f a second\n", m.pacedRate);
  }
}

Vec2 Renderer::KeptFrameSize() const {
  const Impl& m = *impl_;
  if (!m.window) return m.keptValid ? Vec2{static_cast<float>(m.outputW), static_cast<float>(m.outputH)} : Vec2{};
  return {static_cast<float>(m.keptW), static_cast<float>(m.keptH)};
}

void Renderer::SetClip(std::optional<ScreenRect> layoutRect) {
  Impl& m = *impl_;
  SDL_Rect area = m.frameClip;  // never past the part of the frame being drawn
  m.clipEmpty = area.w <= 0 || area.h <= 0;
  if (m.clipEmpty) return;
  if (layoutRect) {
    const ScreenRect& r = *layoutRect;
    if (!Finite({r.x, r.y}) || !Finite({r.w, r.h})) {
      std::fprintf(stderr, "[render] bad clip rectangle: clip left at the layout area\n");
    } else {
      const Vec2 a = LayoutToWindow({r.x, r.y}), b = LayoutToWindow({r.x + r.w, r.y + r.h});
      const float x0 = std::max(std::round(std::min(a.x, b.x)), static_cast<float>(area.x));
      const float y0 = std::max(std::round(std::min(a.y, b.y)), static_cast<float>(area.y));
      const float x1 = std::min(std::round(std::max(a.x, b.x)), static_cast<float>(area.x + area.w));
      const float y1 = std::min(std::round(std::max(a.y, b.y)), static_cast<float>(area.y + area.h));
      if (x1 <= x0 || y1 <= y0) {
        m.clipEmpty = true;  // SDL would read an empty rectangle as "no clip"
        return;
      }
      area = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    }
  }
  SDL_RenderSetClipRect(m.renderer, &area);
}

void Renderer::SleepUntilNextFrame(double targetFps, double wakeWithin) {
  if (!(targetFps > 0) || !std::isfinite(targetFps)) return;
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const Uint64 period = std::max<Uint64>(1, static_cast<Uint64>(static_cast<double>(freq) / targetFps));
  const Uint64 now = SDL_GetPerformanceCounter();
  Uint64& next = impl_->nextFrame;
  Impl& m = *impl_;
  m.pacedRate = targetFps;
  const bool presented = m.presented;
  m.presented = false;
  if (!presented) m.unpacedPresents = 0;
  // A present in step with the display has waited for its refresh already:
  // the next frame starts now (a sleep could miss the next refresh), and a
  // frame with nothing to present comes a period later.
  const bool displayPaced = presented && m.vsync && m.vsyncHolds;
  if (next == 0 || now > next + period || displayPaced) {  // first frame, too far behind to catch up, or paced by the display
    next = now + period;
    return;
  }
  if (wakeWithin >= 0 && wakeWithin < 1) {  // NaN and infinity: no wait to wake for
    const Uint64 due = now + static_cast<Uint64>(wakeWithin * static_cast<double>(freq));
    if (due < next + period) {
      // To the microsecond: a millisecond rounded up on every 22 ms step adds up.
      if (now < due) std::this_thread::sleep_for(std::chrono::microseconds((due - now) * 1000000 / freq));
      next = due + period;
      return;
    }
  }
  if (now < next) SDL_Delay(static_cast<Uint32>(((next - now) * 1000 + freq - 1) / freq));
  next += period;
}

}  // namespace bb
