// A small drawing surface for the procedural art. Paths are built first, then filled or stroked,
// and Finish() hands back a Picture with straight alpha.
#pragma once

#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/Picture.h"

namespace bb::art {

// The dark, friendly outline used on nearly every shape.
constexpr Color kInk = Color::Hex(0x2B2238);

// Mixes c towards white (amount > 0) or black (amount < 0); alpha is kept.
Color Shade(Color c, float amount);
Color WithAlpha(Color c, float alpha);
Color Mix(Color a, Color b, float t);

// A corner of a rounded polygon: the corner point and how far its rounding reaches.
struct Corner {
  float x, y, r;
};

// While one lives, the canvases made on this thread draw at `scale` times
// their size in pixels (at least one a side); they are drawn on in their own
// size all the same, and their pictures keep it as their logical size.
class ArtScale {
 public:
  explicit ArtScale(float scale);
  ~ArtScale();
  ArtScale(const ArtScale&) = delete;
  ArtScale& operator=(const ArtScale&) = delete;

 private:
  float previous_;
};

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Path building.
  void NewPath();
  void MoveTo(float x, float y);
  void LineTo(float x, float y);
  void CurveTo(float x1, float y1, float x2, float y2, float x3, float y3);
  void ClosePath();
  void Arc(float cx, float cy, float r, float fromDeg, float toDeg);
  void ArcBack(float cx, float cy, float r, float fromDeg, float toDeg);
  void Circle(float cx, float cy, float r);
  void Ellipse(float cx, float cy, float rx, float ry);
  void Rect(float x, float y, float w, float h);
  void RoundRect(float x, float y, float w, float h, float r);
  void Polygon(const std::vector<Vec2>& points);
  void RoundedPolygon(const std::vector<Corner>& corners);
  void StarShape(float cx, float cy, float outer, float inner, int points, float rotationDeg = -90);
  void Heart(float cx, float cy, float size);

  // Painting. The plain versions consume the path; the Keep versions leave it for more.
  void Fill(Color c);
  void FillKeep(Color c);
  void Stroke(Color c, float width);
  void StrokeKeep(Color c, float width);
  void FillOutlined(Color fill, float lineWidth, Color line = kInk);
  void FillLinear(float x0, float y0, float x1, float y1, Color c0, Color c1, bool keep = false);
  void FillRadial(float cx, float cy, float r, Color inner, Color outer, bool keep = false);
  void Paint(Color c);
  void DashedStroke(Color c, float width, float on, float off);

  // While period > 0, every fill and stroke is also painted one period to the left and to the
  // right, so a strip of that width tiles seamlessly. Clipping is not repeated.
  void SetRepeatX(float period) { repeatX_ = period; }

  // State.
  void Save();
  void Restore();
  void Clip();  // clips to the current path and consumes it
  void Translate(float x, float y);
  void Rotate(float degrees);
  void Scale(float sx, float sy);

  // Ends drawing: returns the pixels, 0xAARRGGBB with straight alpha.
  Picture Finish();

 private:
  struct Impl;
  float repeatX_ = 0;
  int width_;
  int height_;
  int pixelWidth_;
  int pixelHeight_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace bb::art
