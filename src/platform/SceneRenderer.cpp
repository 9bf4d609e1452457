// The frame and the world: sprites, terrain, particles and world canvases,
// projected through the perspective camera and drawn in sorting order.
#include "platform/SceneRenderer.h"


#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <utility>

#include "platform/DrawnPoses.h"
#include "platform/Engine.h"
#include "platform/Particles.h"
#include "platform/Sprite.h"
#include "platform/Terrain.h"
#include "platform/Ui.h"

namespace bb {

namespace {

constexpr float kNearDepth = 0.05f;     // world units in front of the camera; nearer is not drawn
constexpr float kViewMargin = 64;       // layout pixels kept around the view when culling
constexpr int kMaxRepeats = 64;         // texture repeats per axis of one sprite

// A plane parallel to the screen, mapped to layout pixels: an affine map, so
// long polylines cost a multiply-add per point.
struct PlaneToLayout {
  Vec2 origin, axisX, axisY;
  Vec2 operator()(Vec2 p) const { return origin + axisX * p.x + axisY * p.y; }
};

// Local coordinates of an object's plane to layout pixels, through the camera.
PlaneToLayout ProjectLocalPlane(const GameObject& object, const Camera& camera) {
  const Vec3 o = object.TransformPoint({0, 0, 0});
  const Vec3 x = object.TransformPoint({1, 0, 0});
  const Vec3 y = object.TransformPoint({0, 1, 0});
  const Vec2 lo = camera.WorldToLayout(o);
  // Keep the plane at the depth of its origin, so the map stays affine.
  return {lo, camera.WorldToLayout({x.x, x.y, o.z}) - lo, camera.WorldToLayout({y.x, y.y, o.z}) - lo};
}

// World coordinates at depth z to layout pixels.
PlaneToLayout ProjectWorldPlane(float z, const Camera& camera) {
  const Vec2 lo = camera.WorldToLayout({0, 0, z});
  return {lo, camera.WorldToLayout({1, 0, z}) - lo, camera.WorldToLayout({0, 1, z}) - lo};
}

float DepthOf(const Camera& camera, float z) { return z - camera.gameObject()->position().z; }

Vec2 RotatedOnScreen(Vec2 local, float c, float s) {
  // Counter-clockwise on a y-down screen, like Renderer::DrawQuad.
  return {local.x * c + local.y * s, -local.x * s + local.y * c};
}

bool OutsideView(Vec2 center, float radius) {
  return center.x + radius < -kViewMargin || center.x - radius > kLayoutWidth + kViewMargin ||
         center.y + radius < -kViewMargin || center.y - radius > kLayoutHeight + kViewMargin;
}

Color Mix(Color a, Color b, float t) {
  return {LerpUnclamped(a.r, b.r, t), LerpUnclamped(a.g, b.g, t), LerpUnclamped(a.b, b.b, t),
          LerpUnclamped(a.a, b.a, t)};
}

// One piece of a repeated texture along an axis: sprite coordinate s0..s1
// (0..1) shows texture coordinate t0..t1, both inside one repeat.
struct Span {
  float s0, s1, t0, t1;
};

// Cuts the sprite where the repeated texture wraps, so every piece has
// texture coordinates within 0..1 (wrapping done by hand works on every renderer).
void WrapSpans(float tiling, float offset, std::vector<Span>& out) {
  out.clear();
  if (!std::isfinite(tiling) || !std::isfinite(offset)) tiling = 1, offset = 0;
  tiling = std::clamp(tiling, -static_cast<float>(kMaxRepeats), static_cast<float>(kMaxRepeats));
  if (std::fabs(tiling) < 1e-6f) {
    const float t = offset - std::floor(offset);
    out.push_back({0, 1, t, t});
    return;
  }
  const float a0 = offset, a1 = offset + tiling;
  const float lo = std::min(a0, a1), hi = std::max(a0, a1);
  float k = std::floor(lo);
  for (float start = lo; start < hi - 1e-6f; k += 1) {
    const float end = std::min(hi, k + 1);
    out.push_back({(start - offset) / tiling, (end - offset) / tiling, start - k, end - k});
    start = end;
  }
}

// Keeps the parts of the spans whose texture coordinates lie within lo..hi
// (the rest of the picture is clear), split where they reach `solidFrom`; a
// piece wholly past it is marked solid. Pieces keep the order along the sprite.
struct CutSpan {
  Span span;
  bool solid;
};
void CutSpans(const std::vector<Span>& spans, float lo, float hi, float solidFrom, std::vector<CutSpan>& out) {
  out.clear();
  for (const Span& sp : spans) {
    if (sp.t1 == sp.t0) {  // one texel row stretched: kept whole if it shows
      if (sp.t0 >= lo && sp.t0 <= hi) out.push_back({sp, sp.t0 >= solidFrom});
      continue;
    }
    auto sAt = [&](float t) { return sp.s0 + (t - sp.t0) / (sp.t1 - sp.t0) * (sp.s1 - sp.s0); };
    const float dir = sp.t1 > sp.t0 ? 1.0f : -1.0f;
    // Cut points from t0 towards t1.
    float cuts[4];
    int n = 0;
    const float a = dir > 0 ? std::max(sp.t0, lo) : std::min(sp.t0, hi);
    const float b = dir > 0 ? std::min(sp.t1, hi) : std::max(sp.t1, lo);
    if ((b - a) * dir <= 0) continue;
    cuts[n++] = a;
    if ((solidFrom - a) * dir > 0 && (b - solidFrom) * dir > 0) cuts[n++] = solidFrom;
    cuts[n++] = b;
    for (int i = 0; i + 1 < n; ++i) {
      const float t0 = cuts[i], t1 = cuts[i + 1];
      out.push_back({{sAt(t0), sAt(t1), t0, t1}, std::min(t0, t1) >= solidFrom});
    }
  }
}

// The top of the region that opaque rectangles (layout pixels) cover
// together across the whole layout width down to its bottom edge (the pieces
// of a road side by side count together); 1e30 when they cover no such region.
// `slack` is how far past each edge of the layout they must reach.
float CoveredFrom(const std::vector<ScreenRect>& rects, float slack) {
  std::vector<float> ys{kLayoutHeight};
  for (const ScreenRect& r : rects)
    for (float y : {r.y, r.y + r.h})
      if (y < kLayoutHeight) ys.push_back(y);
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  std::vector<std::pair<float, float>> spans;
  float covered = 1e30f;
  // Slab by slab up from the bottom edge, while each is covered across.
  for (std::size_t k = ys.size() - 1; k-- > 0;) {
    const float y0 = ys[k], y1 = ys[k + 1];
    spans.clear();
    for (const ScreenRect& r : rects)
      if (r.y <= y0 && r.y + r.h >= y1) spans.push_back({r.x, r.x + r.w});
    std::sort(spans.begin(), spans.end());
    float reach = -slack;
    bool across = !spans.empty() && spans.front().first <= -slack;
    for (const auto& [l, r] : spans) {
      if (l > reach) break;
      reach = std::max(reach, r);
    }
    across = across && reach >= kLayoutWidth + slack;
    if (!across) break;
    covered = y0;
  }
  return covered;
}

// Differences below these do not show: an eighth of a window pixel, a
// hundredth of a degree, half a step of an 8-bit colour channel.
constexpr float kPixelTolerance = 0.125f;
constexpr float kDegreeTolerance = 0.01f;
constexpr float kColorTolerance = 0.5f / 255.0f;
constexpr float kUvTolerance = 1.0f / 8192.0f;
constexpr float kAmountTolerance = 1.0f / 1024.0f;
// A change within this share of the screen counts as small.
constexpr float kSmallChangeShare = 0.125f;

// Bounds in layout pixels.
struct Box {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  void Add(Vec2 p, Vec2 half) {
    x0 = std::min(x0, p.x - half.x), y0 = std::min(y0, p.y - half.y);
    x1 = std::max(x1, p.x + half.x), y1 = std::max(y1, p.y + half.y);
  }
  void Add(const Box& b) {
    x0 = std::min(x0, b.x0), y0 = std::min(y0, b.y0), x1 = std::max(x1, b.x1), y1 = std::max(y1, b.y1);
  }
  void Add(const ScreenRect& r) { Add({r.x + 0.5f * r.w, r.y + 0.5f * r.h}, {0.5f * r.w, 0.5f * r.h}); }
  // Only the part on the screen: what lies off it is never seen.
  Box OnScreen() const {
    Box b{std::max(x0, 0.0f), std::max(y0, 0.0f), std::min(x1, kLayoutWidth), std::min(y1, kLayoutHeight)};
    return b.x1 > b.x0 && b.y1 > b.y0 ? b : Box{};
  }
  bool Empty() const { return !(x1 > x0 && y1 > y0); }
  float Area() const { return std::max(0.0f, x1 - x0) * std::max(0.0f, y1 - y0); }
  ScreenRect Rect() const { return x1 >= x0 && y1 >= y0 ? ScreenRect{x0, y0, x1 - x0, y1 - y0} : ScreenRect{}; }
};

// Adds a changed box to a few parts: into one it nears (they merge), or as
// a part of its own; past kMaxParts, the two parts whose union grows least merge.
constexpr std::size_t kMaxParts = 4;
constexpr float kPartGap = 32;  // layout pixels: nearer parts are drawn as one

void AddPart(std::vector<Box>& parts, Box box) {
  auto near = [](const Box& p, const Box& q) {
    return p.x0 <= q.x1 + kPartGap && q.x0 <= p.x1 + kPartGap && p.y0 <= q.y1 + kPartGap && q.y0 <= p.y1 + kPartGap;
  };
  for (std::size_t i = 0; i < parts.size();) {  // the grown box may now near others
    if (near(parts[i], box)) {
      box.Add(parts[i]);
      parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  parts.push_back(box);
  if (parts.size() <= kMaxParts) return;
  std::size_t bestI = 0, bestJ = 1;
  float bestGrowth = 1e30f;
  for (std::size_t i = 0; i < parts.size(); ++i)
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      Box u = parts[i];
      u.Add(parts[j]);
      const float growth = u.Area() - parts[i].Area() - parts[j].Area();
      if (growth < bestGrowth) bestGrowth = growth, bestI = i, bestJ = j;
    }
  parts[bestI].Add(parts[bestJ]);
  parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bestJ));
}

bool Near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }
bool Near(Vec2 a, Vec2 b, float tolerance) { return Near(a.x, b.x, tolerance) && Near(a.y, b.y, tolerance); }
bool Near(Color a, Color b) {
  return Near(a.r, b.r, kColorTolerance) && Near(a.g, b.g, kColorTolerance) && Near(a.b, b.b, kColorTolerance) &&
         Near(a.a, b.a, kColorTolerance);
}

}  // namespace

