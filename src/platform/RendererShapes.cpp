// Shapes in layout pixels turned into SDL's triangles: quads, filled parts of
// quads, gradients and triangle lists, drawn blended only where something
// shows through.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/RendererInternal.h"

namespace bb {

namespace {

// Builds shapes as triangles in the shared `scratch` list and sends them to SDL. The quad calls go
// through DrawFill, while DrawGradient and DrawTriangles fill the list themselves. Each caller
// clears `scratch`, pushes vertices already mapped to window pixels by ToSdl, then calls Submit.
// Submit picks blended or plain drawing, and Draw drops bad triangles, hands the rest to SDL and
// empties the list. An upright opaque gradient on the software renderer skips this path and is
// filled row by row.
constexpr float kMaxCoord = 1.0e6f;  // window pixels; keeps the rasteriser's integers sane

// A rotated rectangle; maps unit coordinates (0..1, y down) to layout pixels and uv.
struct QuadFrame {
  Vec2 center, size;
  float c = 1, s = 0;
  UvRect uv;

  QuadFrame(Vec2 centerPos, Vec2 quadSize, float rotationDeg, UvRect uvRect)
      : center(centerPos), size(quadSize), c(std::cos(rotationDeg * kDeg2Rad)), s(std::sin(rotationDeg * kDeg2Rad)),
        uv(uvRect) {}

