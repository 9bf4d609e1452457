/*
 * Builds the icon in layers: Backdrop draws the sky, sun and hill, then DrawAppIcon uses Blend to
 * lay the body of car 0 over it, and the wheel twice over that. Everything is laid out in 512
 * units and brought to pixels by one factor, so the composition is the same at every size. Body
 * and wheels share one scale and one corner, which keeps the wheels in their places.
 */
#include "content/art/AppIcon.h"

#include <algorithm>
#include <cmath>

#include "content/CarCatalogue.h"
#include "content/art/ArtLibrary.h"
#include "content/art/Canvas.h"

namespace bb {
namespace {

using art::Canvas;

// Drawn on a 512-unit square.
constexpr float kUnits = 512;

// `over` on `under` at whole pixel (x, y), straight alpha both.
void Blend(Picture& under, const Picture& over, int x, int y) {
  for (int j = 0; j < over.height; ++j) {
    const int ty = y + j;
    // Rows and columns outside `under` are skipped, so x and y may be negative.
    if (ty < 0 || ty >= under.height) continue;
    for (int i = 0; i < over.width; ++i) {
      const int tx = x + i;
      if (tx < 0 || tx >= under.width) continue;
      const std::uint32_t s = over.At(i, j);
      std::uint32_t& d = under.pixels[static_cast<std::size_t>(ty) * static_cast<std::size_t>(under.width) +
                                      static_cast<std::size_t>(tx)];
      const float sa = static_cast<float>(s >> 24) / 255.0f, da = static_cast<float>(d >> 24) / 255.0f;
      // Half opaque over half opaque gives 0.5 + 0.5 * 0.5 = 0.75. The colours below are divided
      // by this because they are stored unmultiplied.
      const float a = sa + da * (1 - sa);
      // Both pixels are clear; going on would divide by zero.
      if (a <= 0) continue;
      std::uint32_t out = static_cast<std::uint32_t>(std::lround(a * 255.0f)) << 24;
      for (int shift = 0; shift < 24; shift += 8) {
        const float sc = static_cast<float>((s >> shift) & 0xFF), dc = static_cast<float>((d >> shift) & 0xFF);
        const float c = (sc * sa + dc * da * (1 - sa)) / a;
        out |= static_cast<std::uint32_t>(std::clamp(std::lround(c), 0L, 255L)) << shift;
      }
      d = out;
    }
  }
}

Picture Backdrop(int size, AppIconShape shape) {
  // Has to exist before the canvas is made: at size 256 it draws the 512 units at half scale.
  const art::ArtScale drawnAt(static_cast<float>(size) / kUnits);
  Canvas c(static_cast<int>(kUnits), static_cast<int>(kUnits));
  if (shape == AppIconShape::Rounded) {
    c.RoundRect(0, 0, kUnits, kUnits, 112);
    // Stays in force to the end, so sky, sun and hill all get the rounded corners.
    c.Clip();
  }
  c.Rect(0, 0, kUnits, kUnits);
  c.FillLinear(0, 0, 0, kUnits, Color::Hex(0x5BB8F0), Color::Hex(0xB8E8FF));
  c.Circle(392, 118, 46);
  c.Fill(Color::Hex(0xFFD23F));
  // The hill the car stands on, reaching past the edges.
  c.Ellipse(256, 560, 420, 230);
  // The gradient starts at the hill's top, 560 - 230 = 330.
  c.FillLinear(0, 330, 0, kUnits, Color::Hex(0x6FD14F), Color::Hex(0x3E9E35));
  return c.Finish();
}

}  // namespace

Picture DrawAppIcon(int size, AppIconShape shape) {
  size = std::max(size, 16);
  Picture icon = Backdrop(size, shape);
  const CarInfo* car = FindCar(0);
  if (!car) return icon;
  const CarPictureLayout layout = CarLayout(*car);
  // The car across most of the icon; on a maskable one within the circle of
  // four tenths of the size about the middle, which every mask keeps.
  const float width = shape == AppIconShape::Maskable ? 300.0f : 360.0f;
  const float px = static_cast<float>(size) / kUnits;  // pixels per unit
  const float scale = width * px / static_cast<float>(layout.width);
  const float left = (kUnits - width) / 2 * px;
  // Solved for the picture's top edge, so that the body's centre lands at 285 units, or 270 when
  // maskable.
  const float top = (shape == AppIconShape::Maskable ? 270.0f : 285.0f) * px -
                    layout.bodyCentre.y * scale;
  const Picture body = DrawArt(car->picture, scale);
  Blend(icon, body, static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
  // This small drawing only serves to read the wheel's logical width, which scaling leaves alone;
  // the next one gets the true diameter. The max keeps the divisor above zero.
  const float wheelSize = static_cast<float>(std::max(DrawArt(car->wheel, 0.125f).LogicalWidth(), 1));
  const Picture wheel = DrawArt(car->wheel, 2 * layout.wheelRadius * scale / wheelSize);
  for (const Vec2 at : {layout.rearWheel, layout.frontWheel}) {
    const float cx = left + at.x * scale, cy = top + at.y * scale;
    Blend(icon, wheel, static_cast<int>(std::lround(cx - static_cast<float>(wheel.width) / 2)),
          static_cast<int>(std::lround(cy - static_cast<float>(wheel.height) / 2)));
  }
  return icon;
}

}  // namespace bb