SceneRenderer::SceneRenderer(Renderer& renderer, PictureSource pictureSource) : renderer_(renderer) {
  if (pictureSource)
    pictureSource_ = [source = std::move(pictureSource)](const std::string& name, float) { return source(name); };
}

SceneRenderer::SceneRenderer(Renderer& renderer, ScaledPictureSource pictureSource)
    : renderer_(renderer), pictureSource_(std::move(pictureSource)), scaledSource_(true) {}

float SceneRenderer::TextureScaleFor(float layoutScale) {
  if (!std::isfinite(layoutScale)) return 1;
  return std::clamp(std::ceil(layoutScale * 16 - 1e-3f) / 16, 0.25f, 1.0f);
}

Picture SceneRenderer::FromSource(const std::string& picture, float scale) {
  Picture p;
  try {
    if (pictureSource_) p = pictureSource_(picture, scale);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "[render] drawing picture \"%s\" failed: %s\n", picture.c_str(), e.what());
    p = Picture{};
  }
  if (p.pixels.size() != static_cast<std::size_t>(std::max(p.width, 0)) * static_cast<std::size_t>(std::max(p.height, 0)))
    p = Picture{};
  return p;
}

int SceneRenderer::TextureFor(const std::string& picture) {
  auto it = textures_.find(picture);
  if (it != textures_.end() && (it->second.id < 0 || it->second.window == textureScale_)) return it->second.id;
  const Picture p = FromSource(picture, textureScale_);
  if (it != textures_.end()) {  // drawn for another window size: the same texture, drawn again
    if (!p.Empty()) renderer_.UpdateTexture(it->second.id, p);
    it->second.window = it->second.scale = textureScale_;
    return it->second.id;
  }
  int id = -1;
  if (p.Empty())
    std::fprintf(stderr, "[render] no picture named \"%s\": not drawn\n", picture.c_str());
  else
    id = renderer_.AddTexture(p);
  Loaded& loaded = textures_.emplace(picture, Loaded{id, textureScale_, textureScale_}).first->second;
  if (id >= 0) {
    if (loadedById_.size() <= static_cast<std::size_t>(id)) loadedById_.resize(static_cast<std::size_t>(id) + 1);
    loadedById_[static_cast<std::size_t>(id)] = &loaded;
  }
  return id;
}