  // Turning 90 degrees gives c = 0 and s = 1, so the middle of the right edge moves to the middle
  // of the top edge.
  Vec2 Pos(float u, float v) const {
    const float x = (u - 0.5f) * size.x, y = (v - 0.5f) * size.y;
    // Counter-clockwise on a y-down screen.
    return {center.x + x * c + y * s, center.y - x * s + y * c};
  }
  // Plain interpolation with no need for u0 < u1: swapped ends mirror the picture.
  Vec2 Uv(float u, float v) const { return {uv.u0 + (uv.u1 - uv.u0) * u, uv.v0 + (uv.v1 - uv.v0) * v}; }
};

// Draws the filled part of a rotated image as triangles.
void DrawFill(Renderer::Impl& m, int texture, Vec2 center, Vec2 size, float rotationDeg, UvRect uv, Color tint,
              FillMethod method, int origin, float amount) {
  // Written as !(amount > 0) so that NaN is refused along with zero and negative amounts.
  if (!(amount > 0) || !Finite(center) || !Finite(size) || !std::isfinite(rotationDeg)) return;
  if (texture >= 0 && !m.Texture(texture)) return;
  amount = std::min(amount, 1.0f);
  const QuadFrame f(center, size, rotationDeg, uv);
  const SDL_Color color = ToSdlColor(tint);
  // One unit point gives both the position and the uv, so a partial fill cuts the picture off
  // rather than squeezing it.
  auto push = [&](Vec2 p) { m.scratch.push_back(m.ToSdl(f.Pos(p.x, p.y), color, f.Uv(p.x, p.y))); };
  auto rect = [&](float u0, float v0, float u1, float v1) {
    for (Vec2 p : {Vec2{u0, v0}, Vec2{u1, v0}, Vec2{u1, v1}, Vec2{u0, v0}, Vec2{u1, v1}, Vec2{u0, v1}}) push(p);
  };
  m.scratch.clear();
  // A full amount is the whole quad whatever the method; DrawQuad relies on this by passing 1.
  if (amount >= 1) {
    rect(0, 0, 1, 1);
  } else if (method == FillMethod::Horizontal) {
    origin == 0 ? rect(0, 0, amount, 1) : rect(1 - amount, 0, 1, 1);
  } else if (method == FillMethod::Vertical) {
    // v runs downwards, so origin 0 fills from the bottom: amount 0.25 covers v from 0.75 to 1.
    // Origin 1 fills from the top.
    origin == 0 ? rect(0, 1 - amount, 1, 1) : rect(0, 0, 1, amount);
  } else {
    // A fan from the centre, sweeping clockwise from the middle of the origin edge;
    // the corners lie 45, 135, 225 and 315 degrees from that start.
    constexpr Vec2 kStart[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    // Indexed without a check: DrawFilledQuad has already brought origin into 0..3. The order is
    // bottom, right, top, left.
    const Vec2 d0 = kStart[origin];
    const float sweep = amount * 360.0f;
    // Room for the worst case: the start, four corners and the end of the sweep.
    float angles[6];
    int n = 0;
    angles[n++] = 0;
    // Strictly less, so a sweep ending on a corner does not add it twice. Amount 0.5 sweeps 180
    // degrees and gives 0, 45, 135, 180: three triangles.
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f})
      if (corner < sweep) angles[n++] = corner;
    angles[n++] = sweep;
    Vec2 prev;
    for (int i = 0; i < n; ++i) {
      const float c = std::cos(angles[i] * kDeg2Rad), s = std::sin(angles[i] * kDeg2Rad);
      const Vec2 d{d0.x * c - d0.y * s, d0.x * s + d0.y * c};  // clockwise on a y-down screen
      // Stretches the direction until its longer component is 0.5, which puts the point on the
      // edge of the unit square. From the bottom, 45 degrees gives about (-0.71, 0.71), k about
      // 0.71, and so the corner (0, 1).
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
  // NaN becomes 0 before clamping, and halves round up: 0.5 gives 127.5, stored as 128.
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(std::isnan(v) ? 0.0f : v) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

SDL_Vertex Renderer::Impl::ToSdl(Vec2 p, SDL_Color color, Vec2 uv) const {
  // With offset (100, 0) and scale 2, layout point (10, 5) lands on window pixel (120, 10). The uv
  // passes through unchanged.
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
    // Checking the corners is enough: v inside a triangle never falls below its smallest corner
    // value. A `from` of 1 means no usable opaque rows.
    const float from = coverage[static_cast<std::size_t>(id)].opaqueFromV;
    solid = from < 1 && !scratch.empty();
    for (std::size_t i = 0; solid && i < scratch.size(); ++i) solid = scratch[i].tex_coord.y >= from;
  }
  // One vertex with alpha under 255 makes part of the shape see-through, so the whole batch must
  // blend.
  for (std::size_t i = 0; solid && i < scratch.size(); ++i) solid = scratch[i].color.a == 255;
  const SDL_BlendMode mode = solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (texture) {
    // The remembered mode changes only when SDL accepts the new one, so a failed call is tried
    // again at the next draw. Anything else that sets the mode must update this record too.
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
  // Good triangles are packed towards the front, in order. With three triangles and a bad second
  // one, the third moves from index 6 to 3 and kept ends at 6.
  std::size_t kept = 0;
  for (std::size_t i = 0; i + 3 <= scratch.size(); i += 3) {
    bool ok = true;
    for (std::size_t k = i; k < i + 3; ++k) {
      SDL_FPoint& p = scratch[k].position;
      ok = ok && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(scratch[k].tex_coord.x) &&
           std::isfinite(scratch[k].tex_coord.y);
      // Clamping moves a far vertex instead of dropping its triangle, so a triangle reaching past
      // the limit changes shape slightly.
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

void Renderer::DrawQuad(int texture, Vec2 center, Vec2 size, float rotationDeg, Color tint, bool flipX, UvRect uv) {
  // Swapping the uv ends mirrors the picture inside the quad without touching its position or
  // rotation.
  if (flipX) std::swap(uv.u0, uv.u1);
  DrawFill(*impl_, texture, center, size, rotationDeg, uv, tint, FillMethod::Horizontal, 0, 1.0f);
}

void Renderer::DrawGradient(Vec2 center, Vec2 size, float rotationDeg, Color top, Color bottom) {
  Impl& m = *impl_;
  if (!Finite(center) || !Finite(size) || !std::isfinite(rotationDeg)) return;
  const QuadFrame f(center, size, rotationDeg, UvRect{});
  const SDL_Color t = ToSdlColor(top), b = ToSdlColor(bottom);
  // The row filler writes upright bands at full alpha without blending, so rotated or see-through
  // gradients must take the triangle path.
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
  // Only the radial fill has four starting edges; the straight fills have two ends.
  const int origins = method == FillMethod::Radial360 ? 4 : 2;
  if (origin < 0 || origin >= origins) {
    // Logged once per renderer, since a bad origin would likely come back every frame.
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
  // Eight vertices give n = 6, and the last two are ignored.
  const std::size_t n = count - count % 3;
  m.scratch.clear();
  for (std::size_t i = 0; i < n; ++i)
    m.scratch.push_back(m.ToSdl(vertices[i].pos, ToSdlColor(vertices[i].color), vertices[i].uv));
  m.Submit(texture);
}

}  // namespace bb
