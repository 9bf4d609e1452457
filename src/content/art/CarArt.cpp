/*
 * Draws the side view of a car and the separate wheel pictures, and gives callers the wheel
 * positions in picture pixels. AddCarArt puts drawing functions in the art list. When a car entry
 * runs, DrawCar takes wheel positions from CarLayout and a silhouette from OutlineFor, paints the
 * body unless the decoration replaces it, then lays the decoration on top. DrawBody leaves dark
 * arches where the wheels go, and DrawWheel supplies the wheels as pictures of their own. Body and
 * decorations share the outline's anchor boxes and points, so moving a silhouette corner can also
 * move a face or a light.
 */
#include "content/art/CarArt.h"

#include <cmath>

#include "content/art/ArtModules.h"

namespace bb::art {
namespace {

constexpr int kCarW = 256;
constexpr int kCarH = 128;
// Pixels per world unit: the 256 by 128 picture covers 4 by 2 units.
constexpr float kPpu = 64;
// Picture point that stands for the body's origin. It is centred across the width but 6 pixels
// below the middle row, and CarLayout measures the wheels from it.
constexpr Vec2 kCentre{128, 70};

using C = std::vector<Corner>;

}  // namespace

// Corners are x, y and a rounding size. Each body runs from the rear bottom corner up over the
// roof to the front bottom corner, and the closing edge is the floor. Windows are listed from rear
// to front because the last one is measured below as the front glass. A new shape needs a case
// here, or its body stays empty.
BodyOutline OutlineFor(BodyShape shape) {
  BodyOutline o;
  switch (shape) {
    case BodyShape::Hatchback:
      o.body = C{{14, 108, 12}, {12, 62, 18}, {42, 20, 24}, {150, 18, 24}, {198, 60, 16}, {240, 68, 18}, {246, 108, 12}};
      o.windows = {C{{34, 58, 6}, {52, 30, 8}, {104, 28, 6}, {104, 58, 4}}, C{{114, 58, 4}, {114, 28, 6}, {146, 28, 8}, {180, 58, 6}}};
      o.roof = {54, 18, 150, 18};
      break;
    case BodyShape::Sedan:
      o.body = C{{12, 108, 12}, {10, 66, 14}, {40, 58, 10}, {74, 22, 22}, {160, 22, 22}, {198, 58, 12}, {244, 66, 16}, {248, 108, 12}};
      o.windows = {C{{58, 56, 6}, {82, 30, 8}, {114, 30, 6}, {114, 56, 4}}, C{{124, 56, 4}, {124, 30, 6}, {156, 30, 8}, {184, 56, 6}}};
      o.roof = {80, 22, 158, 22};
      break;
    case BodyShape::Wagon:
      o.body = C{{12, 108, 12}, {12, 60, 14}, {24, 20, 16}, {158, 20, 22}, {198, 60, 14}, {242, 68, 16}, {246, 108, 12}};
      o.windows = {C{{26, 56, 6}, {32, 28, 6}, {72, 28, 4}, {72, 56, 4}},
                   C{{82, 56, 4}, {82, 28, 4}, {120, 28, 4}, {120, 56, 4}},
                   C{{130, 56, 4}, {130, 28, 6}, {154, 28, 8}, {184, 56, 6}}};
      o.roof = {26, 20, 156, 20};
      break;
    case BodyShape::Pickup:
      o.body = C{{12, 108, 10}, {12, 58, 8}, {118, 58, 6}, {122, 20, 14}, {174, 20, 18}, {204, 60, 12}, {244, 68, 16}, {248, 108, 12}};
      o.windows = {C{{134, 56, 4}, {134, 30, 6}, {168, 30, 8}, {190, 56, 6}}};
      o.roof = {126, 20, 172, 20};
      break;
    case BodyShape::Van:
      o.body = C{{12, 108, 12}, {12, 16, 18}, {186, 14, 24}, {230, 56, 14}, {246, 70, 14}, {248, 108, 12}};
      o.windows = {C{{26, 50, 6}, {26, 28, 6}, {80, 28, 6}, {80, 50, 6}},
                   C{{92, 50, 6}, {92, 28, 6}, {146, 28, 6}, {146, 50, 6}},
                   C{{158, 58, 4}, {158, 26, 6}, {184, 26, 8}, {218, 58, 6}}};
      o.roof = {20, 15, 184, 15};
      break;
    case BodyShape::Bus:
      o.body = C{{8, 110, 12}, {8, 10, 16}, {234, 10, 18}, {248, 40, 12}, {250, 110, 12}};
      o.windows = {C{{20, 52, 5}, {20, 24, 5}, {62, 24, 5}, {62, 52, 5}}, C{{72, 52, 5}, {72, 24, 5}, {114, 24, 5}, {114, 52, 5}},
                   C{{124, 52, 5}, {124, 24, 5}, {166, 24, 5}, {166, 52, 5}}, C{{178, 60, 5}, {178, 24, 5}, {232, 24, 6}, {240, 60, 5}}};
      o.roof = {20, 10, 230, 10};
      break;
    case BodyShape::Truck:
      // The flat bed at y 52 runs from x 8 to 168. The tipper box and the siren ladder are drawn
      // over it at fixed coordinates, so changing the bed means changing those too.
      o.body = C{{8, 108, 8}, {8, 52, 6}, {168, 52, 6}, {168, 14, 12}, {218, 14, 16}, {246, 56, 12}, {248, 108, 10}};
      o.windows = {C{{180, 52, 4}, {180, 24, 6}, {212, 24, 8}, {232, 52, 6}}};
      o.roof = {172, 14, 214, 14};
      break;
    case BodyShape::Sports:
      o.body = C{{10, 104, 10}, {8, 66, 12}, {64, 56, 20}, {108, 32, 26}, {156, 34, 24}, {202, 62, 14}, {248, 78, 14}, {250, 104, 10}};
      o.windows = {C{{84, 56, 6}, {112, 40, 10}, {150, 40, 10}, {182, 60, 6}}};
      o.roof = {112, 33, 154, 33};
      break;
    case BodyShape::Formula:
      o.body = C{{30, 100, 10}, {30, 66, 10}, {92, 60, 14}, {108, 48, 8}, {148, 48, 8}, {166, 66, 14}, {246, 80, 12}, {248, 100, 8}};
      o.windows = {};
      o.roof = {110, 30, 140, 30};
      break;
    case BodyShape::Jeep:
      o.body = C{{12, 104, 8}, {12, 50, 8}, {60, 48, 6}, {68, 16, 10}, {164, 16, 10}, {178, 48, 6}, {240, 52, 10}, {246, 104, 8}};
      o.windows = {C{{76, 46, 4}, {78, 26, 4}, {116, 26, 4}, {116, 46, 4}}, C{{126, 46, 4}, {126, 26, 4}, {158, 26, 4}, {166, 46, 4}}};
      o.roof = {70, 16, 162, 16};
      break;
    case BodyShape::Buggy:
      o.body = C{{18, 102, 14}, {14, 62, 16}, {100, 58, 8}, {170, 58, 8}, {232, 64, 16}, {240, 102, 14}};
      o.windows = {};
      // This roof line belongs to the roll cage that DrawBody strokes at y 18, not to the body
      // polygon, whose top is at 58.
      o.roof = {96, 16, 168, 16};
      break;
    case BodyShape::Round:
      o.body = C{{14, 108, 14}, {14, 70, 34}, {74, 14, 56}, {176, 14, 56}, {244, 76, 32}, {246, 108, 14}};
      o.windows = {C{{56, 58, 8}, {70, 30, 18}, {120, 26, 6}, {120, 58, 4}}, C{{130, 58, 4}, {130, 26, 6}, {170, 30, 18}, {196, 58, 8}}};
      o.roof = {84, 16, 170, 16};
      break;
    case BodyShape::Vintage:
      o.body = C{{12, 100, 10}, {14, 54, 8}, {40, 50, 4}, {46, 10, 10}, {130, 10, 10}, {138, 50, 6}, {236, 56, 12}, {244, 100, 10}};
      o.windows = {C{{56, 46, 4}, {56, 20, 4}, {88, 20, 4}, {88, 46, 4}}, C{{96, 46, 4}, {96, 20, 4}, {124, 20, 4}, {128, 46, 4}}};
      o.roof = {48, 10, 128, 10};
      break;
    case BodyShape::Tractor:
      o.body = C{{12, 104, 8}, {14, 12, 10}, {104, 12, 10}, {108, 56, 6}, {230, 60, 12}, {240, 104, 8}};
      o.windows = {C{{26, 52, 4}, {26, 24, 4}, {94, 24, 4}, {96, 52, 4}}};
      o.roof = {16, 12, 102, 12};
      break;
  }
  // The front glass is the bounding box of the last window. For the hatchback that is x 114 to 180
  // and y 28 to 58.
  if (!o.windows.empty()) {
    // The box starts inside out, so the first corner sets all four sides.
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Corner& p : o.windows.back()) {
      b.x0 = std::min(b.x0, p.x); b.y0 = std::min(b.y0, p.y);
      b.x1 = std::max(b.x1, p.x); b.y1 = std::max(b.y1, p.y);
    }
    o.frontGlass = b;
  } else {
    // Formula and Buggy have no windows, so faces get a fixed box on the front of the body
    // instead.
    o.frontGlass = {150, 52, 190, 76};
  }
  // Height of the headlight and tail light: on the front and back faces, clear of the wheels.
  float noseY = 76, tailY = 76;
  switch (shape) {
    case BodyShape::Sports: case BodyShape::Formula: noseY = 90; tailY = 82; break;
    case BodyShape::Round: noseY = 88; tailY = 84; break;
    case BodyShape::Bus: case BodyShape::Jeep: case BodyShape::Vintage: noseY = 66; tailY = 66; break;
    default: break;
  }
  // These start at the opposite picture edges, so the body's own extremes replace them. For the
  // hatchback the furthest points are 246 and 12, which puts the nose at x 240 and the tail at x
  // 17, both just inside the outline.
  float noseX = 0, tailX = 256;
  for (const Corner& p : o.body) {
    noseX = std::max(noseX, p.x);
    tailX = std::min(tailX, p.x);
  }
  o.nose = {noseX - 6, noseY};
  o.tail = {tailX + 5, tailY};
  // The same panel serves all shapes; its centre is (130, 81).
  o.door = {96, 66, 164, 96};
  return o;
}