void SceneRenderer::SharpenMagnified() {
  for (const Command& c : commands_) {
    if (c.texture < 0 || static_cast<std::size_t>(c.texture) >= loadedById_.size()) continue;
    if (c.kind != Command::Quad && c.kind != Command::Filled) continue;  // pieces (tiles, slices) keep their scale
    Loaded* loaded = loadedById_[static_cast<std::size_t>(c.texture)];
    if (!loaded || loaded->scale >= 1) continue;
    const Vec2 own = renderer_.TextureSize(c.texture);
    if (!(own.x > 0) || !(own.y > 0)) continue;
    const float shown = std::max(std::fabs(c.size.x) / own.x, std::fabs(c.size.y) / own.y) * frame_.scale;
    if (!(shown > loaded->scale * 1.02f)) continue;
    // Rounded up to a sixteenth like the window's scale, never past the size it is made for.
    const float scale = std::min(1.0f, std::ceil(shown * 16) / 16);
    for (const auto& [name, entry] : textures_)
      if (&entry == loaded) {
        const Picture p = FromSource(name, scale);
        if (!p.Empty()) renderer_.UpdateTexture(c.texture, p);
        break;
      }
    loaded->scale = scale;
  }
}

void SceneRenderer::ForgetTextures() {
  textures_.clear();
  loadedById_.clear();
  dotTexture_ = -2;
  Invalidate();
}

int SceneRenderer::DotTexture() {
  if (dotTexture_ != -2) return dotTexture_;
  // A white disc with a soft rim; particles tint it.
  constexpr int kSize = 32;
  Picture p{kSize, kSize, std::vector<std::uint32_t>(kSize * kSize)};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
      const float alpha = Clamp01((1 - std::sqrt(dx * dx + dy * dy)) * 2.5f);
      const auto a = static_cast<std::uint32_t>(std::lround(alpha * 255));
      p.pixels[static_cast<std::size_t>(y * kSize + x)] = (a << 24) | 0x00FFFFFFu;
    }
  dotTexture_ = renderer_.AddTexture(p);
  return dotTexture_;
}

void SceneRenderer::Draw(Engine& engine) {
  Build(engine);
  Replay(nullptr, false);
  lastDrawn_ = FrameChange::Large;
  std::swap(frame_, drawn_);
}

bool SceneRenderer::DrawIfChanged(Engine& engine) {
  if (Prepare(engine) == FrameChange::None) return false;
  DrawPrepared();
  return true;
}

FrameChange SceneRenderer::Prepare(Engine& engine) {
  Build(engine);
  prepared_ = Compare(dirty_);
  return prepared_;
}

void SceneRenderer::DrawPrepared() {
  // Frames changing whole one after another (driving) go straight to the
  // window; once changes are small, a costly frame is kept to draw them over.
  const bool keep =
      (prepared_ != FrameChange::Large || lastDrawn_ != FrameChange::Large) && WorthKeeping();
  if (prepared_ == FrameChange::Small && keep && !dirty_.empty() &&
      renderer_.BeginPartialFrame(frame_.clear, dirty_.front())) {
    for (std::size_t k = 0; k < dirty_.size(); ++k)
      if (k == 0 || renderer_.BeginPartialFrame(frame_.clear, dirty_[k])) Replay(&dirty_[k], true);
  } else {
    Replay(nullptr, keep);
  }
  lastDrawn_ = prepared_;
  prepared_ = FrameChange::Large;
  std::swap(frame_, drawn_);
}

