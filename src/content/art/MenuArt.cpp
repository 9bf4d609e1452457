// Pictures of the menus: the studio logo's parts, the loading screen's car,
// road and title letters, the mode cards and the grown-ups' hand spots.
#include <initializer_list>
#include <string>

#include "content/art/ArtModules.h"
#include "content/art/Canvas.h"
#include "content/art/Lettering.h"

namespace bb::art {
namespace {

const Color kWhite = Color::White();
const Color kPink = Color::Hex(0xFF4F9A);
const Color kBlue = Color::Hex(0x2F9BFF);

// A fat arrow pointing right (the blue one is mirrored by the caller's flip).
Picture LogoArrow(Color col, bool right) {
  Canvas c(160, 120);
  c.Save();
  // Mirrors the shape within its own canvas: x becomes 160 - x, so the tip at 150 moves to 10.
  if (!right) { c.Translate(160, 0); c.Scale(-1, 1); }
  c.RoundedPolygon({{10, 44, 6}, {84, 44, 3}, {84, 14, 6}, {150, 60, 10}, {84, 106, 6}, {84, 76, 3}, {10, 76, 6}});
  c.FillLinear(0, 14, 0, 106, Shade(col, 0.35f), col, true);
  c.Stroke(kInk, 6);
  c.Restore();
  return c.Finish();
}

// A chevron line (the angular line) that fills from the left.
Picture LogoAngular(Color col, bool right) {
  Canvas c(96, 160);
  c.Save();
  if (!right) { c.Translate(96, 0); c.Scale(-1, 1); }
  // The line is built twice because a stroke uses up the path. Ink 26 under colour 16 leaves a rim
  // of 5 on each side.
  c.MoveTo(20, 16); c.LineTo(76, 80); c.LineTo(20, 144);
  c.Stroke(kInk, 26);
  c.MoveTo(20, 16); c.LineTo(76, 80); c.LineTo(20, 144);
  c.Stroke(col, 16);
  c.Restore();
  return c.Finish();
}

Picture LogoStraight(Color col) {
  Canvas c(40, 200);
  c.RoundRect(6, 6, 28, 188, 14);
  c.FillLinear(0, 6, 0, 194, Shade(col, 0.3f), col, true);
  c.Stroke(kInk, 5);
  return c.Finish();
}

Picture LogoFace() {
  Canvas c(256, 256);
  c.Circle(128, 128, 116);
  c.FillRadial(100, 90, 150, Color::Hex(0xFFF1A8), Color::Hex(0xFFC83D), true);
  c.Stroke(kInk, 8);
  // Both cheeks share one path and one half-clear fill, so the face's shading shows through.
  c.Circle(70, 150, 18); c.Circle(186, 150, 18);
  c.Fill(WithAlpha(Color::Hex(0xFF7EB6), 0.6f));
  c.MoveTo(88, 172); c.CurveTo(108, 204, 148, 204, 168, 172);
  c.Stroke(kInk, 8);
  c.Ellipse(170, 100, 16, 20);  // a wink-closed eye on the right, the open one is its own part
  c.Fill(kInk);
  return c.Finish();
}

Picture LogoEye() {
  Canvas c(96, 96);
  c.Ellipse(48, 48, 34, 40);
  c.FillOutlined(kWhite, 6);
  // The pupil sits a little right of and below the middle of the white, and the small highlight is
  // drawn over it.
  c.Circle(52, 56, 16);
  c.Fill(kInk);
  c.Circle(58, 50, 5);
  c.Fill(kWhite);
  return c.Finish();
}

// The loading screen's car, facing left (it drives in from the right); its wheels are separate.
Picture LoadingCar() {
  Canvas c(512, 256);
  c.RoundedPolygon({{24, 190, 16}, {30, 120, 24}, {120, 110, 20}, {170, 44, 40}, {330, 44, 40},
                    {392, 110, 20}, {488, 122, 24}, {490, 190, 16}});
  c.FillLinear(0, 44, 0, 190, Color::Hex(0x6FD0FF), Color::Hex(0x1C8BE0), true);
  c.Stroke(kInk, 8);
  c.RoundedPolygon({{140, 112, 8}, {186, 62, 24}, {246, 62, 8}, {246, 112, 8}});
  c.FillOutlined(Color::Hex(0xDDF6FF), 6);
  c.RoundedPolygon({{264, 112, 8}, {264, 62, 8}, {318, 62, 24}, {372, 112, 8}});
  c.FillOutlined(Color::Hex(0xDDF6FF), 6);
  for (float x : {196.0f, 226.0f}) {
    c.Ellipse(x, 90, 11, 14); c.FillOutlined(kWhite, 3);
    // Pupils lie 3 units left of the middle, so the car looks the way it drives.
    c.Circle(x - 3, 93, 6); c.Fill(kInk);
  }
  c.MoveTo(44, 150); c.CurveTo(52, 162, 70, 162, 78, 150);
  c.Stroke(kInk, 5);
  c.Ellipse(38, 132, 9, 11);
  c.FillOutlined(Color::Hex(0xFFF3A0), 4);
  c.RoundRect(470, 150, 34, 16, 6);
  c.FillOutlined(Color::Hex(0x9AA5B1), 4);
  return c.Finish();
}

Picture RoadStrip() {
  Canvas c(512, 64);
  c.Rect(0, 8, 512, 48);
  c.Fill(Color::Hex(0x5A5F6B));
  c.Rect(0, 0, 512, 10);
  c.Fill(Color::Hex(0x7BD35A));
  // Eight dashes, 64 apart and 34 long. The last ends at 498, leaving 14, and the first starts at
  // 16. Strips laid end to end therefore keep the usual gap of 30.
  for (float x = 16; x < 512; x += 64) c.RoundRect(x, 28, 34, 8, 4);
  c.Fill(kWhite);
  return c.Finish();
}

Picture Letter(const std::string& letter, Color col) {
  Canvas c(128, 160);
  // Capitals span y 26 to 122. The middle is above the canvas centre to leave room for the tail of
  // "p": it reaches about 143, and with half the rim about 157.5 of the 160.
  DrawLettering(c, letter, 64, 74, 96, col);
  return c.Finish();
}

// A mode card: a rounded tile with a scene on it.
Picture ModeCard(Color col, int kind) {
  Canvas c(320, 320);
  // A darker copy 12 units lower shows below the card as its thickness.
  c.RoundRect(12, 20, 296, 288, 48);
  c.Fill(Shade(col, -0.45f));
  c.RoundRect(12, 8, 296, 288, 48);
  c.FillLinear(0, 8, 0, 296, Shade(col, 0.35f), col, true);
  c.Stroke(kInk, 8);
  const Color gold = Color::Hex(0xFFD23F);
  if (kind == 0) {  // the career: a chequered flag and a trophy
    c.MoveTo(84, 250); c.LineTo(84, 60); c.Stroke(kInk, 12);
    for (int row = 0; row < 3; ++row)
      for (int col2 = 0; col2 < 4; ++col2) {
        // Four columns by three rows of 30 unit squares make 120 by 90, the size of the frame
        // stroked afterwards; change them together.
        c.Rect(88 + 30.0f * static_cast<float>(col2), 62 + 30.0f * static_cast<float>(row), 30, 30);
        // The parity of row plus column alternates the colours, so neighbours always differ.
        c.Fill((row + col2) % 2 ? kInk : kWhite);
      }
    c.Rect(88, 62, 120, 90); c.Stroke(kInk, 6);
    c.StarShape(236, 220, 46, 20, 5); c.FillOutlined(gold, 6);
  } else if (kind == 1) {  // the endless drive: a road running to the horizon
    c.Circle(160, 110, 46); c.FillOutlined(gold, 6);
    c.Polygon({{146, 150}, {174, 150}, {272, 280}, {48, 280}});
    c.FillOutlined(Color::Hex(0x5A5F6B), 6);
    for (float t = 0.15f; t < 1; t += 0.28f) {
      // Dashes grow and spread towards the viewer: at t 0.15 one starts at y 169.5 and is 5.5
      // wide, at 0.43 it starts at 205.9 and is 8.3 wide.
      const float y = 150 + 130 * t, w = 4 + 10 * t;
      c.Rect(160 - w / 2, y, w, 10 + 20 * t);
    }
    // Fills all the dashes at once, as the loop only collects them.
    c.Fill(kWhite);
  } else {  // the mini-games: balloons
    const Color cols[3] = {Color::Hex(0xFF4F6D), Color::Hex(0xFFD23F), Color::Hex(0x7BE07B)};
    const float xs[3] = {100, 160, 220}, ys[3] = {130, 100, 140};
    for (int i = 0; i < 3; ++i) {
      // Each string leaves the lowest point of its balloon, 56 below the centre, and all three
      // meet at (160, 270). They have a loop of their own so that every balloon is painted over
      // every string.
      c.MoveTo(xs[i], ys[i] + 56); c.CurveTo(xs[i] - 10, ys[i] + 100, xs[i] + 10, ys[i] + 120, 160, 270);
      c.Stroke(kInk, 4);
    }
    for (int i = 0; i < 3; ++i) {
      c.Ellipse(xs[i], ys[i], 44, 56);
      c.FillOutlined(cols[i], 6);
      c.Ellipse(xs[i] - 14, ys[i] - 22, 10, 16);
      c.Fill(WithAlpha(kWhite, 0.5f));
    }
  }
  return c.Finish();
}

// A spot for a grown-up's finger: a hand print in a ring.
Picture GateSpot(bool lit) {
  Canvas c(200, 200);
  c.Circle(100, 100, 92);
  // The flag changes just this colour; shape and size stay the same, so the two pictures match
  // when one replaces the other.
  c.FillOutlined(lit ? Color::Hex(0x7BE07B) : Color::Hex(0xFFE9A8), 8);
  c.DashedStroke(kInk, 4, 10, 8);
  c.Circle(100, 100, 78);
  c.DashedStroke(WithAlpha(kInk, 0.5f), 4, 10, 8);
  c.Ellipse(100, 120, 34, 38);
  const float fx[5] = {58, 78, 100, 122, 142}, fy[5] = {96, 62, 54, 62, 80};
  // fx and fy are read in pairs, one per finger. Fingers join the palm's path, so a single call
  // fills and outlines the whole hand.
  for (int i = 0; i < 5; ++i) c.Ellipse(fx[i], fy[i], 11, 22);
  c.FillOutlined(Color::Hex(0xF2A07B), 5);
  return c.Finish();
}

// A hoop on a square picture of `size`: each stroke drawn over the one before.
struct HoopStroke {
  Color color;
  float width;
};
Picture Hoop(int size, float radius, std::initializer_list<HoopStroke> strokes) {
  Canvas c(size, size);
  const float mid = static_cast<float>(size) / 2;
  for (const HoopStroke& s : strokes) {
    c.Circle(mid, mid, radius);
    c.Stroke(s.color, s.width);
  }
  return c.Finish();
}

Picture GateRing() { return Hoop(240, 110, {{Color::Hex(0x34C759), 18}}); }
// The keyboard focus: a bright hoop with a dark edge, plain on any picture.
Picture FocusRing() { return Hoop(256, 112, {{Color::Hex(0x1B2440), 30}, {Color::Hex(0xFFD23F), 18}}); }
// The keyboard focus round a long button, drawn sliced: a rounded frame
// with the hoop's dark edge and yellow, its corners 80 pixels each.
Picture FocusPill() {
  Canvas c(256, 192);
  for (const HoopStroke& s : {HoopStroke{Color::Hex(0x1B2440), 24}, HoopStroke{Color::Hex(0xFFD23F), 14}}) {
    c.RoundRect(12, 12, 232, 168, 60);
    c.Stroke(s.color, s.width);
  }
  return c.Finish();
}
// A plain white hoop, tinted where it is used (a settings switch's halo).
Picture SwitchRing() { return Hoop(240, 108, {{Color::White(), 20}}); }

}  // namespace

void AddMenuArt(ArtList& list) {
  list.push_back({"Focus_Ring", FocusRing});
  list.push_back({"Focus_Pill", FocusPill});
  list.push_back({"Switch_Ring", SwitchRing});
  list.push_back({"Logo_Arrow_Pink", [] { return LogoArrow(kPink, true); }});
  list.push_back({"Logo_Arrow_Blue", [] { return LogoArrow(kBlue, false); }});
  list.push_back({"Logo_Angular_Pink", [] { return LogoAngular(kPink, false); }});
  list.push_back({"Logo_Angular_Blue", [] { return LogoAngular(kBlue, true); }});
  list.push_back({"Logo_Straight_Pink", [] { return LogoStraight(kPink); }});
  list.push_back({"Logo_Straight_Blue", [] { return LogoStraight(kBlue); }});
  list.push_back({"Logo_Face", LogoFace});
  list.push_back({"Logo_Eye", LogoEye});
  list.push_back({"Loading_Car", LoadingCar});
  list.push_back({"Road_Strip", RoadStrip});
  const struct { const char* letter; unsigned col; } letters[] = {
      {"B", 0xFFD23F}, {"e", 0xFF7EB6}, {"p", 0x4CC9F0}, {"R", 0x7BE07B}, {"o", 0xFF9A1F}, {"a", 0xA05CE6}, {"d", 0x12B5A5}};
  for (const auto& l : letters) {
    const std::string letter = l.letter;
    const Color col = Color::Hex(l.col);
    list.push_back({"Letter_" + letter, [letter, col] { return Letter(letter, col); }});
  }
  list.push_back({"Mode_Career", [] { return ModeCard(Color::Hex(0xFF6B3D), 0); }});
  list.push_back({"Mode_Endless", [] { return ModeCard(Color::Hex(0x2F8CFF), 1); }});
  list.push_back({"Mode_MiniGames", [] { return ModeCard(Color::Hex(0xA05CE6), 2); }});
  list.push_back({"Gate_Spot", [] { return GateSpot(false); }});
  list.push_back({"Gate_Spot_Lit", [] { return GateSpot(true); }});
  list.push_back({"Gate_Ring", GateRing});
}

}  // namespace bb::art
