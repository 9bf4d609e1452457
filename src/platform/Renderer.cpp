// Window, layout mapping, textures and shapes on SDL's renderer.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/RendererInternal.h"

namespace bb {

namespace {

constexpr float kMaxCoord = 1.0e6f;  // window pixels; keeps the rasteriser's integers sane

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool Opaque(const Picture& p) {
  for (std::uint32_t px : p.pixels)
    if ((px >> 24) != 0xFFu) return false;
  return true;
}

TextureCoverage Measure(const Picture& p) {
  int x0 = p.width, y0 = p.height, x1 = -1, y1 = -1, solidFrom = p.height;
  bool solidSoFar = true;  // rows from the bottom up, while each is opaque all across
  for (int y = p.height - 1; y >= 0; --y) {
    bool solidRow = true;
    for (int x = 0; x < p.width; ++x) {
      const std::uint32_t a = p.At(x, y) >> 24;
      if (a != 0) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      solidRow = solidRow && a == 0xFFu;
    }
    solidSoFar = solidSoFar && solidRow;
    if (solidSoFar) solidFrom = y;
  }
  TextureCoverage c;
  if (x1 < 0) {
    c.visible = {0, 0, 0, 0};
    return c;
  }
  const auto w = static_cast<float>(p.width), h = static_cast<float>(p.height);
  c.visible = {std::max(0.0f, static_cast<float>(x0 - 1) / w), std::max(0.0f, static_cast<float>(y0 - 1) / h),
               std::min(1.0f, static_cast<float>(x1 + 2) / w), std::min(1.0f, static_cast<float>(y1 + 2) / h)};
  // Filtering mixes in the row above the first opaque one up to a texel below it.
  c.opaqueFromV = solidFrom == 0 ? 0 : std::min(1.0f, static_cast<float>(solidFrom + 1) / h);
  return c;
}

bool ValidPicture(const Picture& p) {
  return !p.Empty() && p.pixels.size() == static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height);
}

Vec2 LogicalSize(const Picture& p) {
  return {static_cast<float>(p.LogicalWidth()), static_cast<float>(p.LogicalHeight())};
}

std::size_t PictureBytes(const Picture& p) {
  return static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4;
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, const Picture& p) {
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.width, p.height);
  if (!t) {
    std::fprintf(stderr, "[render] cannot make a %dx%d texture: %s\n", p.width, p.height, SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(t, nullptr, p.pixels.data(), p.width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

// A rotated rectangle; maps unit coordinates (0..1, y down) to layout pixels and uv.
struct QuadFrame {
  Vec2 center, size;
  float c = 1, s = 0;
  UvRect uv;

  QuadFrame(Vec2 centerPos, Vec2 quadSize, float rotationDeg, UvRect uvRect)
      : center(centerPos), size(quadSize), c(std::cos(rotationDeg * kDeg2Rad)), s(std::sin(rotationDeg * kDeg2Rad)),
        uv(uvRect) {}

  Vec2 Pos(float u, float v) const {
    const float x = (u - 0.5f) * size.x, y = (v - 0.5f) * size.y;
    // Counter-clockwise on a y-down screen.
    return {center.x + x * c + y * s, center.y - x * s + y * c};
  }
  Vec2 Uv(float u, float v) const { return {uv.u0 + (uv.u1 - uv.u0) * u, uv.v0 + (uv.v1 - uv.v0) * v}; }
};

// Draws the filled part of a rotated image as triangles.
void DrawFill(Renderer::Impl& m, int texture, Vec2 center, Vec2 size, float rotationDeg, UvRect uv, Color tint,
              FillMethod method, int origin, float amount) {
  if (!(amount > 0) || !Finite(center) || !Finite(size) || !std::isfinite(rotationDeg)) return;
  if (texture >= 0 && !m.Texture(texture)) return;
  amount = std::min(amount, 1.0f);
  const QuadFrame f(center, size, rotationDeg, uv);
  const SDL_Color color = ToSdlColor(tint);
  auto push = [&](Vec2 p) { m.scratch.push_back(m.ToSdl(f.Pos(p.x, p.y), color, f.Uv(p.x, p.y))); };
  auto rect = [&](float u0, float v0, float u1, float v1) {
    for (Vec2 p : {Vec2{u0, v0}, Vec2{u1, v0}, Vec2{u1, v1}, Vec2{u0, v0}, Vec2{u1, v1}, Vec2{u0, v1}}) push(p);
  };
  m.scratch.clear();
  if (amount >= 1) {
    rect(0, 0, 1, 1);
  } else if (method == FillMethod::Horizontal) {
    origin == 0 ? rect(0, 0, amount, 1) : rect(1 - amount, 0, 1, 1);
  } else if (method == FillMethod::Vertical) {
    origin == 0 ? rect(0, 1 - amount, 1, 1) : rect(0, 0, 1, amount);
  } else {
    // A fan from the centre, sweeping clockwise from the middle of the origin edge;
    // the corners lie 45, 135, 225 and 315 degrees from that start.
    constexpr Vec2 kStart[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    const Vec2 d0 = kStart[origin];
    const float sweep = amount * 360.0f;
    float angles[6];
    int n = 0;
    angles[n++] = 0;
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f})
      if (corner < sweep) angles[n++] = corner;
    angles[n++] = sweep;
    Vec2 prev;
    for (int i = 0; i < n; ++i) {
      const float c = std::cos(angles[i] * kDeg2Rad), s = std::sin(angles[i] * kDeg2Rad);
      const Vec2 d{d0.x * c - d0.y * s, d0.x * s + d0.y * c};  // clockwise on a y-down screen
      const float k = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
      const Vec2 p{0.5f + d.x * k, 0.5f + d.y * k};
      if (i > 0) {
        push({0.5f, 0.5f});
        push(prev);
        push(p);
      }
      prev = p;
    }
  }
  m.Submit(texture);
}

}  // namespace

SDL_Color ToSdlColor(Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(std::isnan(v) ? 0.0f : v) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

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
  if (w != outputW || h != outputH) keptValid = false;
  outputW = w;
  outputH = h;
  scale = std::min(static_cast<float>(w) / kLayoutWidth, static_cast<float>(h) / kLayoutHeight);
  offset = {(static_cast<float>(w) - kLayoutWidth * scale) * 0.5f, (static_cast<float>(h) - kLayoutHeight * scale) * 0.5f};
}

SDL_Rect Renderer::Impl::LayoutPixels() const {
  const int x0 = static_cast<int>(std::lround(offset.x)), y0 = static_cast<int>(std::lround(offset.y));
  const int x1 = static_cast<int>(std::lround(offset.x + kLayoutWidth * scale));
  const int y1 = static_cast<int>(std::lround(offset.y + kLayoutHeight * scale));
  return {x0, y0, x1 - x0, y1 - y0};
}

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

namespace {
// The refresh rate of the display a window is on; 0 if not known.
int DisplayRate(SDL_Window* window) {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return std::max(0, mode.refresh_rate);
}
}  // namespace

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

SDL_Texture* Renderer::Impl::Texture(int id) {
  if (id >= 0 && static_cast<std::size_t>(id) < textures.size()) return textures[static_cast<std::size_t>(id)];
  if (!badTextureLogged) std::fprintf(stderr, "[render] unknown texture id %d (not drawn)\n", id);
  badTextureLogged = true;
  return nullptr;
}

SDL_Vertex Renderer::Impl::ToSdl(Vec2 p, SDL_Color color, Vec2 uv) const {
  return {{offset.x + p.x * scale, offset.y + p.y * scale}, color, {uv.x, uv.y}};
}

void Renderer::Impl::Submit(int id) {
  if (clipEmpty) {
    scratch.clear();
    return;
  }
  SDL_Texture* texture = id >= 0 ? Texture(id) : nullptr;
  if (id >= 0 && !texture) {
    scratch.clear();
    return;
  }
  bool solid = id < 0 || opaque[static_cast<std::size_t>(id)];
  if (!solid) {  // all of it within the opaque rows at the bottom of the picture
    const float from = coverage[static_cast<std::size_t>(id)].opaqueFromV;
    solid = from < 1 && !scratch.empty();
    for (std::size_t i = 0; solid && i < scratch.size(); ++i) solid = scratch[i].tex_coord.y >= from;
  }
  for (std::size_t i = 0; solid && i < scratch.size(); ++i) solid = scratch[i].color.a == 255;
  const SDL_BlendMode mode = solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (texture) {
    SDL_BlendMode& current = textureBlend[static_cast<std::size_t>(id)];
    if (current != mode && SDL_SetTextureBlendMode(texture, mode) == 0) current = mode;
  } else if (drawBlend != mode && SDL_SetRenderDrawBlendMode(renderer, mode) == 0) {
    drawBlend = mode;
  }
  Draw(texture);
}

void Renderer::Impl::Draw(SDL_Texture* texture) {
  if (clipEmpty) {
    scratch.clear();
    return;
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i + 3 <= scratch.size(); i += 3) {
    bool ok = true;
    for (std::size_t k = i; k < i + 3; ++k) {
      SDL_FPoint& p = scratch[k].position;
      ok = ok && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(scratch[k].tex_coord.x) &&
           std::isfinite(scratch[k].tex_coord.y);
      p.x = std::clamp(p.x, -kMaxCoord, kMaxCoord);
      p.y = std::clamp(p.y, -kMaxCoord, kMaxCoord);
    }
    if (!ok) continue;
    std::copy(scratch.begin() + static_cast<long>(i), scratch.begin() + static_cast<long>(i + 3),
              scratch.begin() + static_cast<long>(kept));
    kept += 3;
  }
  if (kept > 0) SDL_RenderGeometry(renderer, texture, scratch.data(), static_cast<int>(kept), nullptr, 0);
  scratch.clear();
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

bool Renderer::DisplayAvailable() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const bool any = SDL_GetNumVideoDisplays() > 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return any;
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() = default;

int Renderer::AddTexture(const Picture& picture) {
  SDL_Texture* t = nullptr;
  if (ValidPicture(picture))
    t = MakeTexture(impl_->renderer, picture);
  else
    std::fprintf(stderr, "[render] bad picture %dx%d with %zu pixels: using a clear one\n", picture.width,
                 picture.height, picture.pixels.size());
  const bool opaque = t && Opaque(picture);
  const Vec2 logical = t ? LogicalSize(picture) : Vec2{1, 1};
  if (t)
    impl_->textureBytes += PictureBytes(picture);
  else if ((t = MakeTexture(impl_->renderer, Picture{1, 1, {0u}})))
    impl_->textureBytes += 4;
  impl_->textures.push_back(t);
  impl_->opaque.push_back(opaque);
  impl_->logicalSize.push_back(logical);
  impl_->coverage.push_back(t && ValidPicture(picture) ? Measure(picture) : TextureCoverage{{0, 0, 0, 0}, 1});
  impl_->textureBlend.push_back(SDL_BLENDMODE_BLEND);
  ++impl_->textureGeneration;
  return static_cast<int>(impl_->textures.size() - 1);
}

void Renderer::UpdateTexture(int id, const Picture& picture) {
  SDL_Texture* old = impl_->Texture(id);
  if (!old) return;
  if (!ValidPicture(picture)) {
    std::fprintf(stderr, "[render] bad picture %dx%d for texture %d: kept the old one\n", picture.width,
                 picture.height, id);
    return;
  }
  int w = 0, h = 0;
  SDL_QueryTexture(old, nullptr, nullptr, &w, &h);
  const auto index = static_cast<std::size_t>(id);
  if (w == picture.width && h == picture.height) {
    SDL_UpdateTexture(old, nullptr, picture.pixels.data(), picture.width * 4);
    impl_->opaque[index] = Opaque(picture);
    impl_->logicalSize[index] = LogicalSize(picture);
    impl_->coverage[index] = Measure(picture);
    ++impl_->textureGeneration;
    return;
  }
  if (SDL_Texture* fresh = MakeTexture(impl_->renderer, picture)) {
    SDL_DestroyTexture(old);
    impl_->textureBytes += PictureBytes(picture);
    impl_->textureBytes -= std::min(impl_->textureBytes, static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    impl_->textures[index] = fresh;
    impl_->opaque[index] = Opaque(picture);
    impl_->logicalSize[index] = LogicalSize(picture);
    impl_->coverage[index] = Measure(picture);
    impl_->textureBlend[index] = SDL_BLENDMODE_BLEND;
    ++impl_->textureGeneration;
  }
}

Vec2 Renderer::TextureSize(int id) const {
  return impl_->Texture(id) ? impl_->logicalSize[static_cast<std::size_t>(id)] : Vec2{};
}

int Renderer::TextureCount() const { return static_cast<int>(impl_->textures.size()); }

bool Renderer::TextureOpaque(int id) const {
  return id >= 0 && static_cast<std::size_t>(id) < impl_->opaque.size() && impl_->opaque[static_cast<std::size_t>(id)];
}

TextureCoverage Renderer::Coverage(int id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= impl_->coverage.size()) return {{0, 0, 0, 0}, 1};
  return impl_->coverage[static_cast<std::size_t>(id)];
}

std::uint64_t Renderer::TextureGeneration() const { return impl_->textureGeneration; }

std::size_t Renderer::TextureBytes() const { return impl_->textureBytes; }

bool Renderer::DrawsInSoftware() const { return impl_->software; }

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

Vec2 Renderer::KeptFrameSize() const {
  const Impl& m = *impl_;
  if (!m.window) return m.keptValid ? Vec2{static_cast<float>(m.outputW), static_cast<float>(m.outputH)} : Vec2{};
  return {static_cast<float>(m.keptW), static_cast<float>(m.keptH)};
}

void Renderer::DrawQuad(int texture, Vec2 center, Vec2 size, float rotationDeg, Color tint, bool flipX, UvRect uv) {
  if (flipX) std::swap(uv.u0, uv.u1);
  DrawFill(*impl_, texture, center, size, rotationDeg, uv, tint, FillMethod::Horizontal, 0, 1.0f);
}

void Renderer::DrawGradient(Vec2 center, Vec2 size, float rotationDeg, Color top, Color bottom) {
  Impl& m = *impl_;
  if (!Finite(center) || !Finite(size) || !std::isfinite(rotationDeg)) return;
  const QuadFrame f(center, size, rotationDeg, UvRect{});
  const SDL_Color t = ToSdlColor(top), b = ToSdlColor(bottom);
  if (m.software && rotationDeg == 0 && t.a == 255 && b.a == 255) {
    const Vec2 corner = center - size * 0.5f;
    FillGradientRows(m, {m.offset.x + corner.x * m.scale, m.offset.y + corner.y * m.scale, size.x * m.scale, size.y * m.scale}, t, b);
    return;
  }
  // Two triangles with the colours at the corners: the rasteriser's own
  // interpolation gives the even shade, with no picture to sample.
  m.scratch.clear();
  for (Vec2 p : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}})
    m.scratch.push_back(m.ToSdl(f.Pos(p.x, p.y), p.y > 0 ? b : t, {}));
  m.Submit(-1);
}

void Renderer::DrawFilledQuad(int texture, Vec2 center, Vec2 size, float rotationDeg, Color tint, FillMethod method,
                              int origin, float amount) {
  const int origins = method == FillMethod::Radial360 ? 4 : 2;
  if (origin < 0 || origin >= origins) {
    if (!impl_->badOriginLogged) std::fprintf(stderr, "[render] fill origin %d out of range: using 0\n", origin);
    impl_->badOriginLogged = true;
    origin = 0;
  }
  DrawFill(*impl_, texture, center, size, rotationDeg, UvRect{}, tint, method, origin, amount);
}

void Renderer::DrawTriangles(const std::vector<Vertex>& vertices, int texture) {
  DrawTriangles(vertices.data(), vertices.size(), texture);
}

void Renderer::DrawTriangles(const Vertex* vertices, std::size_t count, int texture) {
  Impl& m = *impl_;
  if (texture >= 0 && !m.Texture(texture)) return;
  if (count % 3 != 0 && !m.badTrianglesLogged) {
    std::fprintf(stderr, "[render] %zu vertices is not whole triangles: dropped the rest\n", count);
    m.badTrianglesLogged = true;
  }
  const std::size_t n = count - count % 3;
  m.scratch.clear();
  for (std::size_t i = 0; i < n; ++i)
    m.scratch.push_back(m.ToSdl(vertices[i].pos, ToSdlColor(vertices[i].color), vertices[i].uv));
  m.Submit(texture);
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
  impl_->UpdateLayout();
}

void Renderer::ToggleFullscreen() {
  if (!impl_->window) return;
  SetFullscreen((SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0);
}

Vec2 Renderer::WindowSize() const {
  return {static_cast<float>(impl_->outputW), static_cast<float>(impl_->outputH)};
}

bool Renderer::Minimized() const {
  if (!impl_->window) return false;
  return impl_->backgrounded || (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_MINIMIZED) != 0;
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