FrameChange SceneRenderer::Compare(std::vector<ScreenRect>& dirty) const {
  const Frame& a = frame_;
  const Frame& b = drawn_;
  dirty.clear();
  if (!b.valid || !(a.window == b.window) || a.scale != b.scale || a.textureGeneration != b.textureGeneration ||
      !Near(a.clear, b.clear) || a.commands.size() != b.commands.size() || a.vertices.size() != b.vertices.size() ||
      a.text != b.text)
    return FrameChange::Large;
  const float px = kPixelTolerance / std::max(a.scale, 1e-3f);  // layout pixels
  // Where the differences lie: for everything that changed, the rectangle
  // holding both its old and its new place, gathered into a few rectangles
  // holding them all (what a small change draws again).
  std::vector<Box> parts;
  auto note = [&](const Box& box) {
    const Box seen = box.OnScreen();
    if (seen.Empty()) return;
    AddPart(parts, seen);
  };
  for (std::size_t i = 0; i < a.commands.size(); ++i) {
    const Command& x = a.commands[i];
    const Command& y = b.commands[i];
    if (x.kind != y.kind || x.texture != y.texture || x.first != y.first || x.count != y.count)
      return FrameChange::Large;
    const bool same = x.flip == y.flip && x.method == y.method && x.origin == y.origin && x.align == y.align &&
                      Near(x.center, y.center, px) && Near(x.size, y.size, px) &&
                      Near(x.rotation, y.rotation, kDegreeTolerance) && Near(x.color, y.color) && Near(x.bottom, y.bottom) &&
                      Near(x.amount, y.amount, kAmountTolerance) && Near(x.pixelSize, y.pixelSize, px) &&
                      Near(x.outlinePx, y.outlinePx, px) && Near(x.outline, y.outline);
    if (same) continue;
    if (x.kind == Command::Triangles) continue;  // its vertices tell
    ScreenRect now, before;
    if (!Bounds(x, a, now) || !Bounds(y, b, before)) return FrameChange::Large;
    Box box;
    box.Add(now);
    box.Add(before);
    note(box);
  }
  for (std::size_t i = 0; i < a.vertices.size(); ++i) {
    const Vertex& x = a.vertices[i];
    const Vertex& y = b.vertices[i];
    if (Near(x.pos, y.pos, px) && Near(x.color, y.color) && Near(x.uv, y.uv, kUvTolerance)) continue;
    // The whole triangle the vertex belongs to, once.
    const std::size_t t = i - i % 3;
    Box box;
    for (std::size_t k = t; k < t + 3 && k < a.vertices.size(); ++k) {
      box.Add(a.vertices[k].pos, {});
      box.Add(b.vertices[k].pos, {});
    }
    note(box);
    i = t + 2;
  }
  // Changes only off the screen look the same.
  if (parts.empty()) return FrameChange::None;
  // How much of the screen they cover: the layers of one pulsing button
  // changing together count once, as they are drawn again once.
  float area = 0;
  for (const Box& part : parts) {
    dirty.push_back(part.Rect());
    area += part.Area();
  }
  return area <= kSmallChangeShare * kLayoutWidth * kLayoutHeight ? FrameChange::Small : FrameChange::Large;
}

void SceneRenderer::Build(Engine& engine) {
  commands_.clear();
  vertices_.clear();
  text_.clear();
  frame_.valid = true;
  frame_.window = renderer_.WindowSize();
  frame_.scale = renderer_.LayoutScale();
  if (scaledSource_) textureScale_ = TextureScaleFor(frame_.scale);
  const DrawnPoses between(engine);  // bodies between their last two steps, for this build only
  Camera* camera = MainCamera(engine);
  frame_.clear = camera ? camera->background : kNoCameraBackground;
  if (camera) DrawWorld(engine, *camera);
  const UiMapping screen{{0, kLayoutHeight}, {1, 0}, {0, -1}, 1, 0};  // canvas units are layout pixels, y up
  for (Canvas* canvas : ScreenCanvases(engine)) DrawCanvas(*canvas, screen);
  if (scaledSource_) SharpenMagnified();
  frame_.textureGeneration = renderer_.TextureGeneration();  // after the pictures first drawn in this frame
}

std::size_t SceneRenderer::FirstDrawn() const {
  for (std::size_t i = commands_.size(); i-- > 0;)
    if (commands_[i].hidesBelow) return i;
  return 0;
}

bool SceneRenderer::WorthKeeping() const {
  constexpr float kScreen = kLayoutWidth * kLayoutHeight;
  float area = 0;
  for (std::size_t i = FirstDrawn(); i < commands_.size() && area <= kScreen; ++i) {
    const Command& c = commands_[i];
    ScreenRect r;
    if (c.kind == Command::Label || !Bounds(c, frame_, r)) continue;  // labels are small
    Box box;
    box.Add(r);
    area += box.OnScreen().Area();
  }
  return area > kScreen;
}

