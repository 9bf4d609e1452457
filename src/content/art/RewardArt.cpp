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

}  // namespace

void AddRewardArt(ArtList& list) {
  for (int i = 0; i < kWrapCount; ++i) {
    const Wrap w = kWraps[i];
    const std::string n = std::to_string(i);
    // The wrap is captured by value because the drawing runs later, when this loop's w is gone.
    list.push_back({"Gift_Box_" + n, [w] { return WholeBox(w); }});
    list.push_back({"Gift_Body_" + n, [w] { return BoxBody(w); }});
    list.push_back({"Gift_Lid_" + n, [w] { return BoxLid(w); }});
  }
  list.push_back({"Advert_Scene", AdvertScene});
}

}  // namespace bb::art
