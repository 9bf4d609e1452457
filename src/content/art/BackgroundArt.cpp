// Parallax layers per map: a far strip and a near strip (they tile sideways); the sky is in SkyArt.cpp.
#include <cmath>
#include <string>

#include "content/art/ArtLibrary.h"
#include "content/art/ArtModules.h"
#include "content/art/SceneArt.h"

namespace bb::art {
namespace {

// Everything in this unnamed namespace is private to the file. Hex colours go through H so that
// the scenery code below stays readable.
const Color kWhite = Color::White();
Color H(unsigned rgb) { return Color::Hex(rgb); }

// Paints in order, so what comes later covers what came before. Shapes gather in the canvas's path
// until a fill or stroke uses them up, which is why several loops below only add shapes and the
// paint call follows the loop. A map number outside 1 to 9 paints nothing and leaves the canvas as
// it was.
void FarScenery(Canvas& c, int map) {
  switch (map) {
    case 1:  // City skyline.
      for (int i = 0; i < 16; ++i) {
        const float x = 64.0f * static_cast<float>(i), h = 70 + 90 * Hash01(i + 100);
        Building(c, x + 4, kStripH, 56, h, H(0xA9B8E8), H(0xE4ECFF));
      }
      break;
    case 2:  // Candy hills.
      Ridge(c, 170, {{2, 30, 0.3f}, {5, 14, 1.1f}}, H(0xE8A0FF), H(0xC77DFF), H(0x9B5DE5));
      for (int i = 0; i < 40; ++i) {
        // RidgeY must get the same base and waves as the Ridge call above, or the dots leave the
        // hill. As y grows downwards, adding 20 to it puts a dot below the crest.
        const float x = Hash01(i + 7) * kStripW, y = RidgeY(x, 170, {{2, 30, 0.3f}, {5, 14, 1.1f}}) + 20 + 60 * Hash01(i + 70);
        // The dots are collected and filled once, so two that overlap within the path don't add up
        // to a denser white.
        c.Circle(x, y, 6);
      }
      c.Fill(WithAlpha(kWhite, 0.7f));
      break;
    case 3: {  // Sea with an island and sails.
      c.Rect(0, 150, kStripW, 110);
      c.FillLinear(0, 150, 0, 256, H(0x21B5E8), H(0x0E7FC2));
      for (float x = 0; x < kStripW; x += 64) {
        c.MoveTo(x + 8, 176 + 16 * Hash01(static_cast<int>(x)));
        // One hash argument serves the whole ripple, so its four points move up or down together
        // and the curve keeps its shape.
        c.CurveTo(x + 20, 168 + 16 * Hash01(static_cast<int>(x)), x + 32, 168 + 16 * Hash01(static_cast<int>(x)), x + 44, 176 + 16 * Hash01(static_cast<int>(x)));
      }
      c.Stroke(WithAlpha(kWhite, 0.8f), 4);
      c.Ellipse(300, 152, 90, 22);
      c.FillOutlined(H(0xF4D58D), 3.5f);
      PalmTree(c, 300, 140, 50, false);
      for (float x : {640.0f, 860.0f}) {
        c.Polygon({{x, 112}, {x, 150}, {x + 30, 150}});
        c.FillOutlined(kWhite, 3);
        c.RoundRect(x - 20, 150, 56, 10, 5);
        c.FillOutlined(H(0xFF6B5B), 3);
      }
      // Comes after the island and the boats so that the horizon band, y 148 to 152, runs in front
      // of their lower parts.
      c.Rect(0, 148, kStripW, 4);
      c.Fill(H(0x0E7FC2));
      break;
    }
    case 4: {  // Rolling fields.
      // Kept in one variable because the hill and the patches laid on it have to follow the same
      // curve.
      const std::vector<Wave> w = {{1, 26, 0.5f}, {3, 16, 2.0f}};
      Ridge(c, 160, w, H(0x9BE06A), H(0x5DBB46), H(0x3E9A33));
      for (int i = 0; i < 8; ++i) {
        const float x = 128.0f * static_cast<float>(i) + 40;
        {
          const float cx = x;
          // A patch is 72 wide and the step is 128: the first covers x 4 to 76, the next 132 to
          // 204. Its top lies 26 below the crest at its centre.
          c.RoundRect(cx - 36, RidgeY(cx, 160, w) + 26, 72, 18, 9);
          c.Fill(i % 2 ? H(0xF7D65A) : H(0x7ACC4E));
        }
      }
      break;
    }
    case 5:  // Forest silhouettes.
      Ridge(c, 190, {{2, 18, 0.0f}}, H(0x5DA777), H(0x3C8B5B), H(0x2F6F48));
      for (int i = 0; i < 22; ++i) {
        // 22 steps of 46.5 come to 1023, so the spacing carries on almost evenly over the seam of
        // a strip 1024 wide; the hash only breaks up the regular look.
        const float x = 46.5f * static_cast<float>(i) + 10 * Hash01(i);
        PineTree(c, x, RidgeY(x, 190, {{2, 18, 0.0f}}) + 12, 90 + 40 * Hash01(i + 50), H(0x4F9A6A));
      }
      break;
    case 6: {  // Scoop hills with drips.
      const std::vector<Wave> w = {{3, 26, 0.2f}, {6, 10, 1.0f}};
      Ridge(c, 170, w, H(0xB9F3D6), H(0x7FDDB0), H(0x49B585));
      for (float x = 20; x < kStripW; x += 64) {
        // Drips start 4 above the crest and take the first colour given to Ridge, so that they
        // seem to run down from the hill's top. Their lengths differ by the hash.
        const float y = RidgeY(x, 170, w);
        c.RoundRect(x - 8, y - 4, 16, 22 + 14 * Hash01(static_cast<int>(x)), 8);
      }
      c.Fill(H(0xB9F3D6));
      break;
    }
    case 7:  // Two rows of snow-capped peaks.
      for (int row = 0; row < 2; ++row) {
        const Color rock = row == 0 ? H(0xA3B1CC) : H(0x7F8DAD);
        for (int i = 0; i < 5; ++i) {
          // Row 0 is the paler one behind. Row 1 is shifted by 102.4, half the spacing of 204.8,
          // so its peaks stand between those of the back row.
          const float x = 204.8f * static_cast<float>(i) + (row == 0 ? 0 : 102.4f);
          // The term 20 * row gives the rows separate hash arguments, 0 to 4 and 20 to 24, so the
          // front row doesn't copy the heights of the back row.
          const float top = (row == 0 ? 30 : 80) + 40 * Hash01(i + 20 * row), half = row == 0 ? 170 : 140;
          c.RoundedPolygon({{x - half, 262, 2}, {x, top, 14}, {x + half, 262, 2}});
          // The last argument keeps the path, because the outline on the next line strokes the
          // same mountain.
          c.FillLinear(0, top, 0, 256, Shade(rock, 0.15f), Shade(rock, -0.15f), true);
          c.Stroke(H(0x4A5677), 4);
          // Going down 30 percent of the height and out 30 percent of the half width lands on the
          // straight slope, so the snow's outer corners meet the mountain's sides. With top 80 and
          // half 140, dy is 54.6 and dx is 42. The points at 0.4 dx and 0.8 dy are the notches of
          // the jagged lower edge.
          const float k = 0.3f, dy = (262 - top) * k, dx = half * k;
          c.Polygon({{x, top + 2}, {x + dx, top + dy}, {x + dx * 0.4f, top + dy * 0.8f}, {x, top + dy},
                     {x - dx * 0.4f, top + dy * 0.8f}, {x - dx, top + dy}});
          c.Fill(H(0xFFFFFF));
        }
      }
      break;
    case 8:  // Grandstand with a cheering crowd.
      c.Rect(0, 100, kStripW, 160);
      c.Fill(H(0x8A93A8));
      c.Rect(0, 100, kStripW, 24);
      c.Fill(H(0xFF5A4E));
      for (float y : {100.0f, 124.0f}) { c.MoveTo(0, y); c.LineTo(kStripW, y); }
      c.Stroke(kInk, 4);
      for (int i = 0; i < 200; ++i) {
        const float x = 5.12f * static_cast<float>(i);
        // i % 4 deals the crowd into four rows 22 apart. Neighbours in a row are four steps, 20.48
        // pixels, from each other, so circles 12 wide stay apart. Rows repeat every 4 and colours
        // every 5, so the pattern has a period of 20, and 200 figures hold it ten times: it goes
        // on unbroken over the seam.
        const float y = 138 + 22 * static_cast<float>(i % 4) + 4 * Hash01(i);
        const Color cols[5] = {H(0xFFD23F), H(0xFF6B8B), H(0x4CC9F0), H(0x7BE07B), kWhite};
        c.Circle(x, y, 6);
        c.Fill(cols[i % 5]);
      }
      for (float x = 0; x < kStripW; x += 128) PennantLine(c, x, 96, x + 128, 96, 20, 5);
      break;
    case 9:  // Snowy hills.
      Ridge(c, 160, {{2, 30, 1.0f}, {5, 10, 0.0f}}, H(0xFFFFFF), H(0xD6E8F7), H(0xA9C6E3));
      for (int i = 0; i < 14; ++i) {
        const float x = 73.0f * static_cast<float>(i) + 20 * Hash01(i);
        PineTree(c, x, RidgeY(x, 160, {{2, 30, 1.0f}, {5, 10, 0.0f}}) + 20, 60, H(0x6FA8A0), true);
      }
      break;
    default:
      break;
  }
}

// Works like FarScenery, but where the ground is painted matters more: a Ridge after the objects
// hides their feet, a Ridge before them leaves them standing on top of it.
void NearScenery(Canvas& c, int map) {
  switch (map) {
    case 1: {  // Houses and trees by the road.
      Ridge(c, 220, {{4, 4, 0.0f}}, H(0x7CCB5C), H(0x5DAA45), H(0x3E8A33));
      const Color walls[4] = {H(0xFF8A80), H(0xFFD180), H(0x80D8FF), H(0xB9F6CA)};
      for (int i = 0; i < 6; ++i) {
        const float x = 170.67f * static_cast<float>(i);
        Building(c, x + 10, 224, 90, 70 + 50 * Hash01(i + 3), walls[i % 4], H(0xFFF59D));
        const float cx = x + 140;
        RoundTree(c, cx, 226, 70, H(0x4CAF50));
      }
      break;
    }
    case 2:  // Lollipops and gumdrops on pink hills.
      for (int i = 0; i < 6; ++i) {
        const Color swirl[3] = {H(0xFF3B8D), H(0x4CC9F0), H(0xFFB300)};
        const float cx = 60 + 170.67f * static_cast<float>(i);
        // Six lollipops in three colours make two full rounds, so the colour order also holds from
        // the last one to the first one of the next tile.
        Lollipop(c, cx, 230, 80 + 30 * Hash01(i), swirl[i % 3]);
      }
      Ridge(c, 210, {{3, 12, 0.4f}, {7, 6, 1.3f}}, H(0xFFB3DE), H(0xFF8FC7), H(0xE0609F));
      for (int i = 0; i < 8; ++i) {
        const float x = 128.0f * static_cast<float>(i) + 100;
        {
          const float cx = x;
          // Both control points are at y 200, but a curve like this climbs only three quarters of
          // the way to them: the top is at 240 - 0.75 * 40 = 210. The sunshade, haystack, mushroom
          // and igloo shapes follow the same rule.
          c.MoveTo(cx - 26, 240); c.CurveTo(cx - 26, 200, cx + 26, 200, cx + 26, 240); c.ClosePath();
          c.FillOutlined(i % 2 ? H(0x7BE07B) : H(0xFFD23F), 3.5f);
        }
      }
      break;
    case 3:  // Dunes, palms and a sunshade.
      for (int i = 0; i < 4; ++i) {
        const float cx = 120 + 256.0f * static_cast<float>(i);
        PalmTree(c, cx, 226, 110, i % 2 == 0);
      }
      Ridge(c, 220, {{2, 10, 0.0f}, {5, 5, 1.0f}}, H(0xFFE7A8), H(0xF4D58D), H(0xDDB35E));
      for (float x : {300.0f, 800.0f}) {
        // The pole goes up to y 160, above the canopy's lower edge at 170, and is painted first,
        // so the canopy covers its end.
        c.MoveTo(x, 232); c.LineTo(x, 160);
        c.Stroke(kInk, 6);
        c.MoveTo(x - 60, 170); c.CurveTo(x - 50, 120, x + 50, 120, x + 60, 170); c.ClosePath();
        c.FillOutlined(H(0xFF5A6E), 4);
        c.MoveTo(x - 20, 170); c.CurveTo(x - 16, 132, x + 16, 132, x + 20, 170); c.ClosePath();
        c.Fill(kWhite);
      }
      break;
    case 4: {  // Barn, haystacks, fence.
      Ridge(c, 216, {{2, 6, 0.0f}}, H(0x8EDB5E), H(0x5DBB46), H(0x3E9A33));
      c.RoundedPolygon({{200, 228, 4}, {200, 140, 4}, {260, 100, 6}, {320, 140, 4}, {320, 228, 4}});
      c.FillOutlined(H(0xE5383B), 4);
      c.RoundRect(236, 170, 48, 58, 4);
      c.FillOutlined(kWhite, 4);
      c.MoveTo(236, 170); c.LineTo(284, 228); c.MoveTo(284, 170); c.LineTo(236, 228);
      c.Stroke(kInk, 3.5f);
      for (float x : {520.0f, 600.0f, 880.0f}) {
        c.MoveTo(x - 36, 228); c.CurveTo(x - 36, 180, x + 36, 180, x + 36, 228); c.ClosePath();
        c.FillOutlined(H(0xF7D65A), 4);
      }
      // This loop only collects the posts; the call after it fills and outlines them together.
      for (float x = 0; x < kStripW; x += 32) { c.RoundRect(x + 4, 192, 10, 44, 3); }
      c.FillOutlined(H(0xFFFFFF), 3);
      c.Rect(0, 202, kStripW, 8); c.Rect(0, 220, kStripW, 8);
      c.Fill(kWhite);
      // The rails get their outline as horizontal lines rather than as stroked rectangles, whose
      // short sides would put a vertical line at both ends of the strip, right at the seam.
      for (float y : {202.0f, 210.0f, 220.0f, 228.0f}) { c.MoveTo(0, y); c.LineTo(kStripW, y); }
      c.Stroke(kInk, 2.5f);
      break;
    }
    case 5:  // Big round trees and mushrooms.
      for (int i = 0; i < 7; ++i) {
        const Color leaves[3] = {H(0x43A047), H(0x66BB6A), H(0x2E7D32)};
        const float cx = 146.3f * static_cast<float>(i) + 40;
        RoundTree(c, cx, 232, 100 + 30 * Hash01(i + 9), leaves[i % 3]);
      }
      Ridge(c, 224, {{3, 5, 0.0f}}, H(0x4E8F3A), H(0x3A6E2B), H(0x2B5320));
      for (float x : {130.0f, 460.0f, 760.0f}) {
        c.RoundRect(x - 8, 210, 16, 26, 6);
        c.FillOutlined(H(0xFFF1DC), 3);
        // The cap comes after the stalk and reaches down to y 214, so it hides the stalk's top,
        // which starts at 210.
        c.MoveTo(x - 26, 214); c.CurveTo(x - 24, 184, x + 24, 184, x + 26, 214); c.ClosePath();
        c.FillOutlined(H(0xE53935), 3.5f);
        c.Circle(x - 9, 200, 4); c.Circle(x + 8, 196, 4);
        c.Fill(kWhite);
      }
      break;
    case 6: {  // Giant cones on a creamy ground.
      const Color scoops[4] = {H(0xFFB3C6), H(0xFFF4D6), H(0x9BE7C4), H(0xC08552)};
      for (int i = 0; i < 5; ++i) {
        {
          const float cx = 100 + 204.8f * static_cast<float>(i);
          // The second scoop takes the next colour in the table, so a cone has two different ones.
          // The fifth cone wraps round to colours 0 and 1.
          IceCreamCone(c, cx, 232, 80 + 20 * Hash01(i + 4), scoops[i % 4], scoops[(i + 1) % 4]);
        }
      }
      Ridge(c, 220, {{4, 8, 0.0f}}, H(0xFFF4D6), H(0xF5DDB0), H(0xD9B77E));
      break;
    }
    case 7:  // Grassy hills with pines and rocks.
      Ridge(c, 200, {{2, 16, 0.0f}, {5, 6, 0.5f}}, H(0x8FDB74), H(0x58B84A), H(0x3E8A33));
      for (int i = 0; i < 9; ++i) {
        const float x = 113.8f * static_cast<float>(i) + 30 * Hash01(i + 2);
        PineTree(c, x, RidgeY(x, 200, {{2, 16, 0.0f}, {5, 6, 0.5f}}) + 16, 90, H(0x2E8B57));
      }
      for (float x : {220.0f, 640.0f}) {
        c.RoundedPolygon({{x - 40, 240, 8}, {x - 26, 200, 12}, {x + 10, 190, 12}, {x + 40, 240, 8}});
        c.FillOutlined(H(0xA0A7B2), 4);
      }
      break;
    case 8:  // Barriers, flags and boards.
      c.Rect(0, 150, kStripW, 110);
      c.Fill(H(0x5CC93B));
      for (float x = 0; x < kStripW; x += 256) {
        const Color boards[4] = {H(0xFFD23F), H(0x4CC9F0), H(0xFF6B8B), H(0x7BE07B)};
        for (int i = 0; i < 2; ++i) {
          c.RoundRect(x + 20 + 128 * static_cast<float>(i), 150, 100, 44, 6);
          // The colour index moves on by one per 256 pixel section and by one per board: the
          // section at x 0 shows colours 0 and 1, the one at 256 shows 1 and 2.
          c.FillOutlined(boards[(static_cast<int>(x / 256) + i) % 4], 4);
          c.StarShape(x + 70 + 128 * static_cast<float>(i), 172, 14, 6, 5);
          c.Fill(kWhite);
        }
        // The flagpole at x + 124 stands in the gap between the boards, which cover x + 20 to x +
        // 120 and x + 148 to x + 248.
        c.MoveTo(x + 124, 200); c.LineTo(x + 124, 100);
        c.Stroke(kInk, 5);
        c.Polygon({{x + 124, 100}, {x + 168, 112}, {x + 124, 124}});
        c.FillOutlined(H(0xFF3B3B), 3);
      }
      // Starting at 16 makes the last block of a 1024 wide strip run from 1008 to 1040. Its
      // repeated copy fills 0 to 16, which this loop leaves open. The quotient x / 32 is 0.5, 1.5
      // and so on, so truncating gives 0, 1, 2 and the colours alternate; block 31 is white and
      // meets the red block 0.
      for (float x = 16; x < kStripW + 16; x += 32) {
        c.Rect(x, 208, 32, 26);
        c.Fill(static_cast<int>(x / 32) % 2 ? kWhite : H(0xE53935));
      }
      for (float y : {208.0f, 234.0f}) { c.MoveTo(0, y); c.LineTo(kStripW, y); }
      c.Stroke(kInk, 4);
      // Starts at 236, where the lower line, centred on 234 and 4 wide, ends.
      c.Rect(0, 236, kStripW, 30);
      c.Fill(H(0x4CB32F));
      break;
    case 9:  // Snowy pines, a snowman and an igloo.
      for (int i = 0; i < 8; ++i) {
        const float cx = 128.0f * static_cast<float>(i) + 60;
        PineTree(c, cx, 224, 110 + 30 * Hash01(i + 1), H(0x2E7D6B), true);
      }
      Ridge(c, 216, {{3, 8, 0.0f}}, H(0xFFFFFF), H(0xE3EFFA), H(0xA9C6E3));
      c.Circle(420, 204, 26); c.FillOutlined(kWhite, 4, H(0x7A9CC0));
      // The head's lowest point is at y 181 and the body's top at 178. Painted second, the head
      // overlaps the body and leaves no gap.
      c.Circle(420, 162, 19); c.FillOutlined(kWhite, 4, H(0x7A9CC0));
      c.Circle(413, 158, 3); c.Circle(427, 158, 3); c.Fill(kInk);
      c.Polygon({{420, 164}, {440, 168}, {420, 170}}); c.Fill(H(0xFF8A1F));
      c.Rect(404, 140, 32, 6); c.Rect(410, 122, 20, 20); c.Fill(H(0x3A3F58));
      c.MoveTo(720, 228); c.CurveTo(720, 150, 840, 150, 840, 228); c.ClosePath();
      c.FillOutlined(H(0xF2FAFF), 4, H(0x7A9CC0));
      c.MoveTo(762, 228); c.CurveTo(762, 196, 798, 196, 798, 228); c.ClosePath();
      c.Fill(H(0x5B7FA6));
      break;
    default:
      break;
  }
}

// Every shape of a strip is painted three times, one strip apart, so whatever crosses an edge
// comes back in at the other side, overlapping in the same order: the strips tile without a seam.
void Tiled(Canvas& c, int map, void (*scenery)(Canvas&, int)) {
  // The period must be set before the first paint and cleared afterwards: the canvas remembers it,
  // and anything the caller painted later would appear three times.
  c.SetRepeatX(kStripW);
  scenery(c, map);
  c.SetRepeatX(0);
}

}  // namespace

// These two draw on a canvas owned by the caller and don't clear it first, so a strip can be laid
// over other drawing.
void DrawFar(Canvas& c, int map) { Tiled(c, map, FarScenery); }
void DrawNear(Canvas& c, int map) { Tiled(c, map, NearScenery); }

namespace {

// The size given here is the logical one. How many pixels the picture gets depends on the ArtScale
// alive on this thread when the function runs.
Picture Strip(int map, bool near) {
  Canvas c(static_cast<int>(kStripW), static_cast<int>(kStripH));
  if (near) DrawNear(c, map); else DrawFar(c, map);
  return c.Finish();
}

}  // namespace

void AddBackgroundArt(ArtList& list) {
  for (int map = 1; map <= kMapCount; ++map) {
    // Only registers the strips; drawing waits until the entry's function is called. By then the
    // loop is over, so map is captured by value. Map 6 gives "BG_IceCream_Far" and
    // "BG_IceCream_Near".
    list.push_back({std::string("BG_") + MapKey(map) + "_Far", [map] { return Strip(map, false); }});
    list.push_back({std::string("BG_") + MapKey(map) + "_Near", [map] { return Strip(map, true); }});
  }
}

}  // namespace bb::art
