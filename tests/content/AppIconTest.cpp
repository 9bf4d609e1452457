/*
 * Draws the app icon and checks its pixels, read as alpha, red, green and blue from the top byte
 * down. One test looks at the size, corners, holes and centre of each shape; the other counts dark
 * pixels to find the car's outline and where it reaches.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/art/AppIcon.h"

namespace bb {
namespace {

std::uint32_t Alpha(std::uint32_t px) { return px >> 24; }

bool Dark(std::uint32_t px) {
  // Needs full opacity, so 0xFF202020 is dark but the half-covered 0x80202020 is not.
  return Alpha(px) == 0xFF && ((px >> 16) & 0xFF) < 0x50 && ((px >> 8) & 0xFF) < 0x50 && (px & 0xFF) < 0x50;
}

TEST(AppIcon, EachShapeHasItsSizeAndItsEdges) {
  struct Case {
    AppIconShape shape;
    bool clearCorners;
  };
  const Case cases[] = {{AppIconShape::Rounded, true}, {AppIconShape::Square, false}, {AppIconShape::Maskable, false}};
  for (const Case& c : cases) {
    for (int size : {32, 180, 512}) {
      SCOPED_TRACE(::testing::Message() << static_cast<int>(c.shape) << " at " << size);
      const Picture icon = DrawAppIcon(size, c.shape);
      ASSERT_EQ(icon.width, size);
      ASSERT_EQ(icon.height, size);
      int clear = 0;
      for (const std::uint32_t px : icon.pixels) clear += Alpha(px) < 0xFF;
      for (auto [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
        EXPECT_EQ(Alpha(icon.At(x, y)) == 0, c.clearCorners);
      }
      if (!c.clearCorners) {
        EXPECT_EQ(clear, 0);  // a launcher shows no hole in it
      }
      EXPECT_EQ(Alpha(icon.At(size / 2, size / 2)), 0xFFu);
    }
  }
}

// The car's dark outline shows, and on a maskable icon stays inside the
// circle of four tenths of the size that every launcher's mask keeps.
TEST(AppIcon, TheCarShowsAndAMaskableOneKeepsItInsideTheSafeCircle) {
  for (AppIconShape shape : {AppIconShape::Rounded, AppIconShape::Maskable}) {
    const int size = 512;
    const Picture icon = DrawAppIcon(size, shape);
    int dark = 0, outside = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        if (!Dark(icon.At(x, y))) continue;
        ++dark;
        // Measured from the pixel's centre: at size 512 the radius is 204.8, so (460, 256), 204.5
        // away, is inside and (461, 256) is outside.
        outside += std::hypot(x + 0.5 - size / 2.0, y + 0.5 - size / 2.0) > 0.4 * size;
      }
    }
    // More than 2621 pixels must be dark; without this, a missing car would pass the circle check.
    EXPECT_GT(dark, size * size / 100) << static_cast<int>(shape);
    if (shape == AppIconShape::Maskable) {
      EXPECT_EQ(outside, 0);
    }
  }
}

}  // namespace
}  // namespace bb
