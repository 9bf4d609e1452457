// Hazards and their pieces: rolling logs and wheels, parked cars intact and
// smashed, crate cracks, candy blocks, sparkles and the coin flip-book.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/ArtModules.h"
#include "content/art/Canvas.h"

namespace bb::art {
namespace {

const Color kWhite = Color::White();

Picture LogRound() {
  Canvas c(128, 128);
  const Color dark = Color::Hex(0x5E3517);
  c.Circle(64, 64, 58);
  c.FillOutlined(Color::Hex(0x9B5E2E), 7, dark);
  c.Circle(64, 64, 44);
  c.FillOutlined(Color::Hex(0xF0C98A), 4, dark);
  // Growth rings, stroked one at a time over the pale cut face that leaves the darker disc showing
  // as bark.
  for (float r : {32.0f, 20.0f, 9.0f}) {
    c.Circle(64, 64, r);
    c.Stroke(Color::Hex(0xC99A5A), 4);
  }
  return c.Finish();
}

Picture Wheel() {
  Canvas c(128, 128);
  c.Circle(64, 64, 58);
  c.FillOutlined(Color::Hex(0x3A3A46), 6, kInk);
  for (int i = 0; i < 12; ++i) {
    // Twelve tread marks, 30 degrees apart, from radius 48 to 57, which stays inside the tyre's
    // 58. The angle is turned into radians because std::cos and std::sin need them.
    const float a = 30.0f * static_cast<float>(i) * kDeg2Rad;
    c.MoveTo(64 + 48 * std::cos(a), 64 + 48 * std::sin(a));
    c.LineTo(64 + 57 * std::cos(a), 64 + 57 * std::sin(a));
  }
  // One stroke paints all twelve marks, since the loop only adds to the path.
  c.Stroke(Color::Hex(0x22222A), 5);
  c.Circle(64, 64, 30);
  c.FillRadial(56, 56, 34, Color::Hex(0xF4F6FA), Color::Hex(0xA8B0BE), true);
  c.Stroke(kInk, 4);
  for (int i = 0; i < 5; ++i) {
    // Starting at -90 degrees puts the first bolt straight above the centre, as y grows downwards.
    // The rest follow in steps of 72.
    const float a = (72.0f * static_cast<float>(i) - 90) * kDeg2Rad;
    c.Circle(64 + 16 * std::cos(a), 64 + 16 * std::sin(a), 4);
    c.Fill(Color::Hex(0x6B7280));
  }
  return c.Finish();
}

// Draws in whatever transform the caller has set. The intact and the smashed car share this shape,
// and the smashed one bends it by transforming the canvas first.
void ParkedBody(Canvas& c, Color paint) {
  // Each corner is x, y and the radius that rounds it.
  c.RoundedPolygon({{10, 96, 12}, {14, 62, 12}, {58, 56, 10}, {82, 22, 14}, {170, 22, 14}, {200, 58, 10},
                    {244, 64, 14}, {246, 96, 12}});
  c.FillLinear(0, 20, 0, 100, Shade(paint, 0.3f), paint, true);
  c.Stroke(kInk, 6);
}

Picture ParkedCar() {
  Canvas c(256, 128);
  ParkedBody(c, Color::Hex(0x4FA3FF));
  c.RoundedPolygon({{92, 56, 6}, {100, 32, 8}, {124, 32, 6}, {124, 56, 4}});
  c.FillOutlined(Color::Hex(0xCFF1FF), 4);
  c.RoundedPolygon({{136, 56, 4}, {136, 32, 6}, {164, 32, 8}, {184, 56, 6}});
  c.FillOutlined(Color::Hex(0xCFF1FF), 4);
  // Wheels go on after the body and cover its lower edge. They reach y 120, the ground line of the
  // smashed picture too.
  for (float x : {62.0f, 196.0f}) {
    c.Circle(x, 98, 22);
    c.FillOutlined(Color::Hex(0x33333D), 5);
    c.Circle(x, 98, 9);
    c.Fill(Color::Hex(0xD8DDE6));
  }
  c.Ellipse(232, 74, 8, 6);
  c.Fill(Color::Hex(0xFFE066));
  return c.Finish();
}

Picture ParkedCarSmashed() {
  Canvas c(256, 128);
  c.Save();
  // The transforms act on a point in reverse order: move (128, 60) to the origin, squash to 78
  // percent height, tilt by 6 degrees, then place it at (128, 70). Before the tilt the roof at y
  // 22 lands at about 40 and the sill at 96 at about 98.
  c.Translate(128, 70);
  c.Rotate(-6);
  c.Scale(1.0f, 0.78f);
  c.Translate(-128, -60);
  ParkedBody(c, Color::Hex(0x3F86D6));
  // The cracks are stroked before Restore, so they tilt and squash together with the body.
  c.MoveTo(92, 40); c.LineTo(110, 60); c.LineTo(100, 74); c.LineTo(122, 92);
  c.MoveTo(160, 30); c.LineTo(150, 52); c.LineTo(170, 66);
  c.Stroke(kInk, 4);
  c.Restore();
  // Flattened wheels, drawn outside the tilt so they stay level. Their centre is 6 lower than on
  // the intact car but their height is 16 instead of 22, so they still end at y 120.
  for (float x : {58.0f, 200.0f}) {
    c.Ellipse(x, 104, 24, 16);
    c.FillOutlined(Color::Hex(0x33333D), 5);
  }
  // A friendly "bonk" star instead of anything scary.
  c.StarShape(206, 30, 24, 11, 6);
  c.FillOutlined(Color::Hex(0xFFE14D), 4, Color::Hex(0xB07800));
  return c.Finish();
}

// Draws three jagged lines and no crate, so this picture is meant to lie over another.
Picture CrateCracks() {
  Canvas c(128, 128);
  c.MoveTo(20, 18); c.LineTo(44, 46); c.LineTo(36, 62); c.LineTo(58, 84);
  c.MoveTo(110, 30); c.LineTo(90, 54); c.LineTo(100, 70);
  c.MoveTo(70, 112); c.LineTo(82, 94); c.LineTo(74, 80);
  c.Stroke(Color::Hex(0x4A2A10), 6);
  return c.Finish();
}

Picture CandyBlock() {
  Canvas c(128, 128);
  c.RoundRect(8, 8, 112, 112, 18);
  c.FillLinear(0, 8, 0, 120, Color::Hex(0xFFB6E1), Color::Hex(0xFF6FB5), true);
  c.Stroke(Color::Hex(0xB0306E), 6);
  for (float x = -40; x < 140; x += 34) {
    c.MoveTo(x, 120); c.LineTo(x + 40, 8);
  }
  c.Save();
  c.RoundRect(8, 8, 112, 112, 18);
  c.Clip();
  c.Stroke(WithAlpha(kWhite, 0.7f), 10);
  c.Restore();
  c.Ellipse(38, 30, 16, 8);
  c.Fill(WithAlpha(kWhite, 0.7f));
  return c.Finish();
}

Picture Sparkle() {
  Canvas c(96, 96);
  // Four long points, with the inner radius 10 against 44 outside. There is no ink outline, so the
  // glow runs to the edge of the shape.
  c.StarShape(48, 48, 44, 10, 4, 0);
  c.FillRadial(48, 48, 44, kWhite, Color::Hex(0xFFE066));
  c.Circle(48, 48, 8);
  c.Fill(kWhite);
  return c.Finish();
}

// One frame of a turning coin: `width` is its apparent width, 0..1.
Picture CoinFrame(float width) {
  Canvas c(128, 128);
  // The floor of 6 keeps a coin seen edge-on from vanishing. Width 0.15 gives 8.7, so the floor
  // acts just below about 0.1.
  const float rx = std::max(6.0f, 58 * width);
  c.Ellipse(64, 64, rx, 58);
  c.FillRadial(48, 44, 80, Color::Hex(0xFFF3A0), Color::Hex(0xF5B800), true);
  c.Stroke(Color::Hex(0x8A5A00), 6);
  // The star shows only when enough of the face is visible. At width 0.6 its radii are 15.6 and
  // 7.2; at 0.15 it is left out.
  if (width > 0.4f) {
    c.StarShape(64, 66, 26 * width, 12 * width, 5);
    c.FillOutlined(Color::Hex(0xFFE14D), 3, Color::Hex(0xB07800));
  }
  return c.Finish();
}

Picture DoubleCoin() {
  Canvas c(160, 128);
  // The coins overlap between x 50 and 110, and the right one, drawn second, lies on top. With
  // half the outline, 3 units remain free at both sides of the 160 wide canvas.
  for (float x : {58.0f, 102.0f}) {
    c.Circle(x, 64, 52);
    c.FillRadial(x - 14, 46, 72, Color::Hex(0xFFF3A0), Color::Hex(0xF5B800), true);
    c.Stroke(Color::Hex(0x8A5A00), 6);
    c.StarShape(x, 66, 24, 11, 5);
    c.FillOutlined(Color::Hex(0xFFE14D), 4, Color::Hex(0xB07800));
  }
  return c.Finish();
}

}  // namespace

// Registers a name with a function for each picture; nothing is drawn here.
void AddHazardArt(ArtList& list) {
  list.push_back({"Log_Round", LogRound});
  list.push_back({"Rolling_Wheel", Wheel});
  list.push_back({"Parked_Car", ParkedCar});
  list.push_back({"Parked_Car_Smashed", ParkedCarSmashed});
  list.push_back({"Crate_Cracks", CrateCracks});
  list.push_back({"Candy_Block", CandyBlock});
  list.push_back({"Sparkle", Sparkle});
  list.push_back({"Coin_Double", DoubleCoin});
  // Full face, narrowing, edge-on, widening. Going from the last frame back to the first completes
  // the turn, so the order matters.
  const float widths[4] = {1.0f, 0.6f, 0.15f, 0.6f};
  for (int i = 0; i < 4; ++i) {
    const float w = widths[i];
    // The width is captured by value, as the local is gone by the time the function runs.
    list.push_back({"Coin_Flip" + std::to_string(i), [w] { return CoinFrame(w); }});
  }
}

}  // namespace bb::art
