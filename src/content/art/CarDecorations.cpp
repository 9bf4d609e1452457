// Faces, bows, capes, fruit and candy bodies, animal ears: what gives each car its character.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/CarArt.h"
#include "content/art/Lettering.h"

namespace bb::art {
namespace {

const Color kWhite = Color::White();
const Color kYellow = Color::Hex(0xFFD23F);
const Color kPink = Color::Hex(0xFF7EB6);

// Draws something standing on the roof at `base` and reaching `height` above
// it: where the picture's top edge would cut it, it is drawn smaller about its
// base (down to 0.6) and, if still too tall, set a little lower.
template <class Draw>
void OnTheRoof(Canvas& c, Vec2 base, float height, Draw draw) {
  constexpr float kTop = 2;  // clear rows kept above it
  const float room = base.y - kTop;
  // With the base at 22 and a height of 24.75 there are 20 rows of room, so k is about 0.81 and
  // drop is 0. With the base at 12 there are only 10: k stops at 0.6, the drawing is still 14.85
  // tall, and drop is 4.85.
  const float k = std::clamp(room / height, 0.6f, 1.0f);
  const float drop = std::max(0.0f, height * k - room);
  c.Save();
  // Scales about the base: the second translate undoes the first, so draw() keeps using plain
  // picture coordinates and the base moves only by the drop.
  c.Translate(base.x, base.y + drop);
  c.Scale(k, k);
  c.Translate(-base.x, -base.y);
  draw();
  c.Restore();
}

void EyesInGlass(Canvas& c, const BodyOutline& o, bool lashes) {
  const Box& g = o.frontGlass;
  // Follows the height of the glass up to a limit: 30 high gives 10.8, 40 high would give 14.4 and
  // stops at 12.
  const float r = std::min(g.H() * 0.36f, 12.0f);
  c.Save();
  DrawEye(c, g.x1 - g.W() * 0.62f, g.Cy() + 1, r, lashes);
  DrawEye(c, g.x1 - g.W() * 0.3f, g.Cy() + 1, r, lashes);
  c.Restore();
}

// The grin sits just under the windscreen, below the eyes, where the wheels never cover it.
Vec2 MouthAt(const BodyOutline& o) {
  const Box& g = o.frontGlass;
  // Forty percent in from the right edge lies between the two eyes, which sit at 30 and 62.
  return {g.x1 - g.W() * 0.4f, g.y1 + 10};
}

// DrawDecoration calls this last, so that the eyes, smile and cheek lie over the stripes, bow or
// hearts.
void Face(Canvas& c, const BodyOutline& o, bool lashes = false) {
  EyesInGlass(c, o, lashes);
  const Vec2 m = MouthAt(o);
  DrawSmile(c, m.x, m.y, 20);
  DrawCheek(c, m.x + 20, m.y - 2);
}

// Both loops start and end at the knot and share one path, so they are painted together. The knot
// comes afterwards to cover the point where they meet.
void Bow(Canvas& c, float x, float y, Color col) {
  c.MoveTo(x, y); c.CurveTo(x - 30, y - 26, x - 34, y + 18, x, y); c.ClosePath();
  c.MoveTo(x, y); c.CurveTo(x + 30, y - 26, x + 34, y + 18, x, y); c.ClosePath();
  c.FillOutlined(col, 3.5f);
  c.Circle(x, y, 7);
  c.FillOutlined(Shade(col, -0.15f), 3.5f);
}

void StarAt(Canvas& c, float x, float y, float r, Color col) {
  c.StarShape(x, y, r, r * 0.48f, 5);
  c.FillOutlined(col, 3);
}

// Leaves the clip in force. Callers put Save before it and Restore after their painting, or
// everything drawn later would be cut to the body too.
void ClipToBody(Canvas& c, const BodyOutline& o) {
  c.RoundedPolygon(o.body);
  c.Clip();
}

// Painting clipped to the body covers the inner half of its outline, so the line is drawn again.
// Call it after Restore: under the clip the outer half of the stroke would be lost.
void ReStrokeBody(Canvas& c, const BodyOutline& o) {
  c.RoundedPolygon(o.body);
  c.Stroke(kInk, 5);
}

void Siren(Canvas& c, const CarInfo& car, const BodyOutline& o) {
  const float x = o.roof.Cx(), y = o.roof.y0;
  // The height is measured from the base at y + 2: the domes top out at y - 17, which is 19 up,
  // and half of their 3 wide outline adds 1.5.
  OnTheRoof(c, {x, y + 2}, 20.5f, [&] {
    c.RoundRect(x - 26, y - 6, 52, 8, 3);
    c.FillOutlined(Color::Hex(0x9AA5B1), 3);
    c.MoveTo(x - 24, y - 5); c.Arc(x - 12, y - 5, 12, 180, 360); c.ClosePath();
    c.FillOutlined(Color::Hex(0xFF2B2B), 3);
    c.MoveTo(x, y - 5); c.Arc(x + 12, y - 5, 12, 180, 360); c.ClosePath();
    c.FillOutlined(Color::Hex(0x2F7BFF), 3);
  });
  if (car.shape == BodyShape::Truck) {
    // Ladder on the back.
    c.RoundRect(10, 30, 150, 18, 4);
    // Ink 9 wide under accent 5 wide leaves a dark edge of 2 on both sides. Stroke consumes the
    // path, so the rectangle is built twice.
    c.Stroke(kInk, 9);
    c.RoundRect(10, 30, 150, 18, 4);
    c.Stroke(car.accent, 5);
    // Eight rungs, from x = 28 to 154, gathered in one path for a single stroke.
    for (float lx = 28; lx < 160; lx += 18) { c.MoveTo(lx, 31); c.LineTo(lx, 47); }
    c.Stroke(car.accent, 4);
    c.Circle(40, 78, 10);
    c.FillOutlined(Color::Hex(0xFFD23F), 3);
    // A truck carries the ladder and the disc instead of a door emblem.
    return;
  }
  const Box& d = o.door;
  // A very light body gets a cross in the accent colour, others a yellow star. Only red and green
  // are tested, so a pale yellow counts as light too.
  if (car.body.r > 0.9f && car.body.g > 0.9f) {
    c.Rect(d.Cx() - 16, d.Cy() - 5, 32, 10);
    c.Rect(d.Cx() - 5, d.Cy() - 16, 10, 32);
    c.Fill(car.accent);
  } else {
    StarAt(c, d.Cx(), d.Cy() + 2, 15, kYellow);
  }
}

void Flames(Canvas& c, const BodyOutline& o) {
  c.Save();
  ClipToBody(c, o);
  for (int layer = 0; layer < 2; ++layer) {
    // k moves only the tips. The orange layer's lie at x = 120, 110 and 126; the yellow layer's
    // are 40 * 0.4 = 16 further forward, so orange shows behind them.
    const float k = layer == 0 ? 1.0f : 0.6f;
    const float base = 250;
    c.MoveTo(base, 64);
    c.CurveTo(200, 62, 170, 66, 120 + 40 * (1 - k), 66);
    c.CurveTo(150, 76, 150, 76, 110 + 40 * (1 - k), 82);
    c.CurveTo(150, 86, 150, 86, 126 + 40 * (1 - k), 96);
    c.CurveTo(180, 98, 210, 100, base, 100);
    c.ClosePath();
    if (layer == 0) c.FillOutlined(Color::Hex(0xFF6A00), 3); else c.Fill(Color::Hex(0xFFD23F));
  }
  c.Restore();
  ReStrokeBody(c, o);
}

void RacingNumber(Canvas& c, const CarInfo& car, const BodyOutline& o) {
  c.Save();
  ClipToBody(c, o);
  c.Rect(0, 60, 256, 8);
  c.Fill(car.accent);
  c.Restore();
  ReStrokeBody(c, o);
  // The disc waits until the clip is lifted and the outline redrawn, so that it lies over both the
  // stripe and the line.
  const float x = 150, y = 80;
  c.Circle(x, y, 17);
  c.FillOutlined(kWhite, 4);
  DrawLettering(c, std::to_string(car.number), x, y, 18, kInk);
}

void WindupKey(Canvas& c, const BodyOutline& o, Color col) {
  const float x = o.roof.x0 + 14, y = o.roof.y0;
  // The loops top out at y - 21, which is 23 above the base, and half of their 3.5 outline makes
  // it 24.75. Change this height together with the shapes.
  OnTheRoof(c, {x, y + 2}, 24.75f, [&] {
    c.Rect(x - 3, y - 10, 6, 12);
    c.FillOutlined(Color::Hex(0xB0B8C4), 2.5f);
    c.Ellipse(x - 11, y - 14, 11, 7);
    c.Ellipse(x + 11, y - 14, 11, 7);
    c.FillOutlined(col, 3.5f);
    c.Circle(x, y - 14, 4);
    c.Fill(kInk);
  });
}

void Hero(Canvas& c, const CarInfo& car, const BodyOutline& o) {
  // Cape streaming back from the roof, with a wavy trailing edge.
  const float x = o.roof.x0 + 12, y = o.roof.y0 + 2;
  c.MoveTo(x, y);
  // The trailing edge ends at fixed x positions, 4 to 14, so the cape reaches the picture's left
  // side whatever the roof's position.
  c.CurveTo(x - 30, y - 14, x - 60, y - 14, 4, y - 8);
  c.CurveTo(12, y + 2, 0, y + 8, 8, y + 16);
  c.CurveTo(16, y + 24, 4, y + 30, 14, y + 38);
  c.CurveTo(x - 50, y + 24, x - 20, y + 16, x + 6, y + 12);
  c.ClosePath();
  // The last argument keeps the path, so the stroke below can use it again.
  c.FillLinear(0, y - 14, 0, y + 38, Shade(car.accent, 0.25f), Shade(car.accent, -0.15f), true);
  c.Stroke(kInk, 4);
  // Eyes behind a mask.
  const Box& g = o.frontGlass;
  // The same eye places and radius as in EyesInGlass; change them together. The mask is measured
  // from them and reaches 6 past the eye radius at both ends.
  const float r = std::min(g.H() * 0.36f, 12.0f);
  const float ex0 = g.x1 - g.W() * 0.62f, ex1 = g.x1 - g.W() * 0.3f, ey = g.Cy() + 1;
  c.RoundRect(ex0 - r - 6, ey - r * 0.8f, ex1 - ex0 + 2 * r + 12, r * 1.6f, r * 0.8f);
  c.FillOutlined(Color::Hex(0x1B1B2A), 3);
  for (float ex : {ex0, ex1}) {
    c.Ellipse(ex, ey, r * 0.7f, r * 0.5f);
    c.FillOutlined(kWhite, 2);
    c.Circle(ex + r * 0.2f, ey, r * 0.28f);
    c.Fill(kInk);
  }
  const Vec2 m = MouthAt(o);
  DrawSmile(c, m.x, m.y, 20);
  // Emblem with a lightning bolt.
  const Box& d = o.door;
  c.Circle(d.Cx(), d.Cy() + 2, 16);
  c.FillOutlined(kYellow, 4);
  const float bx = d.Cx(), by = d.Cy() + 2;
  c.Polygon({{bx + 3, by - 12}, {bx - 8, by + 2}, {bx - 1, by + 2}, {bx - 4, by + 12}, {bx + 8, by - 3}, {bx + 1, by - 3}});
  c.FillOutlined(car.accent, 2);
}

// (x, y) is the middle of the ear's foot. The turn is about that point, so tilt leans the ear
// without shifting where it stands.
void Ear(Canvas& c, float x, float y, float w, float h, float tilt, Color outer, Color inner) {
  c.Save(); c.Translate(x, y); c.Rotate(tilt);
  c.RoundedPolygon({{-w / 2, 0, 4}, {0, -h, 6}, {w / 2, 0, 4}});
  c.FillOutlined(outer, 4);
  c.RoundedPolygon({{-w / 4, -3, 2}, {0, -h * 0.7f, 4}, {w / 4, -3, 2}});
  c.Fill(inner);
  c.Restore();
}

void Animal(Canvas& c, const CarInfo& car, const BodyOutline& o) {
  const Color b = car.body, a = car.accent;
  const Box& g = o.frontGlass;
  const float ex0 = g.x1 - g.W() * 0.62f, ex1 = g.x1 - g.W() * 0.3f, ey = g.Cy() + 1;
  const float noseX = o.nose.x - 8, noseY = o.frontGlass.y1 + 6;
  const Vec2 m = MouthAt(o);
  switch (car.decoration) {
    case Decoration::Cat:
      Ear(c, 146, 22, 30, 22, -12, b, kPink);
      Ear(c, 182, 26, 30, 22, 16, b, kPink);
      // The tail curls up behind, its outline clear of the picture's left edge.
      c.MoveTo(16, 70); c.CurveTo(0, 60, 14, 30, 10, 20);
      c.Stroke(kInk, 12);
      c.MoveTo(16, 70); c.CurveTo(0, 60, 14, 30, 10, 20);
      c.Stroke(b, 6);
      break;
    case Decoration::Tiger:
      c.Save();
      ClipToBody(c, o);
      // Seven pairs, x = 30 to 210: one stripe points up from the bottom edge, its partner points
      // down from the top a little further forward.
      for (float x = 30; x < 240; x += 30) {
        c.Polygon({{x - 7, 108}, {x + 7, 108}, {x + 2, 84}});
        c.Polygon({{x + 8, 8}, {x + 20, 8}, {x + 12, 30}});
      }
      c.Fill(a);
      c.Restore();
      ReStrokeBody(c, o);
      // The ears stand above the body, so they have to wait until the clip is lifted.
      Ear(c, 146, 22, 28, 18, -12, b, Color::Hex(0xFFE8CC));
      Ear(c, 182, 26, 28, 18, 16, b, Color::Hex(0xFFE8CC));
      break;
    case Decoration::Dog:
      c.Save();
      ClipToBody(c, o);
      c.Ellipse(70, 86, 20, 14); c.Ellipse(40, 64, 12, 10);
      c.Fill(Shade(b, -0.35f));
      c.Restore();
      ReStrokeBody(c, o);
      for (float x : {140.0f, 180.0f}) {
        c.Save(); c.Translate(x, 20); c.Rotate(x < 150 ? 30 : -20);
        // The ellipse's centre is 14 below the pivot, so the ear hangs from its upper part and
        // swings about it.
        c.Ellipse(0, 14, 11, 22);
        c.FillOutlined(Shade(b, -0.35f), 4);
        c.Restore();
      }
      break;
    case Decoration::Bunny:
      // Unscaled, an upright ear would top out at 22 - 14 - 22 = -14, above the picture. That is
      // 44 over the base, and half the outline makes 46. With 28 rows of room the ears are drawn
      // at about 0.61.
      OnTheRoof(c, {154, 30}, 46, [&] {
        for (float x : {140.0f, 168.0f}) {
          c.Save(); c.Translate(x, 22); c.Rotate(x < 150 ? -16 : 12);
          c.Ellipse(0, -14, 11, 22);
          c.FillOutlined(b, 4);
          c.Ellipse(0, -14, 5, 15);
          c.Fill(a);
          c.Restore();
        }
      });
      c.Circle(16, 74, 12);
      c.FillOutlined(kWhite, 4);
      break;
    case Decoration::Panda:
      for (float x : {140.0f, 184.0f}) {
        c.Circle(x, 20, 13);
        c.FillOutlined(a, 4);
      }
      // The patches go down first; the eyes are drawn on them after the switch.
      for (float x : {ex0, ex1}) {
        c.Ellipse(x, ey + 1, 13, 11);
        c.Fill(a);
      }
      c.Save();
      ClipToBody(c, o);
      c.Rect(0, 82, 256, 40);
      c.Fill(a);
      c.Restore();
      ReStrokeBody(c, o);
      break;
    case Decoration::Frog:
      for (float x : {146.0f, 184.0f}) {
        c.Circle(x, 18, 15);
        c.FillOutlined(b, 4);
        DrawEye(c, x + 2, 16, 10);
      }
      break;
    default:
      break;
  }
  // The frog already has its eyes, on the bumps above the roof.
  if (car.decoration != Decoration::Frog) {
    DrawEye(c, ex0, ey, 11);
    DrawEye(c, ex1, ey, 11);
  }
  // Nose and mouth at the front.
  if (car.decoration == Decoration::Frog) {
    c.MoveTo(m.x - 24, m.y - 4); c.CurveTo(m.x - 12, m.y + 10, m.x + 18, m.y + 10, m.x + 30, m.y - 6);
    c.Stroke(kInk, 4);
    DrawCheek(c, m.x - 26, m.y - 8);
    // The wide mouth stands in for the nose and smile that the other animals get below.
    return;
  }
  c.Ellipse(noseX, noseY, 7, 5.5f);
  c.FillOutlined(car.decoration == Decoration::Panda || car.decoration == Decoration::Dog ? kInk : kPink, 2.5f);
  DrawSmile(c, m.x, m.y + 2, 18, car.decoration == Decoration::Dog);
  if (car.decoration == Decoration::Cat || car.decoration == Decoration::Tiger) {
    for (float dy : {-4.0f, 3.0f}) {
      // The far ends spread wider than the near ones, from -4 to -8.8 and from 3 to 6.6, so the
      // whiskers fan out.
      c.MoveTo(noseX + 4, noseY + dy); c.LineTo(noseX + 18, noseY + dy * 2.2f);
    }
    c.Stroke(kInk, 2.5f);
  }
  if (car.decoration == Decoration::Bunny) {
    // Drawn after the smile, so the tooth covers part of its line.
    c.Rect(m.x - 4, m.y + 4, 8, 8);
    c.FillOutlined(kWhite, 2);
  }
}

void CandyStripes(Canvas& c, const CarInfo& car, const BodyOutline& o) {
  c.Save();
  ClipToBody(c, o);
  // Narrows the clip to the part of the body below y = 60, leaving the upper part plain.
  c.Rect(0, 60, 256, 70);
  c.Clip();
  // Each bar leans 40 forward on its way up. Starting at -60 and running on to 270 keeps the
  // pattern whole at both ends of the picture.
  for (float x = -60; x < 280; x += 30) c.Polygon({{x, 110}, {x + 14, 110}, {x + 54, 56}, {x + 40, 56}});
  c.Fill(car.accent);
  c.Restore();
  ReStrokeBody(c, o);
}

void Lollipop(Canvas& c, const CarInfo& car, const BodyOutline& o) {
  const float x = o.roof.x0 + 16, y = o.roof.y0;
  // The sweet tops out at y - 42, 44 above the base, and half of its outline adds 1.75.
  OnTheRoof(c, {x, y + 2}, 45.75f, [&] {
    c.MoveTo(x, y + 2); c.LineTo(x - 10, y - 16);
    c.Stroke(kInk, 8);
    c.MoveTo(x, y + 2); c.LineTo(x - 10, y - 16);
    c.Stroke(kWhite, 4);
    c.Circle(x - 16, y - 26, 16);
    c.FillOutlined(car.accent, 3.5f);
    c.MoveTo(x - 16, y - 26);
    for (int i = 1; i < 24; ++i) {
      // The angle reaches 4 pi, two full turns, while the radius grows to 13, which keeps the
      // spiral inside the sweet's radius of 16.
      const float t = static_cast<float>(i) / 23.0f, ang = t * 4 * kPi;
      c.LineTo(x - 16 + 13 * t * std::cos(ang), y - 26 + 13 * t * std::sin(ang));
    }
    c.Stroke(kWhite, 3.5f);
  });
}

}  // namespace

void DrawCheek(Canvas& c, float x, float y) {
  c.Ellipse(x, y, 7, 4.5f);
  c.Fill(WithAlpha(Color::Hex(0xFF5C8A), 0.55f));
}

void DrawEye(Canvas& c, float cx, float cy, float r, bool lashes) {
  c.Ellipse(cx, cy, r * 0.82f, r);
  c.FillOutlined(kWhite, 3);
  // The pupil and its glint sit to the right of the centre, so the eye looks the way the car
  // faces.
  c.Circle(cx + r * 0.25f, cy + r * 0.1f, r * 0.5f);
  c.Fill(kInk);
  c.Circle(cx + r * 0.38f, cy - r * 0.12f, r * 0.18f);
  c.Fill(kWhite);
  if (lashes) {
    for (float dx : {-0.5f, 0.0f, 0.5f}) {
      // With r = 10 the outer lashes run from 5 to 7.5 away from the middle, while the centre one
      // goes straight up.
      c.MoveTo(cx + dx * r, cy - r * 0.95f);
      c.LineTo(cx + dx * r * 1.5f, cy - r * 1.45f);
    }
    c.Stroke(kInk, 2.5f);
  }
}

void DrawSmile(Canvas& c, float cx, float cy, float w, bool tongue) {
  // For w = 20 the corners are 3 above cy and the control points 7 below it, so the curve dips to
  // 4.5 below.
  c.MoveTo(cx - w / 2, cy - w * 0.15f);
  c.CurveTo(cx - w / 4, cy + w * 0.35f, cx + w / 4, cy + w * 0.35f, cx + w / 2, cy - w * 0.15f);
  if (tongue) {
    // Closing the curve with a straight upper lip makes an open mouth that can be filled, with the
    // tongue on top.
    c.ClosePath();
    c.FillOutlined(Color::Hex(0xC2185B), 3);
    c.Ellipse(cx, cy + w * 0.2f, w * 0.18f, w * 0.16f);
    c.Fill(Color::Hex(0xFF7A9A));
  } else {
    c.Stroke(kInk, 3.5f);
  }
}

void DrawDecoration(Canvas& c, const CarInfo& car, const BodyOutline& o, const CarPictureLayout& l) {
  // These bodies are painted by DrawTreatBody alone: nothing from the switch, not even Face, is
  // added to them.
  if (ReplacesBody(car.decoration)) {
    DrawTreatBody(c, car, l);
    return;
  }
  switch (car.decoration) {
    case Decoration::None: break;
    case Decoration::Face: Face(c, o); break;
    case Decoration::Bow:
      Bow(c, o.roof.Cx(), o.roof.y0 + 2, car.accent);
      Face(c, o, true);
      break;
    case Decoration::Hero: Hero(c, car, o); break;
    case Decoration::Stars:
      StarAt(c, 110, 86, 11, kYellow);
      StarAt(c, 140, 80, 8, kWhite);
      StarAt(c, 166, 88, 10, kYellow);
      break;
    case Decoration::Hearts:
      for (int i = 0; i < 3; ++i) {
        // The hearts stand at x = 106, 136 and 166; the middle one is 4 higher, and white.
        c.Heart(106 + 30 * static_cast<float>(i), 86 - 4 * static_cast<float>(i % 2), 20);
        c.FillOutlined(i == 1 ? kWhite : Color::Hex(0xFF2E63), 3);
      }
      Face(c, o, true);
      break;
    case Decoration::Flames: Flames(c, o); break;
    case Decoration::Siren: Siren(c, car, o); break;
    case Decoration::RacingNumber: RacingNumber(c, car, o); break;
    case Decoration::WindupKey:
      WindupKey(c, o, car.accent);
      Face(c, o);
      break;
    case Decoration::Cat: case Decoration::Dog: case Decoration::Bunny:
    case Decoration::Panda: case Decoration::Tiger: case Decoration::Frog:
      Animal(c, car, o);
      break;
    case Decoration::CandyStripes:
      CandyStripes(c, car, o);
      Face(c, o);
      break;
    case Decoration::Lollipop:
      Lollipop(c, car, o);
      Face(c, o);
      break;
    default: break;
  }
}

}  // namespace bb::art
