// Controls and screen furniture: pedals, speed dial, countdown, panels, bars, the logo.
#include <cmath>
#include <string>

#include "content/art/ArtModules.h"
#include "content/art/Canvas.h"
#include "content/art/Lettering.h"

namespace bb::art {
namespace {

const Color kWhite = Color::White();

// Both pedals share one shape and differ in colour and arrow direction. The dark slab, 8 pixels
// lower than the face, shows beneath it as the pedal's thickness.
Picture Pedal(bool gas) {
  const Color col = gas ? Color::Hex(0x34C759) : Color::Hex(0xFF3B30);
  Canvas c(144, 208);
  c.RoundRect(8, 16, 128, 184, 28);
  c.Fill(Shade(col, -0.5f));
  c.RoundRect(8, 8, 128, 184, 28);
  c.FillLinear(0, 8, 0, 192, Shade(col, 0.3f), col, true);
  c.Stroke(kInk, 6);
  // Seven grooves, from y = 28 to 160, painted before the arrow so that it covers them.
  for (float y = 28; y < 180; y += 22) {
    c.RoundRect(26, y, 92, 8, 4);
    c.Fill(WithAlpha(Shade(col, -0.3f), 0.6f));
  }
  // Big arrow: forward for gas, backward for brake.
  c.Save();
  // Mirrors the arrow about the middle of the 144 wide picture: its tip at x = 120 lands at 24.
  // Save and Restore keep the flip to the arrow alone.
  if (!gas) { c.Translate(144, 0); c.Scale(-1, 1); }
  c.RoundedPolygon({{26, 84, 4}, {70, 84, 2}, {70, 54, 4}, {120, 100, 8}, {70, 146, 4}, {70, 116, 2}, {26, 116, 4}});
  c.FillOutlined(kWhite, 6);
  c.Restore();
  return c.Finish();
}

// Dial face; the needle points up at 0 degrees and sweeps -120 (stopped) to +120 (flat out).
Picture Gauge() {
  Canvas c(256, 256);
  c.Circle(128, 128, 120);
  c.FillRadial(128, 110, 140, Color::Hex(0xFFFFFF), Color::Hex(0xDDE6F2), true);
  c.Stroke(kInk, 8);
  const Color bands[3] = {Color::Hex(0x34C759), Color::Hex(0xFFCC00), Color::Hex(0xFF3B30)};
  for (int i = 0; i < 3; ++i) {
    // Canvas angles start at the right and grow clockwise, so straight up is -90. The needle's
    // -120 to +120 therefore becomes -210 to 30, split into three bands of 80 degrees.
    const float a0 = -210 + 80 * static_cast<float>(i), a1 = a0 + 80;
    c.Arc(128, 128, 96, a0, a1);
    c.Stroke(bands[i], 18);
  }
  for (int i = 0; i <= 12; ++i) {
    const float a = (-210 + 20 * static_cast<float>(i)) * kDeg2Rad;
    // Every third of the 13 ticks starts further in and so is longer, one per 60 degrees. All end
    // at 84, just inside the coloured band, whose inner edge is at 96 - 9 = 87.
    const float r0 = i % 3 == 0 ? 66 : 74;
    c.MoveTo(128 + r0 * std::cos(a), 128 + r0 * std::sin(a));
    c.LineTo(128 + 84 * std::cos(a), 128 + 84 * std::sin(a));
  }
  c.Stroke(kInk, 5);
  return c.Finish();
}

// Uses the same 256 square and the same centre as Gauge, so it can be laid over the dial and
// turned about the middle. It is drawn pointing up, the dial's 0 degrees, and its tip, 92 from the
// hub, reaches the coloured band.
Picture GaugeNeedle() {
  Canvas c(256, 256);
  c.RoundedPolygon({{120, 132, 4}, {126, 36, 3}, {130, 36, 3}, {136, 132, 4}});
  c.FillOutlined(Color::Hex(0xFF3B30), 4);
  c.Circle(128, 128, 18);
  c.FillOutlined(Color::Hex(0x3A3F58), 4);
  c.Circle(124, 124, 5);
  c.Fill(WithAlpha(kWhite, 0.6f));
  return c.Finish();
}

Picture Count(const char* text, Color col) {
  Canvas c(256, 256);
  // The outer radius of 124 plus half the outline makes 127, just within the 128 from centre to
  // edge; a bigger burst would be cut off.
  c.StarShape(128, 128, 124, 100, 14, 0);
  c.FillOutlined(Shade(col, 0.5f), 6);
  c.Circle(128, 128, 96);
  c.FillRadial(108, 96, 130, Shade(col, 0.4f), col, true);
  c.Stroke(kInk, 7);
  // Compared as a std::string because == on two char pointers would compare addresses, not
  // letters. Three characters need the smaller height to fit the disc; any other text is drawn at
  // 120.
  const bool go = std::string(text) == "GO!";
  DrawLettering(c, text, 128, 130, go ? 62 : 120, kWhite);
  c.Ellipse(96, 62, 30, 12);
  c.Fill(WithAlpha(kWhite, 0.4f));
  return c.Finish();
}

// 192x192; stretch it with 48-pixel borders: the corners and rim stay within them.
Picture Panel() {
  Canvas c(192, 192);
  // The outer corners end at 4 + 40 = 44 and the inner rim's at 16 + 30 = 46. Both must stay below
  // 48 or stretching would distort them.
  c.RoundRect(4, 4, 184, 184, 40);
  c.FillOutlined(Color::Hex(0xFFF7E0), 7);
  c.RoundRect(16, 16, 160, 160, 30);
  c.Stroke(Color::Hex(0xFFD98A), 5);
  return c.Finish();
}

Picture ButtonPill(Color col) {
  Canvas c(256, 104);
  // A radius of 42 is half the height of 84, which makes the ends full half circles. This darker
  // copy sits 8 lower than the face and shows as the button's edge.
  c.RoundRect(6, 14, 244, 84, 42);
  c.Fill(Shade(col, -0.45f));
  c.RoundRect(6, 6, 244, 84, 42);
  c.FillLinear(0, 6, 0, 90, Shade(col, 0.35f), col, true);
  c.Stroke(kInk, 6);
  c.RoundRect(30, 14, 196, 18, 9);
  c.Fill(WithAlpha(kWhite, 0.35f));
  return c.Finish();
}

Picture Bar(bool fill) {
  Canvas c(256, 44);
  // Back and fill share this outline, so the fill picture lies exactly over the back one. Only the
  // paint inside differs: a glossy green bar or a dark trough.
  c.RoundRect(3, 3, 250, 38, 19);
  if (fill) {
    c.FillLinear(0, 3, 0, 41, Color::Hex(0xB8F55B), Color::Hex(0x3CC64B), true);
    c.Stroke(Color::Hex(0x1F7A2B), 5);
    c.RoundRect(16, 9, 224, 9, 4.5f);
    c.Fill(WithAlpha(kWhite, 0.5f));
  } else {
    c.FillOutlined(Color::Hex(0x3A3F58), 5);
    c.RoundRect(10, 10, 236, 24, 12);
    c.Fill(Color::Hex(0x262A3D));
  }
  return c.Finish();
}

Picture Marker(bool on) {
  Canvas c(56, 56);
  // Both states start from the same disc, so switching between them does not shift the marker.
  c.Circle(28, 28, 24);
  if (on) {
    c.FillRadial(22, 20, 34, Color::Hex(0xFFF59D), Color::Hex(0xFFB300), true);
    c.Stroke(kInk, 4);
    c.StarShape(28, 30, 14, 6, 5);
    c.Fill(kWhite);
  } else {
    c.FillOutlined(Color::Hex(0xC9CED8), 4, Color::Hex(0x7A8190));
    c.Circle(28, 28, 8);
    c.Fill(Color::Hex(0xA3AAB8));
  }
  return c.Finish();
}

Picture PlayerPoint() {
  Canvas c(72, 96);
  // The outline runs from the tip at (36, 92) up the left side, over the round head and back down
  // the right. The curves meet the arc at x = 36 - 30 = 6 and 36 + 30 = 66, so moving the head
  // means moving those points too.
  c.MoveTo(36, 92); c.CurveTo(20, 70, 6, 54, 6, 36); c.Arc(36, 36, 30, 180, 360);
  c.CurveTo(66, 54, 52, 70, 36, 92); c.ClosePath();
  c.FillLinear(0, 6, 0, 92, Color::Hex(0xFF6B8B), Color::Hex(0xE0204A), true);
  c.Stroke(kInk, 5);
  c.Circle(36, 36, 20);
  c.FillOutlined(kWhite, 4);
  c.Circle(29, 33, 3.5f); c.Circle(43, 33, 3.5f);
  c.Fill(kInk);
  c.MoveTo(27, 41); c.CurveTo(31, 48, 41, 48, 45, 41);
  c.Stroke(kInk, 3.5f);
  return c.Finish();
}

// Painted from back to front: road, motion lines, car, bubbles, then the words. Moving a block
// changes what covers what.
Picture Logo() {
  Canvas c(512, 256);
  // Road and motion lines.
  c.RoundRect(20, 150, 472, 28, 14);
  c.FillOutlined(Color::Hex(0x5A5F6B), 5);
  // Seven dashes, from x = 60 to 420, gathered into one path and filled together.
  for (float x = 60; x < 470; x += 60) { c.RoundRect(x, 161, 30, 6, 3); }
  c.Fill(kWhite);
  for (int i = 0; i < 3; ++i) {
    const float y = 86 + 22 * static_cast<float>(i);
    // Each line starts 14 further right and ends 6 further left than the one above, so the lengths
    // are 86, 66 and 46.
    c.MoveTo(24 + 14 * static_cast<float>(i), y); c.LineTo(110 - 6 * static_cast<float>(i), y);
  }
  c.Stroke(Color::Hex(0x4CC9F0), 9);
  // A cheerful red car.
  c.RoundedPolygon({{120, 146, 12}, {118, 104, 22}, {170, 54, 40}, {290, 54, 40}, {350, 104, 18}, {366, 116, 14}, {366, 146, 12}});
  c.FillLinear(0, 54, 0, 146, Color::Hex(0xFF7070), Color::Hex(0xE02424), true);
  c.Stroke(kInk, 6);
  c.RoundedPolygon({{240, 104, 6}, {240, 68, 8}, {282, 68, 22}, {320, 104, 8}});
  c.FillOutlined(Color::Hex(0xBFEFFF), 5);
  c.RoundedPolygon({{154, 104, 8}, {182, 68, 22}, {228, 68, 8}, {228, 104, 6}});
  c.FillOutlined(Color::Hex(0xBFEFFF), 5);
  for (float x : {262.0f, 292.0f}) {
    c.Ellipse(x, 86, 10, 12); c.FillOutlined(kWhite, 3);
    // The pupils sit 3 right of and 2 below the eye centres, so the car looks ahead, the way it
    // faces.
    c.Circle(x + 3, 88, 5); c.Fill(kInk);
  }
  c.MoveTo(334, 124); c.CurveTo(340, 134, 352, 134, 358, 124);
  c.Stroke(kInk, 4);
  c.Ellipse(356, 108, 7, 8);
  c.FillOutlined(Color::Hex(0xFFF3A0), 3);
  for (float x : {170.0f, 316.0f}) {
    // The wheels reach down to 148 + 26 = 174, inside the road strip of 150 to 178, and cover the
    // car's lower edge.
    c.Circle(x, 148, 26); c.FillOutlined(Color::Hex(0x2E2E38), 4);
    c.Circle(x, 148, 12); c.FillOutlined(Color::Hex(0xD8DEE6), 3);
  }
  // "Beep!" bubbles from the horn.
  c.Circle(400, 80, 10); c.Circle(424, 60, 14); c.Circle(452, 42, 18);
  c.FillOutlined(Color::Hex(0xFFD23F), 4);
  // Lettering.
  const char* words[3] = {"Beep", "Beep", "Road"};
  const Color cols[3] = {Color::Hex(0xFFD23F), Color::Hex(0x4CC9F0), Color::Hex(0x7BE07B)};
  const float height = 38, space = 20;
  // Three words have two gaps between them; another word needs another gap here and a higher loop
  // limit below.
  float total = 2 * space;
  for (const char* w : words) total += LetteringWidth(w, height);
  // Centres the whole line on the 512 wide picture. If the words added up to 300, total would be
  // 340 and the line would run from 86 to 426.
  float x = 256 - total / 2;
  for (int i = 0; i < 3; ++i) {
    const float w = LetteringWidth(words[i], height);
    // x tracks the left edge of each word while the lettering is placed by its middle, hence the
    // added half width.
    DrawLettering(c, words[i], x + w / 2, 212, height, cols[i]);
    x += w + space;
  }
  return c.Finish();
}

}  // namespace

// Only pairs names with drawing functions; a picture is painted when its function is called.
// Painters that take arguments are wrapped in lambdas so that every entry can be called without
// any.
void AddUiArt(ArtList& list) {
  list.push_back({"Pedal_Gas", [] { return Pedal(true); }});
  list.push_back({"Pedal_Brake", [] { return Pedal(false); }});
  list.push_back({"Gauge", Gauge});
  list.push_back({"Gauge_Needle", GaugeNeedle});
  list.push_back({"Count_3", [] { return Count("3", Color::Hex(0xFF3B30)); }});
  list.push_back({"Count_2", [] { return Count("2", Color::Hex(0xFF9500)); }});
  list.push_back({"Count_1", [] { return Count("1", Color::Hex(0xFFCC00)); }});
  list.push_back({"Count_Go", [] { return Count("GO!", Color::Hex(0x34C759)); }});
  list.push_back({"Panel", Panel});
  list.push_back({"Button_Green", [] { return ButtonPill(Color::Hex(0x34C759)); }});
  list.push_back({"Button_Blue", [] { return ButtonPill(Color::Hex(0x2F8CFF)); }});
  list.push_back({"Button_Orange", [] { return ButtonPill(Color::Hex(0xFF9500)); }});
  list.push_back({"Bar_Back", [] { return Bar(false); }});
  list.push_back({"Bar_Fill", [] { return Bar(true); }});
  list.push_back({"Marker_On", [] { return Marker(true); }});
  list.push_back({"Marker_Off", [] { return Marker(false); }});
  list.push_back({"Player_Point", PlayerPoint});
  list.push_back({"Logo", Logo});
}

}  // namespace bb::art
