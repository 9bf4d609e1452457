// The mini-games' pictures: hub cards, the hand pointer, the claw machine,
// and the puzzle's cars and silhouettes (the colouring pictures are in
// ColouringArt.cpp).
#include "content/art/MiniGameArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/CarCatalogue.h"
#include "content/art/ArtLibrary.h"
#include "content/art/ArtModules.h"
#include "content/art/Canvas.h"

namespace bb::art {
namespace {

const Color kWhite = Color::White();

// A rounded card with a soft top light, the base of every hub button.
void Card(Canvas& c, Color col) {
  const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
  c.RoundRect(8, 18, w - 16, h - 24, 48);
  c.Fill(Shade(col, -0.45f));
  c.RoundRect(8, 8, w - 16, h - 24, 48);
  // The last argument keeps the path alive, so the stroke below outlines the same shape without
  // building it again.
  c.FillLinear(0, 8, 0, h - 16, Shade(col, 0.35f), col, true);
  c.Stroke(kInk, 8);
  c.RoundRect(40, 22, w - 80, 26, 13);
  c.Fill(WithAlpha(kWhite, 0.3f));
}

// (x, y) is the middle of the balloon, not of the whole drawing: at s = 1 the balloon reaches 50
// up and down, and the string hangs to 120 below. Line widths do not grow with s, so balloons of
// different sizes share one outline weight.
void BalloonShape(Canvas& c, float x, float y, float s, Color col) {
  c.MoveTo(x, y + 52 * s); c.CurveTo(x - 10 * s, y + 80 * s, x + 12 * s, y + 90 * s, x, y + 120 * s);
  c.Stroke(Color::Hex(0x6B6B7A), 4);
  c.Ellipse(x, y, 40 * s, 50 * s);
  c.FillRadial(x - 14 * s, y - 18 * s, 60 * s, Shade(col, 0.45f), col, true);
  c.Stroke(kInk, 6);
  c.Ellipse(x - 16 * s, y - 18 * s, 8 * s, 14 * s);
  c.Fill(WithAlpha(kWhite, 0.6f));
}

// (x, y) is near the top of the claw's body. The cable starts at y 0 of the current transform,
// whatever y is, so a caller moves the origin to where the cable should hang from. The pincers end
// 92 * s below y.
void ClawShape(Canvas& c, float x, float y, float s) {
  c.MoveTo(x, 0); c.LineTo(x, y);
  // The line is stroked twice, wide in ink and then narrow in grey, which leaves an ink rim of (10
  // - 4) / 2 = 3 pixels on both sides at s = 1. Both strokes need the same points, so change them
  // in pairs. The pincers below work the same way.
  c.Stroke(kInk, 10 * s);
  c.MoveTo(x, 0); c.LineTo(x, y);
  c.Stroke(Color::Hex(0xC8CDD6), 4 * s);
  c.RoundRect(x - 30 * s, y - 8 * s, 60 * s, 34 * s, 10 * s);
  c.FillOutlined(Color::Hex(0xFFB020), 6);
  // The side is -1 and then 1 and multiplies only the x offsets, so both pincers are one curve
  // mirrored about the cable. At s = 1 the tips end 18 to each side of it.
  for (int side = -1; side <= 1; side += 2) {
    const float sx = static_cast<float>(side);
    c.MoveTo(x + sx * 20 * s, y + 22 * s);
    c.CurveTo(x + sx * 50 * s, y + 50 * s, x + sx * 44 * s, y + 80 * s, x + sx * 18 * s, y + 92 * s);
    c.Stroke(kInk, 16 * s);
    c.MoveTo(x + sx * 20 * s, y + 22 * s);
    c.CurveTo(x + sx * 50 * s, y + 50 * s, x + sx * 44 * s, y + 80 * s, x + sx * 18 * s, y + 92 * s);
    c.Stroke(Color::Hex(0xD7DCE4), 8 * s);
  }
}

Picture HubBalloon() {
  Canvas c(400, 330);
  Card(c, Color::Hex(0x5EC8FF));
  BalloonShape(c, 130, 130, 1.1f, Color::Hex(0xFF3B3B));
  BalloonShape(c, 275, 115, 1.2f, Color::Hex(0xFFD92E));
  // The green balloon goes last because it hangs between the other two and overlaps both.
  BalloonShape(c, 205, 175, 1.0f, Color::Hex(0x3CC64B));
  return c.Finish();
}

Picture HubClaw() {
  Canvas c(400, 330);
  Card(c, Color::Hex(0xFF7BB5));
  c.RoundRect(60, 46, 280, 240, 24);
  c.FillOutlined(Color::Hex(0xBFEFFF), 6);
  // The shift puts the cable's start on the top edge of the window at y 46, so it does not run
  // over the card above; the claw's body then sits at y 116.
  c.Save(); c.Translate(0, 46); ClawShape(c, 200, 70, 1.0f); c.Restore();
  static constexpr unsigned kGerm[3] = {0x7BD05A, 0xA66CFF, 0xFF8A3D};
  for (int i = 0; i < 3; ++i) {
    const float x = 120 + 80 * static_cast<float>(i);
    c.Circle(x, 250, 30);
    c.FillOutlined(Color::Hex(kGerm[i]), 6);
    c.Circle(x - 9, 244, 6); c.Fill(kInk);
    c.Circle(x + 9, 244, 6); c.Fill(kInk);
  }
  return c.Finish();
}

void PuzzlePiece(Canvas& c, float x, float y, float s) {
  c.MoveTo(x, y); c.LineTo(x + 40 * s, y);
  c.Arc(x + 60 * s, y - 4 * s, 20 * s, 180, 360);
  c.LineTo(x + 120 * s, y); c.LineTo(x + 120 * s, y + 40 * s);
  c.Arc(x + 124 * s, y + 60 * s, 20 * s, -90, 90);
  c.LineTo(x + 120 * s, y + 120 * s); c.LineTo(x, y + 120 * s); c.ClosePath();
}

Picture HubPuzzle() {
  Canvas c(400, 330);
  Card(c, Color::Hex(0xFFC23D));
  PuzzlePiece(c, 70, 90, 1.3f);
  c.FillOutlined(Color::Hex(0x3CC64B), 7);
  c.RoundRect(110, 150, 90, 40, 14); c.Fill(Color::Hex(0x2B6E2F));
  c.Circle(128, 198, 14); c.Fill(Color::Hex(0x2B6E2F));
  c.Circle(184, 198, 14); c.Fill(Color::Hex(0x2B6E2F));
  c.RoundRect(240, 120, 120, 50, 18); c.FillOutlined(Color::Hex(0xFF3B3B), 6);
  c.RoundRect(262, 100, 66, 36, 12); c.FillOutlined(Color::Hex(0x9FD8FF), 5);
  c.Circle(266, 176, 16); c.FillOutlined(Color::Hex(0x2E2E38), 5);
  c.Circle(334, 176, 16); c.FillOutlined(Color::Hex(0x2E2E38), 5);
  return c.Finish();
}

Picture HubColouring() {
  Canvas c(400, 330);
  Card(c, Color::Hex(0x8E6CFF));
  c.Ellipse(180, 170, 130, 100);
  c.FillOutlined(Color::Hex(0xFFE9C2), 7);
  // The thumb hole is a disc in the card's own colour, not a real hole, so it must change together
  // with the colour given to Card.
  c.Circle(250, 215, 26); c.Fill(Color::Hex(0x8E6CFF));
  static constexpr unsigned kBlobs[5] = {0xFF3B3B, 0xFFD92E, 0x3CC64B, 0x2F8CFF, 0xFF7BB5};
  for (int i = 0; i < 5; ++i) {
    // With y down, angles from 180 to 360 degrees lie on the upper side. The five blobs stand at
    // 200, 238, 276, 314 and 352 degrees, an arc over the top of the palette that stays clear of
    // the thumb hole at the lower right.
    const float a = (200.0f + 38.0f * static_cast<float>(i)) * kDeg2Rad;
    c.Circle(180 + 80 * std::cos(a), 170 + 58 * std::sin(a), 22);
    c.FillOutlined(Color::Hex(kBlobs[i]), 5);
  }
  // The brush leans on the palette, its tip well inside the card.
  c.Save(); c.Translate(290, 205); c.Rotate(35); c.Scale(0.75f, 0.75f);
  c.RoundRect(-14, -100, 28, 150, 10); c.FillOutlined(Color::Hex(0xC08552), 6);
  c.RoundRect(-18, -130, 36, 40, 10); c.FillOutlined(Color::Hex(0xC8CDD6), 6);
  c.MoveTo(-16, -130); c.CurveTo(-18, -160, 0, -178, 0, -178); c.CurveTo(0, -178, 18, -160, 16, -130); c.ClosePath();
  c.FillOutlined(Color::Hex(0xFF3B3B), 6);
  c.Restore();
  return c.Finish();
}

Picture HubEndless() {
  Canvas c(400, 330);
  Card(c, Color::Hex(0x3CC64B));
  c.MoveTo(60, 290); c.CurveTo(120, 160, 280, 160, 340, 290); c.LineTo(280, 290);
  c.CurveTo(250, 215, 150, 215, 120, 290); c.ClosePath();
  c.FillOutlined(Color::Hex(0x5A5F6B), 6);
  c.MoveTo(200, 195); c.LineTo(200, 290);
  c.DashedStroke(kWhite, 8, 18, 14);
  // An endless loop over the road.
  c.MoveTo(200, 110);
  // Four curves make the figure of eight, and it starts and ends at the crossing (200, 110). The
  // control points on both sides of the crossing lie on one straight line, so moving just one of
  // them puts a kink there.
  c.CurveTo(240, 60, 300, 60, 300, 110); c.CurveTo(300, 160, 240, 160, 200, 110);
  c.CurveTo(160, 60, 100, 60, 100, 110); c.CurveTo(100, 160, 160, 160, 200, 110);
  c.Stroke(kInk, 26);
  // The whole loop is inked before any yellow goes on, so the crossing is plain yellow with no ink
  // line cutting through it.
  c.MoveTo(200, 110);
  c.CurveTo(240, 60, 300, 60, 300, 110); c.CurveTo(300, 160, 240, 160, 200, 110);
  c.CurveTo(160, 60, 100, 60, 100, 110); c.CurveTo(100, 160, 160, 160, 200, 110);
  c.Stroke(Color::Hex(0xFFD23F), 14);
  return c.Finish();
}

Picture PuzzleRoad() {
  Canvas c(1024, 160);
  c.Rect(0, 0, 1024, 40);
  c.FillLinear(0, 0, 0, 40, Color::Hex(0x8FDB74), Color::Hex(0x58B84A));
  // The asphalt starts 4 pixels above the end of the grass so that no gap can show between them;
  // the kerb then covers the join.
  c.Rect(0, 36, 1024, 124);
  c.Fill(Color::Hex(0x5A5F6B));
  c.Rect(0, 36, 1024, 8);
  c.Fill(Color::Hex(0xD9DDE3));
  c.MoveTo(0, 100); c.LineTo(1024, 100);
  c.DashedStroke(kWhite, 10, 60, 40);
  return c.Finish();
}

Picture HandPointer() {
  Canvas c(128, 128);
  // Finger up and to the left: the tip is near the top left corner.
  c.Save(); c.Translate(64, 64); c.Rotate(-30); c.Translate(-64, -64);
  c.RoundRect(50, 6, 26, 70, 13);
  c.FillOutlined(kWhite, 6);
  c.RoundRect(36, 54, 64, 62, 22);
  c.FillOutlined(kWhite, 6);
  for (float x : {62.0f, 78.0f}) { c.MoveTo(x, 58); c.LineTo(x, 74); }
  c.Stroke(kInk, 4);
  c.Restore();
  return c.Finish();
}

Picture GameOverLine() {
  Canvas c(1024, 48);
  c.RoundRect(4, 8, 1016, 32, 16);
  c.FillOutlined(Color::Hex(0xFF5B5B), 5);
  for (float x = 20; x < 1000; x += 64) {
    c.Polygon({{x, 36}, {x + 24, 12}, {x + 44, 12}, {x + 20, 36}});
    c.Fill(WithAlpha(kWhite, 0.75f));
  }
  return c.Finish();
}

// --- Claw machine ---

Picture Cabinet() {
  Canvas c(800, 600);
  const Color frame = Color::Hex(0xFF5FA2);
  c.RoundRect(10, 10, 780, 580, 50);
  c.FillOutlined(frame, 10);
  c.RoundRect(60, 70, 680, 470, 28);
  c.FillLinear(0, 70, 0, 540, Color::Hex(0xE9FBFF), Color::Hex(0xB8E9FA), true);
  c.Stroke(kInk, 8);
  // Bulbs round the top.
  for (float x = 70; x < 740; x += 56) {
    c.Circle(x, 40, 12);
    c.FillOutlined(Color::Hex(0xFFE14D), 4);
  }
  // The prize chute at the bottom left, as wide as the shelf the caught germs
  // lie on (the dashed line) and as high as their two rows, below the claw.
  c.RoundRect(70, 300, 334, 230, 20);  // its right edge on the pit wall
  c.FillOutlined(WithAlpha(Color::Hex(0xFFD6EA), 0.85f), 6);
  c.MoveTo(84, 468); c.LineTo(390, 468);
  c.DashedStroke(Shade(frame, -0.2f), 5, 14, 10);
  // Glass shine.
  c.MoveTo(600, 100); c.LineTo(700, 100); c.LineTo(560, 400); c.LineTo(520, 400); c.ClosePath();
  c.Fill(WithAlpha(kWhite, 0.35f));
  return c.Finish();
}

Picture Crane() {
  Canvas c(768, 96);
  c.RoundRect(6, 20, 756, 40, 20);
  c.FillOutlined(Color::Hex(0x8C96A8), 6);
  for (float x = 40; x < 740; x += 48) {
    c.Circle(x, 40, 7);
    c.Fill(Color::Hex(0x5B6478));
  }
  return c.Finish();
}

Picture ClawCarriage() {
  Canvas c(160, 320);
  // The rod is drawn first and runs into both blocks, so they hide its two ends.
  c.MoveTo(80, 40); c.LineTo(80, 250);
  c.Stroke(kInk, 12);
  c.MoveTo(80, 40); c.LineTo(80, 250);
  c.Stroke(Color::Hex(0xC8CDD6), 5);
  c.RoundRect(20, 6, 120, 60, 18);
  c.FillOutlined(Color::Hex(0x2F8CFF), 6);
  c.Circle(50, 36, 9); c.Fill(kWhite);
  c.Circle(110, 36, 9); c.Fill(kWhite);
  c.RoundRect(44, 240, 72, 46, 14);
  c.FillOutlined(Color::Hex(0xFFB020), 6);
  return c.Finish();
}

Picture ClawHead() {
  Canvas c(160, 128);
  c.RoundRect(10, 10, 140, 100, 30);
  c.FillLinear(0, 10, 0, 110, Color::Hex(0xFFD36B), Color::Hex(0xFFA420), true);
  c.Stroke(kInk, 7);
  c.Circle(80, 60, 18);
  c.FillOutlined(Color::Hex(0xFF5FA2), 5);
  c.RoundRect(34, 18, 92, 14, 7);
  c.Fill(WithAlpha(kWhite, 0.4f));
  return c.Finish();
}

// The strips run the full height with ink only at the sides. With no outline across the ends, the
// picture can be stretched or continued lengthwise without a dark bar appearing.
Picture ClawRope() {
  Canvas c(32, 256);
  c.Rect(8, 0, 16, 256);
  c.Fill(kInk);
  c.Rect(12, 0, 8, 256);
  c.Fill(Color::Hex(0xC8CDD6));
  return c.Finish();
}

Picture ClawFinger() {
  // The left finger: hangs from its top right corner, curling in at the bottom.
  Canvas c(96, 160);
  c.MoveTo(80, 10);
  c.CurveTo(20, 40, 10, 110, 60, 150);
  c.Stroke(kInk, 24);
  c.MoveTo(80, 10);
  c.CurveTo(20, 40, 10, 110, 60, 150);
  c.Stroke(Color::Hex(0xD7DCE4), 13);
  c.Circle(80, 12, 10);
  c.FillOutlined(Color::Hex(0xFFB020), 4);
  return c.Finish();
}

// All four steering pictures come from here. The base disc stays put while the face and the arrow
// move down by drop: the visible lip shrinks from 12 pixels to 4, which reads as a press. Any new
// part on the face has to add drop as well.
Picture SteerButton(bool right, bool pressed) {
  Canvas c(256, 256);
  const Color col = pressed ? Color::Hex(0x2878E0) : Color::Hex(0x4FA3FF);
  const float drop = pressed ? 8 : 0;
  c.Circle(128, 136, 116);
  c.Fill(Shade(col, -0.45f));
  c.Circle(128, 124 + drop, 116);
  c.FillRadial(100, 80, 180, Shade(col, 0.35f), col, true);
  c.Stroke(kInk, 8);
  c.Save();
  // The arrow is defined pointing right. Moving by the canvas width and then flipping maps x to
  // 256 - x, so the tip goes from 200 to 56. Only the arrow is flipped; the light on the face
  // stays at the upper left on both buttons.
  if (!right) { c.Translate(256, 0); c.Scale(-1, 1); }
  c.RoundedPolygon({{62, 104 + drop, 6}, {130, 104 + drop, 2}, {130, 66 + drop, 6}, {200, 124 + drop, 10},
                    {130, 182 + drop, 6}, {130, 144 + drop, 2}, {62, 144 + drop, 6}});
  c.FillOutlined(kWhite, 8);
  c.Restore();
  return c.Finish();
}

Picture DropButton() {
  Canvas c(256, 256);
  c.Circle(128, 138, 116);
  c.Fill(Color::Hex(0x8A1010));
  c.Circle(128, 124, 116);
  c.FillRadial(100, 80, 180, Color::Hex(0xFF8A8A), Color::Hex(0xFF2D2D), true);
  c.Stroke(kInk, 8);
  // Centres the claw on the button: x 130 becomes 130 * 1.6 - 80 = 128, and the body's y 30
  // becomes 58. The cable then starts at y 10, just inside the button's top edge at 8.
  c.Save(); c.Translate(-80, 10); c.Scale(1.6f, 1.6f);
  ClawShape(c, 130, 30, 0.7f);
  c.Restore();
  return c.Finish();
}

// --- Puzzle cars ---

// Draws `src` scaled into `dst` at (x, y) with size (w, h), over what is there.
void Blit(Picture& dst, const Picture& src, float x, float y, float w, float h) {
  if (src.Empty() || w <= 0 || h <= 0) return;
  for (int py = static_cast<int>(y); py < static_cast<int>(y + h); ++py)
    for (int px = static_cast<int>(x); px < static_cast<int>(x + w); ++px) {
      if (px < 0 || py < 0 || px >= dst.width || py >= dst.height) continue;
      const int sx = static_cast<int>((static_cast<float>(px) - x) / w * static_cast<float>(src.width));
      const int sy = static_cast<int>((static_cast<float>(py) - y) / h * static_cast<float>(src.height));
      if (sx < 0 || sy < 0 || sx >= src.width || sy >= src.height) continue;
      const std::uint32_t s = src.At(sx, sy);
      const float a = static_cast<float>(s >> 24) / 255.0f;
      // Skipping clear pixels saves work and also keeps oa above zero, since mix divides by it.
      if (a <= 0) continue;
      std::uint32_t& d = dst.pixels[static_cast<std::size_t>(py * dst.width + px)];
      const float da = static_cast<float>(d >> 24) / 255.0f;
      // Colours are stored without alpha multiplied in, so both are weighted by their cover and
      // the sum is divided by the joint cover. Half clear red 200 (alpha 128) over solid red 100
      // gives about 150, and alpha stays 255.
      const float oa = a + da * (1 - a);
      auto mix = [&](int shift) {
        const float sc = static_cast<float>((s >> shift) & 0xFF), dc = static_cast<float>((d >> shift) & 0xFF);
        return static_cast<std::uint32_t>((sc * a + dc * da * (1 - a)) / oa + 0.5f) << shift;
      };
      // mix reads the old value of d through the reference. That works because the whole right
      // side is computed before d is written; storing the channels one at a time would need a copy
      // first.
      d = (static_cast<std::uint32_t>(oa * 255 + 0.5f) << 24) | mix(16) | mix(8) | mix(0);
    }
}

constexpr int kPuzzleW = 256, kPuzzleH = 176;

// The body goes first and the wheels over it, each in a square of twice the wheel radius centred
// on its hub. An unknown index gives a fully clear picture of the usual size, and anything the
// layout puts beyond 256 by 176 is cut off.
Picture WholeCar(int index) {
  const CarInfo* car = FindCar(index);
  Picture out{kPuzzleW, kPuzzleH, std::vector<std::uint32_t>(static_cast<std::size_t>(kPuzzleW * kPuzzleH), 0)};
  if (!car) return out;
  const CarPictureLayout l = CarLayout(*car);
  Blit(out, DrawArt(car->picture), 0, 0, static_cast<float>(l.width), static_cast<float>(l.height));
  const Picture wheel = DrawArt(car->wheel);
  for (const Vec2 w : {l.rearWheel, l.frontWheel})
    Blit(out, wheel, w.x - l.wheelRadius, w.y - l.wheelRadius, 2 * l.wheelRadius, 2 * l.wheelRadius);
  return out;
}

// Built from the finished car, so it has the same size and outline and the two pictures line up
// exactly.
Picture Silhouette(int index) {
  Picture p = WholeCar(index);
  for (std::uint32_t& px : p.pixels) {
    const std::uint32_t a = px >> 24;
    // Alpha above 40 of 255 becomes one solid colour and the rest fully clear. See-through parts
    // such as soft edges turn solid or vanish, and no details of the car show through.
    px = a > 40 ? 0xFF3A3550u : 0;
  }
  return p;
}

}  // namespace

// The list is built on the first call and shared afterwards, so the car catalogue has to be
// complete by then. It keeps catalogue order: with shapes A, A, B, A, C the first, third and fifth
// cars are taken.
const std::vector<int>& PuzzleCars() {
  // The first car of every body shape: each silhouette is easy to tell apart.
  static const std::vector<int> cars = [] {
    std::vector<int> out;
    std::vector<BodyShape> seen;
    for (const CarInfo& car : Cars())
      if (std::find(seen.begin(), seen.end(), car.shape) == seen.end()) {
        seen.push_back(car.shape);
        // Stores the car's own index and not its place in the loop, because WholeCar looks the car
        // up by that number.
        out.push_back(car.index);
      }
    return out;
  }();
  return cars;
}

// Screens and AddMiniGameArt both have to get the name here, so that they agree; car 3 is
// "PuzzleCar_3".
std::string PuzzleCarPicture(int carIndex) { return "PuzzleCar_" + std::to_string(carIndex); }
std::string PuzzleShadowPicture(int carIndex) { return "PuzzleShadow_" + std::to_string(carIndex); }

// Only pairs names with drawing functions; no picture is drawn yet. The names are the keys, so
// renaming one means changing its users too.
void AddMiniGameArt(ArtList& list) {
  list.push_back({"Hub_Balloon", HubBalloon});
  list.push_back({"Hub_Claw", HubClaw});
  list.push_back({"Hub_Puzzle", HubPuzzle});
  list.push_back({"Hub_Colouring", HubColouring});
  list.push_back({"Hub_Endless", HubEndless});
  list.push_back({"Hand_Pointer", HandPointer});
  list.push_back({"Puzzle_Road", PuzzleRoad});
  list.push_back({"GameOver_Line", GameOverLine});
  list.push_back({"Claw_Cabinet", Cabinet});
  list.push_back({"Claw_Crane", Crane});
  list.push_back({"Claw_Carriage", ClawCarriage});
  list.push_back({"Claw_Finger", ClawFinger});
  list.push_back({"Claw_Head", ClawHead});
  list.push_back({"Claw_Rope", ClawRope});
  list.push_back({"Steer_Left", [] { return SteerButton(false, false); }});
  list.push_back({"Steer_Left_Press", [] { return SteerButton(false, true); }});
  list.push_back({"Steer_Right", [] { return SteerButton(true, false); }});
  list.push_back({"Steer_Right_Press", [] { return SteerButton(true, true); }});
  list.push_back({"Claw_Drop", DropButton});
  for (int car : PuzzleCars()) {
    // The index is captured by value because the function runs after the loop variable is gone.
    // Only cars from PuzzleCars get these two pictures, so a name made for another index has no
    // entry from here.
    list.push_back({PuzzleCarPicture(car), [car] { return WholeCar(car); }});
    list.push_back({PuzzleShadowPicture(car), [car] { return Silhouette(car); }});
  }
}

}  // namespace bb::art
