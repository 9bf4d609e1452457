// Scenery shared by the parallax backgrounds and the map pictures.
#pragma once

#include <vector>

#include "content/art/Canvas.h"

namespace bb::art {

constexpr float kStripW = 1024;  // Far and Near strips: 1024 x 256, tileable left to right
constexpr float kStripH = 256;
constexpr float kSkyW = 1024;
constexpr float kSkyH = 512;

// Maps 1..9 as in MapKey().
void DrawSky(Canvas& c, int map);   // fills a kSkyW x kSkyH frame
void DrawFar(Canvas& c, int map);   // a kStripW x kStripH frame, transparent above the scenery
void DrawNear(Canvas& c, int map);  // likewise, opaque down to the bottom edge

// --- Building blocks ---

// A deterministic 0..1 value for an integer seed.
float Hash01(int seed);

// One term of a hill line; whole cycles per strip keep the line seamless.
struct Wave {
  int cycles;
  float amplitude;
  float phase;
};
// A filled band whose top edge is base - sum of waves, from x = 0 to kStripW, down to kStripH.
void Ridge(Canvas& c, float base, const std::vector<Wave>& waves, Color top, Color bottom, Color line, float lineWidth = 4);
// Height of that edge at x.
float RidgeY(float x, float base, const std::vector<Wave>& waves);

void Cloud(Canvas& c, float x, float y, float size, Color col = Color::White());
void Sun(Canvas& c, float x, float y, float r, bool face = true);
void RoundTree(Canvas& c, float x, float groundY, float size, Color leaves);
void PineTree(Canvas& c, float x, float groundY, float size, Color leaves, bool snowy = false);
void PalmTree(Canvas& c, float x, float groundY, float size, bool leanLeft);
void Lollipop(Canvas& c, float x, float groundY, float size, Color swirl);
void IceCreamCone(Canvas& c, float x, float groundY, float size, Color scoop, Color scoop2);
void Building(Canvas& c, float x, float groundY, float w, float h, Color wall, Color windows);
void PennantLine(Canvas& c, float x0, float y0, float x1, float y1, float sag, int flags);

}  // namespace bb::art
