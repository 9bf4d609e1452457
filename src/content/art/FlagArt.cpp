// Twelve simple country-style flags and the chequered finish flag.
#include <cmath>
#include <string>

#include "content/art/ArtModules.h"
#include "content/art/Canvas.h"

namespace bb::art {
namespace {

// The cloth leaves an 8 pixel margin on all sides, room for the outer half of the outline stroke.
constexpr float kW = 144, kH = 96, kX = 8, kY = 8, kFw = 128, kFh = 80;

enum class Pattern { Vertical3, Horizontal3, Disc, Cross, Nordic, Star, Horizontal2, Chevron, Sun };

// Colours are 0xRRGGBB values. The first fills the whole cloth, and the pattern decides where the
// others go.
struct FlagDef {
  Pattern pattern;
  unsigned a, b, c;
};

// The position in this table becomes the number in the picture's name, so reordering entries
// changes which flag a name shows. A third colour of 0 appears only with patterns that do not
// paint it.
constexpr FlagDef kFlags[12] = {
    {Pattern::Vertical3, 0x1D4ED8, 0xFFFFFF, 0xE11D2A},   {Pattern::Horizontal3, 0x1B1B1B, 0xE11D2A, 0xFFCC00},
    {Pattern::Disc, 0xFFFFFF, 0xE11D2A, 0},               {Pattern::Nordic, 0xE11D2A, 0xFFFFFF, 0},
    {Pattern::Vertical3, 0x16A34A, 0xFFFFFF, 0xF97316},   {Pattern::Star, 0xE11D2A, 0xFFD23F, 0},
    {Pattern::Horizontal3, 0x16A34A, 0xFFD23F, 0x1D4ED8}, {Pattern::Nordic, 0x2563EB, 0xFFD23F, 0},
    {Pattern::Horizontal2, 0x3B82F6, 0xFFD23F, 0},        {Pattern::Chevron, 0xFFFFFF, 0x38BDF8, 0xFF7EB6},
    {Pattern::Sun, 0x38BDF8, 0xFFD23F, 0},                {Pattern::Cross, 0xE11D2A, 0xFFFFFF, 0},
};

// Paints the ground colour, then the pattern over it. The caller must have clipped to the cloth,
// since some shapes run past its edge.
void Body(Canvas& c, const FlagDef& f) {
  const Color a = Color::Hex(f.a), b = Color::Hex(f.b), cc = Color::Hex(f.c);
  c.Rect(kX, kY, kFw, kFh);
  c.Fill(a);
  switch (f.pattern) {
    case Pattern::Vertical3:
      c.Rect(kX + kFw / 3, kY, kFw / 3, kFh); c.Fill(b);
      // The extra pixel keeps rounding of the thirds, about 42.7 wide, from leaving a thin line of
      // ground colour at the edge.
      c.Rect(kX + 2 * kFw / 3, kY, kFw / 3 + 1, kFh); c.Fill(cc);
      break;
    case Pattern::Horizontal3:
      c.Rect(kX, kY + kFh / 3, kFw, kFh / 3); c.Fill(b);
      c.Rect(kX, kY + 2 * kFh / 3, kFw, kFh / 3 + 1); c.Fill(cc);
      break;
    case Pattern::Horizontal2:
      c.Rect(kX, kY + kFh / 2, kFw, kFh / 2); c.Fill(b);
      break;
    case Pattern::Disc:
      c.Circle(kX + kFw / 2, kY + kFh / 2, 24); c.Fill(b);
      break;
    case Pattern::Nordic:
      // The upright stands left of the middle, while the bar, from 32 to 48 of 80, is centred in
      // height.
      c.Rect(kX + 36, kY, 16, kFh); c.Rect(kX, kY + 32, kFw, 16); c.Fill(b);
      break;
    case Pattern::Cross:
      c.Rect(kX + kFw / 2 - 9, kY + 14, 18, kFh - 28); c.Rect(kX + kFw / 2 - 28, kY + kFh / 2 - 9, 56, 18); c.Fill(b);
      break;
    case Pattern::Star:
      c.StarShape(kX + kFw / 2, kY + kFh / 2 + 2, 28, 12, 5); c.Fill(b);
      break;
    case Pattern::Chevron:
      c.Rect(kX, kY + kFh / 2, kFw, kFh / 2); c.Fill(b);
      // The triangle comes after the lower half because it lies over both colours.
      c.Polygon({{kX, kY}, {kX + 56, kY + kFh / 2}, {kX, kY + kFh}}); c.Fill(cc);
      break;
    case Pattern::Sun:
      c.StarShape(kX + kFw / 2, kY + kFh / 2, 30, 20, 12); c.Fill(b);
      c.Circle(kX + kFw / 2, kY + kFh / 2, 16); c.Fill(Shade(b, -0.1f));
      break;
  }
}

Picture Flag(const FlagDef& f) {
  Canvas c(static_cast<int>(kW), static_cast<int>(kH));
  c.Save();
  c.RoundRect(kX, kY, kFw, kFh, 8);
  c.Clip();
  Body(c, f);
  // A soft fold so the flag looks like cloth.
  c.Rect(kX + kFw * 0.55f, kY, kFw * 0.2f, kFh);
  c.Fill(WithAlpha(Color::Black(), 0.08f));
  c.Restore();
  // The outline is drawn after the Restore, so the clip does not halve its width.
  c.RoundRect(kX, kY, kFw, kFh, 8);
  c.Stroke(kInk, 5);
  return c.Finish();
}

Picture FinishFlag() {
  Canvas c(128, 128);
  c.RoundRect(10, 6, 10, 118, 5);
  c.FillOutlined(Color::Hex(0xC9CED6), 4);
  c.Circle(15, 8, 7);
  c.FillOutlined(Color::Hex(0xFFD23F), 3);
  // Waving chequered cloth.
  auto wave = [](float x) { return 6 * std::sin((x - 20) / 104 * 2 * kPi); };
  c.Save();
  c.MoveTo(20, 14);
  for (float x = 20; x <= 124; x += 4) c.LineTo(x, 14 + wave(x));
  for (float x = 124; x >= 20; x -= 4) c.LineTo(x, 80 + wave(x));
  c.ClosePath();
  // The path is kept so that the clip on the next line can use it.
  c.FillKeep(Color::White());
  c.Clip();
  const float cell = 13;
  // Eight columns of 13 fill the 104 pixel width. Five rows cover 65 of the 66 pixels, and the
  // sixth fills the remainder, cut by the clip.
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 8; ++col) {
      if ((row + col) % 2 != 0) continue;
      const float x = 20 + cell * static_cast<float>(col);
      // A column moves as a block by the wave at its middle. The extra pixel above and below hides
      // small gaps along the curved edges.
      const float y = 14 + cell * static_cast<float>(row) + wave(x + cell / 2);
      c.Rect(x, y - 1, cell, cell + 2);
    }
  }
  c.Fill(Color::Hex(0x1B1B22));
  c.Restore();
  c.MoveTo(20, 14);
  for (float x = 20; x <= 124; x += 4) c.LineTo(x, 14 + wave(x));
  for (float x = 124; x >= 20; x -= 4) c.LineTo(x, 80 + wave(x));
  c.ClosePath();
  c.Stroke(kInk, 5);
  return c.Finish();
}

}  // namespace

void AddFlagArt(ArtList& list) {
  // The bound must match the size of kFlags. The names run from Flag_0 to Flag_11.
  for (int i = 0; i < 12; ++i) {
    // The drawing function keeps its own copy of the entry for when it is called later.
    const FlagDef f = kFlags[i];
    list.push_back({"Flag_" + std::to_string(i), [f] { return Flag(f); }});
  }
  list.push_back({"Finish_Flag", FinishFlag});
}

}  // namespace bb::art
