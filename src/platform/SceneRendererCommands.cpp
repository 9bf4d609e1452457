// The frame's commands: adding each drawing call, marking the opaque ones
// that hide what came before, and the layout pixels each one holds (labels
// measured through the font, their sizes remembered).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/SceneRenderer.h"
#include "platform/SceneRendererInternal.h"

namespace bb {

// Queues the frame's drawing as Command records and works out how much of the layout each takes
// up. The Add methods append to commands_, copying vertices and text into the shared vertices_ and
// text_, which a command refers to by first and count. NoteBand and NoteCover mark the newest
// command, so they must directly follow the Add they describe; Replay uses these marks to skip or
// clip what lies beneath. Bounds turns a stored command back into a rectangle for comparing and
// replaying frames.
void SceneRenderer::NoteBand(float left, float right, float top, float bottom) {
  if (commands_.empty()) return;
  Command& c = commands_.back();
  c.band = left < right && top < bottom && std::isfinite(left) && std::isfinite(right) && std::isfinite(top) &&
           std::isfinite(bottom);
  c.bandLeft = left, c.bandRight = right, c.bandTop = top, c.bandBottom = bottom;
}

// FirstDrawn starts the replay at the last command marked here, so a mark set wrongly would lose
// everything queued before it.
void SceneRenderer::NoteCover(Vec2 center, Vec2 size, float rotation, Color color) {
  if (commands_.empty()) return;
  Command& c = commands_.back();
  const bool opaque = (c.texture < 0 || renderer_.TextureOpaque(c.texture)) && color.a >= 254.5f / 255.0f;
  // Half turns pass (180 leaves a remainder of 0), but 90 does not, because the test below uses
  // width and height unswapped.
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
  // Taken before the insert, so first is the index where the new vertices begin; an index stays
  // good when vertices_ reallocates.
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
  // The fainter end decides: alphas of 1 and 0.5 give 0.5, so the gradient does not count as
  // opaque.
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

// Reads vertices and text from the given frame, since Compare also asks about the last drawn one.
// False means the extent is unknown: Compare then reports a large change, and Meets has the
// command drawn.
bool SceneRenderer::Bounds(const Command& c, const Frame& frame, ScreenRect& out) const {
  LayoutBox box;
  switch (c.kind) {
    case Command::Triangles:
      for (std::size_t k = c.first; k < c.first + c.count && k < frame.vertices.size(); ++k)
        box.Add(frame.vertices[k].pos, {});
      break;
    case Command::Label: {
      const Vec2 size = MeasureLabel(std::string_view(frame.text).substr(c.first, c.count), c.pixelSize, c.outlinePx);
      if (!(size.x > 0) || !(size.y > 0)) return false;
      // With the anchor at 100 and a width of 40, the label spans 100..140, 80..120 or 60..100 for
      // left, centre and right.
      const float left = c.align == TextAlign::Left     ? c.center.x
                         : c.align == TextAlign::Center ? c.center.x - 0.5f * size.x
                                                        : c.center.x - size.x;
      box.Add({left + 0.5f * size.x, c.center.y}, size * 0.5f);
      break;
    }
    default: {
      Vec2 half{0.5f * std::fabs(c.size.x), 0.5f * std::fabs(c.size.y)};
      // Half width plus half height is never less than the half diagonal: 30 by 40 gives 35
      // against 25.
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
  // Sizes are keyed to three decimals, so 20.0001 and 20.0004 share an entry.
  std::snprintf(tail, sizeof tail, "\x1f%.3f/%.3f", static_cast<double>(pixelSize), static_cast<double>(outlinePx));
  std::string key(text);
  key += tail;
  if (auto it = measured_.find(key); it != measured_.end()) return it->second;
  const Vec2 size = renderer_.MeasureText(text, pixelSize, outlinePx);
  measured_.emplace(std::move(key), size);
  return size;
}

}  // namespace bb