// DrawCar uses this to skip the normal body, and DrawDecoration uses it to paint the treat body
// instead. Both must ask the same question, or a car would get two bodies or none.
bool ReplacesBody(Decoration d) {
  switch (d) {
    case Decoration::Banana: case Decoration::Strawberry: case Decoration::Watermelon:
    case Decoration::Orange: case Decoration::Apple: case Decoration::Pineapple:
    case Decoration::Donut: case Decoration::Cupcake:
      return true;
    default:
      return false;
  }
}

namespace {

// Works from back to front, since later shapes cover earlier ones: driver, cage and spoilers, then
// the body, its glass and lights, and last the parts fixed to particular shapes.
void DrawBody(Canvas& c, const CarInfo& car, const BodyOutline& o, const CarPictureLayout& l) {
  const Color body = car.body;
  // Formula and buggy: the driver shows above the tub.
  if (car.shape == BodyShape::Formula || car.shape == BodyShape::Buggy) {
    // The head is drawn before the tub so that the body hides its lower part. On the Formula it
    // reaches down to y 59, while the cockpit edge is at 48.
    const float hx = car.shape == BodyShape::Formula ? 128 : 136, hy = car.shape == BodyShape::Formula ? 40 : 42;
    c.Circle(hx, hy, 19);
    c.FillOutlined(car.accent, 4);
    c.RoundRect(hx - 4, hy - 12, 24, 12, 6);
    c.FillOutlined(car.window, 3);
  }
  if (car.shape == BodyShape::Buggy) {
    // A wide ink stroke with a narrower accent stroke on the same path gives an outlined tube: 11
    // against 6 leaves 2.5 pixels of ink on either side.
    c.MoveTo(60, 62); c.LineTo(92, 18); c.LineTo(172, 18); c.LineTo(196, 62);
    c.Stroke(kInk, 11);
    c.MoveTo(60, 62); c.LineTo(92, 18); c.LineTo(172, 18); c.LineTo(196, 62);
    c.Stroke(car.accent, 6);
  }
  if (car.shape == BodyShape::Formula) {
    c.RoundRect(4, 34, 32, 12, 4);
    c.FillOutlined(car.accent, 4);
    c.Rect(18, 44, 6, 24);
    c.FillOutlined(kInk, 2);
  }
  if (car.shape == BodyShape::Sports) {
    // The post goes first so the wing covers its top, and the body drawn later covers its foot.
    c.Rect(16, 56, 6, 12);
    c.FillOutlined(kInk, 2);
    c.RoundRect(4, 48, 28, 9, 4);
    c.FillOutlined(car.accent, 4);
  }

  c.RoundedPolygon(o.body);
  // The last argument keeps the path, which Clip needs two lines further down. The fill runs from
  // a lighter top to a slightly darker bottom.
  c.FillLinear(0, 10, 0, 110, Shade(body, 0.35f), Shade(body, -0.12f), true);
  c.Save();
  c.Clip();
  // A glossy band and a belt-line stripe, then dark wheel arches.
  c.RoundRect(20, o.roof.y0 + 6, 200, 10, 5);
  c.Fill(WithAlpha(Color::White(), 0.25f));
  c.Rect(0, 74, 256, 6);
  c.Fill(WithAlpha(car.accent, 0.9f));
  // The arches take their place and size from the layout, 6 pixels wider than the wheel, so they
  // follow the catalogue's wheel settings. The body clip cuts off whatever falls below the floor.
  for (const Vec2 w : {l.rearWheel, l.frontWheel}) {
    c.Circle(w.x, w.y, l.wheelRadius + 6);
    c.FillOutlined(Shade(body, -0.6f), 5);
  }
  c.Restore();
  // The outline comes after the Restore, so its full width shows and it covers the ends of the
  // stripe and the arch edges.
  c.RoundedPolygon(o.body);
  c.Stroke(kInk, 5);

  for (const auto& win : o.windows) {
    c.RoundedPolygon(win);
    c.FillLinear(0, 20, 0, 60, Shade(car.window, 0.3f), car.window, true);
    // Save and Restore wrap each window because clips combine. Without them the second window
    // would be limited to the area of the first and lose its shine.
    c.Save();
    c.Clip();
    // Both streaks use picture coordinates rather than window coordinates, so one streak continues
    // in line across neighbouring panes. They lean 60 pixels over a height of 70.
    c.MoveTo(0, 70); c.LineTo(30, 70); c.LineTo(90, 0); c.LineTo(60, 0); c.ClosePath();
    c.MoveTo(120, 70); c.LineTo(134, 70); c.LineTo(194, 0); c.LineTo(180, 0); c.ClosePath();
    c.Fill(WithAlpha(Color::White(), 0.45f));
    c.Restore();
    c.RoundedPolygon(win);
    c.Stroke(kInk, 4);
  }

  // Headlight and tail light.
  c.Ellipse(o.nose.x - 3, o.nose.y - 6, 6, 8);
  c.FillOutlined(Color::Hex(0xFFF3A0), 3);
  c.RoundRect(o.tail.x - 3, o.tail.y - 8, 8, 14, 4);
  c.FillOutlined(Color::Hex(0xFF4040), 3);

  if (car.shape == BodyShape::Pickup) {
    c.RoundRect(16, 50, 100, 10, 4);
    c.FillOutlined(car.accent, 3);
  }
  // A siren truck carries a ladder in the same place, drawn by the decoration, so the box is left
  // out.
  if (car.shape == BodyShape::Truck && car.decoration != Decoration::Siren) {
    // Tipper box.
    c.RoundedPolygon(C{{12, 48, 4}, {6, 14, 6}, {164, 14, 6}, {158, 48, 4}});
    c.FillOutlined(car.accent, 4);
    // Ribs fall at x 40, 70, 100 and 130, gathered into one path and stroked once.
    for (float x = 40; x < 150; x += 30) { c.MoveTo(x, 20); c.LineTo(x, 44); }
    c.Stroke(Shade(car.accent, 0.3f), 4);
  }
  if (car.shape == BodyShape::Tractor) {
    c.RoundRect(196, 26, 10, 36, 4);
    c.FillOutlined(Color::Hex(0x555555), 3);
    c.MoveTo(120, 72); c.LineTo(226, 72);
    c.Stroke(car.accent, 5);
  }
  if (car.shape == BodyShape::Vintage) {
    // Running board and a round lamp on a stalk.
    c.RoundRect(96, 92, 64, 8, 4);
    c.FillOutlined(car.accent, 3);
  }
}

// The decoration must come last: it paints patterns over the finished body and strokes the outline
// again where needed.
Picture DrawCar(const CarInfo& car) {
  Canvas c(kCarW, kCarH);
  const CarPictureLayout l = CarLayout(car);
  const BodyOutline o = OutlineFor(car.shape);
  if (!ReplacesBody(car.decoration)) DrawBody(c, car, o, l);
  DrawDecoration(c, car, o, l);
  return c.Finish();
}

enum class WheelStyle { Plain, Classic, Sport, Toy, Flower, Candy, Tractor };

// A wheel fills its square picture: the tyre's outer edge touches the borders.
Picture DrawWheel(WheelStyle style) {
  const float s = 128, m = s / 2;
  Canvas c(128, 128);
  const float tyre = m - 2;
  c.Circle(m, m, tyre - 1);
  c.FillOutlined(Color::Hex(0x2E2E38), 3, Color::Hex(0x15151C));
  // Twelve lugs, 30 degrees apart, reach from the tyre edge at radius 62 in to 50. Other styles
  // get a thin ring at radius 54.
  if (style == WheelStyle::Tractor) {
    for (int i = 0; i < 12; ++i) {
      // Each turn starts from a saved state; otherwise the moves and rotations would add up from
      // one lug to the next.
      c.Save(); c.Translate(m, m); c.Rotate(30.0f * static_cast<float>(i));
      c.RoundRect(-7, -tyre, 14, 12, 3);
      c.Fill(Color::Hex(0x15151C));
      c.Restore();
    }
  } else {
    c.Circle(m, m, tyre - 8);
    c.Stroke(Color::Hex(0x45454F), 3);
  }
  // The hub is set before the details because spokes, wedges and bolts are sized from hubR. Plain
  // keeps these starting values.
  Color hub = Color::Hex(0xD8DEE6);
  float hubR = 34;
  switch (style) {
    case WheelStyle::Classic: hub = Color::Hex(0xFFFFFF); hubR = 40; break;
    case WheelStyle::Sport: hub = Color::Hex(0xC9CED6); hubR = 40; break;
    case WheelStyle::Toy: hub = Color::Hex(0xFFD000); hubR = 34; break;
    case WheelStyle::Flower: hub = Color::Hex(0xFF9ECF); hubR = 36; break;
    case WheelStyle::Candy: hub = Color::Hex(0xFFFFFF); hubR = 38; break;
    case WheelStyle::Tractor: hub = Color::Hex(0xFFD000); hubR = 30; break;
    case WheelStyle::Plain: break;
  }
  c.Circle(m, m, hubR);
  // The highlight centre sits 8 pixels up and left of the hub, and the path is kept for the stroke
  // on the next line.
  c.FillRadial(m - 8, m - 8, hubR * 1.3f, Shade(hub, 0.5f), hub, true);
  c.Stroke(kInk, 4);
  switch (style) {
    case WheelStyle::Sport:
      for (int i = 0; i < 5; ++i) {
        c.Save(); c.Translate(m, m); c.Rotate(72.0f * static_cast<float>(i));
        // With hubR at 40 a spoke runs from radius 36 in to 6, and the cap drawn at the end covers
        // the inner ends.
        c.RoundRect(-5, -hubR + 4, 10, hubR - 10, 4);
        c.Fill(Color::Hex(0x6B7280));
        c.Restore();
      }
      break;
    case WheelStyle::Flower:
      for (int i = 0; i < 6; ++i) {
        c.Save(); c.Translate(m, m); c.Rotate(60.0f * static_cast<float>(i));
        c.Ellipse(0, -18, 9, 13);
        c.FillOutlined(Color::White(), 2);
        c.Restore();
      }
      break;
    case WheelStyle::Candy:
      for (int i = 0; i < 6; ++i) {
        c.Save(); c.Translate(m, m); c.Rotate(60.0f * static_cast<float>(i));
        // Each red wedge spans 30 degrees and the next starts 60 degrees on, so equal white wedges
        // of the hub remain between them.
        c.MoveTo(0, 0); c.Arc(0, 0, hubR - 2, -90, -60); c.ClosePath();
        c.Fill(Color::Hex(0xEF233C));
        c.Restore();
      }
      break;
    case WheelStyle::Classic:
      c.Circle(m, m, 26);
      c.Fill(Color::Hex(0xC8102E));
      break;
    default:
      // Plain, Toy and Tractor get four bolts on the diagonals. On the smallest hub, 30, they sit
      // at radius 16.5 and just clear the cap.
      for (int i = 0; i < 4; ++i) {
        c.Save(); c.Translate(m, m); c.Rotate(90.0f * static_cast<float>(i) + 45);
        c.Circle(0, -hubR * 0.55f, 4.5f);
        c.Fill(Shade(hub, -0.4f));
        c.Restore();
      }
      break;
  }
  c.Circle(m, m, 10);
  c.FillOutlined(Shade(hub, -0.25f), 3);
  return c.Finish();
}

}  // namespace

