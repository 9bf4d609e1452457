// What the pieces of SceneRenderer share: a box in layout pixels, for the
// bounds of what commands draw (SceneRendererCommands.cpp), the rectangles a
// comparison finds changed (SceneRendererCompare.cpp) and the area a frame
// covers (SceneRendererReplay.cpp). Private to src/platform.
#pragma once

#include <algorithm>

#include "platform/Renderer.h"

namespace bb {

// Bounds in layout pixels.
struct LayoutBox {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  void Add(Vec2 p, Vec2 half) {
    x0 = std::min(x0, p.x - half.x), y0 = std::min(y0, p.y - half.y);
    x1 = std::max(x1, p.x + half.x), y1 = std::max(y1, p.y + half.y);
  }
  void Add(const LayoutBox& b) {
    x0 = std::min(x0, b.x0), y0 = std::min(y0, b.y0), x1 = std::max(x1, b.x1), y1 = std::max(y1, b.y1);
  }
  void Add(const ScreenRect& r) { Add({r.x + 0.5f * r.w, r.y + 0.5f * r.h}, {0.5f * r.w, 0.5f * r.h}); }
  // Only the part on the screen: what lies off it is never seen.
  LayoutBox OnScreen() const {
    LayoutBox b{std::max(x0, 0.0f), std::max(y0, 0.0f), std::min(x1, kLayoutWidth), std::min(y1, kLayoutHeight)};
    return b.x1 > b.x0 && b.y1 > b.y0 ? b : LayoutBox{};
  }
  bool Empty() const { return !(x1 > x0 && y1 > y0); }
  float Area() const { return std::max(0.0f, x1 - x0) * std::max(0.0f, y1 - y0); }
  ScreenRect Rect() const { return x1 >= x0 && y1 >= y0 ? ScreenRect{x0, y0, x1 - x0, y1 - y0} : ScreenRect{}; }
};

}  // namespace bb
