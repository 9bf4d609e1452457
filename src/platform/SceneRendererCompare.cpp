// Frame comparison: how a frame differs from the last one drawn, and the few
// rectangles holding what changed (what a small change draws again).
#include <algorithm>
#include <cmath>

#include "platform/SceneRenderer.h"
#include "platform/SceneRendererInternal.h"

namespace bb {

namespace {

// Differences below these do not show: an eighth of a window pixel, a
// hundredth of a degree, half a step of an 8-bit colour channel.
constexpr float kPixelTolerance = 0.125f;
constexpr float kDegreeTolerance = 0.01f;
constexpr float kColorTolerance = 0.5f / 255.0f;
constexpr float kUvTolerance = 1.0f / 8192.0f;
constexpr float kAmountTolerance = 1.0f / 1024.0f;
// A change within this share of the screen counts as small.
constexpr float kSmallChangeShare = 0.125f;

// Adds a changed box to a few parts: into one it nears (they merge), or as
// a part of its own; past kMaxParts, the two parts whose union grows least merge.
constexpr std::size_t kMaxParts = 4;
constexpr float kPartGap = 32;  // layout pixels: nearer parts are drawn as one

void AddPart(std::vector<LayoutBox>& parts, LayoutBox box) {
  auto near = [](const LayoutBox& p, const LayoutBox& q) {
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
      LayoutBox u = parts[i];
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
  std::vector<LayoutBox> parts;
  auto note = [&](const LayoutBox& box) {
    const LayoutBox seen = box.OnScreen();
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
    LayoutBox box;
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
    LayoutBox box;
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
  for (const LayoutBox& part : parts) {
    dirty.push_back(part.Rect());
    area += part.Area();
  }
  return area <= kSmallChangeShare * kLayoutWidth * kLayoutHeight ? FrameChange::Small : FrameChange::Large;
}

}  // namespace bb
