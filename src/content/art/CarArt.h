// Shared pieces of the car pictures: body outlines per silhouette and the decoration painter.
#pragma once

#include <vector>

#include "content/CarCatalogue.h"
#include "content/art/ArtLibrary.h"
#include "content/art/Canvas.h"

namespace bb::art {

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float Cx() const { return (x0 + x1) / 2; }
  float Cy() const { return (y0 + y1) / 2; }
  float W() const { return x1 - x0; }
  float H() const { return y1 - y0; }
};

// A silhouette in picture pixels (256 x 128, facing right).
struct BodyOutline {
  std::vector<Corner> body;
  std::vector<std::vector<Corner>> windows;  // the last one is the windscreen side
  Box roof;        // where things can sit on top (y0 is the roof line)
  Box frontGlass;  // where eyes go
  Box door;        // a flat side panel for emblems and numbers
  Vec2 nose;       // front bumper point, for mouths and headlights
  Vec2 tail;       // rear bumper point
};

BodyOutline OutlineFor(BodyShape shape);
bool ReplacesBody(Decoration d);

// Big friendly eyes looking forward, with lashes if asked.
void DrawEye(Canvas& c, float cx, float cy, float r, bool lashes = false);
void DrawCheek(Canvas& c, float x, float y);
// Bodies that are a fruit, a donut or a cupcake (see ReplacesBody).
void DrawTreatBody(Canvas& c, const CarInfo& car, const CarPictureLayout& l);
void DrawSmile(Canvas& c, float cx, float cy, float w, bool tongue = false);
void DrawDecoration(Canvas& c, const CarInfo& car, const BodyOutline& o, const CarPictureLayout& l);

}  // namespace bb::art