void SceneRenderer::Replay(const ScreenRect* within, bool keep) {
  if (!within) renderer_.BeginFrame(frame_.clear, keep);
  // Layers wholly covered by a later opaque one are skipped.
  const std::size_t first = FirstDrawn();
  // Opaque bands later in the frame that reach the bottom of the layout
  // (the ground, a strip's opaque rows on it) hide the lower part of what
  // came before: that part is clipped away, a pixel short for safety.
  constexpr float kNotHidden = 1e30f;
  const float pixel = 1 / std::max(renderer_.LayoutScale(), 1e-3f);
  hiddenFrom_.assign(commands_.size(), kNotHidden);
  float hidden = kNotHidden;
  bands_.clear();
  for (std::size_t i = commands_.size(); i-- > first;) {
    hiddenFrom_[i] = hidden;
    const Command& c = commands_[i];
    if (!c.band) continue;
    bands_.push_back({c.bandLeft, c.bandTop, c.bandRight - c.bandLeft, c.bandBottom - c.bandTop});
    hidden = std::min(hidden, CoveredFrom(bands_, pixel));
  }
  float clippedAt = kNotHidden;
  // Over the kept frame, everything that meets the changed rectangle is
  // drawn again in order (the renderer clips it there); the rest is skipped.
  for (std::size_t i = first; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    if (within && !Meets(c, *within)) continue;
    const float below = hiddenFrom_[i] < kLayoutHeight ? hiddenFrom_[i] + 2 * pixel : kNotHidden;
    if (below < kLayoutHeight) {
      ScreenRect b;
      if (Bounds(c, frame_, b) && b.y >= below) continue;  // wholly hidden
    }
    if (below != clippedAt) {
      clippedAt = below;
      if (below < kLayoutHeight) renderer_.SetClip(ScreenRect{0, 0, kLayoutWidth, below});
      else renderer_.SetClip(std::nullopt);
    }
    switch (c.kind) {
      case Command::Quad: renderer_.DrawQuad(c.texture, c.center, c.size, c.rotation, c.color, c.flip); break;
      case Command::Filled:
        renderer_.DrawFilledQuad(c.texture, c.center, c.size, c.rotation, c.color, c.method, c.origin, c.amount);
        break;
      case Command::Triangles: renderer_.DrawTriangles(vertices_.data() + c.first, c.count, c.texture); break;
      case Command::Gradient: renderer_.DrawGradient(c.center, c.size, c.rotation, c.color, c.bottom); break;
      case Command::Label:
        renderer_.DrawText(std::string_view(text_).substr(c.first, c.count), c.pixelSize, c.center, c.align, c.color,
                           c.outlinePx, c.outline);
        break;
    }
  }
}

bool SceneRenderer::Bounds(const Command& c, const Frame& frame, ScreenRect& out) const {
  Box box;
  switch (c.kind) {
    case Command::Triangles:
      for (std::size_t k = c.first; k < c.first + c.count && k < frame.vertices.size(); ++k)
        box.Add(frame.vertices[k].pos, {});
      break;
    case Command::Label: {
      const Vec2 size = MeasureLabel(std::string_view(frame.text).substr(c.first, c.count), c.pixelSize, c.outlinePx);
      if (!(size.x > 0) || !(size.y > 0)) return false;
      const float left = c.align == TextAlign::Left     ? c.center.x
                         : c.align == TextAlign::Center ? c.center.x - 0.5f * size.x
                                                        : c.center.x - size.x;
      box.Add({left + 0.5f * size.x, c.center.y}, size * 0.5f);
      break;
    }
    default: {
      Vec2 half{0.5f * std::fabs(c.size.x), 0.5f * std::fabs(c.size.y)};
      if (std::fabs(std::remainder(c.rotation, 180.0f)) >= 1e-3f) half = Vec2{1, 1} * (half.x + half.y);  // any turn
      box.Add(c.center, half);
      break;
    }
  }
  out = box.Rect();
  return true;
}

Vec2 SceneRenderer::MeasureLabel(std::string_view text, float pixelSize, float outlinePx) const {
  // Measuring text at one size after another costs the font its glyph
  // cache, so sizes are remembered (for this window scale).
  if (measuredAt_ != renderer_.LayoutScale() || measured_.size() > 1024) {
    measured_.clear();
    measuredAt_ = renderer_.LayoutScale();
  }
  char tail[48];
  std::snprintf(tail, sizeof tail, "\x1f%.3f/%.3f", static_cast<double>(pixelSize), static_cast<double>(outlinePx));
  std::string key(text);
  key += tail;
  if (auto it = measured_.find(key); it != measured_.end()) return it->second;
  const Vec2 size = renderer_.MeasureText(text, pixelSize, outlinePx);
  measured_.emplace(std::move(key), size);
  return size;
}

bool SceneRenderer::Meets(const Command& c, const ScreenRect& r) const {
  ScreenRect b;
  if (!Bounds(c, frame_, b)) return true;  // not known: drawn, and clipped
  // A window pixel and a bit of slack, like the renderer's clip.
  const float slack = 2 / std::max(renderer_.LayoutScale(), 1e-3f);
  return b.x <= r.x + r.w + slack && b.x + b.w >= r.x - slack && b.y <= r.y + r.h + slack &&
         b.y + b.h >= r.y - slack;
}

void SceneRenderer::NoteBand(float left, float right, float top, float bottom) {
  if (commands_.empty()) return;
  Command& c = commands_.back();
  c.band = left < right && top < bottom && std::isfinite(left) && std::isfinite(right) && std::isfinite(top) &&
           std::isfinite(bottom);
  c.bandLeft = left, c.bandRight = right, c.bandTop = top, c.bandBottom = bottom;
}

void SceneRenderer::NoteCover(Vec2 center, Vec2 size, float rotation, Color color) {
  if (commands_.empty()) return;
  Command& c = commands_.back();
  const bool opaque = (c.texture < 0 || renderer_.TextureOpaque(c.texture)) && color.a >= 254.5f / 255.0f;
  const bool upright = std::fabs(std::remainder(rotation, 180.0f)) < 1e-3f;
  const Vec2 half = size * 0.5f;
  // A window pixel of slack: the edges of a covering picture may fall between pixels.
  const float slack = 1 / std::max(renderer_.LayoutScale(), 1e-3f);
  c.hidesBelow = opaque && upright && center.x - half.x <= -slack && center.y - half.y <= -slack &&
                 center.x + half.x >= kLayoutWidth + slack && center.y + half.y >= kLayoutHeight + slack;
}

void SceneRenderer::AddQuad(int texture, Vec2 center, Vec2 size, float rotation, Color color, bool flip) {
  Command c;
  c.texture = texture, c.center = center, c.size = size, c.rotation = rotation, c.color = color, c.flip = flip;
  commands_.push_back(c);
}

