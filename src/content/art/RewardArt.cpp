// The rewards' pictures: wrapped gift boxes (whole, and body and lid apart
// for the opening) and the bright little scene of the advert card.
#include <string>

#include "content/art/ArtModules.h"
#include "content/art/Canvas.h"

namespace bb::art {
namespace {

// One gift design as two RGB hex numbers; Body and Lid both work from it, so the separate pieces
// match the whole box.
struct Wrap {
  unsigned paper, ribbon;
};
constexpr Wrap kWraps[] = {{0xFF4D6D, 0xFFD23F}, {0x4CC9F0, 0xFF8FC7}, {0x7BD389, 0xB388FF}};
// Must equal the number of entries in kWraps, since AddRewardArt indexes the array up to it.
constexpr int kWrapCount = 3;

void Body(Canvas& c, Wrap w, float top) {
  const Color paper = Color::Hex(w.paper), ribbon = Color::Hex(w.ribbon);
  c.RoundRect(22, top, 212, 236 - top, 14);
  c.FillLinear(0, top, 0, 236, Shade(paper, 0.25f), paper, true);
  c.Stroke(kInk, 7);
  c.Rect(112, top + 4, 32, 232 - top - 8);
  c.FillOutlined(ribbon, 5);
  for (float x : {52.0f, 190.0f}) {
    c.Circle(x, top + 60, 9);
    c.Fill(WithAlpha(Color::White(), 0.45f));
  }
}

// The bow is painted first so that the band, starting at top + 28, hides the foot of the knot,
// which reaches top + 36. The band overhangs the body by 12 on each side.
void Lid(Canvas& c, Wrap w, float top) {
  const Color paper = Color::Hex(w.paper), ribbon = Color::Hex(w.ribbon);
  // The bow: two loops and a knot.
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    c.Polygon({{128, top + 22}, {128 + s * 62, top - 20}, {128 + s * 74, top + 6}, {128 + s * 58, top + 26}});
    c.FillOutlined(ribbon, 5);
  }
  c.Circle(128, top + 20, 16);
  c.FillOutlined(Shade(ribbon, -0.15f), 5);
  c.RoundRect(10, top + 28, 236, 54, 12);
  c.FillLinear(0, top + 28, 0, top + 82, Shade(paper, 0.35f), Shade(paper, -0.1f), true);
  c.Stroke(kInk, 7);
  c.Rect(110, top + 32, 36, 46);
  c.FillOutlined(ribbon, 5);
}

Picture WholeBox(Wrap w) {
  Canvas c(256, 256);
  // With these offsets the band covers y = 68 to 122 and overlaps the body, which begins at 96, so
  // the lid must come last. BoxBody and BoxLid repeat the offsets; keep all three in step so the
  // pieces line up.
  Body(c, w, 96);
  Lid(c, w, 40);
  return c.Finish();
}

Picture BoxBody(Wrap w) {
  Canvas c(256, 256);
  Body(c, w, 96);
  return c.Finish();
}

Picture BoxLid(Wrap w) {
  Canvas c(256, 128);
  Lid(c, w, 40);
  return c.Finish();
}

// Sky, sun, rainbow and hills: a happy backdrop for the advert card.
Picture AdvertScene() {
  Canvas c(640, 360);
  c.Rect(0, 0, 640, 360);
  c.FillLinear(0, 0, 0, 360, Color::Hex(0x7FD3FF), Color::Hex(0xDDF4FF));
  const unsigned bands[] = {0xFF5A5F, 0xFFA62B, 0xFFE14D, 0x6BD66B, 0x4CB8FF, 0x9D7BFF};
  for (int i = 0; i < 6; ++i) {
    // Radii fall from 250 to 170 in steps equal to the stroke width, so the bands touch without
    // gaps. Their ends at y = 330 disappear under the road, which starts at 318.
    c.Arc(320, 330, 250.0f - 16.0f * static_cast<float>(i), 180, 360);
    c.Stroke(WithAlpha(Color::Hex(bands[i]), 0.85f), 16);
  }
  c.Circle(560, 70, 40);
  c.FillOutlined(Color::Hex(0xFFD23F), 5);
  c.Ellipse(120, 300, 220, 90);
  c.Fill(Color::Hex(0x6CC16F));
  c.Ellipse(520, 320, 240, 90);
  c.Fill(Color::Hex(0x58B84A));
  c.Rect(0, 318, 640, 42);
  c.Fill(Color::Hex(0x5A5F6B));
  c.MoveTo(0, 339);
  c.LineTo(640, 339);
  c.DashedStroke(Color::White(), 5, 30, 24);
  return c.Finish();
}

// Night: a moon, stars, dark hills and a little car asleep by the road,
// its eyes closed. The picture that says "time to rest" without a word.
Picture RestScene() {
  Canvas c(640, 360);
  c.Rect(0, 0, 640, 360);
  c.FillLinear(0, 0, 0, 360, Color::Hex(0x0E1740), Color::Hex(0x3A3F78));
  const float stars[][3] = {{60, 50, 5}, {150, 90, 3}, {240, 40, 4}, {330, 80, 3}, {420, 36, 5}, {120, 160, 3},
                            {590, 150, 4}, {380, 140, 3}, {40, 200, 3}, {600, 60, 3}};
  for (const auto& st : stars) {
    c.StarShape(st[0], st[1], st[2] * 2, st[2], 5);
    c.Fill(WithAlpha(Color::Hex(0xFFF3B0), 0.9f));
  }
  // A crescent moon: a disc with a night-coloured disc over it.
  c.Circle(520, 80, 46);
  c.Fill(Color::Hex(0xFFE99A));
  c.Circle(542, 66, 42);
  c.FillLinear(0, 0, 0, 360, Color::Hex(0x0E1740), Color::Hex(0x3A3F78));  // the sky itself
  c.Ellipse(140, 330, 260, 90);
  c.Fill(Color::Hex(0x23405A));
  c.Ellipse(520, 340, 260, 80);
  c.Fill(Color::Hex(0x1D3850));
  c.Rect(0, 312, 640, 48);
  c.Fill(Color::Hex(0x3A3F4B));
  // The car, asleep.
  const Color body = Color::Hex(0xE8505B);
  c.RoundedPolygon({{210, 300, 12}, {214, 250, 12}, {260, 244, 8}, {286, 206, 14}, {366, 206, 14}, {394, 246, 8},
                    {432, 254, 12}, {432, 300, 12}});
  c.FillOutlined(body, 5);
  c.RoundRect(298, 218, 56, 32, 8);
  c.FillOutlined(Color::Hex(0x9FB8E8), 4);
  for (float x : {262.0f, 390.0f}) {
    c.Circle(x, 304, 24); c.FillOutlined(Color::Hex(0x2E2E38), 4);
    c.Circle(x, 304, 10); c.FillOutlined(Color::Hex(0xB8C0CC), 3);
  }
  for (float x : {312.0f, 340.0f}) {  // closed eyes: two soft arcs
    c.Arc(x, 232, 8, 20, 160);
    c.Stroke(Color::Hex(0x2B2238), 4);
  }
  c.Arc(326, 276, 10, 30, 150);  // a small sleepy smile on the bumper
  c.Stroke(Color::Hex(0x2B2238), 4);
  return c.Finish();
}

// One "z" of sleep, drawn as a shape: it floats up over the sleeping car.
Picture RestZ() {
  Canvas c(64, 64);
  c.MoveTo(14, 14); c.LineTo(50, 14); c.LineTo(14, 50); c.LineTo(50, 50);
  c.Stroke(Color::Hex(0x2B2238), 14);
  c.MoveTo(14, 14); c.LineTo(50, 14); c.LineTo(14, 50); c.LineTo(50, 50);
  c.Stroke(Color::Hex(0xDDE6FF), 7);
  return c.Finish();
}

}  // namespace

void AddRewardArt(ArtList& list) {
  for (int i = 0; i < kWrapCount; ++i) {
    const Wrap w = kWraps[i];
    const std::string n = std::to_string(i);
    list.push_back({"Gift_Box_" + n, [w] { return WholeBox(w); }});
    list.push_back({"Gift_Body_" + n, [w] { return BoxBody(w); }});
    list.push_back({"Gift_Lid_" + n, [w] { return BoxLid(w); }});
  }
  list.push_back({"Advert_Scene", AdvertScene});
  list.push_back({"Rest_Scene", RestScene});
  list.push_back({"Rest_Z", RestZ});
}

}  // namespace bb::art
