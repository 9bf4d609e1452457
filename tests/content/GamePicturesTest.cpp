// The game's picture source: the size the engine is told matches the picture
// the renderer gets, and a picture first drawn to learn its size is the same
// one handed to the renderer.
#include <gtest/gtest.h>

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
      const Picture p = pictures(name);
      EXPECT_EQ(Vec2(static_cast<float>(p.width), static_cast<float>(p.height)), size);
      EXPECT_EQ(p.pixels, fresh.pixels);
    }
  }
  EXPECT_EQ(engine.pictureSize("no-such-picture"), Vec2{});
  EXPECT_TRUE(pictures("no-such-picture").Empty());
}

}  // namespace
}  // namespace bb