void SceneRenderer::AddFilled(int texture, Vec2 center, Vec2 size, float rotation, Color color, FillMethod method,
                              int origin, float amount) {
  Command c;
  c.kind = Command::Filled;
  c.texture = texture, c.center = center, c.size = size, c.rotation = rotation, c.color = color;
  c.method = method, c.origin = origin, c.amount = amount;
  commands_.push_back(c);
}

void SceneRenderer::AddTriangles(const std::vector<Vertex>& vertices, int texture) {
  Command c;
  c.kind = Command::Triangles;
  c.texture = texture, c.first = vertices_.size(), c.count = vertices.size();
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  commands_.push_back(c);
}

void SceneRenderer::AddGradient(Vec2 center, Vec2 size, float rotation, Color top, Color bottom) {
  Command c;
  c.kind = Command::Gradient;
  c.center = center, c.size = size, c.rotation = rotation, c.color = top, c.bottom = bottom;
  commands_.push_back(c);
  Color least = top;
  least.a = std::min(top.a, bottom.a);
  NoteCover(center, size, rotation, least);
}

void SceneRenderer::AddText(const std::string& text, float pixelSize, Vec2 anchor, TextAlign align, Color color,
                            float outlinePx, Color outline) {
  Command c;
  c.kind = Command::Label;
  c.center = anchor, c.pixelSize = pixelSize, c.align = align, c.color = color;
  c.outlinePx = outlinePx, c.outline = outline, c.first = text_.size(), c.count = text.size();
  text_ += text;
  commands_.push_back(c);
}

void SceneRenderer::DrawWorld(Engine& engine, const Camera& camera) {
  struct Item {
    int layer, order, sequence;
    Component* component;
    int kind;  // 0 sprite, 1 terrain, 2 particles, 3 canvas
  };
  std::vector<Item> items;
  int sequence = 0;
  auto add = [&](Component* c, const std::string& layer, int order, int kind) {
    if (c->enabled()) items.push_back({SortingLayerIndex(layer), order, sequence++, c, kind});
  };
  engine.ForEachObject(
      [&](GameObject& o) {
        for (auto& owned : o.components()) {
          Component* c = owned.get();
          if (!c->Alive()) continue;
          if (auto* s = dynamic_cast<SpriteRenderer*>(c)) add(c, s->sortingLayer, s->sortingOrder, 0);
          else if (auto* t = dynamic_cast<TerrainRenderer*>(c)) add(c, t->sortingLayer, t->sortingOrder, 1);
          else if (auto* p = dynamic_cast<ParticleSystem*>(c)) add(c, p->sortingLayer, p->sortingOrder, 2);
          else if (auto* k = dynamic_cast<Canvas*>(c); k && k->mode == CanvasMode::World)
            add(c, k->sortingLayer, k->sortingOrder, 3);
        }
      },
      false);
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  for (const Item& item : items) {
    switch (item.kind) {
      case 0: DrawSprite(*static_cast<SpriteRenderer*>(item.component), camera); break;
      case 1: DrawTerrain(*static_cast<TerrainRenderer*>(item.component), camera); break;
      case 2: DrawParticles(*static_cast<ParticleSystem*>(item.component), camera); break;
      default: DrawWorldCanvas(*static_cast<Canvas*>(item.component), camera); break;
    }
  }
}

void SceneRenderer::DrawSprite(const SpriteRenderer& sprite, const Camera& camera) {
  const GameObject& o = *sprite.gameObject();
  const Vec3 pos = o.position();
  const float depth = DepthOf(camera, pos.z);
  if (!(depth > kNearDepth)) return;
  int texture = -1;  // no picture name: a plain rectangle of the colour
  if (!sprite.sprite.empty() && (texture = TextureFor(sprite.sprite)) < 0) return;
  const Vec3 scale = o.lossyScale();
  const float ppu = 1 / camera.UnitsPerPixel(depth);
  Vec2 size{sprite.size.x * scale.x * ppu, sprite.size.y * scale.y * ppu};
  float rotation = o.rotationZ();
  bool flip = sprite.flipX;
  if (size.x < 0) size.x = -size.x, flip = !flip;
  if (size.y < 0) size.y = -size.y, flip = !flip, rotation += 180;  // upside down is a half turn of the mirror
  const Vec2 center = camera.WorldToLayout(pos);
  const bool drawable = size.x > 0 && size.y > 0 && std::isfinite(size.x) && std::isfinite(size.y);
  if (!drawable || OutsideView(center, 0.5f * (size.x + size.y))) return;

  if (texture < 0 && sprite.gradientBottom) {
    AddGradient(center, size, rotation, sprite.color, *sprite.gradientBottom);
    return;
  }
  const bool tiled = sprite.tiling != Vec2{1, 1} || sprite.uvOffset != Vec2{0, 0};
  if (!tiled || texture < 0) {
    AddQuad(texture, center, size, rotation, sprite.color, flip);
    NoteCover(center, size, rotation, sprite.color);
    return;
  }
  std::vector<Span> wrapped;
  std::vector<CutSpan> across, down;
  // Only the part of the picture that shows is drawn (a strip of scenery is
  // mostly clear sky above it), and the rows opaque all across apart, unblended.
  const TextureCoverage cover = renderer_.Coverage(texture);
  WrapSpans(sprite.tiling.x, sprite.uvOffset.x, wrapped);
  CutSpans(wrapped, cover.visible.u0, cover.visible.u1, 2, across);
  WrapSpans(sprite.tiling.y, sprite.uvOffset.y, wrapped);
  CutSpans(wrapped, cover.visible.v0, cover.visible.v1, cover.opaqueFromV, down);
  if (across.empty() || down.empty()) return;
  // The software renderer snaps upright quads to whole pixels, which can open a
  // one-pixel seam between pieces: each piece reaches a window pixel into the next.
  const float seam = 1 / std::max(renderer_.LayoutScale(), 1e-3f);
  auto overlap = [](std::vector<CutSpan>& spans, float grow) {
    for (std::size_t i = 0; i + 1 < spans.size(); ++i) {
      Span& sp = spans[i].span;
      sp.s1 += sp.s1 > sp.s0 ? grow : -grow;
    }
  };
  overlap(across, seam / size.x);
  overlap(down, seam / size.y);
  const float c = std::cos(rotation * kDeg2Rad), s = std::sin(rotation * kDeg2Rad);
  auto at = [&](float u, float v) {  // u left to right, v top to bottom, 0..1
    if (flip) u = 1 - u;
    return center + RotatedOnScreen({(u - 0.5f) * size.x, (v - 0.5f) * size.y}, c, s);
  };
  // The see-through rows first, then the opaque ones (the renderer draws those without blending).
  for (const bool solid : {false, true}) {
    scratch_.clear();
    for (const CutSpan& across1 : across)
      for (const CutSpan& down1 : down) {
        if (down1.solid != solid) continue;
        const Span& a = across1.span;
        const Span& b = down1.span;
        const Vertex q[4] = {{at(a.s0, b.s0), sprite.color, {a.t0, b.t0}},
                             {at(a.s1, b.s0), sprite.color, {a.t1, b.t0}},
                             {at(a.s1, b.s1), sprite.color, {a.t1, b.t1}},
                             {at(a.s0, b.s1), sprite.color, {a.t0, b.t1}}};
        for (int i : {0, 1, 2, 0, 2, 3}) scratch_.push_back(q[i]);
      }
    if (scratch_.empty()) continue;
    AddTriangles(scratch_, texture);
    // One opaque run of rows across the whole picture, upright: a band.
    const bool oneRun = std::count_if(down.begin(), down.end(), [](const CutSpan& d) { return d.solid; }) == 1;
    if (solid && oneRun && sprite.color.a >= 254.5f / 255.0f && cover.visible.u0 <= 0 && cover.visible.u1 >= 1 &&
        std::fabs(std::remainder(rotation, 180.0f)) < 1e-3f) {
      float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
      for (const Vertex& v : scratch_)
        x0 = std::min(x0, v.pos.x), x1 = std::max(x1, v.pos.x), y0 = std::min(y0, v.pos.y), y1 = std::max(y1, v.pos.y);
      NoteBand(x0, x1, y0, y1);
    }
  }
  NoteCover(center, size, rotation, sprite.color);
}

