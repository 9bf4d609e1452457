// The world: sprites (tiled pictures cut where they wrap and where they are
// clear), terrain, particles and world canvases, projected through the
// perspective camera and drawn in sorting order.
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Engine.h"
#include "platform/Particles.h"
#include "platform/SceneRenderer.h"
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

}  // namespace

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