// Entries hold functions, so nothing is drawn while the list is filled.
void AddCarArt(ArtList& list) {
  for (const CarInfo& car : Cars()) {
    const int index = car.index;
    // Only the index is captured, and the car is looked up again when the picture is drawn. The
    // result is dereferenced at once, so the index must still be found at that time.
    list.push_back({car.picture, [index] { return DrawCar(*FindCar(index)); }});
  }
  const std::pair<const char*, WheelStyle> wheels[] = {
      {"Wheel", WheelStyle::Plain},       {"Wheel_Classic", WheelStyle::Classic}, {"Wheel_Sport", WheelStyle::Sport},
      {"Wheel_Toy", WheelStyle::Toy},     {"Wheel_Flower", WheelStyle::Flower},   {"Wheel_Candy", WheelStyle::Candy},
      {"Wheel_Tractor", WheelStyle::Tractor}};
  for (const auto& [name, style] : wheels) {
    // C++17 does not let a lambda capture a structured binding, so it captures this copy by value
    // and does not depend on the local array.
    const WheelStyle st = style;
    list.push_back({name, [st] { return DrawWheel(st); }});
  }
}

}  // namespace bb::art

namespace bb {

// Converts world units to picture pixels around the body centre. With a half wheelbase of 1, the
// wheels are at x 64 and 192. It must stay in this source file, because the constants it uses are
// in an unnamed namespace.
CarPictureLayout CarLayout(const CarInfo& car) {
  CarPictureLayout l;
  l.width = art::kCarW;
  l.height = art::kCarH;
  l.pixelsPerUnit = art::kPpu;
  l.bodyCentre = art::kCentre;
  // World y points up, picture y down.
  const float dy = -car.wheelOffsetY * art::kPpu;
  l.rearWheel = {art::kCentre.x - car.wheelBaseHalf * art::kPpu, art::kCentre.y + dy};
  l.frontWheel = {art::kCentre.x + car.wheelBaseHalf * art::kPpu, art::kCentre.y + dy};
  l.wheelRadius = car.wheelRadius * art::kPpu;
  return l;
}

}  // namespace bb
