// Round picture buttons: a child who cannot read must know each one by its symbol.
#include <cmath>
#include <functional>
#include <string>

#include "content/art/ArtModules.h"
#include "content/art/Canvas.h"

namespace bb::art {
namespace {

const Color kWhite = Color::White();
const Color kGold = Color::Hex(0xFFD23F);
constexpr float kLine = 5;

// The darker disc sits 6 lower than the face and shows as a rim below it, ending at y 126 of 128.
// The middle of the face is therefore (64, 62), not the middle of the canvas.
void Button(Canvas& c, Color col) {
  c.Circle(64, 68, 58);
  c.Fill(Shade(col, -0.45f));
  c.Circle(64, 62, 58);
  c.FillRadial(50, 40, 90, Shade(col, 0.35f), col, true);
  c.Stroke(kInk, 5);
  c.Ellipse(46, 28, 22, 9);
  c.Fill(WithAlpha(kWhite, 0.35f));
}

// Works on the path already laid, so the shape has to come first; fill and outline are put on in
// one call.
void Symbol(Canvas& c, Color fill = kWhite) { c.FillOutlined(fill, kLine); }

void Slash(Canvas& c) {
  c.MoveTo(30, 28); c.LineTo(98, 96);
  c.Stroke(kInk, 16);
  // Laid again because a stroke uses up its path. The red is 7 narrower than the ink, so 3.5 of
  // dark shows along each side.
  c.MoveTo(30, 28); c.LineTo(98, 96);
  c.Stroke(Color::Hex(0xFF3B3B), 9);
}

// A red cross: "off", plain even to a child who does not know the slash.
void Cross(Canvas& c, float cx, float cy, float half, float width) {
  const struct {
    Color color;
    float width;
  } passes[] = {{kInk, width + 7}, {Color::Hex(0xFF3B3B), width}};
  // The ink of both arms goes down before any red; done arm by arm, the second arm's ink would cut
  // across the first arm's red.
  for (const auto& p : passes) {
    c.MoveTo(cx - half, cy - half); c.LineTo(cx + half, cy + half);
    c.Stroke(p.color, p.width);
    c.MoveTo(cx + half, cy - half); c.LineTo(cx - half, cy + half);
    c.Stroke(p.color, p.width);
  }
}

void Speaker(Canvas& c) {
  c.Polygon({{28, 50}, {44, 50}, {64, 32}, {64, 92}, {44, 74}, {28, 74}});
  Symbol(c);
}

void Waves(Canvas& c) {
  // The inked bands stop just short of each other: the inner one reaches 14 + 5.5 = 19.5 and the
  // outer one begins at 26 - 5.5 = 20.5.
  for (float r : {14.0f, 26.0f}) {
    c.Arc(66, 62, r, -45, 45);
    c.Stroke(kInk, 11);
    c.Arc(66, 62, r, -45, 45);
    c.Stroke(kWhite, 5);
  }
}

void Notes(Canvas& c) {
  c.Polygon({{50, 36}, {90, 26}, {90, 80}, {84, 80}, {84, 38}, {56, 45}, {56, 88}, {50, 88}});
  Symbol(c);
  c.Ellipse(44, 88, 12, 9);
  c.Ellipse(78, 80, 12, 9);
  Symbol(c);
}

void Phone(Canvas& c) {
  c.RoundRect(46, 28, 36, 66, 8);
  Symbol(c);
  c.RoundRect(52, 36, 24, 44, 3);
  c.Fill(Color::Hex(0x9FD8FF));
  c.Circle(64, 87, 3);
  c.Fill(kInk);
}

void Buzz(Canvas& c) {
  for (float side : {-1.0f, 1.0f}) {
    // side mirrors the zigzag: it starts at x 34 or 94, and its teeth point 6 outwards, away from
    // the phone, which spans 46 to 82.
    const float x = 64 + side * 30;
    c.MoveTo(x, 40); c.LineTo(x + side * 6, 48); c.LineTo(x, 56); c.LineTo(x + side * 6, 64); c.LineTo(x, 72);
    c.Stroke(kInk, 10);
    c.MoveTo(x, 40); c.LineTo(x + side * 6, 48); c.LineTo(x, 56); c.LineTo(x + side * 6, 64); c.LineTo(x, 72);
    c.Stroke(kWhite, 4);
  }
}

void Arrow(Canvas& c, bool right) {
  c.Save();
  // Mirrors the right-pointing shape: x becomes 128 - x, so the tip at 98 lands on 30. The
  // translation must come first, or the arrow would fall outside the canvas.
  if (!right) { c.Translate(128, 0); c.Scale(-1, 1); }
  c.RoundedPolygon({{30, 52, 4}, {64, 52, 2}, {64, 32, 4}, {98, 62, 6}, {64, 92, 4}, {64, 72, 2}, {30, 72, 4}});
  Symbol(c);
  c.Restore();
}

void Gear(Canvas& c) {
  std::vector<Corner> g;
  for (int i = 0; i < 16; ++i) {
    // Sixteen steps of 22.5 degrees alternate between radius 40 and 30, which gives eight teeth.
    // Each step lays two corners 11.25 degrees apart for a flat end, and the 5.6, about half of
    // that, centres the first tooth on the axis.
    const float a = (22.5f * static_cast<float>(i) - 5.6f) * kDeg2Rad;
    const float r = (i % 2 == 0) ? 40.0f : 30.0f;
    g.push_back({64 + r * std::cos(a), 62 + r * std::sin(a), 4});
    const float a2 = a + 11.25f * kDeg2Rad;
    g.push_back({64 + r * std::cos(a2), 62 + r * std::sin(a2), 4});
  }
  c.RoundedPolygon(g);
  Symbol(c);
  c.Circle(64, 62, 12);
  Symbol(c, Color::Hex(0x7D8797));
}

// The button goes under the symbol, so draw gets a canvas that already has its background and
// works in 128 by 128 coordinates.
Picture Icon(Color bg, const std::function<void(Canvas&)>& draw) {
  Canvas c(128, 128);
  Button(c, bg);
  draw(c);
  return c.Finish();
}

struct IconDef {
  const char* name;
  unsigned bg;
  std::function<void(Canvas&)> draw;
};

// Builds a new list at each call, so AddIconArt may move the functions out of it. Within a draw
// function the order matters, as later shapes cover earlier ones.
std::vector<IconDef> Icons() {
  return {
      {"Icon_Lock", 0x8C93A8, [](Canvas& c) {
         // The shackle comes before the body, which hides its lower part from y 52 down.
         c.RoundRect(40, 22, 48, 56, 24); c.Stroke(kInk, 16);
         c.RoundRect(40, 22, 48, 56, 24); c.Stroke(Color::Hex(0xE8ECF2), 8);
         c.RoundRect(30, 52, 68, 46, 10); Symbol(c, kGold);
         c.Circle(64, 70, 7); c.Fill(kInk);
         c.Rect(61, 72, 6, 14); c.Fill(kInk);
       }},
      {"Icon_Star", 0x7B5CFF, [](Canvas& c) { c.StarShape(64, 66, 42, 19, 5); Symbol(c, kGold); }},
      {"Icon_Heart", 0xFF7EB6, [](Canvas& c) { c.Heart(64, 64, 78); Symbol(c, Color::Hex(0xFF2E55)); }},
      {"Icon_Coin", 0xFF9A1F, [](Canvas& c) {
         c.Circle(64, 62, 36); Symbol(c, kGold);
         c.StarShape(64, 64, 18, 8, 5); c.Fill(Color::Hex(0xF5A800));
       }},
      {"Icon_Gift", 0xFF4D6D, [](Canvas& c) {
         c.RoundRect(30, 52, 68, 44, 6); Symbol(c, Color::Hex(0x4CC9F0));
         c.RoundRect(26, 40, 76, 16, 5); Symbol(c, Color::Hex(0x4CC9F0));
         c.Rect(58, 40, 12, 56); Symbol(c, kGold);
         // The loops end at x 63 and begin again at 65, so they do not overlap and one Symbol call
         // colours both.
         c.Ellipse(50, 32, 13, 9); c.Ellipse(78, 32, 13, 9); Symbol(c, kGold);
       }},
      {"Icon_Play", 0x3CC64B, [](Canvas& c) { c.RoundedPolygon({{46, 30, 6}, {96, 62, 6}, {46, 94, 6}}); Symbol(c); }},
      {"Icon_Pause", 0x2F8CFF, [](Canvas& c) {
         c.RoundRect(38, 32, 20, 60, 6); Symbol(c);
         c.RoundRect(70, 32, 20, 60, 6); Symbol(c);
       }},
      {"Icon_Back", 0xFF9A1F, [](Canvas& c) { Arrow(c, false); }},
      {"Icon_Home", 0x2F8CFF, [](Canvas& c) {
         c.RoundedPolygon({{24, 62, 4}, {64, 26, 6}, {104, 62, 4}, {92, 62, 2}, {92, 96, 4}, {36, 96, 4}, {36, 62, 2}});
         Symbol(c);
         c.RoundRect(56, 70, 16, 26, 4); Symbol(c, Color::Hex(0xFF9A1F));
       }},
      {"Icon_SoundOn", 0x2F8CFF, [](Canvas& c) { Speaker(c); Waves(c); }},
      {"Icon_SoundOff", 0x8C93A8, [](Canvas& c) { Speaker(c); Cross(c, 88, 62, 13, 11); }},
      {"Icon_MusicOn", 0xA05CE6, [](Canvas& c) { Notes(c); }},
      {"Icon_MusicOff", 0x8C93A8, [](Canvas& c) { Notes(c); Cross(c, 92, 86, 13, 10); }},
      {"Icon_VibrationOn", 0x12B5A5, [](Canvas& c) { Phone(c); Buzz(c); }},
      {"Icon_VibrationOff", 0x8C93A8, [](Canvas& c) { Phone(c); Slash(c); }},
      {"Icon_Next", 0x3CC64B, [](Canvas& c) { Arrow(c, true); }},
      {"Icon_Retry", 0xFF9A1F, [](Canvas& c) {
         // The sweep of 280 degrees leaves a gap at the top, and the arrowhead, drawn last, covers
         // the end at -60.
         c.Arc(64, 64, 28, -60, 220); c.Stroke(kInk, 20);
         c.Arc(64, 64, 28, -60, 220); c.Stroke(kWhite, 10);
         c.RoundedPolygon({{72, 22, 3}, {100, 40, 3}, {74, 58, 3}}); Symbol(c);
       }},
      {"Icon_Horn", 0xFFC300, [](Canvas& c) {
         c.RoundedPolygon({{22, 52, 4}, {50, 52, 2}, {96, 28, 6}, {96, 96, 6}, {50, 72, 2}, {22, 72, 4}});
         Symbol(c, Color::Hex(0xFF6B3D));
         c.Ellipse(96, 62, 8, 34); Symbol(c, Color::Hex(0xFFB38A));
       }},
      {"Icon_Jump", 0x12B5A5, [](Canvas& c) {
         c.RoundedPolygon({{64, 22, 6}, {96, 56, 4}, {76, 56, 2}, {76, 92, 4}, {52, 92, 4}, {52, 56, 2}, {32, 56, 4}});
         Symbol(c);
         c.MoveTo(24, 104); c.CurveTo(44, 96, 84, 96, 104, 104); c.Stroke(kInk, 6);
       }},
      {"Icon_Settings", 0x5B6B8C, [](Canvas& c) { Gear(c); }},
      // A warning triangle: progress cannot be saved right now.
      {"Icon_SaveWarning", 0xFF9A1F, [](Canvas& c) {
         c.RoundedPolygon({{64, 24, 8}, {104, 94, 8}, {24, 94, 8}}); Symbol(c, kGold);
         c.RoundRect(58, 42, 12, 32, 5); c.Fill(kInk);
         c.Circle(64, 84, 6.5f); c.Fill(kInk);
       }},
      {"Icon_Close", 0xFF3B3B, [](Canvas& c) {
         // Both turned bars join one path, which outlives each Restore, so the fill and stroke
         // below cover the two together.
         for (int i = 0; i < 2; ++i) {
           c.Save(); c.Translate(64, 62); c.Rotate(45.0f + 90.0f * static_cast<float>(i));
           c.RoundRect(-38, -10, 76, 20, 8);
           c.Restore();
         }
         c.FillKeep(kWhite);
         c.Stroke(kInk, kLine);
         c.Save(); c.Translate(64, 62); c.Rotate(45);
         // The stroke also left ink where the bars cross, and these smaller white bars wipe it
         // away. They reach 7.5 to either side, exactly where the outline's ink begins: 10 less
         // half of 5.
         c.RoundRect(-35, -7.5f, 70, 15, 7); c.Fill(kWhite);
         // Adds to the 45 already set, giving the second bar its 135.
         c.Rotate(90);
         c.RoundRect(-35, -7.5f, 70, 15, 7); c.Fill(kWhite);
         c.Restore();
       }},
      {"Icon_Garage", 0x2F8CFF, [](Canvas& c) {
         c.RoundedPolygon({{20, 56, 4}, {64, 24, 6}, {108, 56, 4}, {100, 98, 4}, {28, 98, 4}});
         Symbol(c, Color::Hex(0xFF6B3D));
         c.RoundRect(36, 60, 56, 38, 4); Symbol(c);
         // Three slats at y 70, 79 and 88 gather in one path for a single stroke; the next, at 97,
         // would pass the limit.
         for (float y = 70; y < 96; y += 9) { c.MoveTo(40, y); c.LineTo(88, y); }
         c.Stroke(Color::Hex(0x9AA5B1), 3);
       }},
      {"Icon_Trophy", 0x7B5CFF, [](Canvas& c) {
         // The handles go in before the cup, which then covers their inner ends.
         c.Arc(40, 46, 14, 90, 270); c.Stroke(kInk, 12);
         c.Arc(88, 46, 14, -90, 90); c.Stroke(kInk, 12);
         c.Arc(40, 46, 14, 90, 270); c.Stroke(kGold, 6);
         c.Arc(88, 46, 14, -90, 90); c.Stroke(kGold, 6);
         c.MoveTo(38, 28); c.LineTo(90, 28); c.CurveTo(90, 66, 76, 76, 64, 76); c.CurveTo(52, 76, 38, 66, 38, 28);
         c.ClosePath(); Symbol(c, kGold);
         c.Rect(58, 76, 12, 12); Symbol(c, kGold);
         c.RoundRect(42, 88, 44, 12, 4); Symbol(c, Color::Hex(0xC08552));
         c.StarShape(64, 48, 11, 5, 5); c.Fill(kWhite);
       }},
      // A clock face: the run times.
      {"Icon_Clock", 0x2F8CFF, [](Canvas& c) {
         c.Circle(64, 64, 38); Symbol(c);
         // Only the quarters get a mark: i = 0, 3, 6 and 9 turn it by 0, 90, 180 and 270 degrees.
         for (int i = 0; i < 12; i += 3) {
           c.Save(); c.Translate(64, 64); c.Rotate(30.0f * static_cast<float>(i));
           c.RoundRect(-3, -33, 6, 9, 3); c.Fill(kInk);
           c.Restore();
         }
         c.MoveTo(64, 64); c.LineTo(64, 38); c.Stroke(kInk, 7);
         c.MoveTo(64, 64); c.LineTo(84, 72); c.Stroke(Color::Hex(0xFF3B3B), 6);
         c.Circle(64, 64, 6); c.Fill(kInk);
       }},
      {"Icon_Check", 0x3CC64B, [](Canvas& c) {
         c.RoundedPolygon({{30, 64, 5}, {44, 50, 4}, {58, 66, 3}, {88, 32, 4}, {102, 46, 5}, {58, 92, 5}});
         Symbol(c);
       }},
      {"Icon_Ad", 0x12B5A5, [](Canvas& c) {
         c.MoveTo(50, 22); c.LineTo(64, 36); c.LineTo(78, 22); c.Stroke(kInk, 5);
         c.RoundRect(24, 36, 80, 60, 12); Symbol(c, Color::Hex(0x3A3F58));
         c.RoundRect(32, 44, 64, 44, 7); c.Fill(Color::Hex(0x9FD8FF));
         c.RoundedPolygon({{56, 52, 3}, {78, 66, 3}, {56, 80, 3}}); Symbol(c, Color::Hex(0xFF3B5C));
       }},
      // The menus: tick, exit door, privacy shield, more games, star rating.
      {"Icon_Tick", 0x34C759, [](Canvas& c) {
         c.RoundedPolygon({{26, 64, 6}, {42, 48, 4}, {56, 62, 3}, {88, 28, 4}, {104, 44, 6}, {56, 94, 6}});
         Symbol(c);
       }},
      {"Icon_Exit", 0xFF6B3D, [](Canvas& c) {
         c.RoundRect(34, 24, 46, 76, 6); Symbol(c, Color::Hex(0xC08552));
         c.Circle(70, 64, 5); c.Fill(kInk);
         c.RoundedPolygon({{84, 54, 2}, {98, 54, 2}, {98, 44, 3}, {116, 62, 4}, {98, 80, 3}, {98, 70, 2}, {84, 70, 2}});
         Symbol(c);
       }},
      {"Icon_Privacy", 0x12B5A5, [](Canvas& c) {
         c.MoveTo(64, 22); c.CurveTo(80, 32, 96, 34, 100, 34); c.CurveTo(100, 74, 86, 94, 64, 106);
         c.CurveTo(42, 94, 28, 74, 28, 34); c.CurveTo(32, 34, 48, 32, 64, 22); c.ClosePath();
         Symbol(c);
         c.RoundRect(50, 60, 28, 24, 4); c.Fill(kInk);
         // Angles grow clockwise because y runs downwards, so 180 to 360 is the upper half, and
         // both ends rest on the lock's top edge at y 60.
         c.Arc(64, 60, 9, 180, 360); c.Stroke(kInk, 5);
       }},
      {"Icon_MoreGames", 0xFF4D6D, [](Canvas& c) {
         const unsigned cols[4] = {0xFFD23F, 0x4CC9F0, 0x7BE07B, 0xFFFFFF};
         for (int i = 0; i < 4; ++i) {
           // i % 2 picks the column and i / 2, a whole-number division, the row: i = 3 gives (66,
           // 64). Tiles of 28 at steps of 34 leave 6 between them.
           c.RoundRect(32 + 34.0f * static_cast<float>(i % 2), 30 + 34.0f * static_cast<float>(i / 2), 28, 28, 7);
           Symbol(c, Color::Hex(cols[i]));
         }
       }},
      {"Icon_Rate", 0xFFB300, [](Canvas& c) { c.StarShape(64, 66, 44, 20, 5); Symbol(c, kWhite); }},
      // The grown-ups' corner: a tall figure holding a small one's hand.
      {"Icon_GrownUps", 0x5B6B8C, [](Canvas& c) {
         c.Circle(50, 38, 11); Symbol(c);
         c.RoundRect(38, 52, 24, 44, 9); Symbol(c);
         c.Circle(84, 60, 8); Symbol(c, kGold);
         c.RoundRect(75, 71, 18, 27, 7); Symbol(c, kGold);
         // The arm goes on last, over both bodies: it starts 2 inside the tall one's edge at 62
         // and ends 2 inside the small one's at 75.
         c.MoveTo(60, 66); c.LineTo(77, 78); c.Stroke(kInk, 5);
       }},
      // Easy drive: a car with a big arrow ahead of it.
      {"Icon_EasyDrive", 0x3CC64B, [](Canvas& c) {
         c.RoundedPolygon({{22, 80, 5}, {26, 60, 5}, {44, 58, 4}, {54, 44, 5}, {78, 44, 5}, {88, 60, 4}, {98, 64, 5}, {98, 80, 5}});
         Symbol(c, Color::Hex(0xFF4D4D));
         c.Circle(40, 84, 9); Symbol(c, Color::Hex(0x3A3F58));
         c.Circle(82, 84, 9); Symbol(c, Color::Hex(0x3A3F58));
         c.RoundedPolygon({{84, 24, 2}, {104, 34, 2}, {84, 44, 2}}); Symbol(c, kGold);
       }},
      // A page with a folded corner: the progress as a file.
      {"Icon_File", 0x2F8CFF, [](Canvas& c) {
         c.RoundedPolygon({{38, 24, 4}, {76, 24, 2}, {92, 40, 2}, {92, 100, 4}, {38, 100, 4}}); Symbol(c);
         // The page's corner is cut from (76, 24) to (92, 40); these two lines complete the
         // turned-down flap.
         c.MoveTo(76, 24); c.LineTo(76, 40); c.LineTo(92, 40); c.Stroke(kInk, 4);
         for (float y : {56.0f, 68.0f, 80.0f}) { c.MoveTo(48, y); c.LineTo(82, y); }
         c.Stroke(Color::Hex(0x9AA5B1), 4);
       }},
      // Start again: a round arrow over an empty road.
      {"Icon_StartAgain", 0xFF6B3D, [](Canvas& c) {
         // 500 is 140 after a full turn: the sweep goes forward by 300 degrees and leaves its gap
         // on the left, where the arrowhead covers the start at 200.
         c.Arc(64, 58, 26, 200, 500); c.Stroke(kInk, 18);
         c.Arc(64, 58, 26, 200, 500); c.Stroke(kWhite, 9);
         c.RoundedPolygon({{26, 40, 3}, {50, 36, 3}, {36, 58, 3}}); Symbol(c);
         c.RoundRect(26, 92, 76, 12, 4); Symbol(c, Color::Hex(0x5A5F6B));
       }},
  };
}

}  // namespace

void AddIconArt(ArtList& list) {
  for (IconDef& def : Icons()) {
    const Color bg = Color::Hex(def.bg);
    // The entry must own its drawing function, as the list from Icons() ends with the loop. bg and
    // draw are copied into the lambda, and the icon is drawn only when that is called.
    auto draw = std::move(def.draw);
    list.push_back({def.name, [bg, draw] { return Icon(bg, draw); }});
  }
}

}  // namespace bb::art
