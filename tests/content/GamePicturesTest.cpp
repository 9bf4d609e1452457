// The game's picture source: the size the engine is told matches the picture
// the renderer gets, and a picture first drawn to learn its size is the same
// one handed to the renderer.
#include <gtest/gtest.h>

#include <cmath>

#include "content/GameContent.h"
#include "platform/Engine.h"

namespace bb {
namespace {

TEST(GamePictures, SizesMatchThePicturesHandedOver) {
  Engine engine;
  const auto pictures = RegisterGame(engine);
  for (const char* name : {"Logo", "Gauge_Needle", "BG_City_Sky"}) {
    SCOPED_TRACE(name);
    const Vec2 size = engine.pictureSize(name);  // drawn here first
    const Picture fresh = GamePicture(name);
    for (int pass = 0; pass < 2; ++pass) {  // handed over, then drawn again
      const Picture p = pictures(name, 1);
      EXPECT_EQ(Vec2(static_cast<float>(p.width), static_cast<float>(p.height)), size);
      EXPECT_EQ(p.pixels, fresh.pixels);
    }
  }
  EXPECT_EQ(engine.pictureSize("no-such-picture"), Vec2{});
  EXPECT_TRUE(pictures("no-such-picture", 1).Empty());
}

// Asked for at a window's scale, pictures come smaller but the engine is
// told their own size; one sized after that is drawn at that scale once.
TEST(GamePictures, PicturesAtAWindowsScaleKeepTheirSize) {
  Engine engine;
  const auto pictures = RegisterGame(engine);
  for (const char* name : {"Logo", "Gauge_Needle"}) {
    SCOPED_TRACE(name);
    const Vec2 size = engine.pictureSize(name);
    const Picture p = pictures(name, 0.5f);
    EXPECT_EQ(Vec2(static_cast<float>(p.LogicalWidth()), static_cast<float>(p.LogicalHeight())), size);
    EXPECT_EQ(p.width, static_cast<int>(std::lround(size.x * 0.5f)));
    EXPECT_EQ(p.pixels, GamePicture(name, 0.5f).pixels);
  }
  const Vec2 size = engine.pictureSize("BG_City_Sky");  // after the renderer asked at 0.5
  const Picture sky = pictures("BG_City_Sky", 0.5f);
  EXPECT_EQ(Vec2(static_cast<float>(sky.LogicalWidth()), static_cast<float>(sky.LogicalHeight())), size);
  EXPECT_EQ(sky.pixels, GamePicture("BG_City_Sky", 0.5f).pixels);
}

}  // namespace
}  // namespace bb