void SceneRenderer::DrawTerrain(const TerrainRenderer& terrain, const Camera& camera) {
  const std::vector<Vec2>& pts = terrain.points;
  if (pts.size() < 2) return;
  const GameObject& o = *terrain.gameObject();
  if (!(DepthOf(camera, o.position().z) > kNearDepth)) return;
  const PlaneToLayout map = ProjectLocalPlane(o, camera);

  // Edge thickness in local units (the object's scale may stretch it).
  const Vec3 up = o.TransformPoint({0, 1, 0}) - o.TransformPoint({0, 0, 0});
  const float upLength = std::sqrt(up.x * up.x + up.y * up.y);
  const float edge = upLength > 1e-6f ? terrain.edgeWidth / upLength : 0;
  const float highlight = edge * 0.18f;
  float top = terrain.bottom;
  for (Vec2 p : pts) top = std::max(top, p.y);
  const float span = top - terrain.bottom;
  auto fillAt = [&](float y) { return span > 1e-6f ? Mix(terrain.fillDark, terrain.fill, (y - terrain.bottom) / span) : terrain.fill; };

  // Unrotated ground: find the points in view by their x; otherwise test every segment.
  std::size_t first = 0, last = pts.size() - 1;
  if (std::fabs(map.axisY.x) < 1e-6f && map.axisX.x > 1e-6f) {
    const float x0 = (-kViewMargin - map.origin.x) / map.axisX.x;
    const float x1 = (kLayoutWidth + kViewMargin - map.origin.x) / map.axisX.x;
    auto lo = std::lower_bound(pts.begin(), pts.end(), x0, [](Vec2 p, float x) { return p.x < x; });
    auto hi = std::upper_bound(pts.begin(), pts.end(), x1, [](float x, Vec2 p) { return x < p.x; });
    first = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, lo - pts.begin() - 1));
    last = static_cast<std::size_t>(std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(pts.size()) - 1, hi - pts.begin()));
  }

  scratch_.clear();
  std::vector<Vertex> edges;
  const float seam = 1 / std::max(renderer_.LayoutScale(), 1e-3f);  // one window pixel, in layout pixels
  auto quad = [](std::vector<Vertex>& out, Vertex a, Vertex b, Vertex c, Vertex d) {
    for (const Vertex& v : {a, b, c, a, c, d}) out.push_back(v);
  };
  // Upright, opaque ground hides everything below its lowest edge point on
  // screen, if it reaches across the whole layout.
  const bool upright = std::fabs(map.axisY.x) < 1e-6f && std::fabs(map.axisX.y) < 1e-6f && map.axisX.x > 0 &&
                       map.axisY.y < 0 && pts.front().y >= terrain.bottom;
  const bool opaque = terrain.fill.a >= 254.5f / 255.0f && terrain.fillDark.a >= 254.5f / 255.0f;
  float left = 1e30f, right = -1e30f, edgeLow = -1e30f, bottomY = 1e30f;
  float edgeBottom = -1e30f;  // the lowest point of the edge strips on screen
  for (std::size_t i = first; i < last; ++i) {
    const Vec2 p0 = pts[i], p1 = pts[i + 1];
    const Vec2 t0 = map(p0), t1 = map(p1), b0 = map({p0.x, terrain.bottom}), b1 = map({p1.x, terrain.bottom});
    const float minX = std::min({t0.x, t1.x, b0.x, b1.x}), maxX = std::max({t0.x, t1.x, b0.x, b1.x});
    if (maxX < -kViewMargin || minX > kLayoutWidth + kViewMargin) continue;
    if (maxX >= 0 && minX <= kLayoutWidth) {
      left = std::min(left, minX), right = std::max(right, maxX);
      edgeLow = std::max({edgeLow, t0.y, t1.y});
      edgeBottom = std::max({edgeBottom, map({p0.x, p0.y - edge}).y, map({p1.x, p1.y - edge}).y});
      bottomY = std::min({bottomY, b0.y, b1.y});
      if (p0.y < terrain.bottom || p1.y < terrain.bottom) bottomY = -1e30f;  // dips below its own bottom: no band
    }
    // Each piece reaches a window pixel into the next: the software renderer
    // can leave a one-pixel seam between two of them, through which what lies
    // behind showed as a tick across the road.
    auto reachAlong = [&](Vec2 from, Vec2 to) {
      const Vec2 d = to - from;
      return i + 1 < last && std::fabs(d.x) > 1e-6f ? d * (seam / std::fabs(d.x)) : Vec2{};
    };
    const Vec2 topReach = reachAlong(t0, t1), lowReach = reachAlong(b0, b1);
    const Vec2 t1r = t1 + topReach;
    quad(scratch_, {t0, fillAt(p0.y), {}}, {t1r, fillAt(p1.y), {}}, {b1 + lowReach, terrain.fillDark, {}}, {b0, terrain.fillDark, {}});
    const Vec2 e0 = map({p0.x, p0.y - edge}), e1 = map({p1.x, p1.y - edge}) + topReach;
    quad(edges, {t0, terrain.edge, {}}, {t1r, terrain.edge, {}}, {e1, terrain.edge, {}}, {e0, terrain.edge, {}});
    const Vec2 h0 = map({p0.x, p0.y - highlight}), h1 = map({p1.x, p1.y - highlight}) + topReach;
    quad(edges, {t0, terrain.edgeHighlight, {}}, {t1r, terrain.edgeHighlight, {}}, {h1, terrain.edgeHighlight, {}},
         {h0, terrain.edgeHighlight, {}});
  }
  // One call: the edge strips follow the fill, so they lie on top of it.
  scratch_.insert(scratch_.end(), edges.begin(), edges.end());
  if (scratch_.empty()) return;
  AddTriangles(scratch_);
  if (!upright || !opaque) return;
  NoteBand(left, right, edgeLow, bottomY);
  // The solid ground below the lowest edge on screen again, as one shaded
  // rectangle over the triangles: the same colours (the shade is linear in
  // height), and far cheaper for the software renderer to fill than shaded
  // triangles; the triangles are then clipped above it (Replay's bands).
  edgeBottom = std::max(edgeBottom, edgeLow);
  if (edgeBottom < bottomY && std::fabs(map.axisY.y) > 1e-6f && left < right) {
    const float heightThere = (edgeBottom - map.origin.y) / map.axisY.y;
    AddGradient({(left + right) * 0.5f, (edgeBottom + bottomY) * 0.5f}, {right - left, bottomY - edgeBottom}, 0,
                fillAt(heightThere), terrain.fillDark);
    NoteBand(left, right, edgeBottom, bottomY);
  }
}

