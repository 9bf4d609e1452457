// The window and the layout mapping on SDL's renderer: making them (and
// making them again), the window's display, fullscreen, and reading pixels.
// Textures (RendererTextures.cpp), shapes (RendererShapes.cpp) and the frame
// with its kept copy and pacing (RendererFrame.cpp) have their own files.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/RendererInternal.h"

namespace bb {

namespace {
// The refresh rate of the display a window is on; 0 if not known.
int DisplayRate(SDL_Window* window) {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return std::max(0, mode.refresh_rate);
}
}  // namespace

// The order matters: textures go before the renderer that made them, the renderer before the
// surface or window it draws to, and the font and the pads before their libraries shut down. Each
// step checks its own handle or flag, because Create may drop an Impl that is only partly set up.
Renderer::Impl::~Impl() {
  ClearTextCache();
  if (keptFrame) SDL_DestroyTexture(keptFrame);
  for (SDL_Texture* t : textures)
    if (t) SDL_DestroyTexture(t);
  if (font) TTF_CloseFont(font);
  if (ttfStarted) TTF_Quit();
  if (renderer) SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
  if (window) SDL_DestroyWindow(window);
  for (auto& [id, pad] : pads) SDL_GameControllerClose(pad);
  if (padsStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Renderer::Impl::UpdateLayout() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return;  // keep the last mapping
  // A kept picture of another size cannot be drawn over in part, so the next frame has to be
  // whole.
  if (w != outputW || h != outputH) keptValid = false;
  outputW = w;
  outputH = h;
  // The tighter direction decides. For a 1280x1024 output the ratios are 0.667 and 0.948, so the
  // scale is 0.667, the layout is 720 pixels high and offset.y is (1024 - 720) / 2 = 152.
  scale = std::min(static_cast<float>(w) / kLayoutWidth, static_cast<float>(h) / kLayoutHeight);
  offset = {(static_cast<float>(w) - kLayoutWidth * scale) * 0.5f, (static_cast<float>(h) - kLayoutHeight * scale) * 0.5f};
}

// Rounds the edges and takes the size from their difference, so the bars in BeginFrame meet the
// area without a gap or an overlap.
SDL_Rect Renderer::Impl::LayoutPixels() const {
  const int x0 = static_cast<int>(std::lround(offset.x)), y0 = static_cast<int>(std::lround(offset.y));
  const int x1 = static_cast<int>(std::lround(offset.x + kLayoutWidth * scale));
  const int y1 = static_cast<int>(std::lround(offset.y + kLayoutHeight * scale));
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Renderer::Impl::OpenWindow() {
  Uint32 flags = SDL_WINDOW_SHOWN | (options.resizable ? Uint32{SDL_WINDOW_RESIZABLE} : 0u);
#ifdef __EMSCRIPTEN__
  flags |= SDL_WINDOW_ALLOW_HIGHDPI;  // the page's canvas at the device's pixel ratio
#endif
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                            options.height, flags);
  if (!window) {
    std::fprintf(stderr, "[render] cannot open a window: %s\n", SDL_GetError());
    return false;
  }
  // In step with the display only where it says how often it refreshes:
  // otherwise frames are paced at the game's rate, and a virtual display's
  // own made-up refresh would beat against that.
  displayRate = DisplayRate(window);
  std::fprintf(stderr, "[render] the display refreshes %d times a second%s\n", displayRate,
               displayRate > 0 ? "" : " (not known: frames at the game's rate)");
  const Uint32 inStep = options.vsync && displayRate > 0 ? Uint32{SDL_RENDERER_PRESENTVSYNC} : 0u;
  renderer = MakeWindowRenderer(window, inStep);
  return true;
}

void Renderer::PrepareProcess() {
#ifndef __EMSCRIPTEN__
  // Without a graphics card, Mesa's software rasteriser starts one thread per
  // core; for frames of our size most of their time goes on handing work to
  // each other. Two threads draw a 1280x720 race frame in under 8 ms (p99) for
  // about half the CPU of the default. Hardware drivers ignore the variable,
  // and one set by the user is kept (last argument 0).
  setenv("LP_NUM_THREADS", "2", 0);
#endif
}

std::unique_ptr<Renderer> Renderer::Create(const RendererOptions& options) {
  auto impl = std::make_unique<Impl>();
  impl->options = options;
  RendererOptions& o = impl->options;
  if (o.width <= 0 || o.height <= 0 || o.width > 16384 || o.height > 16384) {
    std::fprintf(stderr, "[render] bad size %dx%d, using 1280x720\n", o.width, o.height);
    o.width = 1280;
    o.height = 720;
  }
  if (o.window) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      std::fprintf(stderr, "[render] no display: %s\n", SDL_GetError());
      return nullptr;
    }
    impl->videoStarted = true;
    // Controllers are a bonus: without them the game plays on.
    impl->padsStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (!impl->OpenWindow()) return nullptr;
  } else {
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, o.width, o.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (impl->surface) impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
  }
  if (!impl->renderer) {
    std::fprintf(stderr, "[render] cannot make a renderer: %s\n", SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info;
  impl->software = SDL_GetRendererInfo(impl->renderer, &info) == 0 && std::string_view(info.name) == "software";
  if (impl->window && SDL_GetRendererInfo(impl->renderer, &info) == 0) {
    impl->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    std::fprintf(stderr, "[render] drawing with the %s renderer%s\n", info.name, impl->vsync ? ", in step with the display" : "");
  }

  SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
  if (TTF_Init() == 0)
    impl->ttfStarted = true;
  else
    std::fprintf(stderr, "[render] text disabled: %s\n", TTF_GetError());
  impl->UpdateLayout();
  impl->frameClip = impl->LayoutPixels();
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

// SDL counts the starts of each subsystem, so the quit here undoes only this function's own start
// and leaves a running Renderer's video alone.
bool Renderer::DisplayAvailable() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const bool any = SDL_GetNumVideoDisplays() > 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return any;
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the full Impl, which the header only
// declares.
Renderer::~Renderer() = default;

bool Renderer::DrawsInSoftware() const { return impl_->software; }

double Renderer::RefreshRate() const {
  const Impl& m = *impl_;
  if (!m.window || m.displayRate <= 0) return 0;  // not known at the start: paced at the game's rate throughout
  const int now = DisplayRate(m.window);  // the window may have moved to another display
  return now > 0 ? now : m.displayRate;
}

bool Renderer::Remake() {
  Impl& m = *impl_;
  m.ClearTextCache();
  m.DropKept();
  for (SDL_Texture* t : m.textures)
    if (t) SDL_DestroyTexture(t);
  m.textures.clear();
  m.opaque.clear();
  m.coverage.clear();
  m.textureBlend.clear();
  m.logicalSize.clear();
  m.textureBytes = 0;
  ++m.textureGeneration;
  if (!m.window) return true;  // offscreen nothing else was lost
  // The window goes too: in the page, the end of a context takes the canvas's
  // input handlers with it, and a new window brings them back.
  if (m.renderer) SDL_DestroyRenderer(m.renderer);
  m.renderer = nullptr;
  SDL_DestroyWindow(m.window);
  m.window = nullptr;
  m.keptUnsupported = false;
  m.fingers.clear();
  m.mouseDown = false;
  if (!m.OpenWindow() || !m.renderer) {
    std::fprintf(stderr, "[render] cannot make the renderer again: %s\n", SDL_GetError());
    return false;
  }
  SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
  m.drawBlend = SDL_BLENDMODE_BLEND;
  m.UpdateLayout();
  m.frameClip = m.LayoutPixels();
  std::fprintf(stderr, "[render] renderer made again; the pictures follow as they are drawn\n");
  return true;
}

// The inverse of LayoutToWindow. Points on the bars come out beyond the layout: at 1280x1024 the
// window row 76 gives (76 - 152) / 0.667, about -114.
Vec2 Renderer::WindowToLayout(Vec2 w) const {
  return {(w.x - impl_->offset.x) / impl_->scale, (w.y - impl_->offset.y) / impl_->scale};
}

Vec2 Renderer::LayoutToWindow(Vec2 l) const {
  return {impl_->offset.x + l.x * impl_->scale, impl_->offset.y + l.y * impl_->scale};
}

ScreenRect Renderer::LayoutRect() const {
  return {impl_->offset.x, impl_->offset.y, kLayoutWidth * impl_->scale, kLayoutHeight * impl_->scale};
}

float Renderer::LayoutScale() const { return impl_->scale; }

Picture Renderer::ReadPixels() {
  Impl& m = *impl_;
  Picture p;
  p.width = m.outputW;
  p.height = m.outputH;
  p.pixels.assign(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height), 0u);
  // Reads the current render target, which during a kept frame is the texture of the same size. An
  // empty Picture tells the caller that it failed.
  if (SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, p.pixels.data(), p.width * 4) != 0) {
    std::fprintf(stderr, "[render] cannot read pixels: %s\n", SDL_GetError());
    return Picture{};
  }
  if (m.window)
    for (std::uint32_t& px : p.pixels) px |= 0xFF000000u;  // a window has no alpha to speak of
  return p;
}

void Renderer::SetFullscreen(bool on) {
  if (!impl_->window) return;
  if (SDL_SetWindowFullscreen(impl_->window, on ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0u) != 0)
    std::fprintf(stderr, "[render] cannot change fullscreen: %s\n", SDL_GetError());
  // Refreshes the mapping at once, so points converted before the next frame already use the new
  // size.
  impl_->UpdateLayout();
}

void Renderer::ToggleFullscreen() {
  if (!impl_->window) return;
  // The desktop flag includes the plain fullscreen bit, so either kind counts as on and is
  // switched off.
  SetFullscreen((SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0);
}

Vec2 Renderer::WindowSize() const {
  return {static_cast<float>(impl_->outputW), static_cast<float>(impl_->outputH)};
}

bool Renderer::Minimized() const {
  if (!impl_->window) return false;
  return impl_->backgrounded || (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_MINIMIZED) != 0;
}

}  // namespace bb
