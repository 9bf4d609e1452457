// Where pieces of a screen lie, in layout pixels: an element's rectangle, and
// what a label's words cover as the renderer's font draws them.
#pragma once

#include <memory>
#include <ostream>

#include "platform/Renderer.h"
#include "platform/Ui.h"

namespace bb {

struct Box {
  float x0, y0, x1, y1;
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool Inside(const Box& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
  float Width() const { return x1 - x0; }
  float Height() const { return y1 - y0; }
};
inline std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "[" << b.x0 << ", " << b.y0 << " .. " << b.x1 << ", " << b.y1 << "]";
}

// A piece's rectangle.
inline Box RectOf(const GameObject& o) {
  const UiFrame f = ComputeUiFrame(o);
  const Vec2 c = f.Center();
  const Vec2 half{f.size.x * f.scale.x / 2, f.size.y * f.scale.y / 2};
  return {c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y};
}

// What a label's text covers as drawn: measured, and placed by its alignment in its rectangle.
inline Box TextBoxOf(Renderer& fonts, const GameObject& o, const Text& t) {
  const Box rect = RectOf(o);
  const UiFrame f = ComputeUiFrame(o);
  const Vec2 size = fonts.MeasureText(t.text, t.fontSize * f.scale.y, t.outline * f.scale.y);
  const float cy = (rect.y0 + rect.y1) / 2;
  float left = (rect.x0 + rect.x1 - size.x) / 2;
  if (t.alignment == TextAlign::Left) left = rect.x0;
  if (t.alignment == TextAlign::Right) left = rect.x1 - size.x;
  return {left, cy - size.y / 2, left + size.x, cy + size.y / 2};
}

// A renderer without a window, for its font.
inline std::unique_ptr<Renderer> FontsOnly() {
  RendererOptions o;
  o.window = false;
  o.width = 1920;
  o.height = 1080;
  return Renderer::Create(o);
}

}  // namespace bb
