/*
 * Draws the reusable scenery that skies and landscapes are put together from, straight onto a
 * canvas the caller owns. Each shape scales from a position and a size, and those that stand on
 * the ground grow upward from a ground line, towards smaller y. Later paint covers earlier paint,
 * so the order of calls inside a shape is its depth order. Ridge takes its edge from RidgeY, so a
 * caller can ask for the same height to stand things on the hill. Nothing is remembered between
 * calls, and the scattering values depend on the seed alone, so a scene comes out the same each
 * time.
 */
#include <cmath>

#include "content/art/SceneArt.h"

namespace bb::art {

namespace {
const Color kWhite = Color::White();
// PennantLine cycles through these with i % 5, so the length and that number must change together.
const Color kPennants[5] = {Color::Hex(0xFF3B3B), Color::Hex(0xFFD23F), Color::Hex(0x3CC64B), Color::Hex(0x2F8CFF),
                            Color::Hex(0xB15CFF)};
}  // namespace

// Unsigned arithmetic wraps by definition, so large and negative seeds are fine. The remainder
// gives 0 to 0.9999 in steps of 0.0001, never 1, and seed 0 gives exactly 0. Changing a constant
// moves everything placed with it.
float Hash01(int seed) {
  auto h = static_cast<std::uint32_t>(seed) * 2654435761u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return static_cast<float>(h % 10000u) / 10000.0f;
}

float RidgeY(float x, float base, const std::vector<Wave>& waves) {
  float y = base;
  // Subtracting lifts the edge, as y grows downward. With base 128 and one wave of 1 cycle,
  // amplitude 20 and phase 0, x = 256 gives 108 and x = 768 gives 148. No waves give a flat line
  // at base.
  for (const Wave& w : waves) y -= w.amplitude * std::sin(2 * kPi * static_cast<float>(w.cycles) * x / kStripW + w.phase);
  return y;
}

void Ridge(Canvas& c, float base, const std::vector<Wave>& waves, Color top, Color bottom, Color line, float lineWidth) {
  // The edge runs 8 pixels past both sides, so the line's ends stay out of the frame and no seam
  // shows when strips are tiled.
  auto edge = [&] {
    c.MoveTo(-8, RidgeY(-8, base, waves));
    for (float x = 0; x <= kStripW + 8; x += 8) c.LineTo(x, RidgeY(x, base, waves));
  };
  edge();
  c.LineTo(kStripW + 8, kStripH + 8);
  c.LineTo(-8, kStripH + 8);
  c.ClosePath();
  float minY = base;
  // The highest point the waves could reach together, so the gradient starts at or above every
  // crest; fabs lets negative amplitudes count too.
  for (const Wave& w : waves) minY -= std::fabs(w.amplitude);
  c.FillLinear(0, minY, 0, kStripH, top, bottom);
  if (lineWidth > 0) {
    // The edge is traced again so that only the hill line is stroked, not the sides and bottom of
    // the filled band. A width of 0 leaves the line out.
    edge();
    c.Stroke(line, lineWidth);
  }
}

// The puffs reach 1.45 s left, 1.5 s right, 1 s up and 0.7 s down. CloudBox in SkyArt.cpp sizes
// its picture by these numbers, so change them together.
void Cloud(Canvas& c, float x, float y, float s, Color col) {
  c.Circle(x - 0.9f * s, y + 0.15f * s, 0.55f * s);
  c.Circle(x, y - 0.2f * s, 0.8f * s);
  c.Circle(x + 0.9f * s, y + 0.1f * s, 0.6f * s);
  c.RoundRect(x - 1.4f * s, y, 2.8f * s, 0.7f * s, 0.35f * s);
  c.FillKeep(col);
  c.Stroke(WithAlpha(Shade(col, -0.25f), 0.6f), 4);
  // Stroking the joined path also outlined the puffs where they overlap. Slightly smaller copies
  // in the same colour cover those inner lines and leave the outer rim.
  c.Circle(x - 0.9f * s, y + 0.15f * s, 0.5f * s);
  c.Circle(x, y - 0.2f * s, 0.75f * s);
  c.Circle(x + 0.9f * s, y + 0.1f * s, 0.55f * s);
  c.RoundRect(x - 1.35f * s, y + 0.02f * s, 2.7f * s, 0.62f * s, 0.3f * s);
  c.Fill(col);
}

void Sun(Canvas& c, float x, float y, float r, bool face) {
  // The rays reach 1.45 r, which SunBox in SkyArt.cpp relies on. Their inner radius of 1.1 r stays
  // outside the disc, leaving a pale ring around it.
  c.StarShape(x, y, r * 1.45f, r * 1.1f, 12, 0);
  c.Fill(WithAlpha(Color::Hex(0xFFE066), 0.8f));
  c.Circle(x, y, r);
  c.FillRadial(x - r * 0.3f, y - r * 0.3f, r * 1.4f, Color::Hex(0xFFF7B0), Color::Hex(0xFFC800), true);
  c.Stroke(Color::Hex(0xF29100), 5);
  if (!face) return;
  c.Circle(x - r * 0.33f, y - r * 0.12f, r * 0.09f);
  c.Circle(x + r * 0.33f, y - r * 0.12f, r * 0.09f);
  c.Fill(kInk);
  c.MoveTo(x - r * 0.35f, y + r * 0.2f);
  c.CurveTo(x - r * 0.15f, y + r * 0.45f, x + r * 0.15f, y + r * 0.45f, x + r * 0.35f, y + r * 0.2f);
  // The smile never gets thinner than 3: at r = 64 it is 4.48 wide, below about r = 43 the minimum
  // applies.
  c.Stroke(kInk, std::max(3.0f, r * 0.07f));
  c.Ellipse(x - r * 0.55f, y + r * 0.2f, r * 0.14f, r * 0.09f);
  c.Ellipse(x + r * 0.55f, y + r * 0.2f, r * 0.14f, r * 0.09f);
  c.Fill(WithAlpha(Color::Hex(0xFF7A59), 0.6f));
}

void RoundTree(Canvas& c, float x, float g, float s, Color leaves) {
  c.RoundRect(x - 0.12f * s, g - 0.6f * s, 0.24f * s, 0.62f * s, 0.06f * s);
  c.FillOutlined(Color::Hex(0x8B5A2B), 3.5f);
  c.Circle(x - 0.3f * s, g - 0.75f * s, 0.35f * s);
  c.Circle(x + 0.3f * s, g - 0.75f * s, 0.35f * s);
  c.Circle(x, g - 1.05f * s, 0.45f * s);
  c.FillKeep(leaves);
  c.Stroke(kInk, 3.5f);
  // As in Cloud, a second, smaller crown hides the outlines between the three leaf balls.
  c.Circle(x - 0.3f * s, g - 0.75f * s, 0.33f * s);
  c.Circle(x + 0.3f * s, g - 0.75f * s, 0.33f * s);
  c.Circle(x, g - 1.05f * s, 0.43f * s);
  c.Fill(leaves);
  c.Circle(x - 0.12f * s, g - 1.2f * s, 0.14f * s);
  c.Fill(WithAlpha(kWhite, 0.3f));
}

void PineTree(Canvas& c, float x, float g, float s, Color leaves, bool snowy) {
  c.Rect(x - 0.08f * s, g - 0.25f * s, 0.16f * s, 0.27f * s);
  c.FillOutlined(Color::Hex(0x7A4A22), 3);
  for (int i = 0; i < 3; ++i) {
    // Tiers go from the bottom up. Each is 0.5 s tall but sits only 0.3 s above the last, so it
    // covers the tip below; the top tip ends at g - 1.3 s.
    const float base = g - 0.2f * s - 0.3f * s * static_cast<float>(i);
    const float half = 0.42f * s - 0.1f * s * static_cast<float>(i);
    c.RoundedPolygon({{x - half, base, 6}, {x, base - 0.5f * s, 5}, {x + half, base, 6}});
    c.FillOutlined(leaves, 3.5f);
    if (snowy) {
      c.RoundedPolygon({{x - half * 0.45f, base - 0.28f * s, 3}, {x, base - 0.5f * s, 4}, {x + half * 0.45f, base - 0.28f * s, 3}});
      c.Fill(kWhite);
    }
  }
}

void PalmTree(Canvas& c, float x, float g, float s, bool leanLeft) {
  const float d = leanLeft ? -1.0f : 1.0f;
  const float tx = x + d * 0.3f * s, ty = g - 1.3f * s;
  c.MoveTo(x - 0.08f * s, g); c.CurveTo(x, g - 0.6f * s, tx - d * 0.1f * s, ty + 0.3f * s, tx - 0.05f * s, ty);
  c.LineTo(tx + 0.07f * s, ty); c.CurveTo(tx + d * 0.05f * s, ty + 0.3f * s, x + 0.12f * s, g - 0.6f * s, x + 0.1f * s, g);
  c.ClosePath();
  c.FillOutlined(Color::Hex(0xB9803F), 3.5f);
  for (int i = 0; i < 5; ++i) {
    // Five fronds fan out at -170, -130, -90, -50 and -10 degrees, negative being upward. The
    // added 0.25 s makes them droop: the middle tip ends 0.2 s above the crown, the outer ones
    // about 0.17 s below it.
    const float a = (-170.0f + 40.0f * static_cast<float>(i)) * kDeg2Rad;
    const float ex = tx + 0.7f * s * std::cos(a), ey = ty + 0.45f * s * std::sin(a) + 0.25f * s;
    c.MoveTo(tx, ty);
    c.CurveTo(tx + 0.3f * s * std::cos(a), ty - 0.25f * s, ex, ey - 0.2f * s, ex, ey);
    c.CurveTo(ex - 0.1f * s * std::cos(a), ey - 0.05f * s, tx + 0.2f * s * std::cos(a), ty - 0.05f * s, tx, ty + 0.06f * s);
    c.ClosePath();
    c.FillOutlined(Color::Hex(0x2FB344), 3);
  }
  c.Circle(tx - 0.06f * s, ty + 0.08f * s, 0.07f * s);
  c.Circle(tx + 0.08f * s, ty + 0.1f * s, 0.07f * s);
  c.FillOutlined(Color::Hex(0x7A4A22), 2.5f);
}

void Lollipop(Canvas& c, float x, float g, float s, Color swirl) {
  c.RoundRect(x - 0.05f * s, g - 1.1f * s, 0.1f * s, 1.12f * s, 0.05f * s);
  c.FillOutlined(kWhite, 3);
  const float cy = g - 1.35f * s, r = 0.38f * s;
  c.Circle(x, cy, r);
  c.FillOutlined(kWhite, 4);
  c.MoveTo(x, cy);
  for (int i = 1; i <= 40; ++i) {
    // The spiral makes 2.5 turns while its radius grows evenly to 0.92 r. Turns lie about 0.14 s
    // apart and the line is 0.12 s wide, so a wider line would soon close the white gaps.
    const float t = static_cast<float>(i) / 40.0f, a = t * 5 * kPi;
    c.LineTo(x + r * 0.92f * t * std::cos(a), cy + r * 0.92f * t * std::sin(a));
  }
  c.Stroke(swirl, 0.12f * s);
  // The broad swirl runs over the rim, so the rim is outlined once more on top.
  c.Circle(x, cy, r);
  c.Stroke(kInk, 4);
}

void IceCreamCone(Canvas& c, float x, float g, float s, Color scoop, Color scoop2) {
  c.Polygon({{x - 0.3f * s, g - 0.9f * s}, {x + 0.3f * s, g - 0.9f * s}, {x, g}});
  c.FillOutlined(Color::Hex(0xE8A951), 3.5f);
  for (int i = 1; i < 4; ++i) {
    const float f = static_cast<float>(i) * 0.22f;
    // Each line starts a fraction f down one side and ends on the rim, so the waffle pattern stays
    // inside the cone without clipping. For f = 0.22 it runs from x - 0.234 s to x + 0.168 s.
    c.MoveTo(x - 0.3f * s + f * 0.3f * s, g - 0.9f * s + f * 0.9f * s); c.LineTo(x + 0.3f * s - f * 0.6f * s, g - 0.9f * s);
    c.MoveTo(x + 0.3f * s - f * 0.3f * s, g - 0.9f * s + f * 0.9f * s); c.LineTo(x - 0.3f * s + f * 0.6f * s, g - 0.9f * s);
  }
  c.Stroke(Color::Hex(0xB9772B), 2.5f);
  c.Circle(x, g - 1.05f * s, 0.34f * s);
  c.FillOutlined(scoop, 3.5f);
  c.Circle(x, g - 1.45f * s, 0.28f * s);
  c.FillOutlined(scoop2, 3.5f);
  c.Circle(x + 0.04f * s, g - 1.78f * s, 0.09f * s);
  c.FillOutlined(Color::Hex(0xE0002A), 3);
}

void Building(Canvas& c, float x, float g, float w, float h, Color wall, Color windows) {
  // The extra 6 pixels push the rounded bottom corners below the ground line.
  c.RoundRect(x, g - h, w, h + 6, 6);
  c.FillOutlined(wall, 3.5f);
  // One column per 26 pixels, and at least one so the division below is never by zero; a width of
  // 100 gives 3.
  const int cols = std::max(1, static_cast<int>(w / 26));
  const float cellW = w / static_cast<float>(cols);
  // A window is 16 tall, so this limit ends the last row more than 8 above the ground. A height of
  // 100 gives 3 rows, 38 or less gives none.
  for (float y = g - h + 14; y < g - 24; y += 30) {
    for (int i = 0; i < cols; ++i) {
      c.RoundRect(x + cellW * static_cast<float>(i) + cellW * 0.25f, y, cellW * 0.5f, 16, 3);
    }
  }
  c.Fill(windows);
}

void PennantLine(Canvas& c, float x0, float y0, float x1, float y1, float sag, int flags) {
  auto at = [&](float t) {
    // 4t(1 - t) is 0 at both ends and 1 in the middle, so sag is the drop at the middle in pixels.
    return Vec2{x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)};
  };
  c.MoveTo(x0, y0);
  for (int i = 1; i <= 16; ++i) {
    const Vec2 p = at(static_cast<float>(i) / 16.0f);
    c.LineTo(p.x, p.y);
  }
  c.Stroke(kInk, 2.5f);
  for (int i = 0; i < flags; ++i) {
    // Each flag fills the middle 80% of its share of the rope: with 5 flags the first spans t =
    // 0.02 to 0.18. With no flags the loop is skipped, so nothing divides by zero.
    const Vec2 a = at((static_cast<float>(i) + 0.1f) / static_cast<float>(flags));
    const Vec2 b = at((static_cast<float>(i) + 0.9f) / static_cast<float>(flags));
    c.Polygon({a, b, {(a.x + b.x) / 2, (a.y + b.y) / 2 + 18}});
    c.FillOutlined(kPennants[i % 5], 2);
  }
}

}  // namespace bb::art