void SceneRenderer::DrawParticles(const ParticleSystem& system, const Camera& camera) {
  if (system.particles().empty()) return;
  const float z = system.gameObject()->position().z;
  const float depth = DepthOf(camera, z);
  if (!(depth > kNearDepth)) return;
  const int texture = system.sprite.empty() ? DotTexture() : TextureFor(system.sprite);
  if (texture < 0) return;
  const PlaneToLayout map = ProjectWorldPlane(z, camera);
  const float ppu = 1 / camera.UnitsPerPixel(depth);
  scratch_.clear();
  for (const ParticleSystem::Particle& p : system.particles()) {
    const Vec2 center = map(p.pos);
    const float half = 0.5f * p.size * ppu;
    if (!(half > 0) || OutsideView(center, half * 1.5f)) continue;
    Color color = p.color;
    if (system.fadeOut && p.life > 0) color.a *= Clamp01(1 - p.age / p.life);
    const float c = std::cos(p.rotation * kDeg2Rad), s = std::sin(p.rotation * kDeg2Rad);
    const Vertex q[4] = {{center + RotatedOnScreen({-half, -half}, c, s), color, {0, 0}},
                         {center + RotatedOnScreen({half, -half}, c, s), color, {1, 0}},
                         {center + RotatedOnScreen({half, half}, c, s), color, {1, 1}},
                         {center + RotatedOnScreen({-half, half}, c, s), color, {0, 1}}};
    for (int i : {0, 1, 2, 0, 2, 3}) scratch_.push_back(q[i]);
  }
  if (!scratch_.empty()) AddTriangles(scratch_, texture);
}

void SceneRenderer::DrawWorldCanvas(Canvas& canvas, const Camera& camera) {
  const GameObject& o = *canvas.gameObject();
  if (!(DepthOf(camera, o.position().z) > kNearDepth)) return;
  // Canvas units times the object's scale are world units, y up.
  const PlaneToLayout map = ProjectLocalPlane(o, camera);
  UiMapping m;
  m.origin = map.origin;
  m.axisX = map.axisX;
  m.axisY = map.axisY;
  m.textScale = map.axisY.Length();
  m.rotation = std::atan2(-map.axisX.y, map.axisX.x) * kRad2Deg;
  DrawCanvas(canvas, m);
}

}  // namespace bb
