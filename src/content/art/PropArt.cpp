// Things on and above the road: coins, obstacles, balloons, germs, rewards.
#include <cmath>
#include <string>

#include "content/art/ArtModules.h"
#include "content/art/Canvas.h"

namespace bb::art {
namespace {

// Paints the things met on and above the road, with the rewards and the name tag, as small
// pictures drawn in code. Each drawing function opens a canvas, paints from back to front and
// returns the finished Picture, so later shapes can hide the loose ends of earlier ones.
// AddPropArt pairs names with these functions for the art list; variants such as balloon colours
// and germ kinds come from one function called with different arguments.
const Color kWhite = Color::White();

Picture Coin() {
  Canvas c(128, 128);
  c.Circle(64, 64, 58);
  // The gradient is centred up and left of the coin's middle, on the side of the small highlight
  // painted last.
  c.FillRadial(48, 44, 80, Color::Hex(0xFFF3A0), Color::Hex(0xF5B800), true);
  c.Stroke(Color::Hex(0x8A5A00), 6);
  c.Circle(64, 64, 42);
  c.Stroke(Color::Hex(0xD99A00), 5);
  c.StarShape(64, 66, 26, 12, 5);
  c.FillOutlined(Color::Hex(0xFFE14D), 4, Color::Hex(0xB07800));
  c.Ellipse(44, 36, 12, 6);
  c.Fill(WithAlpha(kWhite, 0.7f));
  return c.Finish();
}

Picture Crate() {
  Canvas c(128, 128);
  const Color wood = Color::Hex(0xD08C45), dark = Color::Hex(0x8A5526);
  c.RoundRect(6, 6, 116, 116, 10);
  c.FillOutlined(wood, 6, dark);
  c.RoundRect(22, 22, 84, 84, 4);
  c.FillOutlined(Color::Hex(0xE2A460), 4, dark);
  c.MoveTo(26, 100); c.LineTo(100, 26);
  c.Stroke(dark, 14);
  // The narrower stroke over the same line leaves 3 pixels of dark wood on each side of the plank.
  c.MoveTo(26, 100); c.LineTo(100, 26);
  c.Stroke(wood, 8);
  for (const Vec2 p : {Vec2{14, 14}, Vec2{114, 14}, Vec2{14, 114}, Vec2{114, 114}}) {
    c.Circle(p.x, p.y, 4);
    c.Fill(dark);
  }
  return c.Finish();
}

Picture Stone() {
  Canvas c(128, 128);
  c.RoundedPolygon({{8, 116, 14}, {14, 60, 26}, {50, 14, 26}, {98, 20, 26}, {122, 70, 20}, {118, 116, 12}});
  c.FillLinear(0, 10, 0, 120, Color::Hex(0xB7BEC8), Color::Hex(0x7D8591), true);
  c.Stroke(kInk, 6);
  c.Ellipse(52, 44, 16, 8);
  c.Fill(WithAlpha(kWhite, 0.45f));
  c.MoveTo(76, 70); c.CurveTo(86, 80, 94, 80, 104, 84);
  c.Stroke(Color::Hex(0x5E6570), 4);
  return c.Finish();
}

Picture Log() {
  Canvas c(192, 96);
  const Color bark = Color::Hex(0x9B5E2E), dark = Color::Hex(0x5E3517);
  c.RoundRect(10, 14, 160, 68, 30);
  c.FillOutlined(bark, 6, dark);
  // Four grain lines, at x 40, 68, 96 and 124, gather in one path that is stroked once after the
  // loop.
  for (float x = 40; x < 150; x += 28) {
    c.MoveTo(x, 28); c.CurveTo(x + 8, 40, x - 6, 54, x + 4, 68);
  }
  c.Stroke(dark, 4);
  // The cut end comes after bark and grain to cover the bark's round right end.
  c.Ellipse(158, 48, 24, 34);
  c.FillOutlined(Color::Hex(0xF0C98A), 6, dark);
  c.Ellipse(158, 48, 14, 21);
  c.Stroke(Color::Hex(0xC99A5A), 4);
  c.Ellipse(158, 48, 5, 8);
  c.Stroke(Color::Hex(0xC99A5A), 3);
  return c.Finish();
}

Picture Fuel() {
  Canvas c(112, 128);
  c.RoundRect(30, 8, 28, 22, 6);
  c.FillOutlined(Color::Hex(0xFFD23F), 5);
  // The can starts at y 22 and the cap ends at 30, so the can is painted second to hide the cap's
  // foot.
  c.RoundedPolygon({{10, 122, 12}, {10, 38, 12}, {34, 22, 8}, {102, 22, 12}, {102, 122, 12}});
  c.FillLinear(0, 20, 0, 122, Color::Hex(0xFF6B5B), Color::Hex(0xD7261E), true);
  c.Stroke(kInk, 6);
  c.RoundRect(64, 30, 28, 14, 7);
  c.FillOutlined(Color::Hex(0xA8161B), 4);
  // A fuel drop on the side.
  c.MoveTo(56, 50); c.CurveTo(70, 70, 80, 80, 80, 90);
  // The drop is mirrored about x 56, the middle of the can: its sides reach 80 and 32.
  c.CurveTo(80, 104, 68, 112, 56, 112); c.CurveTo(44, 112, 32, 104, 32, 90);
  c.CurveTo(32, 80, 42, 70, 56, 50); c.ClosePath();
  c.FillOutlined(Color::Hex(0xFFE066), 4);
  c.Ellipse(26, 50, 6, 14);
  c.Fill(WithAlpha(kWhite, 0.45f));
  return c.Finish();
}

Picture Balloon(Color col) {
  Canvas c(96, 160);
  c.MoveTo(48, 104); c.CurveTo(36, 124, 60, 136, 46, 158);
  c.Stroke(Color::Hex(0x6B6B7A), 3);
  // The knot's tip at y 102 disappears under the body, which is painted later and reaches 104.
  c.MoveTo(48, 102); c.LineTo(40, 112); c.LineTo(56, 112); c.ClosePath();
  c.FillOutlined(Shade(col, -0.15f), 3);
  c.MoveTo(48, 104);
  // The outline is mirrored about x 48, so a point moved on one side needs its partner moved too,
  // such as 6 with 90.
  c.CurveTo(10, 94, 4, 60, 6, 46); c.CurveTo(8, 16, 28, 4, 48, 4);
  c.CurveTo(68, 4, 88, 16, 90, 46); c.CurveTo(92, 60, 86, 94, 48, 104); c.ClosePath();
  c.FillRadial(34, 34, 80, Shade(col, 0.45f), col, true);
  c.Stroke(kInk, 5);
  c.Ellipse(30, 32, 9, 15);
  c.Fill(WithAlpha(kWhite, 0.6f));
  return c.Finish();
}

// Round, wobbly, a little cheeky: friendly enough not to scare anyone.
Picture Germ(int kind) {
  // kind must not be negative, as its remainder is an array index. Besides the colour it sets the
  // number and turn of the bobbles, the bulges and the eyes. Kinds 0 and 3 both have seven bobbles
  // and two eyes, but differ in colour and by 45 degrees of turn.
  static constexpr unsigned kColors[6] = {0x7BD05A, 0xA66CFF, 0x3FC6E0, 0xFF8A3D, 0xFF6FA8, 0xE3D23A};
  const Color col = Color::Hex(kColors[kind % 6]);
  Canvas c(128, 128);
  const int bumps = 7 + kind % 3;
  // Little bobbles on stalks around the body.
  for (int i = 0; i < bumps; ++i) {
    const float a = (360.0f * static_cast<float>(i) / static_cast<float>(bumps) + 15.0f * static_cast<float>(kind)) * kDeg2Rad;
    // Stalks start 36 from the centre, inside the body painted later, which hides their roots.
    // With half the outline the bobbles reach 54 + 6 + 1.5 = 61.5, which just fits below y 66 on a
    // canvas of 128.
    const float x0 = 64 + 36 * std::cos(a), y0 = 66 + 36 * std::sin(a);
    const float x1 = 64 + 54 * std::cos(a), y1 = 66 + 54 * std::sin(a);
    c.MoveTo(x0, y0); c.LineTo(x1, y1);
    c.Stroke(kInk, 8);
    c.MoveTo(x0, y0); c.LineTo(x1, y1);
    c.Stroke(Shade(col, -0.1f), 3.5f);
    c.Circle(x1, y1, 6);
    c.FillOutlined(Shade(col, 0.3f), 3);
  }
  std::vector<Corner> blob;
  for (int i = 0; i < 10; ++i) {
    const float a = 36.0f * static_cast<float>(i) * kDeg2Rad;
    // Corners whose number plus kind divides by 3 move out from 44 to 49. For kind 1 these are 2,
    // 5 and 8; for kind 0 they are 0, 3, 6 and 9, where the neighbours 9 and 0 form a broader
    // bulge.
    const float r = 44 + ((i + kind) % 3 == 0 ? 5.0f : 0.0f);
    blob.push_back({64 + r * std::cos(a), 66 + r * std::sin(a), 14});
  }
  c.RoundedPolygon(blob);
  c.FillRadial(50, 50, 60, Shade(col, 0.35f), col, true);
  c.Stroke(kInk, 5);
  for (const Vec2 s : {Vec2{40, 86}, Vec2{88, 80}, Vec2{74, 96}}) {
    c.Circle(s.x, s.y, 5);
    c.Fill(Shade(col, -0.2f));
  }
  // Eyes: one or two, and a grin with a tooth.
  if (kind % 3 == 2) {
    // Among the registered kinds, 2 and 5 get this single eye.
    c.Circle(64, 56, 15);
    c.FillOutlined(kWhite, 4);
    c.Circle(67, 58, 7);
    c.Fill(kInk);
  } else {
    for (float x : {50.0f, 78.0f}) {
      c.Ellipse(x, 56, 10, 12);
      c.FillOutlined(kWhite, 3.5f);
      c.Circle(x + 2, 59, 5);
      c.Fill(kInk);
    }
    // Raised, surprised eyebrows: cheeky rather than scary.
    c.Arc(50, 44, 12, 215, 325);
    c.Stroke(kInk, 4);
    c.Arc(78, 44, 12, 215, 325);
    c.Stroke(kInk, 4);
  }
  // Closing the curve gives the mouth a straight upper edge at y 80, and the tooth hangs just
  // below it.
  c.MoveTo(46, 80); c.CurveTo(54, 94, 74, 94, 82, 80); c.ClosePath();
  c.FillOutlined(Color::Hex(0x8E2B4F), 3.5f);
  c.Rect(58, 81, 8, 6);
  c.Fill(kWhite);
  return c.Finish();
}

Picture Bubble() {
  Canvas c(128, 128);
  c.Circle(64, 64, 58);
  // Alpha rises from 0.15 in the middle to 0.55 at the rim, so what lies behind the bubble stays
  // visible.
  c.FillRadial(64, 64, 58, WithAlpha(Color::Hex(0xBDEBFF), 0.15f), WithAlpha(Color::Hex(0x7FD3FF), 0.55f), true);
  c.Stroke(Color::Hex(0x4AA8E0), 5);
  c.Ellipse(42, 40, 16, 10);
  c.Fill(WithAlpha(kWhite, 0.85f));
  c.Circle(88, 92, 6);
  c.Fill(WithAlpha(kWhite, 0.6f));
  return c.Finish();
}

Picture Crown() {
  Canvas c(128, 112);
  c.RoundedPolygon({{12, 100, 6}, {8, 28, 4}, {38, 60, 6}, {64, 14, 4}, {90, 60, 6}, {120, 28, 4}, {116, 100, 6}});
  c.FillLinear(0, 14, 0, 100, Color::Hex(0xFFEA70), Color::Hex(0xF5A800), true);
  c.Stroke(Color::Hex(0x8A5A00), 6);
  c.RoundRect(12, 82, 104, 18, 6);
  c.FillOutlined(Color::Hex(0xF5B800), 5, Color::Hex(0x8A5A00));
  const Color gems[3] = {Color::Hex(0xFF3B5C), Color::Hex(0x3BA3FF), Color::Hex(0x3BD16F)};
  for (int i = 0; i < 3; ++i) {
    // Gems at x 36, 64 and 92 sit halfway up the band, which spans y 82 to 100.
    c.Circle(36 + 28 * static_cast<float>(i), 91, 6);
    c.FillOutlined(gems[i], 3);
  }
  for (const Vec2 p : {Vec2{8, 24}, Vec2{64, 10}, Vec2{120, 24}}) {
    // Painted after the body so the balls cover the crown's points.
    c.Circle(p.x, p.y, 7);
    c.FillOutlined(Color::Hex(0xFFF3A0), 4, Color::Hex(0x8A5A00));
  }
  return c.Finish();
}

Picture StarPicture(bool filled) {
  Canvas c(128, 128);
  // Both states share this star, so one can replace the other without a shift.
  c.StarShape(64, 68, 60, 28, 5);
  if (filled) {
    c.FillRadial(56, 50, 80, Color::Hex(0xFFF59D), Color::Hex(0xFFC107), true);
    c.Stroke(Color::Hex(0xB26A00), 6);
    c.Ellipse(50, 46, 10, 6);
    c.Fill(WithAlpha(kWhite, 0.7f));
  } else {
    c.FillKeep(Color::Hex(0xC9CED8));
    c.Stroke(Color::Hex(0x7A8190), 6);
  }
  return c.Finish();
}

Picture Confetti() {
  Canvas c(128, 128);
  const Color cols[6] = {Color::Hex(0xFF3B5C), Color::Hex(0xFFD23F), Color::Hex(0x3BD16F),
                         Color::Hex(0x3BA3FF), Color::Hex(0xB15CFF), Color::Hex(0xFF8A3D)};
  for (int i = 0; i < 22; ++i) {
    // Remainders scatter the pieces without a random source, so the picture is the same each time.
    // Values stay within 10 to 117, which leaves room for a turned strip. Piece 3 lands at (43,
    // 115), turned by 111 degrees.
    const float x = 10 + static_cast<float>((i * 47) % 108), y = 10 + static_cast<float>((i * 71) % 108);
    c.Save(); c.Translate(x, y); c.Rotate(static_cast<float>(i * 37));
    // Discs are the multiples of 3, so i % 6 gives them just colours 0 and 3, and the strips take
    // the other four.
    if (i % 3 == 0) c.Circle(0, 0, 5); else c.RoundRect(-8, -3, 16, 6, 2);
    c.FillOutlined(cols[i % 6], 1.5f);
    // Without this, each shift and turn would add to the one before.
    c.Restore();
  }
  return c.Finish();
}

Picture NameTag() {
  Canvas c(320, 80);
  // The radius is half the height, which makes the ends fully round; the dashed line inside
  // follows the same rule with 28 of 56.
  c.RoundRect(4, 4, 312, 72, 36);
  c.FillLinear(0, 4, 0, 76, Color::Hex(0xFFFFFF), Color::Hex(0xFFE8A3), true);
  c.Stroke(kInk, 6);
  c.RoundRect(14, 12, 292, 56, 28);
  c.DashedStroke(Color::Hex(0xF5A800), 3, 8, 8);
  return c.Finish();
}

}  // namespace

void AddPropArt(ArtList& list) {
  list.push_back({"Coin", Coin});
  list.push_back({"Crate", Crate});
  list.push_back({"Stone", Stone});
  list.push_back({"Log", Log});
  list.push_back({"Fuel", Fuel});
  static constexpr unsigned kBalloons[6] = {0xFF3B3B, 0xFF9A1F, 0xFFD92E, 0x3CC64B, 0x2F8CFF, 0xA05CE6};
  for (int i = 0; i < 6; ++i) {
    const Color col = Color::Hex(kBalloons[i]);
    // col is captured by value, because the drawing function outlives this loop.
    list.push_back({"Balloon_" + std::to_string(i), [col] { return Balloon(col); }});
  }
  // Kinds 0 to 5 use each of the six germ colours once.
  for (int i = 0; i < 6; ++i) list.push_back({"Germ_" + std::to_string(i), [i] { return Germ(i); }});
  list.push_back({"Bubble", Bubble});
  list.push_back({"Crown", Crown});
  list.push_back({"Star", [] { return StarPicture(true); }});
  list.push_back({"Star_Empty", [] { return StarPicture(false); }});
  list.push_back({"Confetti", Confetti});
  list.push_back({"Name_Tag", NameTag});
}

}  // namespace bb::art
