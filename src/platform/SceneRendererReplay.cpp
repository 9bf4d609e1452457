// Replaying a frame's commands: layers wholly covered skipped, the parts
// hidden under opaque bands clipped away, and, over the kept last frame, only
// what meets a changed rectangle; whether a frame is worth keeping.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/SceneRenderer.h"
#include "platform/SceneRendererInternal.h"

namespace bb {

namespace {

constexpr float kNotHidden = 1e30f;  // layout y: no band hides the command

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

}  // namespace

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
    LayoutBox box;
    box.Add(r);
    area += box.OnScreen().Area();
  }
  return area > kScreen;
}

void SceneRenderer::Replay(const ScreenRect* within, bool keep) {
  // The whole frame starts afresh; a changed rectangle draws over the kept one.
  if (!within) renderer_.BeginFrame(frame_.clear, keep);
  // Layers wholly covered by a later opaque one are skipped.
  const std::size_t first = FirstDrawn();
  // Where later opaque bands hide each command.
  const float pixel = 1 / std::max(renderer_.LayoutScale(), 1e-3f);
  NoteHidden(first, pixel);
  // The commands in order, each clipped above what hides it. Over the kept
  // frame, everything that meets the changed rectangle is drawn again in
  // order (the renderer clips it there); the rest is skipped.
  float clippedAt = kNotHidden;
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
    Play(c);
  }
}

void SceneRenderer::NoteHidden(std::size_t first, float pixel) {
  // Opaque bands later in the frame that reach the bottom of the layout
  // (the ground, a strip's opaque rows on it) hide the lower part of what
  // came before: that part is clipped away, a pixel short for safety.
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
}

void SceneRenderer::Play(const Command& c) {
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

bool SceneRenderer::Meets(const Command& c, const ScreenRect& r) const {
  ScreenRect b;
  if (!Bounds(c, frame_, b)) return true;  // not known: drawn, and clipped
  // A window pixel and a bit of slack, like the renderer's clip.
  const float slack = 2 / std::max(renderer_.LayoutScale(), 1e-3f);
  return b.x <= r.x + r.w + slack && b.x + b.w >= r.x - slack && b.y <= r.y + r.h + slack &&
         b.y + b.h >= r.y - slack;
}

}  // namespace bb
